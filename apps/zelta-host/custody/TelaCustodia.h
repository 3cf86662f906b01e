#pragma once
// What the host's two custody screens share: the call of their plug-in
// export, their error reporting, their tool strip, their read-only grids with
// columns a person reads (money, documents, situations in words) and a
// column chooser, and the row of a file path. Their statements are in
// ConsultasCheque.h.
#include <QString>
#include <QVariant>
#include <functional>

class QLineEdit;
class QMenu;
class QVBoxLayout;
class QWidget;

namespace zelta {
class Dataset;
class DBGrid;
class Form;
class GridColumn;
class SpeedButton;
class ToolBar;
struct ToolStrip;
} // namespace zelta

namespace zelta::host {

// How a screen calls its plug-in export, with the address of the host's
// reference to the screen.
using ChamadaExport = std::function<void(void* screenReference)>;

// Runs a screen action; an error is shown in a message, a refusal the
// plug-in has already shown ends the action quietly.
void mostrarErros(const std::function<void()>& acao);

// The white tool strip across the top of a custody screen; returns the
// layout for the screen's content under it.
QVBoxLayout* faixaDeFerramentas(Form& tela, ToolStrip& faixa);
// Widens a button of the strip so that its whole caption shows.
void larguraParaOTexto(SpeedButton* botao);
// A button of the strip whose click runs acao with its errors shown; at
// least largura wide, wider when its caption needs it.
SpeedButton* botao(ToolBar* barra, const QString& nome, const QString& texto, const QString& dica,
                   std::function<void()> acao, int largura = 0);
// B_Sair at the end of the strip: closes the screen.
SpeedButton* botaoSair(Form& tela, ToolBar* barra);

// A read-only grid of a dataset's rows, one whole row selected at a time,
// with bold titles; a right click on the titles opens its column chooser.
DBGrid* novaGrade(Dataset& dataset, const QString& nome, QWidget* parent);

// How a column shows its value (the value as the grid reads it).
using TextoDaColuna = std::function<QString(const QVariant&)>;
// Adds a column to a grid: the field, its title and width; shown through
// texto when given; hidden (but offered by the column chooser) when not
// visivel.
GridColumn* novaColuna(DBGrid* grade, const QString& campo, const QString& titulo, int largura,
                       const TextoDaColuna& texto = {}, bool visivel = true);
// Money in whole cents, right-aligned: "1.250,00".
GridColumn* colunaDeCentavos(DBGrid* grade, const QString& campo, const QString& titulo, int largura);
// The text a grid shows in a cell (through the column's own text, if any).
QString textoDaCelula(DBGrid* grade, int linha, int coluna);

// The grid columns of a cheque (ConsultasCheque.h: sqlColunasDoCheque):
// Emitente, Pessoa, CPF/CNPJ, Banco, Agência, Conta, Número, Valor, Emissão,
// Bom para; the code line and the identifiers hidden.
void colunasDoCheque(DBGrid* grade);
// TIPO_PESSOA in words: "J" Jurídica, "F" Física.
QString pessoaEmPalavras(const QString& tipo);

// The column chooser of a grid: one entry per column, ticked while the
// column is shown; choosing an entry shows or hides its column.
QMenu* menuDeColunas(DBGrid* grade);

// The row of a file path: a label, the edit E_Arquivo (returned) and the
// button B_Arquivo that runs escolher.
QLineEdit* linhaDeArquivo(QWidget* tela, QVBoxLayout* layout, const QString& rotulo, std::function<void()> escolher);

} // namespace zelta::host

#pragma once
// The read-only grids of the host's custody screens: whole rows selected,
// bold titles, columns a person reads (money, documents, situations in
// words), the columns of a cheque, and a column chooser.
#include <QString>
#include <QVariant>
#include <functional>

class QMenu;
class QWidget;

namespace zelta {
class Dataset;
class DBGrid;
class GridColumn;
} // namespace zelta

namespace zelta::host {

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

} // namespace zelta::host

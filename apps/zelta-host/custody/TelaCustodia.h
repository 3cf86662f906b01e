#pragma once
// What the host's custody screens share around their content: the call of
// their plug-in export, their error reporting, their tool strip and the row
// of a file path. Their grids are in GradeCustodia.h, their statements in
// ConsultasCheque.h.
#include <QString>
#include <exception>
#include <functional>

class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace zelta {
class Form;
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
// The same for an error caught elsewhere.
void mostrarErro(const std::exception& e);

// The white tool strip across the top of a custody screen; returns the
// layout for the screen's content under it.
QVBoxLayout* faixaDeFerramentas(Form& tela, ToolStrip& faixa);
// Widens a button of the strip so that its whole caption shows.
void larguraParaOTexto(SpeedButton* botao);
// A button of the strip whose click runs acao with its errors shown, with
// its glyph (a freedesktop icon name) as on the other screens; at least
// largura wide, wider when its caption and glyph need it.
SpeedButton* botao(ToolBar* barra, const QString& nome, const QString& texto, const QString& dica,
                   const QString& glifo, std::function<void()> acao, int largura = 0);
// B_Sair at the end of the strip: closes the screen.
SpeedButton* botaoSair(Form& tela, ToolBar* barra);

// The row of a file path: a label, the edit E_Arquivo (returned) and the
// button B_Arquivo that runs escolher.
QLineEdit* linhaDeArquivo(QWidget* tela, QVBoxLayout* layout, const QString& rotulo, std::function<void()> escolher);

} // namespace zelta::host

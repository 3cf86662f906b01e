#pragma once
// What the host's two custody screens share: the call of their plug-in
// export, their error reporting and their read-only grids.
#include <QString>
#include <functional>

class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace zelta {
class Dataset;
class DBGrid;
class Form;
} // namespace zelta

namespace zelta::host {

// How a screen calls its plug-in export, with the address of the host's
// reference to the screen.
using ChamadaExport = std::function<void(void* screenReference)>;

// Runs a screen action; an error is shown in a message, a refusal the
// plug-in has already shown ends the action quietly.
void mostrarErros(const std::function<void()>& acao);

// A read-only grid of a dataset's rows, one selected row at a time.
DBGrid* novaGrade(Dataset& dataset, const QString& nome, QWidget* parent);

// The screen's button row: its action (returned) and B_Sair, which closes it.
QPushButton* barraDeBotoes(Form& tela, QVBoxLayout* layout, const QString& acao, const QString& nome);

// The row of a file path: a label, the edit E_Arquivo (returned) and the
// button B_Arquivo that runs escolher.
QLineEdit* linhaDeArquivo(QWidget* tela, QVBoxLayout* layout, const QString& rotulo, std::function<void()> escolher);

} // namespace zelta::host

#pragma once
// What the host's two custody screens share: the call of their plug-in
// export, their error reporting and their read-only grids.
#include <QString>
#include <functional>

class QTableView;
class QWidget;

namespace zelta {
class Dataset;
}

namespace zelta::host {

// How a screen calls its plug-in export, with the address of the host's
// reference to the screen.
using ChamadaExport = std::function<void(void* screenReference)>;

// Runs a screen action; an error is shown in a message, a refusal the
// plug-in has already shown ends the action quietly.
void mostrarErros(const std::function<void()>& acao);

// A read-only grid of a dataset's rows, one selected row at a time.
QTableView* novaGrade(Dataset& dataset, const QString& nome, QWidget* parent);

} // namespace zelta::host

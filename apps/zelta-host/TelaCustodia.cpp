#include "TelaCustodia.h"

#include "DatasetTableModel.h"

#include "platform/Errors.h"
#include "platform/ui/Dialogs.h"

#include <QHeaderView>
#include <QTableView>

namespace zelta::host {

void mostrarErros(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const SilentAbort&) {
        // The plug-in has shown its own message.
    } catch (const std::exception& e) {
        messageDlg(errorText(e), MsgType::Error, mbOK);
    }
}

QTableView* novaGrade(Dataset& dataset, const QString& nome, QWidget* parent)
{
    auto* grade = new QTableView(parent);
    grade->setObjectName(nome);
    grade->setModel(new DatasetTableModel(dataset, grade));
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->hide();
    return grade;
}

} // namespace zelta::host

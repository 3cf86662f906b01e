#pragma once
// What the import of a return file would do, line by line, shown after
// "Conferir" on the return screen: the verdict of each cheque line, the
// counts and whether the file would be imported. Nothing is stored; only
// "&Fechar".
#include "ConferenciaRetorno.h"

#include "platform/ui/Form.h"
#include "platform/widgets/ToolBar.h"

class QLabel;
class QTableWidget;

namespace zelta::host {

class TF_ConferenciaRetorno : public Form, public ToolStrip {
    Q_OBJECT
public:
    explicit TF_ConferenciaRetorno(const ConferenciaRetorno& conferencia, QWidget* parent = nullptr);

    SpeedButton* B_Fechar = nullptr;
    QLabel* L_Resumo = nullptr;
    QTableWidget* Grade_Linhas = nullptr; // Linha, Situação
};

} // namespace zelta::host

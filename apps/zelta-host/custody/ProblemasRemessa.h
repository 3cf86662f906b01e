#pragma once
// The list of what the checks found in a custody batch, one row per problem
// (cheque, field, reason). Before a remittance it asks whether to go on:
// "&Gerar assim mesmo" answers mrYes, "&Cancelar" mrCancel. Shown after
// "Conferir" alone, it only has "&Fechar".
#include "ConferenciaRemessa.h"

#include "platform/ui/Form.h"
#include "platform/widgets/ToolBar.h"

class QLabel;
class QTableWidget;

namespace zelta::host {

class TF_ProblemasRemessa : public Form, public ToolStrip {
    Q_OBJECT
public:
    enum class Modo { AntesDeGerar, SoConferir };

    TF_ProblemasRemessa(const QList<ProblemaRemessa>& problemas, qint64 lote, Modo modo, QWidget* parent = nullptr);

    SpeedButton* B_GerarAssimMesmo = nullptr; // only before a remittance
    SpeedButton* B_Cancelar = nullptr;        // "&Cancelar", or "&Fechar" after Conferir alone
    QLabel* L_Resumo = nullptr;
    QTableWidget* Grade_Problemas = nullptr;
};

} // namespace zelta::host

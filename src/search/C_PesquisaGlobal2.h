#pragma once
// TF_PesquisaGlobal2: the search dialog that takes its statement as an
// argument of Open and builds the condition from a column list, an operator
// list ("Contendo" first), a case mode and the typed text. Its search command
// is the button B_Pesquisa of the search panel, always enabled.
#include "search/PesquisaComOperadores.h"

namespace zelta::fin {

class TF_PesquisaGlobal2 : public TF_PesquisaComOperadores {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    SpeedButton* B_Pesquisa;

    // The value of column ResultField (1-based) of the row the user
    // confirmed, or null when the user cancelled.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    void B_PesquisaClick(QObject* sender);
    void FormShow();

protected:
    void formShow() override { FormShow(); }
    void retranslate() override;
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

} // namespace zelta::fin

#pragma once
// TF_PesquisaGlobal5: the word-search dialog. Like TF_PesquisaGlobal2 (the
// operator list starts with "Iniciado"), and besides: a first ordering by a
// column, a key column aliased ROWID hidden from the grid and the column list
// yet returnable, the search command B_Localiza on the tool bar (enabled
// while there is a search text), and a search that leaves exactly one row
// confirms the dialog by itself.
#include "search/PesquisaComOperadores.h"

namespace zelta::fin {

class TF_PesquisaGlobal5 : public TF_PesquisaComOperadores {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    QWidget* ToolButton1;
    SpeedButton* B_Localiza;
    // 1 after an Open in word-search mode, 0 otherwise.
    int Tag = 0;

    // The value of column ResultField (1-based) of the row the user
    // confirmed, or null when the user cancelled. OrderField: a result column
    // that orders the rows until a title click, or empty.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField);

    void B_LocalizaClick(QObject* sender);
    void Word_SearchChange();
    void FormShow();
    // Hides the grid columns named ROWID; runs after every opening of Query.
    void QueryAfterOpen(Dataset& DataSet);

protected:
    void formShow() override { FormShow(); }
    void colunasPreenchidas() override;
    void estiloDefinido(pgStyle Style) override;
    void pesquisaFeita() override;
    void retranslate() override;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

} // namespace zelta::fin

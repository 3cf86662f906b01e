#pragma once
// TF_PesquisaGlobal: the generic search dialog of the code look-ups. The
// caller writes the whole statement into Query, with the named parameter
// WordSearch where the typed text is compared, binds its own parameters, sets
// ResultField and WordSearch and calls Open. The dialog fills WordSearch with
// a pattern of the typed text (in upper case) by the chosen search mode, and
// keeps every column value of the confirmed row in Results.
#include "platform/ui/Form.h"
#include "platform/widgets/ToolBar.h"
#include "search/PecasPesquisa.h"

#include <QVariant>
#include <QVector>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;

namespace zelta {
class DBGrid;
class DataSource;
class Dataset;
class GridColumn;
} // namespace zelta

namespace zelta::fin {

// Orders the rows of a grid's query by a click on a column title: the
// statement is rebuilt from its head and its condition (the first "where" and
// "order by" in any case mark them) and ordered by the column, ascending at
// the first click and toggling on the next. A statement the database refuses
// shows "Erro no filtro!", is put back and reopened, and the action ends
// silently.
void OrdenaPorTitulo(DBGrid* Grid, GridColumn* Column);

class TF_PesquisaGlobal : public Form, public BarraConfirmacao, public GradePesquisa {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    // ---- components
    QFrame* Panel1;
    QLabel* Label1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QLineEdit* Word_Search;
    SpeedButton* B_Pesquisa;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* N1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Pesquisar2;

    // ---- set by the caller before Open
    int ResultField = 1;
    bool WordSearch = false;
    // All column values of the last confirmed row, in column order.
    QVector<QVariant> Results;

    // Shows the dialog on the query as the caller left it: the value of
    // column ResultField of the confirmed row, or null when the user
    // cancelled. The query is closed in both cases.
    QVariant Open();
    // Element index (1-based) of Results.
    QVariant GetResults(int index) const;

    void B_PesquisaClick(QObject* sender);
    void B_OKClick(QObject* sender);
    void B_CancelaClick(QObject* sender);
    void DBGrid1TitleClick(GridColumn* Column);
    void FormShow();

protected:
    void formShow() override { FormShow(); }
    bool formKeyDown(QKeyEvent* event) override;
    void retranslate() override;

private:
    void bindWordSearch();
    void Pesquisar2Click();
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;

} // namespace zelta::fin

#pragma once
// TF_PesquisaGlobal5Report: the search dialog for choosing one or several
// rows. The caller fills parametrosPesquisa and calls Open, which returns the
// text of the result column of the chosen rows. In multi-select mode the
// caller's first result column is the selection column SEL (0 or 1) and the
// user ticks rows in a check-box column; the ticks live only in memory. A
// last result column carrying an active flag adds the state filter
// "Ativos"/"Inativos".
#include "search/C_PesquisaGlobal5.h"

#include "platform/ui/Form.h"
#include "platform/widgets/ToolBar.h"
#include "search/PecasPesquisa.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QRadioButton;

namespace zelta {
class DataSource;
class Dataset;
class DBTableView;
class GridColumn;
class GridControl;
class UpdateSql;
struct CellStyle;
} // namespace zelta

namespace zelta::fin {

struct TParametrosPesquisa {
    QString Sql;
    // 1-based position of the returned column among the data columns.
    QVariant ResultField = 1;
    // 1-based position of the column preselected in the column list.
    QVariant DefaultField = 2;
    // 1-based position of the operator preselected (3 = "Contendo").
    QVariant DefaultOperator = 3;
    // Name of the active-flag column, in upper case.
    QString nomeCampoAtivo;
    // Not consulted: this dialog always shows its search panel.
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public Form, public BarraConfirmacao {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    // ---- components
    QWidget* ToolButton1;
    SpeedButton* B_Localiza;
    QFrame* Panel1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QFrame* pnlAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;
    QFrame* pnlMultiplasSelecao;
    SpeedButton* b_SelecionarTodos;
    SpeedButton* b_DesmarcarTodos;
    SpeedButton* b_InverterSelecao;
    GridControl* cxGrid1;
    DBTableView* cxGrid1DBTableView1;
    GridColumn* grdColunSelecionado;
    GridColumn* grdAtivo;
    DataSource* DataSource1;
    Dataset* Query;
    UpdateSql* UPD_Query;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* N1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Localizar1;

    // Set by the caller before each Open; back to the defaults after it.
    TParametrosPesquisa parametrosPesquisa;
    void InicializaParametros();

    // The texts of the result column of the chosen rows, or no list when the
    // user cancelled or the search could not be made.
    std::optional<QStringList> Open();

    void B_LocalizaClick(QObject* sender);
    void B_OKClick(QObject* sender);
    void B_CancelaClick(QObject* sender);
    void b_SelecionarTodosClick(QObject* sender);
    void b_DesmarcarTodosClick(QObject* sender);
    void b_InverterSelecaoClick(QObject* sender);
    void cxGrid1DBTableView1DblClick(QObject* sender);
    void chkAtivosClick();
    void Word_SearchChange();
    void FormShow();
    // Colours of a cell: the selected row white on dark blue; rows whose
    // active flag is not 1 in red while the state filter is shown.
    void cxGrid1DBTableView1CustomDrawCell(int row, GridColumn* column, bool selected, CellStyle& style);

protected:
    void retranslate() override;
    void formShow() override;

private:
    QStringList MontaSql() const;
    void marcaTodos(int modo);
    QStringList resultado();
    void Localizar1Click();

    bool filtroAtivo_ = false;   // pnlAtivo is shown
    QHash<QString, QString> nomesServidor_;
    bool mostrando_ = false;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

} // namespace zelta::fin

#pragma once
// TF_EntryGrid2: the base of every list ("browse") screen. A grid of the rows
// of one main query with a tool bar and a context menu for new, alter,
// delete, filter, print and close. The base reads the user's permissions,
// opens and closes the main query, filters through TF_FiltroGlobal, orders by
// a click on a column title, prints the grid through the listing report,
// refreshes one row from the database, and makes Enter act as Tab. A
// concrete screen places its grid, data source, query and update object,
// sets MainTable in its creation handler and supplies the record operations.
#include "platform/ui/Form.h"
#include "platform/widgets/ToolBar.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStringList>

class QVBoxLayout;

namespace zelta {
class Dataset;
class RecordCount;
class DBGrid;
class DBTableView;
class DBBandedTableView;
class GridColumn;
} // namespace zelta

namespace zelta::fin {

class TF_Relatorio_Default;

class TF_EntryGrid2 : public Form, public ToolStrip {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);
    ~TF_EntryGrid2() override;

    // ---- components
    SpeedButton* B_Novo;
    SpeedButton* B_Altera;
    SpeedButton* B_Exclui;
    QWidget* ToolButton5;
    SpeedButton* B_Filtro;
    SpeedButton* B_Print;
    QWidget* ToolButton6;
    SpeedButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* N1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* N2;
    QAction* Sair1;
    QAction* N3;
    QAction* Permisses1;
    // Under the grid: how many records the list holds and the filter in force.
    RecordCount* StatusRegistros;

    // ---- public fields
    // The SQL text of MainTableFiltro as it was when the screen was shown.
    QString SQL_INICIAL_Filtro;
    // The criterion of the last filter applied.
    QString ULTIMO_CRITERIO_Filtro;
    // The ordering of the last filter or title click, as comma text.
    QString ULTIMO_ORDER_BY_Filtro;
    // The extra condition last applied through AplicaFiltro.
    QString ULTIMA_CONDICAO_EXTRA;
    // Read when the screen is shown: true means the user may not.
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The query that filters and title ordering act on (MainTable unless set).
    Dataset* MainTableFiltro = nullptr;
    TF_Relatorio_Default* Report = nullptr;
    // What B_PrintClick prints: Grid, else cxGridTV, else cxGridBandTV.
    DBGrid* Grid = nullptr;
    DBTableView* cxGridTV = nullptr;
    DBBandedTableView* cxGridBandTV = nullptr;
    // The main query of the screen, owned by the descendant form.
    Dataset* MainTable = nullptr;
    QStringList* ReportFields = nullptr;
    QString Log_Zelta;

    // Where a screen puts its grid, under the tool strip.
    QVBoxLayout* contentLayout() const { return content_; }

    // ---- handlers
    virtual void FormCreate() {}
    virtual void FormShow();
    virtual void FormDestroy();
    virtual void B_AlteraClick(QObject* sender) {}
    virtual void B_ExcluiClick(QObject* sender) {}
    virtual void B_FiltroClick(QObject* sender);
    virtual void B_PrintClick(QObject* sender);
    virtual void B_SairClick(QObject* sender);
    void Novo1Click(QObject* sender);
    void Altera1Click(QObject* sender);
    void Exclui1Click(QObject* sender);
    void Filtro1Click(QObject* sender);
    void Imprime1Click(QObject* sender);
    void Sair1Click(QObject* sender);
    // Orders the rows by the column whose title was clicked; a descendant
    // attaches it to its grid's title clicks.
    void OnCliqueTitulo(GridColumn* Column);
    // Enter moves to the next control, whatever control has the focus.
    virtual bool FormKeyPress(QKeyEvent* key);

    // ---- methods
    void SetMaintableFiltro(Dataset* Query) { MainTableFiltro = Query; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // A filter built from the remembered criterion and ordering plus the
    // condition, without showing the dialog.
    void AplicaFiltro(const QString& Condicao);
    // Reloads the current row of MainTable from the database; pChaveUnica
    // names the column that identifies one row.
    void AtualizaValueFields(const QString& pChaveUnica);

protected:
    void formShow() override { FormShow(); }
    bool formKeyDown(QKeyEvent* event) override { return FormKeyPress(event); }
    void retranslate() override;

private:
    void filtra(const QString& condicaoExtra, bool oculto);
    // The filter in force, as the line under the grid shows it.
    QString filtroEmVigor() const;
    // "Exclui" only while there is a row to delete and the user may.
    void habilitaExclui();

    QVBoxLayout* content_;
    QPointer<Dataset> fechaAoDestruir_;
};

} // namespace zelta::fin

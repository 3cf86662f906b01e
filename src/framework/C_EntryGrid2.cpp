/*
 * Builds the frame of a list screen and drives its queries. The constructor lays out the tool
 * strip, the space for the grid, the count line and the context menu, whose entries go through the
 * buttons. MainTable must be set before FormShow, which keeps the unfiltered SQL, reads the
 * permissions and opens the query. Filtering hands that kept SQL to the filter dialog, while a
 * title click reorders the statement in force; both remember what they applied so that the next
 * filter starts from it. Printing and the refresh of one row work from the same grid and SQL.
 */
#include "framework/C_EntryGrid2.h"

#include "data/U_Datamodule_Library.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_Form5.h"
#include "framework/listing/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/CursorGuard.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/DBTableView.h"
#include "platform/widgets/RecordCount.h"
#include "search/C_FiltroGlobal.h"
#include "search/ClausulasSql.h"
#include "search/CondicaoPesquisa.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <memory>

namespace zelta::fin {

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_EntryGrid2"));
    setKeyPreview(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);
    // Fills the ToolStrip part of this object. It has to come first, because the buttons below are
    // added to its ToolBar1 and the layout takes its Panel_ToolBar.
    static_cast<ToolStrip&>(*this) = makeToolStrip(this);
    ToolBar1->setButtonSize(67, 26);
    B_Novo = ToolBar1->addButton(QStringLiteral("B_Novo"), QString(), QString());
    B_Altera = ToolBar1->addButton(QStringLiteral("B_Altera"), QString(), QString());
    B_Exclui = ToolBar1->addButton(QStringLiteral("B_Exclui"), QString(), QString());
    ToolButton5 = ToolBar1->addDivider(QStringLiteral("ToolButton5"));
    B_Filtro = ToolBar1->addButton(QStringLiteral("B_Filtro"), QString(), QString());
    B_Print = ToolBar1->addButton(QStringLiteral("B_Print"), QString(), QString());
    // Starts disabled, and nothing in this class enables it, so a screen that can print has to do
    // so itself.
    B_Print->setEnabled(false);
    ToolButton6 = ToolBar1->addDivider(QStringLiteral("ToolButton6"));
    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QString(), QString());
    B_Novo->setGlyph(QStringLiteral("document-new"));
    B_Altera->setGlyph(QStringLiteral("document-edit"));
    B_Exclui->setGlyph(QStringLiteral("edit-delete"));
    B_Filtro->setGlyph(QStringLiteral("view-filter"));
    B_Print->setGlyph(QStringLiteral("document-print"));
    B_Sair->setGlyph(QStringLiteral("application-exit"));
    // The lambdas call virtual handlers, so an override in a descendant is reached. B_Novo gets no
    // handler here; the concrete screen has to attach one.
    B_Altera->onClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Exclui->onClick = [this](QObject* s) { B_ExcluiClick(s); };
    B_Filtro->onClick = [this](QObject* s) { B_FiltroClick(s); };
    B_Print->onClick = [this](QObject* s) { B_PrintClick(s); };
    B_Sair->onClick = [this](QObject* s) { B_SairClick(s); };
    principal->addWidget(Panel_ToolBar);
    content_ = new QVBoxLayout;
    content_->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the spare height to the grid area; the strip above and the count line below
    // keep their own.
    principal->addLayout(content_, 1);
    StatusRegistros = new RecordCount(this);
    StatusRegistros->setObjectName(QStringLiteral("StatusRegistros"));
    StatusRegistros->setContentsMargins(6, 3, 6, 3);
    principal->addWidget(StatusRegistros);

    // Each entry clicks its button, also while the button is disabled.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto entrada = [this](const QString& nome, const QString& texto, const QKeySequence& tecla,
                          void (TF_EntryGrid2::*handler)(QObject*)) {
        // The action is passed on as the sender of its handler. Texts are left empty here, as on
        // the buttons, because retranslate supplies them.
        QAction* a = addMenuItem(*this, PopupMenu1, nome, texto, tecla);
        connectGuarded(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(a); });
        return a;
    };
    Novo1 = entrada(QStringLiteral("Novo1"), QString(), QKeySequence(Qt::Key_Insert),
                    &TF_EntryGrid2::Novo1Click);
    Altera1 = entrada(QStringLiteral("Altera1"), QString(), QKeySequence(Qt::ALT | Qt::Key_Enter),
                      &TF_EntryGrid2::Altera1Click);
    Exclui1 = entrada(QStringLiteral("Exclui1"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                      &TF_EntryGrid2::Exclui1Click);
    N1 = addMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    Filtro1 = entrada(QStringLiteral("Filtro1"), QString(), QKeySequence(Qt::CTRL | Qt::Key_F),
                      &TF_EntryGrid2::Filtro1Click);
    Imprime1 = entrada(QStringLiteral("Imprime1"), QString(), QKeySequence(Qt::CTRL | Qt::Key_P),
                       &TF_EntryGrid2::Imprime1Click);
    N2 = addMenuSeparator(PopupMenu1, QStringLiteral("N2"));
    Sair1 = entrada(QStringLiteral("Sair1"), QString(), QKeySequence(Qt::ALT | Qt::Key_F4),
                    &TF_EntryGrid2::Sair1Click);
    N3 = addMenuSeparator(PopupMenu1, QStringLiteral("N3"));
    Permisses1 = addMenuItem(*this, PopupMenu1, QStringLiteral("Permisses1"), QString());
    setPopupMenu(PopupMenu1);
    // Must stay last: it writes to the buttons, the actions and the count line, which have to
    // exist by then. The class name is spelled out because a virtual call from a constructor would
    // not reach a descendant's version anyway.
    TF_EntryGrid2::retranslate();
}

// Holds the texts in one place so that they can be set again at any time after construction. The
// caption of B_Altera depends on NO_Update, which is still false before FormShow; FormShow
// therefore sets that caption again once the permission is known.
void TF_EntryGrid2::retranslate()
{
    B_Novo->setText(tr("&Novo"));
    B_Novo->setHint(tr("Cria um novo registro"));
    B_Altera->setText(NO_Update ? tr("&Visualiza") : tr("&Altera"));
    B_Altera->setHint(tr("Altera o registro corrente"));
    B_Exclui->setText(tr("&Exclui"));
    B_Exclui->setHint(tr("Exclui o registro corrente"));
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setHint(tr("Filtra os dados"));
    B_Print->setText(tr("&Imprime"));
    B_Print->setHint(tr("Imprime relatório de conferência"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setHint(tr("Fechar a tela"));
    Novo1->setText(tr("&Novo"));
    Altera1->setText(tr("&Altera"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
    Permisses1->setText(tr("Permissões"));
    StatusRegistros->setFilterText(filtroEmVigor());
}

// In a destructor the call resolves to this class's FormDestroy, so an override in a descendant
// does not run from here.
TF_EntryGrid2::~TF_EntryGrid2() { FormDestroy(); }

void TF_EntryGrid2::FormShow()
{
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    // Taken before this method opens the query. filtra passes this text to the dialog instead of
    // the filtered one, so that one criterion is not stacked on another, and AtualizaValueFields
    // builds its query on it.
    if (MainTableFiltro)
        SQL_INICIAL_Filtro = MainTableFiltro->sqlText();
    // Handles pending events, paints among them, before the permission reads and the opening of
    // the query.
    QCoreApplication::processEvents();
    const Permissoes p = LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    B_Altera->setText(NO_Update ? tr("&Visualiza") : tr("&Altera"));
    // Stays enabled for a user who may not update: the button then offers to view the record.
    B_Altera->setEnabled(true);
    B_Exclui->setEnabled(!NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    StatusRegistros->setDataset(MainTableFiltro);
    StatusRegistros->setFilterText(filtroEmVigor());
    if (MainTable) {
        // A guarded pointer, because the descendant owns the query and may destroy it before this
        // base is destroyed.
        fechaAoDestruir_ = MainTable;
        // Connected before open() so that signals sent during the opening are not missed.
        // UniqueConnection keeps a second showing of the screen from connecting the same slot
        // twice.
        for (auto sinal : {&Dataset::dataReset, &Dataset::stateChanged})
            connect(MainTable, sinal, this, &TF_EntryGrid2::habilitaExclui, Qt::UniqueConnection);
        connect(MainTable, &Dataset::rowsFetched, this, &TF_EntryGrid2::habilitaExclui, Qt::UniqueConnection);
        connect(MainTable, &Dataset::rowInserted, this, &TF_EntryGrid2::habilitaExclui, Qt::UniqueConnection);
        connect(MainTable, &Dataset::rowRemoved, this, &TF_EntryGrid2::habilitaExclui, Qt::UniqueConnection);
        MainTable->open();
    }
    // Also covers a screen without a MainTable, where no signal would arrive and deletion has to
    // be disabled.
    habilitaExclui();
}

// Works out the state afresh from the permission and the rows, so it can run on any signal in any
// order. Without a query, with a closed one or with an empty list, deletion is disabled whatever
// the permission says.
void TF_EntryGrid2::habilitaExclui()
{
    const bool linhas = MainTable && MainTable->active() && !MainTable->isEmpty();
    B_Exclui->setEnabled(!NO_Delete && linhas);
    Exclui1->setEnabled(B_Exclui->isEnabled());
}

// Blank parts are left out, so the joining word appears only between two conditions: "A = 1" and
// "B = 2" give "A = 1 e B = 2" in the untranslated text, and "A = 1" alone stays as it is. The
// result is for display and is not used as SQL.
QString TF_EntryGrid2::filtroEmVigor() const
{
    QStringList partes;
    for (const QString& condicao : {ULTIMO_CRITERIO_Filtro, ULTIMA_CONDICAO_EXTRA})
        if (!condicao.trimmed().isEmpty())
            partes << condicao.trimmed();
    return partes.join(tr(" e "));
}

void TF_EntryGrid2::FormDestroy()
{
    // Null when the query is already gone or the screen was never shown with one.
    if (fechaAoDestruir_)
        fechaAoDestruir_->close();
}

void TF_EntryGrid2::B_SairClick(QObject*) { close(); }

void TF_EntryGrid2::Novo1Click(QObject*) { B_Novo->performClick(); }
void TF_EntryGrid2::Altera1Click(QObject*) { B_Altera->performClick(); }
void TF_EntryGrid2::Exclui1Click(QObject*) { B_Exclui->performClick(); }
void TF_EntryGrid2::Filtro1Click(QObject*) { B_Filtro->performClick(); }
void TF_EntryGrid2::Imprime1Click(QObject*) { B_Print->performClick(); }
void TF_EntryGrid2::Sair1Click(QObject*) { B_Sair->performClick(); }

bool TF_EntryGrid2::FormKeyPress(QKeyEvent* key)
{
    if (!EhTeclaEnter(key))
        return false;
    focusNextControl();
    return true;
}

// Opens the dialog with the extra condition of the last AplicaFiltro, so filtering by hand does
// not drop it.
void TF_EntryGrid2::B_FiltroClick(QObject*) { filtra(ULTIMA_CONDICAO_EXTRA, false); }

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) { filtra(Condicao, true); }

// Common path of the dialog (oculto false) and of AplicaFiltro (oculto true). It loads the dialog
// with the remembered criterion, ordering and extra condition, takes the new statement and its
// parameters from it, and reopens MainTableFiltro only if the statement changed.
void TF_EntryGrid2::filtra(const QString& condicaoExtra, bool oculto)
{
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    if (!MainTableFiltro)
        return;
    const QString antes = MainTableFiltro->sqlText();
    QString novo;
    std::vector<TParametroFiltro> parametros;
    QString criterio, ordenacao, extra;
    {
        // The block destroys the dialog before the query reopens, so whatever is needed later is
        // copied to the locals above.
        auto filtro = std::make_unique<TF_FiltroGlobal>(this);
        filtro->SQL_MAINTABLE = SQL_INICIAL_Filtro;
        filtro->MemoWhere->setPlainText(ULTIMO_CRITERIO_Filtro);
        filtro->CONDICAO_EXTRA = condicaoExtra;
        // Gives the dialog the grid's title for each field name; screens that set only cxGridTV or
        // cxGridBandTV pass no titles.
        if (Grid)
            for (GridColumn* coluna : Grid->columns())
                filtro->TITULOS.insert(coluna->fieldName(), coluna->title());
        filtro->setItensOrdenacao(fromCommaText(ULTIMO_ORDER_BY_Filtro));
        novo = filtro->Filtro(*MainTableFiltro, oculto);
        parametros = filtro->ParametersValues;
        criterio = filtro->MemoWhere->toPlainText();
        ordenacao = commaText(filtro->itensOrdenacao());
        extra = filtro->CONDICAO_EXTRA;
    }
    // Line breaks at the end do not make another statement.
    auto comparavel = [](const QString& sql) {
        QString t = sql.toLower();
        while (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r')))
            t.chop(1);
        return t;
    };
    // Leaves before the remembered criterion and ordering are overwritten, so they keep describing
    // the rows on screen.
    if (comparavel(novo) == comparavel(antes))
        return;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordenacao;
    // Only AplicaFiltro replaces the extra condition; a filter made in the dialog leaves the
    // remembered one alone.
    if (oculto)
        ULTIMA_CONDICAO_EXTRA = extra;
    StatusRegistros->setFilterText(filtroEmVigor());
    HourglassCursor ampulheta;
    MainTableFiltro->setSqlText(novo);
    // Follows setSqlText because the parameters are looked up by name in the new statement, and
    // precedes open() because the opening uses their values.
    for (const TParametroFiltro& p : parametros) {
        Param& destino = MainTableFiltro->paramByName(p.Name);
        destino.dataType = FieldType(p.DataType);
        destino.value = p.Value;
    }
    MainTableFiltro->open();
}

// Finds the dataset through the grid that is the column's parent, so one handler can serve several
// grids. A null column or a grid without a dataset is ignored.
void TF_EntryGrid2::OnCliqueTitulo(GridColumn* Column)
{
    auto* grade = Column ? qobject_cast<DatasetGridView*>(Column->parent()) : nullptr;
    Dataset* dados = grade ? grade->dataset() : nullptr;
    if (!dados)
        return;
    HourglassCursor ampulheta;
    // The grid builds new columns when the dataset opens again.
    const QString nome = Column->fieldName();
    const Field* campo = dados->findField(nome);
    // The SQL must order by the server's column name, which may differ from the field name;
    // without a matching field the column's own name is used.
    const QString coluna = campo ? campo->serverName() : nome;
    // Starts from the statement in force, not from SQL_INICIAL_Filtro, so an applied filter
    // survives the reordering.
    trocaSql(*dados, ordenaListaPorTitulo(dados->sql(), coluna));
    dados->open();
    // Remembered only for the query that filters act on; ordering another grid of the screen must
    // not change the next filter.
    if (dados == MainTableFiltro)
        ULTIMO_ORDER_BY_Filtro = nomeEntreAspas(nome);
}

void TF_EntryGrid2::B_PrintClick(QObject*)
{
    // Declared outside the branches so that the chosen report lives until the method returns;
    // relatorio and titulo merely point into it.
    std::unique_ptr<TF_Listagem> listagem;
    std::unique_ptr<TF_Listagem5> listagem5;
    zelta::Report* relatorio = nullptr;
    ReportLabel* titulo = nullptr;
    if (Grid) {
        listagem = std::make_unique<TF_Listagem>(this);
        listagem->CriaRelatorio(Grid);
        relatorio = listagem.get();
        titulo = listagem->QRLabel1;
    } else if (cxGridTV || cxGridBandTV) {
        listagem5 = std::make_unique<TF_Listagem5>(this);
        if (cxGridTV)
            listagem5->CriaRelatorio(cxGridTV);
        else
            listagem5->CriaRelatorio(cxGridBandTV);
        relatorio = listagem5.get();
        titulo = listagem5->QRLabel1;
    } else {
        return;
    }
    titulo->caption = tr("Listagem %1").arg(windowTitle());
    relatorio->preview();
}

// Fetches the current row again by wrapping the unfiltered statement as a derived table: with the
// key ID it runs SELECT * FROM ( ... ) X WHERE ID = :pChaveUnica. A row that no longer meets the
// filter is therefore still found. pChaveUnica must name both a column of that statement and a
// field of MainTable.
void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica)
{
    if (!MainTable || !MainTable->active() || MainTable->recNo() < 0)
        return;
    auto q = newQuery({QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" ) X"),
                       QStringLiteral(" WHERE ") + pChaveUnica + QStringLiteral(" = :pChaveUnica")});
    // The key parameter is recognised by name; the others copy type and value from MainTable by
    // position. If the initial statement has two parameters, indexes 0 and 1 are copied and index
    // 2, from the appended WHERE, takes the key of the current row.
    for (int i = 0; i < q->paramCount(); ++i) {
        Param& p = q->param(i);
        if (p.name.compare(QLatin1String("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            const Field& chave = MainTable->fieldByName(pChaveUnica);
            p.dataType = chave.dataType();
            p.value = chave.value();
        } else if (i < MainTable->paramCount()) {
            p.dataType = MainTable->param(i).dataType;
            p.value = MainTable->param(i).value;
        }
    }
    q->open();
    // No row came back for this key, so the row on screen keeps its values.
    if (q->isEmpty())
        return;
    // The row on screen takes the database's values and stays unmodified.
    QVector<QVariant> valores;
    // Values are matched by position, so both queries must return their fields in the same order.
    // The shorter one sets the limit: 10 fields here against 12 in MainTable give 10 values.
    for (int i = 0; i < q->fieldCount() && i < MainTable->fieldCount(); ++i)
        valores << q->field(i).value();
    MainTable->refreshCurrentRow(valores);
}

} // namespace zelta::fin

/*
 * Runs a modal search over a query the caller has prepared, and sorts a grid's query by a clicked
 * column title. Showing the form binds the search pattern, if one is used, and opens the query;
 * each later search binds again and reopens it. Confirming only ends the modal loop, after which
 * Open copies the current row from the still open query and then closes it. Form, grid and menus
 * all work on that one Query, so a new sort order stays in force for the searches that follow.
 */
#include "search/C_PesquisaGlobal.h"

#include "data/U_Datamodule_Library.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/CursorGuard.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/widgets/DBGrid.h"
#include "search/ClausulasSql.h"
#include "search/CondicaoPesquisa.h"
#include "search/PecasPesquisa.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace zelta::fin {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

// Does nothing without a grid, a query or a column. The old lines and parameter values are copied
// before the statement is swapped, because they go along with the new text and are also what the
// failure path puts back.
void OrdenaPorTitulo(DBGrid* Grid, GridColumn* Column)
{
    Dataset* query = Grid ? Grid->dataset() : nullptr;
    if (!query || !Column)
        return;
    HourglassCursor ampulheta;
    const QStringList antes = query->sql();
    const std::vector<Param> parametros = copiaParametros(*query);
    // Orders by the field's name on the server, which can differ from the name the grid column
    // carries; the latter serves only when the query has no such field.
    const Field* campo = query->findField(Column->fieldName());
    const QString coluna = campo ? campo->serverName() : Column->fieldName();
    trocaSql(*query, ordenaPorTituloTexto(textoComQuebras(antes), coluna).split(QStringLiteral("\r\n")), parametros);
    try {
        // A silent abort passes through untouched, with no message and no restoring. On another
        // failure the old statement is reopened before abortSilently, so the grid has rows again
        // when the action ends; if that reopening fails too, its own error leaves the function
        // instead.
        query->open();
    } catch (const SilentAbort&) {
        throw;
    } catch (const std::exception&) {
        messageDlg(QCoreApplication::translate("zelta::fin::TF_PesquisaGlobal", "Erro no filtro!"), MsgType::Error, mbOK);
        trocaSql(*query, antes, parametros);
        query->open();
        abortSilently();
    }
}

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setKeyPreview(true);
    resize(426, 336);

    QVBoxLayout* principal = nullptr;
    // Assigning to the base part fills in the members of the confirmation bar, B_OK and B_Cancela
    // among them, and sets principal. It must come before the handlers below and before anything
    // is added to principal.
    static_cast<BarraConfirmacao&>(*this) = montaBarraConfirmacao(this, principal);
    B_OK->onClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->onClick = [this](QObject* s) { B_CancelaClick(s); };

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* painel = new QVBoxLayout(Panel1);
    auto* modos = new QHBoxLayout;
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    RadioButton1 = new QRadioButton(Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(Panel1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    modos->addWidget(Label1);
    modos->addWidget(RadioButton1);
    modos->addWidget(RadioButton2);
    modos->addWidget(RadioButton3);
    modos->addStretch(1);
    painel->addLayout(modos);
    auto* busca = new QHBoxLayout;
    Word_Search = caixaDePesquisa(new QLineEdit(Panel1));
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    B_Pesquisa = new SpeedButton(QString(), QString(), Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setToolButtonStyle(Qt::ToolButtonTextOnly);
    B_Pesquisa->onClick = [this](QObject* s) { B_PesquisaClick(s); };
    busca->addWidget(Word_Search, 1);
    busca->addWidget(B_Pesquisa);
    painel->addLayout(busca);
    principal->addWidget(Panel1);

    static_cast<GradePesquisa&>(*this) = montaGradePesquisa(this);
    // Double click goes through the OK button, as the grid menu's Enter does, so that there is a
    // single way to confirm.
    DBGrid1->onDblClick = [this](QObject*) { B_OK->performClick(); };
    DBGrid1->onTitleClick = [this](GridColumn* c) { DBGrid1TitleClick(c); };
    principal->addWidget(DBGrid1, 1);

    // The grid's menu: its shortcuts work while the grid has the focus.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = entradaComAtalho(PopupMenu1, QStringLiteral("Pesquisar1"), QString(), {QKeySequence(Qt::Key_F3)});
    connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { B_PesquisaClick(Pesquisar1); });
    N1 = addMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    OK1 = entradaComAtalho(PopupMenu1, QStringLiteral("OK1"), QString(), teclasEnter());
    connectGuarded(OK1, &QAction::triggered, this, [this] { B_OK->performClick(); });
    Cancela1 = entradaComAtalho(PopupMenu1, QStringLiteral("Cancela1"), QString(), {QKeySequence(Qt::Key_Escape)});
    connectGuarded(Cancela1, &QAction::triggered, this, [this] { B_Cancela->performClick(); });
    setControlPopupMenu(DBGrid1, PopupMenu1);

    // The search panel's menu: Enter there searches, then goes to the grid.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Pesquisar2 = entradaComAtalho(PopupMenu2, QStringLiteral("Pesquisar2"), QString(), teclasEnter());
    connectGuarded(Pesquisar2, &QAction::triggered, this, [this] { Pesquisar2Click(); });
    setControlPopupMenu(Panel1, PopupMenu2);
    // The widgets and actions above are created without captions and get them here. The call must
    // stay last, since retranslate dereferences them all.
    TF_PesquisaGlobal::retranslate();
}

void TF_PesquisaGlobal::retranslate()
{
    setWindowTitle(tr("Pesquisa "));
    traduzBarraConfirmacao(*this);
    Label1->setText(tr("Modo de Pesquisa:"));
    RadioButton1->setText(tr("Conteúdo"));
    RadioButton1->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2->setText(tr("Iniciado por"));
    RadioButton2->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioButton3->setText(tr("Finalizado por"));
    RadioButton3->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Pesquisar2->setText(tr("&Localizar"));
}

// The guard closes the query on every way out: confirmed, cancelled or by exception. The values
// are therefore copied while the row can still be read. Results changes only on success; a cancel
// or a bad ResultField leaves the previous row in it.
QVariant TF_PesquisaGlobal::Open()
{
    auto fecha = qScopeGuard([this] { Query->close(); });
    if (showModal() != mrOk)
        return {};
    const int colunas = Query->fieldCount();
    // ResultField counts from 1: with two columns, 2 returns Results[1], while 0 or 3 raises the
    // error. The check runs only after the user has confirmed.
    if (ResultField < 1 || ResultField > colunas)
        throw Error(tr("A coluna %1 pedida como resultado da pesquisa não existe.").arg(ResultField));
    QVector<QVariant> valores;
    for (int i = 0; i < colunas; ++i)
        valores << Query->field(i).value();
    Results = valores;
    return Results[ResultField - 1];
}

// Index 1 reads element 0. An index outside the row, or a call before any confirmed row, gives an
// invalid QVariant instead of failing.
QVariant TF_PesquisaGlobal::GetResults(int index) const { return Results.value(index - 1); }

void TF_PesquisaGlobal::FormShow()
{
    // Without WordSearch the statement need not have that parameter, so the F3 action that would
    // bind it is disabled and the panel hidden.
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        // Must precede the open below. The box has just been cleared, so the pattern is "%%" or
        // "%"; the search mode stays as last chosen.
        bindWordSearch();
    } else {
        DBGrid1->setFocus();
    }
    Query->close();
    Query->open();
}

// For " silva " the three modes give "%SILVA%", "SILVA%" and "%SILVA". Upper case is applied here
// only to the typed text, so the statement has to compare it with upper case column text.
void TF_PesquisaGlobal::bindWordSearch()
{
    const QString t = Word_Search->text().toUpper().trimmed();
    QString padrao;
    if (RadioButton1->isChecked())
        padrao = QLatin1Char('%') + t + QLatin1Char('%');
    else if (RadioButton2->isChecked())
        padrao = t + QLatin1Char('%');
    else
        padrao = QLatin1Char('%') + t;
    Query->paramByName(QStringLiteral("WordSearch")).setAsString(padrao);
}

void TF_PesquisaGlobal::B_PesquisaClick(QObject*)
{
    HourglassCursor ampulheta;
    bindWordSearch();
    // The open query still holds rows for the old pattern; closing and opening it runs the
    // statement with the new one.
    Query->close();
    Query->open();
}

// Moving the focus to the grid lets a second Enter confirm the row. If the search throws, the
// focus stays where it was.
void TF_PesquisaGlobal::Pesquisar2Click()
{
    B_PesquisaClick(Pesquisar2);
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal::B_OKClick(QObject*) { setModalResult(mrOk); }

void TF_PesquisaGlobal::B_CancelaClick(QObject*) { setModalResult(mrCancel); }

void TF_PesquisaGlobal::DBGrid1TitleClick(GridColumn* Column) { OrdenaPorTitulo(DBGrid1, Column); }

bool TF_PesquisaGlobal::formKeyDown(QKeyEvent* event)
{
    // Esc cancels from the grid only (its menu's Cancela); elsewhere it does
    // nothing.
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
        return false;
    // isAncestorOf does not count the widget itself, so the grid is compared separately from its
    // inner widgets. With no focused widget the result is true, as for a focus outside the grid.
    const QWidget* foco = focusWidget();
    return !(foco && (foco == DBGrid1 || DBGrid1->isAncestorOf(foco)));
}

} // namespace zelta::fin

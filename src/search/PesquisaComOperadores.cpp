/*
 * Runs a modal search: the caller's statement is wrapped with markers for condition and ordering,
 * opened in the grid, narrowed or reordered by the user, and one field of the current row is
 * returned on OK. Query itself holds the state between actions. Each search or title click reads
 * its lines back, replaces one clause and opens it again, so condition and ordering survive each
 * other. Column names as the server knows them are collected when abre opens the statement, and
 * both actions depend on them.
 */
#include "search/PesquisaComOperadores.h"

#include "data/U_Datamodule_Library.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/CursorGuard.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/widgets/DBGrid.h"
#include "search/PecasPesquisa.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace zelta::fin {

// The configuration supplies the operators, the source texts of two menu entries and where Enter
// starts a search. Captions are created empty and set by retranslate at the end, once the widgets
// it touches exist.
TF_PesquisaComOperadores::TF_PesquisaComOperadores(const Configuracao& configuracao, QWidget* parent)
    : Form(parent), nomePesquisar1_(configuracao.nomePesquisar1), nomeLocalizar1_(configuracao.nomeLocalizar1)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    QVBoxLayout* principal = nullptr;
    // Fills the inherited struct, so B_OK and B_Cancela become members of the dialog. It has to
    // come first because it also creates principal, to which panel and grid are added below.
    static_cast<BarraConfirmacao&>(*this) = montaBarraConfirmacao(this, principal);
    B_OK->onClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->onClick = [this](QObject* s) { B_CancelaClick(s); };

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* painel = new QHBoxLayout(Panel1);
    const PainelOperadores campos = montaPainelOperadores(Panel1, configuracao.operadores);
    ComboBox1 = campos.ComboBox1;
    ComboBox2 = campos.ComboBox2;
    Word_Search = campos.Word_Search;
    RadioMaiuscula = campos.RadioMaiuscula;
    RadioMinuscula = campos.RadioMinuscula;
    RadioIdentico = campos.RadioIdentico;
    painel->addLayout(campos.campos, 1);
    painel->addLayout(campos.modos);
    principal->addWidget(Panel1);

    static_cast<GradePesquisa&>(*this) = montaGradePesquisa(this);
    DBGrid1->onDblClick = [this](QObject*) { B_OK->performClick(); };
    DBGrid1->onTitleClick = [this](GridColumn* c) { DBGrid1TitleClick(c); };
    principal->addWidget(DBGrid1, 1);

    // The menu of the form and of the grid; its shortcuts work anywhere.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = addMenuItem(*this, PopupMenu1, QStringLiteral("Pesquisar1"), QString(), QKeySequence(Qt::Key_F3));
    connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { Pesquisa(); });
    N1 = addMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    OK1 = addMenuItem(*this, PopupMenu1, QStringLiteral("OK1"), QString(), QKeySequence(Qt::Key_Enter), B_OK);
    Cancela1 = addMenuItem(*this, PopupMenu1, QStringLiteral("Cancela1"), QString(), QKeySequence(Qt::Key_Escape),
                           B_Cancela);
    setPopupMenu(PopupMenu1);

    // Enter where the search is typed searches, then goes to the grid.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = entradaComAtalho(PopupMenu2, QStringLiteral("Localizar1"), QString(), teclasEnter());
    connectGuarded(Localizar1, &QAction::triggered, this, [this] { Localizar1Click(); });
    // Depending on the configuration, the Enter entry belongs to the text box alone or to the
    // whole panel.
    setControlPopupMenu(configuracao.localizarNoTexto ? static_cast<QWidget*>(Word_Search) : Panel1, PopupMenu2);
    // Gives OK1 the same key list as Localizar1: Enter accepts the dialog, except where PopupMenu2
    // makes it search.
    OK1->setShortcuts(teclasEnter());
    // An override in a derived class cannot run from this constructor, hence the explicit class
    // name; such a class has to set its own texts.
    TF_PesquisaComOperadores::retranslate();
}

void TF_PesquisaComOperadores::retranslate()
{
    setWindowTitle(tr("Pesquisa "));
    traduzBarraConfirmacao(*this);
    traduzPainelOperadores(ComboBox2, RadioMaiuscula, RadioMinuscula, RadioIdentico);
    Pesquisar1->setText(tr(nomePesquisar1_));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr(nomeLocalizar1_));
}

::zelta::fin::Predicado TF_PesquisaComOperadores::Predicado(const QString& operador, const QString& valor) const
{
    return predicado(operador, valor, PARAMETRO_PESQUISA);
}

QString TF_PesquisaComOperadores::colunaNoServidor(const QString& coluna) const
{
    // A column not in the map is used under the name given.
    return nomesServidor_.value(coluna, coluna);
}

QVariant TF_PesquisaComOperadores::abre(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                        pgStyle Style, const QString& ordem)
{
    Query->close();
    Query->setSql(montaSqlPesquisa(SQL, ordem));
    Query->open();
    // Needs the open query, since the names come from the fields of its result.
    nomesServidor_ = nomesNoServidor(*Query);
    // Closes the query on each way out: cancel, error or result. The return expression is
    // evaluated before the guard runs, so the field is still read from an open query.
    auto fecha = qScopeGuard([this] { Query->close(); });

    const bool palavra = Style == pgWordSearch;
    if (comando_)
        comando_->setVisible(palavra);
    Panel1->setVisible(palavra);
    // Without the panel there is nothing to search by, so the F3 entry is switched off too.
    Pesquisar1->setEnabled(palavra);
    if (palavra) {
        ComboBox1->clear();
        ComboBox1->addItems(Query->fieldNames());
        // Default positions count from 1 and list indexes from 0: 3 selects index 2, while 0 or a
        // number past the end gives -1, no selection. A search started that way is refused until
        // the user chooses.
        ComboBox1->setCurrentIndex(DefaultField >= 1 && DefaultField <= ComboBox1->count() ? DefaultField - 1 : -1);
        ComboBox2->setCurrentIndex(DefaultOperator >= 1 && DefaultOperator <= ComboBox2->count() ? DefaultOperator - 1
                                                                                                 : -1);
        colunasPreenchidas();
    }
    estiloDefinido(Style);

    if (showModal() != mrOk)
        return {};
    // ResultField also counts from 1, so 2 reads field(1). The check comes after the dialog, so a
    // wrong number is reported only on OK.
    if (ResultField < 1 || ResultField > Query->fieldCount())
        throw Error(tr("A coluna %1 pedida como resultado da pesquisa não existe.").arg(ResultField));
    return Query->field(ResultField - 1).value();
}

void TF_PesquisaComOperadores::Pesquisa()
{
    HourglassCursor ampulheta;
    QStringList linhas = Query->sql();
    // With no column selected an empty name is passed on, and condicaoPesquisa raises the message
    // for the user.
    const QString coluna = ComboBox1->currentIndex() < 0 ? QString() : colunaNoServidor(ComboBox1->currentText());
    CondicaoPesquisa c;
    try {
        c = condicaoPesquisa(coluna, operadorEscolhido(ComboBox2), modoCaixa(RadioMaiuscula, RadioMinuscula),
                             Word_Search->text());
    } catch (...) {
        Query->close(); // as a statement the database refuses would leave it
        throw;
    }
    // Replaces the condition of the previous search instead of adding to it, so each search starts
    // from all the rows of the caller's statement; the ordering lines stay.
    substituiCondicao(linhas, c.linha);
    preparaPesquisa(*Query, linhas, c.valor);
    Query->open();
    pesquisaFeita();
}

void TF_PesquisaComOperadores::Localizar1Click()
{
    Pesquisa();
    // Focus moves only if the dialog is still showing. A search that throws does not get here, so
    // the focus is not moved.
    if (isVisible())
        DBGrid1->setFocus();
}

void TF_PesquisaComOperadores::B_OKClick(QObject*) { setModalResult(mrOk); }

void TF_PesquisaComOperadores::B_CancelaClick(QObject*) { setModalResult(mrCancel); }

void TF_PesquisaComOperadores::DBGrid1TitleClick(GridColumn* Column)
{
    HourglassCursor ampulheta;
    QStringList linhas = Query->sql();
    // The server's own name is needed because a quoted identifier must match it exactly. Each
    // click replaces the previous ordering, and with no direction given SQL sorts ascending.
    substituiOrdenacao(linhas, QStringLiteral("ORDER BY ") + nomeEntreAspas(colunaNoServidor(Column->fieldName())));
    // Carries the bound search text over to the reordered statement, so the condition of the last
    // search still has its value.
    trocaSql(*Query, linhas);
    Query->open();
}

} // namespace zelta::fin

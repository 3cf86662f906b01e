#include "search/PesquisaComOperadores.h"

#include "data/U_Datamodule_Library.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/CursorGuard.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/widgets/DBGrid.h"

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

TF_PesquisaComOperadores::TF_PesquisaComOperadores(const Configuracao& configuracao, QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral("Pesquisa "));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);
    const ToolStrip faixa = makeToolStrip(this);
    Panel_ToolBar = faixa.Panel_ToolBar;
    Panel_TopToolBar = faixa.Panel_TopToolBar;
    Bevel_Panel = faixa.Bevel_Panel;
    ToolBar1 = faixa.ToolBar1;
    B_OK = ToolBar1->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QString());
    B_Cancela = ToolBar1->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString());
    B_OK->onClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->onClick = [this](QObject* s) { B_CancelaClick(s); };
    principal->addWidget(Panel_ToolBar);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* painel = new QHBoxLayout(Panel1);
    auto* campos = new QHBoxLayout;
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(configuracao.operadores);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    campos->addWidget(ComboBox1, 2);
    campos->addWidget(ComboBox2, 1);
    campos->addWidget(Word_Search, 3);
    painel->addLayout(campos, 1);
    auto* modos = new QVBoxLayout;
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    modos->addWidget(RadioMaiuscula);
    modos->addWidget(RadioMinuscula);
    modos->addWidget(RadioIdentico);
    painel->addLayout(modos);
    principal->addWidget(Panel1);

    Query = new Dataset(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->setDatabaseName(DATA_BASE);
    DataSource1 = new DataSource(Query, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(DataSource1);
    QFont titulos = DBGrid1->horizontalHeader()->font();
    titulos.setBold(true);
    DBGrid1->horizontalHeader()->setFont(titulos);
    DBGrid1->onDblClick = [this](QObject*) { B_OK->performClick(); };
    DBGrid1->onTitleClick = [this](GridColumn* c) { DBGrid1TitleClick(c); };
    principal->addWidget(DBGrid1, 1);

    // The menu of the form and of the grid; its shortcuts work anywhere.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = addMenuItem(*this, PopupMenu1, QStringLiteral("Pesquisar1"), configuracao.nomePesquisar1,
                             QKeySequence(Qt::Key_F3));
    connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { Pesquisa(); });
    N1 = addMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    OK1 = addMenuItem(*this, PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return),
                      B_OK);
    Cancela1 = addMenuItem(*this, PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"),
                           QKeySequence(Qt::Key_Escape), B_Cancela);
    setPopupMenu(PopupMenu1);

    // Enter where the search is typed searches, then goes to the grid.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = new QAction(configuracao.nomeLocalizar1, PopupMenu2);
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Localizar1->setShortcutContext(Qt::WidgetShortcut);
    PopupMenu2->addAction(Localizar1);
    connectGuarded(Localizar1, &QAction::triggered, this, [this] { Localizar1Click(); });
    setControlPopupMenu(configuracao.localizarNoTexto ? static_cast<QWidget*>(Word_Search) : Panel1, PopupMenu2);
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
}

::zelta::fin::Predicado TF_PesquisaComOperadores::Predicado(const QString& operador, const QString& valor) const
{
    return predicado(operador, valor, PARAMETRO_PESQUISA);
}

QString TF_PesquisaComOperadores::colunaNoServidor(const QString& coluna) const
{
    return nomesServidor_.value(coluna, coluna);
}

QVariant TF_PesquisaComOperadores::abre(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                        pgStyle Style, const QString& ordem)
{
    Query->close();
    Query->setSql(montaSqlPesquisa(SQL, ordem));
    Query->open();
    nomesServidor_ = nomesNoServidor(*Query);
    auto fecha = qScopeGuard([this] { Query->close(); });

    const bool palavra = Style == pgWordSearch;
    if (comando_)
        comando_->setVisible(palavra);
    Panel1->setVisible(palavra);
    Pesquisar1->setEnabled(palavra);
    if (palavra) {
        ComboBox1->clear();
        ComboBox1->addItems(Query->fieldNames());
        ComboBox1->setCurrentIndex(DefaultField >= 1 && DefaultField <= ComboBox1->count() ? DefaultField - 1 : -1);
        ComboBox2->setCurrentIndex(DefaultOperator >= 1 && DefaultOperator <= ComboBox2->count() ? DefaultOperator - 1
                                                                                                 : -1);
        colunasPreenchidas();
    }
    estiloDefinido(Style);

    if (showModal() != mrOk)
        return {};
    if (ResultField < 1 || ResultField > Query->fieldCount())
        throw Error(QStringLiteral("A coluna %1 pedida como resultado da pesquisa não existe.").arg(ResultField));
    return Query->field(ResultField - 1).value();
}

void TF_PesquisaComOperadores::Pesquisa()
{
    HourglassCursor ampulheta;
    QStringList linhas = Query->sql();
    const QString coluna = ComboBox1->currentIndex() < 0 ? QString() : colunaNoServidor(ComboBox1->currentText());
    CondicaoPesquisa c;
    try {
        c = condicaoPesquisa(coluna, ComboBox2->currentText(), modoCaixa(RadioMaiuscula, RadioMinuscula),
                             Word_Search->text());
    } catch (...) {
        Query->close(); // as a statement the database refuses would leave it
        throw;
    }
    substituiCondicao(linhas, c.linha);
    preparaPesquisa(*Query, linhas, c.valor);
    Query->open();
    pesquisaFeita();
}

void TF_PesquisaComOperadores::Localizar1Click()
{
    Pesquisa();
    if (isVisible())
        DBGrid1->setFocus();
}

void TF_PesquisaComOperadores::B_OKClick(QObject*) { setModalResult(mrOk); }

void TF_PesquisaComOperadores::B_CancelaClick(QObject*) { setModalResult(mrCancel); }

void TF_PesquisaComOperadores::DBGrid1TitleClick(GridColumn* Column)
{
    HourglassCursor ampulheta;
    QStringList linhas = Query->sql();
    substituiOrdenacao(linhas, QStringLiteral("ORDER BY ") + nomeEntreAspas(colunaNoServidor(Column->fieldName())));
    trocaSql(*Query, linhas);
    Query->open();
}

} // namespace zelta::fin

/*
 * Shows and edits one write-off type, taken from the data source of the list screen, together with
 * four lists that belong to it. The constructor builds the tabs one by one, and FormShow then
 * loads the lists and sets what is visible and enabled for the record at hand. Three of the lists
 * are written at once by their own statements; adding to them first saves a write-off type still
 * being edited. The fourth, the default account per company, is edited as a cached dataset in a
 * further screen and checked before each post. The kind chosen decides which options and tabs can
 * be used.
 */
#include "writeoff/U_Tipo_Baixa_Detalhe.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_ZELTA.h"
#include "platform/Errors.h"
#include "platform/RefusedField.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/widgets/DBCheckBox.h"
#include "platform/widgets/DBEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBRadioGroup.h"
#include "platform/widgets/DBText.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/ScrollPage.h"
#include "search/C_PesquisaGlobal.h"
#include "search/C_PesquisaGlobal5.h"
#include "writeoff/U_Tipo_Baixa_Detalhe_Conta_Default.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <QCoreApplication>

namespace zelta::fin {

namespace {

// Positions of the kinds in the type choice.
enum Posicao { pCheque = 0, pBanco = 1, pCancelamento = 2, pAVista = 3, pConversao = 5, pPromissoria = 6,
               // The values are indexes into the tipos array and its parallel value list in
               // montaConfiguracoes, so a kind moved there must move here too. Positions 4, 8 and
               // 10 (values F, R and CD) have no name because nothing in this code tests for them.
               pAdiantamento = 7, pTerceiro = 9 };

const QColor marinho(0, 0, 128);

void negritoMarinho(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, marinho);
    w->setPalette(p);
}

// Background of an edit or a grid: the window colour while it can be used,
// the button-face colour while it cannot.
QColor corDeFundo(bool ativo)
{
    const QPalette p = QApplication::palette();
    return ativo ? p.color(QPalette::Base) : p.color(QPalette::Button);
}

// Changes only the Base role of the widget's own palette, the colour Qt draws behind the text of
// an edit. The caller has to paint again whenever it enables or disables the field, because
// nothing here watches the state.
void pintaFundo(QWidget* w, bool ativo)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, corDeFundo(ativo));
    w->setPalette(p);
}

SpeedButton* botao(QWidget* parent, const char* nome, const QString& texto)
{
    auto* b = new SpeedButton(texto, QString(), parent);
    b->setObjectName(QLatin1String(nome));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// An entry of a grid's own context menu; its shortcut works while the focus
// is in that grid.
QAction* itemDeMenu(QMenu* menu, const char* nome, const QString& texto, const QKeySequence& tecla)
{
    auto* a = new QAction(texto, menu);
    a->setObjectName(QLatin1String(nome));
    a->setShortcut(tecla);
    a->setShortcutContext(Qt::WidgetShortcut);
    menu->addAction(a);
    return a;
}

// The titles are Portuguese sources marked for the screen's catalogue texts.
DBGrid* grade(QWidget* parent, const char* nome, DataSource* fonte, CatalogueTexts* textos,
              std::initializer_list<std::tuple<const char*, const char*, int>> colunas)
{
    auto* g = new DBGrid(parent);
    g->setObjectName(QLatin1String(nome));
    g->setDataSource(fonte);
    g->setReadOnly(true);
    g->setRowSelect(true);
    for (const auto& [campo, titulo, largura] : colunas) {
        // Field names are decoded as UTF-8 because the species list uses accented columns, Código
        // and Descrição; Latin-1 decoding would turn each accented letter into two and the column
        // would not match its field.
        GridColumn* c = g->addColumn(QString::fromUtf8(campo), QString(), largura);
        textos->set(c, titulo, CatalogueTexts::Role::ColumnTitle);
        c->setTitleAlignment(Qt::AlignCenter);
    }
    return g;
}

// The cast is not checked at run time. It holds because montaCabecalho creates each of the four
// tabs as a ScrollPage; a tab of another class must not be passed here.
QWidget* conteudoDa(QWidget* aba) { return static_cast<ScrollPage*>(aba)->content(); }

bool estaEditando(const Dataset& d) { return d.state() == Dataset::State::Insert || d.state() == Dataset::State::Edit; }

} // namespace

// The order of the calls matters. montaCabecalho creates the four tabs that the next steps fill,
// and montaBanco creates DS_Conta_Default, which FormCreate hands to the editor of default
// accounts. The screen does not create a write-off dataset of its own: it works on the one behind
// DS_Tipo_Baixa, so edits here are edits of the list's current record.
TF_Tipo_Baixa_Detalhe::TF_Tipo_Baixa_Detalhe(DataSource* DS_Tipo_Baixa, QWidget* parent)
    : TF_DetailGrid2(parent), DS_Tipo_Baixa_(DS_Tipo_Baixa)
{
    setObjectName(QStringLiteral("F_Tipo_Baixa_Detalhe"));
    textos_ = new CatalogueTexts(this, "zelta::fin::TF_Tipo_Baixa_Detalhe");
    textos_->set(this, QT_TR_NOOP("Detalhes Tipo Baixa"), CatalogueTexts::Role::WindowTitle);
    resize(691, 575);
    montaCabecalho();
    montaConfiguracoes();
    montaUsuarios();
    montaBanco();
    montaEspecies();
    FormCreate();
}

TF_Tipo_Baixa_Detalhe::~TF_Tipo_Baixa_Detalhe() { FormDestroy(); }

// ---------------------------------------------------------------- layout

void TF_Tipo_Baixa_Detalhe::montaCabecalho()
{
    auto* cabecalho = new QFrame(this);
    cabecalho->setObjectName(QStringLiteral("Panel1"));
    auto* linha = new QHBoxLayout(cabecalho);
    linha->addWidget(textos_->with(new QLabel(QString(), cabecalho), QT_TR_NOOP("Código")));
    DBText1 = new DBText(cabecalho);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->setDataSource(DS_Tipo_Baixa_);
    DBText1->setDataField(QStringLiteral("CODIGO_TIPO_BAIXA"));
    DBText1->setMinimumWidth(70);
    negritoMarinho(DBText1);
    linha->addWidget(DBText1);
    linha->addWidget(textos_->with(new QLabel(QString(), cabecalho), QT_TR_NOOP("Descrição")));
    DBEdit2 = new DBEdit(cabecalho);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setDataSource(DS_Tipo_Baixa_);
    DBEdit2->setDataField(QStringLiteral("DESCRICAO"));
    DBEdit2->setCharCase(DBEdit::CharCase::Upper);
    linha->addWidget(DBEdit2, 1);
    contentLayout()->addWidget(cabecalho);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Each tab scrolls its content when the screen is too small for it.
    auto aba = [this](const char* nome, const char* titulo) {
        auto* w = new ScrollPage(PageControl1);
        w->setObjectName(QLatin1String(nome));
        PageControl1->addTab(w, QString());
        return textos_->with(w, titulo, CatalogueTexts::Role::TabText);
    };
    TabSheet1 = aba("TabSheet1", QT_TR_NOOP("Configurações"));
    TabSheet2 = aba("TabSheet2", QT_TR_NOOP("Usuários"));
    TabSheet3 = aba("TabSheet3", QT_TR_NOOP("Banco"));
    tbEspecieCobranca = aba("tbEspecieCobranca", QT_TR_NOOP("Espécies Cobrança"));
    contentLayout()->addWidget(PageControl1, 1);
}

void TF_Tipo_Baixa_Detalhe::montaConfiguracoes()
{
    auto caixa = [this](QWidget* parent, const char* nome, const char* texto, const char* campo) {
        auto* c = textos_->with(new DBCheckBox(QString(), parent), texto);
        c->setObjectName(QLatin1String(nome));
        c->setDataSource(DS_Tipo_Baixa_);
        c->setDataField(QLatin1String(campo));
        return c;
    };
    QWidget* const folha = conteudoDa(TabSheet1);
    auto* aba = new QVBoxLayout(folha);

    // The kind of write-off, with the commission options of N and V beside
    // their items.
    auto* linhaTipo = new QHBoxLayout;
    auto* rotuloTipo = textos_->with(new QLabel(QString(), folha), QT_TR_NOOP("Tipo"));
    linhaTipo->addWidget(rotuloTipo, 0, Qt::AlignTop);
    AdrockDBRadioGroup1 = new DBRadioGroup(folha);
    AdrockDBRadioGroup1->setObjectName(QStringLiteral("AdrockDBRadioGroup1"));
    AdrockDBRadioGroup1->setFlat(true);
    static const char* const tipos[] = {
        QT_TR_NOOP("Cheque Pré-Datado"), QT_TR_NOOP("Banco"), QT_TR_NOOP("Cancelamento"), QT_TR_NOOP("A Vista"),
        QT_TR_NOOP("Desconto Folha"), QT_TR_NOOP("Conversão"), QT_TR_NOOP("Nota Promissória"),
        QT_TR_NOOP("Compensação de Adiantamentos"), QT_TR_NOOP("Compensação com Comprovante de Retenção"),
        QT_TR_NOOP("Compensação de Cheque de Terceiro"), QT_TR_NOOP("Compensação Financeira (Encontro de Contas)")};
    // Labels and stored values are two parallel lists: item 5 is shown as Conversão and stored as
    // V in TIPO. The labels start as empty strings, one per entry of tipos, and the loop below
    // fills them in from the catalogue. A new kind needs an entry at the same position in both
    // lists.
    AdrockDBRadioGroup1->setItems(
        QStringList(int(std::size(tipos))),
        {QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("N"), QStringLiteral("D"), QStringLiteral("F"),
         QStringLiteral("V"), QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("R"), QStringLiteral("T"),
         QStringLiteral("CD")});
    for (int i = 0; i < int(std::size(tipos)); ++i)
        textos_->set(AdrockDBRadioGroup1, tipos[i], CatalogueTexts::Role::Item, i);
    AdrockDBRadioGroup1->setDataSource(DS_Tipo_Baixa_);
    AdrockDBRadioGroup1->setDataField(QStringLiteral("TIPO"));
    // eventFilter needs this to hear when the group is resized or laid out, because the commission
    // options beside its items are placed by hand and not by a layout.
    AdrockDBRadioGroup1->installEventFilter(this);
    linhaTipo->addWidget(AdrockDBRadioGroup1, 1);
    aba->addLayout(linhaTipo);

    DBCheckBox11 = caixa(AdrockDBRadioGroup1, "DBCheckBox11", QT_TR_NOOP("Gerar Estorno Comissão"),
                         "GERAR_ESTORNO_COMISSAO");
    DBCheckBox11->adjustSize();
    GBxTipoConversao = new QGroupBox(AdrockDBRadioGroup1);
    GBxTipoConversao->setObjectName(QStringLiteral("GBxTipoConversao"));
    GBxTipoConversao->setFlat(true);
    auto* conversao = new QHBoxLayout(GBxTipoConversao);
    conversao->setContentsMargins(0, 0, 0, 0);
    // Makes a group with a single item, so its itemIndex is either 0, when that item is chosen, or
    // -1. Three of them share the field GERAR_ESTORNO_COMISSAO and stand for 0, 1 and 2; their
    // click handlers keep them from showing two choices at once.
    auto umItem = [this](const char* nome, const char* texto, const char* valor) {
        auto* g = new DBRadioGroup(GBxTipoConversao);
        g->setObjectName(QLatin1String(nome));
        g->setFlat(true);
        g->setItems({QString()}, {QLatin1String(valor)});
        textos_->set(g, texto, CatalogueTexts::Role::Item, 0);
        g->setDataSource(DS_Tipo_Baixa_);
        g->setDataField(QStringLiteral("GERAR_ESTORNO_COMISSAO"));
        return g;
    };
    cxDBRadioGroup1 = umItem("cxDBRadioGroup1", QT_TR_NOOP("Nenhum"), "0");
    cxDBRadioGroup2 = umItem("cxDBRadioGroup2", QT_TR_NOOP("Gera Estorno Comissão"), "1");
    cxDBRadioGroup3 = umItem("cxDBRadioGroup3", QT_TR_NOOP("Transfere Comissão para o Título Destino"), "2");
    for (DBRadioGroup* g : {cxDBRadioGroup1, cxDBRadioGroup2, cxDBRadioGroup3})
        conversao->addWidget(g);
    GBxTipoConversao->adjustSize();
    // Both start hidden: AdrockDBRadioGroup1Change shows the box for kind N and the group for kind
    // V. They use the same field, so the two must not be offered together.
    DBCheckBox11->hide();
    GBxTipoConversao->hide();
    // The type choice is wide enough for the options beside their items.
    AdrockDBRadioGroup1->setMinimumWidth(std::max({600, ladoDoItem(pCancelamento) + DBCheckBox11->sizeHint().width() + 8,
                                               ladoDoItem(pConversao) + GBxTipoConversao->sizeHint().width() + 8}));
    cxDBRadioGroup1->onClick = [this](QObject* s) { cxDBRadioGroup1Click(s); };
    cxDBRadioGroup2->onClick = [this](QObject* s) { cxDBRadioGroup2Click(s); };
    cxDBRadioGroup3->onClick = [this](QObject* s) { cxDBRadioGroup3Click(s); };

    // Operations.
    auto* linhaOperacao = new QHBoxLayout;
    linhaOperacao->addWidget(textos_->with(new QLabel(QString(), folha), QT_TR_NOOP("Operação")));
    DBCheckBox6 = caixa(folha, "DBCheckBox6", QT_TR_NOOP("Contas a Pagar"), "PAGAR");
    DBCheckBox7 = caixa(folha, "DBCheckBox7", QT_TR_NOOP("Contas a Receber"), "RECEBER");
    linhaOperacao->addWidget(DBCheckBox6);
    linhaOperacao->addWidget(DBCheckBox7);
    linhaOperacao->addStretch(1);
    aba->addLayout(linhaOperacao);

    auto* colunas = new QHBoxLayout;
    GroupPagar = textos_->with(new QGroupBox(QString(), folha), QT_TR_NOOP("Títulos a Pagar"));
    GroupPagar->setObjectName(QStringLiteral("GroupPagar"));
    auto* pagar = new QGridLayout(GroupPagar);
    DBCheckBox1 = caixa(GroupPagar, "DBCheckBox1", QT_TR_NOOP("Imprime Cheque Avulso"), "IMPRIME_CHEQUE_AVULSO");
    DBCheckBox10 = caixa(GroupPagar, "DBCheckBox10", QT_TR_NOOP("Informar Número Recibo"), "INFORMAR_NUMERO_RECIBO");
    DBCHK_GerarDebitoConta = caixa(GroupPagar, "DBCHK_GerarDebitoConta",
                                   QT_TR_NOOP("Gerar Débito Conta Corrente Entidade (Cliente) "),
                                   "GERA_CONTA_CORRENTE_ENTIDADE");
    LBL_Especie = textos_->with(new QLabel(QString(), GroupPagar), QT_TR_NOOP("Espécie Débito"));
    LBL_Especie->setObjectName(QStringLiteral("LBL_Especie"));
    DBEDT_Especie = new DBEdit(GroupPagar);
    DBEDT_Especie->setObjectName(QStringLiteral("DBEDT_Especie"));
    DBEDT_Especie->setDataSource(DS_Tipo_Baixa_);
    DBEDT_Especie->setDataField(QStringLiteral("CODIGO_ESPECIE_DEBITO"));
    DBEDT_Especie->setFixedWidth(70); // the name beside it never squeezes the code
    BTN_Especie = botao(GroupPagar, "BTN_Especie", QStringLiteral("..."));
    DBTXT_Especie = new DBText(GroupPagar);
    DBTXT_Especie->setObjectName(QStringLiteral("DBTXT_Especie"));
    DBTXT_Especie->setDataSource(DS_Tipo_Baixa_);
    DBTXT_Especie->setDataField(QStringLiteral("NOME_ESPECIE_DEBITO"));
    negritoMarinho(DBTXT_Especie);
    DBTXT_Especie->setWordWrap(true); // a long name takes another line, not the code's room
    pagar->addWidget(DBCheckBox1, 0, 0, 1, 4);
    pagar->addWidget(DBCheckBox10, 1, 0, 1, 4);
    pagar->addWidget(DBCHK_GerarDebitoConta, 2, 0, 1, 4);
    pagar->addWidget(LBL_Especie, 3, 0);
    pagar->addWidget(DBEDT_Especie, 3, 1);
    pagar->addWidget(BTN_Especie, 3, 2);
    pagar->addWidget(DBTXT_Especie, 3, 3);
    pagar->setColumnStretch(3, 1);
    LBL_Especie->setEnabled(false);
    DBEDT_Especie->setEnabled(false);
    BTN_Especie->setEnabled(false);
    colunas->addWidget(GroupPagar, 1);

    auto* direita = new QVBoxLayout;
    GroupBox2 = textos_->with(new QGroupBox(QString(), folha), QT_TR_NOOP("Liquidação Cheques"));
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* cheques = new QVBoxLayout(GroupBox2);
    DBCheckBox8 = caixa(GroupBox2, "DBCheckBox8", QT_TR_NOOP("Calcular Juros"), "CALCULAR_JURO");
    DBCheckBox4 = caixa(GroupBox2, "DBCheckBox4", QT_TR_NOOP("Altera Empresa Cheque"), "ALTERA_EMPRESA_CHEQUE");
    DBCheckBox12 = caixa(GroupBox2, "DBCheckBox12", QT_TR_NOOP("Depósito"), "DEPOSITO_CHEQUE");
    for (DBCheckBox* c : {DBCheckBox8, DBCheckBox4, DBCheckBox12})
        cheques->addWidget(c);
    direita->addWidget(GroupBox2);
    DBCheckBox5 = caixa(folha, "DBCheckBox5", QT_TR_NOOP("Exibir Alerta Adiantamento"),
                        "EXIBIR_ALERTA_ADIANTAMENTO");
    DBCheckBox9 = caixa(folha, "DBCheckBox9", QT_TR_NOOP("Atualizar Conta Corrente Cooperado"),
                        "GERAR_CONTA_CORRENTE_COOPERADO");
    cb_RecebimentoGraos = caixa(folha, "cb_RecebimentoGraos", QT_TR_NOOP("Recebimento de Grãos"),
                                "RECEBIMENTO_GRAOS");
    for (DBCheckBox* c : {DBCheckBox5, DBCheckBox9, cb_RecebimentoGraos})
        direita->addWidget(c);
    direita->addStretch(1);
    colunas->addLayout(direita, 1);
    aba->addLayout(colunas);
    aba->addStretch(1);

    // The handlers are attached only now because they touch controls built after the type choice,
    // such as DBCheckBox4, DBCheckBox7 and cb_RecebimentoGraos. An earlier event would reach
    // members that do not point at anything yet.
    AdrockDBRadioGroup1->onClick = [this](QObject* s) { AdrockDBRadioGroup1Click(s); };
    AdrockDBRadioGroup1->onChange = [this](QObject* s) { AdrockDBRadioGroup1Change(s); };
    DBCheckBox6->onClick = [this](QObject* s) { DBCheckBox6Click(s); };
    DBCHK_GerarDebitoConta->onClick = [this](QObject* s) { DBCHK_GerarDebitoContaClick(s); };
    BTN_Especie->onClick = [this](QObject* s) { BTN_EspecieClick(s); };
    DBEDT_Especie->onExit = [this](QObject* s) { DBEDT_EspecieExit(s); };
    DBEDT_Especie->installEventFilter(this);
    DBCHK_GerarDebitoContaClick(this);
}

void TF_Tipo_Baixa_Detalhe::montaUsuarios()
{
    QWidget* const folha = conteudoDa(TabSheet2);
    auto* aba = new QVBoxLayout(folha);
    auto* faixa = new QHBoxLayout;
    DBCheckBox2 = textos_->with(new DBCheckBox(QString(), folha), QT_TR_NOOP("Utiliza Permissão Usuário"));
    DBCheckBox2->setObjectName(QStringLiteral("DBCheckBox2"));
    DBCheckBox2->setDataSource(DS_Tipo_Baixa_);
    DBCheckBox2->setDataField(QStringLiteral("UTILIZA_PERMISSAO_USUARIO"));
    b_adiciona = textos_->with(botao(folha, "b_adiciona", QString()), QT_TR_NOOP("Adiciona"));
    b_exclui = textos_->with(botao(folha, "b_exclui", QString()), QT_TR_NOOP("Exclui"));
    faixa->addWidget(DBCheckBox2);
    faixa->addStretch(1);
    faixa->addWidget(b_adiciona);
    faixa->addWidget(b_exclui);
    aba->addLayout(faixa);

    Q_Tipo_Baixa_Usuario = new Dataset(this);
    Q_Tipo_Baixa_Usuario->setObjectName(QStringLiteral("Q_Tipo_Baixa_Usuario"));
    Q_Tipo_Baixa_Usuario->setDatabaseName(DATA_BASE);
    // Only the statement is set here. The list stays closed until FormShow calls reabre, which
    // binds the code of the write-off type shown; that code is not settled while the screen is
    // being built.
    Q_Tipo_Baixa_Usuario->setSql(ListaUsuarios().lista);
    DataSource1 = new DataSource(Q_Tipo_Baixa_Usuario, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DataSource1->setAutoEdit(false);
    DBGrid1 = grade(folha, "DBGrid1", DataSource1, textos_, {{"USUARIO", QT_TR_NOOP("Usuário"), 562}});
    aba->addWidget(DBGrid1, 1);

    // The base's menu for an inner grid serves the users list.
    Modifica1->setEnabled(false);
    Modifica1->setVisible(false);
    setControlPopupMenu(DBGrid1, PopupMenu2);
    connectGuarded(Adiciona1, &QAction::triggered, this, [this] { b_adicionaClick(Adiciona1); });
    connectGuarded(Exclui1, &QAction::triggered, this, [this] { b_excluiClick(Exclui1); });
    b_adiciona->onClick = [this](QObject* s) { b_adicionaClick(s); };
    b_exclui->onClick = [this](QObject* s) { b_excluiClick(s); };
    DBCheckBox2->onClick = [this](QObject* s) { DBCheckBox2Click(s); };
}

void TF_Tipo_Baixa_Detalhe::montaBanco()
{
    QWidget* const folha = conteudoDa(TabSheet3);
    auto* aba = new QVBoxLayout(folha);

    // Account restriction.
    auto* faixa = new QHBoxLayout;
    DBCheckBox3 = textos_->with(new DBCheckBox(QString(), folha), QT_TR_NOOP("Utiliza restrição de conta corrente"));
    DBCheckBox3->setObjectName(QStringLiteral("DBCheckBox3"));
    DBCheckBox3->setDataSource(DS_Tipo_Baixa_);
    DBCheckBox3->setDataField(QStringLiteral("UTILIZA_RESTRICAO_CONTA"));
    b_adiciona1 = textos_->with(botao(folha, "b_adiciona1", QString()), QT_TR_NOOP("Adiciona"));
    b_exclui1 = textos_->with(botao(folha, "b_exclui1", QString()), QT_TR_NOOP("Exclui"));
    faixa->addWidget(DBCheckBox3);
    faixa->addStretch(1);
    faixa->addWidget(b_adiciona1);
    faixa->addWidget(b_exclui1);
    aba->addLayout(faixa);
    Q_Tipo_Baixa_Conta_Corrente = new Dataset(this);
    Q_Tipo_Baixa_Conta_Corrente->setObjectName(QStringLiteral("Q_Tipo_Baixa_Conta_Corrente"));
    Q_Tipo_Baixa_Conta_Corrente->setDatabaseName(DATA_BASE);
    Q_Tipo_Baixa_Conta_Corrente->setSql(ListaContasCorrentes().lista);
    DataSource2 = new DataSource(Q_Tipo_Baixa_Conta_Corrente, this);
    DataSource2->setObjectName(QStringLiteral("DataSource2"));
    DataSource2->setAutoEdit(false);
    DBGrid2 = grade(folha, "DBGrid2", DataSource2, textos_,
                    {{"NUMERO_CONTA", QT_TR_NOOP("Conta"), 47}, {"NOME_CONTA", QT_TR_NOOP("Descrição"), 155},
                     {"AGENCIA", QT_TR_NOOP("Descrição Agência"), 167}, {"BANCO", QT_TR_NOOP("Nome Banco"), 188}});
    aba->addWidget(DBGrid2, 1);
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Adiciona2 = textos_->with(itemDeMenu(PopupMenu3, "Adiciona2", QString(), QKeySequence(Qt::Key_Insert)), QT_TR_NOOP("&Adiciona"));
    Exclui2 = textos_->with(itemDeMenu(PopupMenu3, "Exclui2", QString(), QKeySequence(Qt::CTRL | Qt::Key_Delete)), QT_TR_NOOP("&Exclui"));
    setControlPopupMenu(DBGrid2, PopupMenu3);
    connectGuarded(Adiciona2, &QAction::triggered, this, [this] { b_adiciona1Click(Adiciona2); });
    connectGuarded(Exclui2, &QAction::triggered, this, [this] { b_exclui1Click(Exclui2); });
    b_adiciona1->onClick = [this](QObject* s) { b_adiciona1Click(s); };
    b_exclui1->onClick = [this](QObject* s) { b_exclui1Click(s); };
    DBCheckBox3->onClick = [this](QObject* s) { DBCheckBox3Click(s); };

    // Default accounts per company.
    GroupContaDefault = textos_->with(new QGroupBox(QString(), folha), QT_TR_NOOP("Conta Corrente Default por Empresa"));
    GroupContaDefault->setObjectName(QStringLiteral("GroupContaDefault"));
    auto* grupo = new QVBoxLayout(GroupContaDefault);
    auto* botoes = new QHBoxLayout;
    SpeedButton1 = textos_->with(botao(GroupContaDefault, "SpeedButton1", QString()), QT_TR_NOOP("Adiciona"));
    b_modifica = textos_->with(botao(GroupContaDefault, "b_modifica", QString()), QT_TR_NOOP("Modifica"));
    SpeedButton2 = textos_->with(botao(GroupContaDefault, "SpeedButton2", QString()), QT_TR_NOOP("Exclui"));
    botoes->addStretch(1);
    for (SpeedButton* b : {SpeedButton1, b_modifica, SpeedButton2})
        botoes->addWidget(b);
    grupo->addLayout(botoes);
    UpdateSQL1 = new UpdateSql(this);
    UpdateSQL1->setObjectName(QStringLiteral("UpdateSQL1"));
    preencheUpdateSQL1(*UpdateSQL1);
    Q_Conta_Default = new Dataset(this);
    Q_Conta_Default->setObjectName(QStringLiteral("Q_Conta_Default"));
    Q_Conta_Default->setDatabaseName(DATA_BASE);
    Q_Conta_Default->setSql(sqlContaDefault());
    // Unlike the three restriction lists, this one is edited as a dataset: changes are held back
    // and written through UpdateSQL1. That is why it has insert and post handlers, which fill in
    // the keys and refuse a bad row before it is accepted.
    Q_Conta_Default->setCachedUpdates(true);
    Q_Conta_Default->setUpdateObject(UpdateSQL1);
    Q_Conta_Default->afterInsert = [this](Dataset& d) { Q_Conta_DefaultAfterInsert(d); };
    Q_Conta_Default->beforePost = [this](Dataset& d) { Q_Conta_DefaultBeforePost(d); };
    DS_Conta_Default = new DataSource(Q_Conta_Default, this);
    DS_Conta_Default->setObjectName(QStringLiteral("DS_Conta_Default"));
    DS_Conta_Default->setAutoEdit(false);
    DBGrid3 = grade(GroupContaDefault, "DBGrid3", DS_Conta_Default, textos_,
                    {{"CODIGO_EMPRESA", QT_TR_NOOP("Empresa"), 47}, {"NOME_CONTA", QT_TR_NOOP("Conta Corrente"), 155},
                     {"AGENCIA", QT_TR_NOOP("Descrição Agência"), 167}, {"BANCO", QT_TR_NOOP("Nome Banco"), 188}});
    // Through the button, so that a screen locked for reading stays locked.
    DBGrid3->onDblClick = [this](QObject*) { b_modifica->click(); };
    grupo->addWidget(DBGrid3, 1);
    aba->addWidget(GroupContaDefault, 1);
    // The grid's own menu runs its own three buttons.
    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    Adiciona3 = textos_->with(itemDeMenu(PopupMenu4, "Adiciona3", QString(), QKeySequence(Qt::Key_Insert)), QT_TR_NOOP("&Adiciona"));
    Modifica3 = textos_->with(itemDeMenu(PopupMenu4, "Modifica3", QString(), QKeySequence(Qt::ALT | Qt::Key_Enter)), QT_TR_NOOP("&Modifica"));
    Exclui3 = textos_->with(itemDeMenu(PopupMenu4, "Exclui3", QString(), QKeySequence(Qt::CTRL | Qt::Key_Delete)), QT_TR_NOOP("&Exclui"));
    setControlPopupMenu(DBGrid3, PopupMenu4);
    connectGuarded(Adiciona3, &QAction::triggered, this, [this] { SpeedButton1->performClick(); });
    connectGuarded(Modifica3, &QAction::triggered, this, [this] { b_modifica->performClick(); });
    connectGuarded(Exclui3, &QAction::triggered, this, [this] { SpeedButton2->performClick(); });
    SpeedButton1->onClick = [this](QObject* s) { SpeedButton1Click(s); };
    b_modifica->onClick = [this](QObject* s) { b_modificaClick(s); };
    SpeedButton2->onClick = [this](QObject* s) { SpeedButton2Click(s); };
}

void TF_Tipo_Baixa_Detalhe::montaEspecies()
{
    QWidget* const folha = conteudoDa(tbEspecieCobranca);
    auto* aba = new QVBoxLayout(folha);
    auto* grupo = textos_->with(new QGroupBox(QString(), folha), QT_TR_NOOP(" Não Permitidas "));
    grupo->setObjectName(QStringLiteral("GroupBox1"));
    auto* conteudo = new QVBoxLayout(grupo);
    auto* botoes = new QHBoxLayout;
    SpeedButton3 = textos_->with(botao(grupo, "SpeedButton3", QString()), QT_TR_NOOP("    &Adiciona"));
    SpeedButton4 = textos_->with(botao(grupo, "SpeedButton4", QString()), QT_TR_NOOP("       &Exclui"));
    botoes->addWidget(SpeedButton3);
    botoes->addWidget(SpeedButton4);
    botoes->addStretch(1);
    conteudo->addLayout(botoes);
    qryTipoBaixaEspecieCobranca = new Dataset(this);
    qryTipoBaixaEspecieCobranca->setObjectName(QStringLiteral("qryTipoBaixaEspecieCobranca"));
    qryTipoBaixaEspecieCobranca->setDatabaseName(DATA_BASE);
    qryTipoBaixaEspecieCobranca->setSql(ListaEspeciesCobranca().lista);
    dsTipoBaixaEspecieCobranca = new DataSource(qryTipoBaixaEspecieCobranca, this);
    dsTipoBaixaEspecieCobranca->setObjectName(QStringLiteral("dsTipoBaixaEspecieCobranca"));
    dsTipoBaixaEspecieCobranca->setAutoEdit(false);
    // Read-only: the two buttons are the way to change this list.
    DBGrid4 = grade(grupo, "DBGrid4", dsTipoBaixaEspecieCobranca, textos_, {{"Código", QT_TR_NOOP("Código"), 83}, {"Descrição", QT_TR_NOOP("Descrição"), 432}});
    conteudo->addWidget(DBGrid4, 1);
    aba->addWidget(grupo, 1);
    SpeedButton3->onClick = [this](QObject* s) { SpeedButton3Click(s); };
    SpeedButton4->onClick = [this](QObject* s) { SpeedButton4Click(s); };
}

// ---------------------------------------------------------------- life

void TF_Tipo_Baixa_Detalhe::FormCreate()
{
    TF_DetailGrid2::FormCreate();
    // The guard keeps a second call from making a second editor. The editor gets both data
    // sources, the default accounts it edits and the write-off type they belong to, so montaBanco
    // must have run.
    if (!F_Tipo_Baixa_Detalhe_Conta_Default)
        F_Tipo_Baixa_Detalhe_Conta_Default = new TF_Tipo_Baixa_Detalhe_Conta_Default(DS_Conta_Default, DS_Tipo_Baixa_, this);
}

// The member is cleared before the delete, so code that runs while the editor goes away finds null
// and not a half-destroyed screen. Deleting here also means the editor goes while the data sources
// it was given still exist.
void TF_Tipo_Baixa_Detalhe::FormDestroy()
{
    TF_Tipo_Baixa_Detalhe_Conta_Default* editor = F_Tipo_Baixa_Detalhe_Conta_Default;
    F_Tipo_Baixa_Detalhe_Conta_Default = nullptr;
    delete editor;
}

// The methods below reach the write-off record through this one. It throws when there is no data
// source or no dataset behind it, so they can use the result without a test.
Dataset& TF_Tipo_Baixa_Detalhe::tipoBaixa() const
{
    Dataset* d = DS_Tipo_Baixa_ ? DS_Tipo_Baixa_->dataset() : nullptr;
    if (!d)
        throw Error(QCoreApplication::translate("zelta::fin::TF_Tipo_Baixa_Detalhe", "A tela não tem tipo de baixa em edição."));
    return *d;
}

double TF_Tipo_Baixa_Detalhe::codigoTipoBaixa() const
{
    return tipoBaixa().fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).asFloat();
}

// The parameter has to be bound between close and open: an open list would go on showing the rows
// of the earlier code. FormShow calls this for all four lists, and adding or deleting a
// restriction row calls it again. The list's statement must have a parameter named
// codigo_tipo_baixa.
void TF_Tipo_Baixa_Detalhe::reabre(Dataset& lista)
{
    lista.close();
    lista.paramByName(QStringLiteral("codigo_tipo_baixa")).setAsFloat(codigoTipoBaixa());
    lista.open();
}

void TF_Tipo_Baixa_Detalhe::FormShow()
{
    // 1. The description first.
    FirstTabField = DBEdit2;
    TF_DetailGrid2::FormShow();
    // 2. The four lists of the write-off type shown.
    for (Dataset* lista : {Q_Tipo_Baixa_Usuario, Q_Tipo_Baixa_Conta_Corrente, Q_Conta_Default, qryTipoBaixaEspecieCobranca})
        reabre(*lista);
    // 3.
    PageControl1->setCurrentWidget(TabSheet1);
    // 4.
    AdrockDBRadioGroup1Click(this);
    DBCheckBox6Click(this);
    DBCheckBox2Click(this);
    DBCheckBox3Click(this);
    // 5. The kind of a saved write-off type is fixed.
    const Dataset& tipo = tipoBaixa();
    AdrockDBRadioGroup1->setReadOnly(tipo.state() != Dataset::State::Insert);
    // 6.
    const QVariant cooperado = ValorConfiguracao(QStringLiteral("utiliza_cooperado"));
    bool numero = false;
    // The setting may be null or any text. Null gives 0 and leaves numero false; "1" converts and
    // shows the box; "0" converts but is zero; "S" fails to convert, so numero is false. In the
    // last two cases, as with null, the box is hidden.
    const double valor = cooperado.isNull() ? 0 : cooperado.toString().trimmed().toDouble(&numero);
    DBCheckBox9->setVisible(numero && valor != 0);
    // 7.
    auto ramo = newQuery({QStringLiteral("Select ramo_atividade From zelta_fis.empresa Where codigo_empresa = :empresa")});
    ramo->paramByName(QStringLiteral("empresa")).setValue(EmpresaAtual());
    ramo->open();
    // No row for the company gives an empty text, which does not equal AGRI, so the grain option
    // stays hidden instead of failing on a field of an empty result.
    ramo_atividade = ramo->isEmpty() ? QString() : ramo->fieldByName(QStringLiteral("ramo_atividade")).asString();
    // Set a second time because the click handler in step 4 ran before ramo_atividade was read,
    // with the value left from an earlier showing or an empty one at first. The test on D agrees
    // with pAVista there, position 3 in the value list.
    cb_RecebimentoGraos->setVisible(ramo_atividade == QLatin1String("AGRI")
                                    && tipoBaixa().fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("D"));
    // 8 and 9. The commission handling of N and V is chosen at creation.
    const bool alterando = tipo.state() == Dataset::State::Edit;
    const int p = AdrockDBRadioGroup1->itemIndex();
    // Example: a saved record of kind N opened in Edit has p equal to 2, so the box is disabled. A
    // new record is in Insert state, alterando is false, and the box can be ticked.
    DBCheckBox11->setEnabled(!(alterando && p == pCancelamento));
    const bool conversao = !(alterando && p == pConversao);
    GBxTipoConversao->setEnabled(conversao);
    for (DBRadioGroup* g : {cxDBRadioGroup1, cxDBRadioGroup2, cxDBRadioGroup3})
        g->setEnabled(conversao);
}

// ---------------------------------------------------------------- kind and options

void TF_Tipo_Baixa_Detalhe::AdrockDBRadioGroup1Click(QObject*)
{
    // With no kind chosen the index is -1 and matches none of the tests, so the Banco tab and the
    // grain option are hidden and receivables stay available.
    const int p = AdrockDBRadioGroup1->itemIndex();
    // The tab is hidden, not removed, so indexOf goes on finding it and the controls on it keep
    // their state. It is offered for the kinds C, B, P and A.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3),
                                p == pCheque || p == pBanco || p == pPromissoria || p == pAdiantamento);
    cb_RecebimentoGraos->setVisible(p == pAVista && ramo_atividade == QLatin1String("AGRI"));
    DBCheckBox7->setEnabled(p != pTerceiro);
}

// Sets the options that go with the kind. B is the one kind that enables DBCheckBox4; N shows the
// commission box and V the three-way group; the rest hide both. Where the commission box is hidden
// for B and the other kinds, its tick is taken off too, so a tick made under N does not linger.
// Under V it is only hidden, since the group works on the same field.
void TF_Tipo_Baixa_Detalhe::AdrockDBRadioGroup1Change(QObject*)
{
    const int p = AdrockDBRadioGroup1->itemIndex();
    GBxTipoConversao->hide();
    if (p == pBanco) {
        DBCheckBox4->setEnabled(true);
        DBCheckBox11->hide();
        DBCheckBox11->setChecked(false);
    } else if (p == pCancelamento) {
        poeAoLadoDoItem(DBCheckBox11, pCancelamento);
        DBCheckBox11->show();
        DBCheckBox4->setEnabled(false);
    } else if (p == pConversao) {
        // "Altera Empresa Cheque" keeps the state the previous kind gave it.
        DBCheckBox11->hide();
        poeAoLadoDoItem(GBxTipoConversao, pConversao);
        GBxTipoConversao->show();
    } else {
        DBCheckBox4->setEnabled(false);
        DBCheckBox11->hide();
        DBCheckBox11->setChecked(false);
    }
    // Tested apart from the chain above because it adds to it: T has already gone through the last
    // branch. Any other kind switches the box on again, which undoes the lock after a move away
    // from T, although the tick itself does not come back.
    if (p == pTerceiro) {
        DBCheckBox7->setChecked(false); // what the box shows; save rule 7 stores it
        DBCheckBox7->setEnabled(false);
    } else {
        DBCheckBox7->setEnabled(true);
    }
}

int TF_Tipo_Baixa_Detalhe::ladoDoItem(int item) const
{
    const QRadioButton* b = AdrockDBRadioGroup1->button(item);
    if (!b)
        return 300;
    // Before the first layout the items stand at the group's margin.
    const int x = b->x() > 0 ? b->x() : AdrockDBRadioGroup1->contentsMargins().left() + 4;
    // Left edge for an option: start of the item, its width and a gap of 24, but at least 300 so
    // that options beside short labels line up. With x at 10 and an item 120 wide the sum is 154
    // and 300 is used; an item 290 wide gives 324.
    return qMax(x + b->sizeHint().width() + 24, 300);
}

// Moves an option to the right of an item and centres it on the item's height. For an item at y
// 60, 20 high, and an option 16 high, the top is 60 + (20 - 16) / 2 = 62; an option 30 high gets
// 55 and overlaps both edges evenly. If the item has no button, the option stays where it is.
void TF_Tipo_Baixa_Detalhe::poeAoLadoDoItem(QWidget* opcao, int item)
{
    const QRadioButton* b = AdrockDBRadioGroup1->button(item);
    if (!b)
        return;
    const int esquerda = ladoDoItem(item);
    opcao->move(esquerda, b->y() + (b->height() - opcao->sizeHint().height()) / 2);
    opcao->resize(opcao->sizeHint());
    opcao->raise();
}

// Two objects are watched: the type choice, for layout events, and the species code, for F3. The
// layout events are only listened to and still go on to the base class, so the group lays itself
// out as usual.
bool TF_Tipo_Baixa_Detalhe::eventFilter(QObject* watched, QEvent* event)
{
    // The options stay beside their items whenever the type choice is laid out again.
    if (watched == AdrockDBRadioGroup1 && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest
                                           || event->type() == QEvent::Show)) {
        poeAoLadoDoItem(DBCheckBox11, pCancelamento);
        poeAoLadoDoItem(GBxTipoConversao, pConversao);
    }
    // F3 in the debit species code opens its search, as its button does.
    if (watched == DBEDT_Especie && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3 && BTN_Especie->isEnabled()) {
        BTN_Especie->performClick();
        // True ends the handling of the key here. With the button disabled the condition fails and
        // F3 goes to the base class like any other key.
        return true;
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// The species controls need two ticks, payables and the debit box. When payables is on, the
// decision is left to DBCHK_GerarDebitoContaClick; when it is off, the three controls are disabled
// whatever the debit box says. The values in the record are not touched, only what can be edited.
void TF_Tipo_Baixa_Detalhe::DBCheckBox6Click(QObject* sender)
{
    const bool pagar = DBCheckBox6->isChecked();
    for (DBCheckBox* c : {DBCheckBox1, DBCheckBox10, DBCHK_GerarDebitoConta})
        c->setEnabled(pagar);
    if (pagar) {
        DBCHK_GerarDebitoContaClick(sender);
    } else if (DBEDT_Especie->isEnabled()) {
        DBEDT_Especie->setEnabled(false);
        BTN_Especie->setEnabled(false);
        LBL_Especie->setEnabled(false);
    }
}

void TF_Tipo_Baixa_Detalhe::DBCHK_GerarDebitoContaClick(QObject*)
{
    const bool debito = DBCHK_GerarDebitoConta->isChecked();
    LBL_Especie->setEnabled(debito);
    DBEDT_Especie->setEnabled(debito);
    BTN_Especie->setEnabled(debito);
    pintaFundo(DBEDT_Especie, debito);
}

// Ends in the same check as a typed code: the chosen code is written to the record and
// DBEDT_EspecieExit then looks up its name and key. Picking from the list therefore cannot skip a
// rule that typing has to meet.
void TF_Tipo_Baixa_Detalhe::BTN_EspecieClick(QObject* sender)
{
    DBEDT_Especie->setFocus();
    if (!F_PesquisaGlobal5)
        throw Error(QCoreApplication::translate("zelta::fin::TF_Tipo_Baixa_Detalhe", "A pesquisa de espécies não está disponível."));
    // The two conditions in the statement are those DBEDT_EspecieExit tests again, OPERACAO D and
    // VISIBILIDADE_ACORDO 1. If one place changes and the other does not, the list may offer codes
    // that are then refused.
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT CODIGO_ESPECIE \"Código\", NOME \"Nome\"\n"
                       "  FROM ZELTA_FIN.ESPECIE_COMISSAO\n"
                       " WHERE OPERACAO = 'D'\n"
                       "   AND VISIBILIDADE_ACORDO = 1"),
        1, 2, 1, pgWordSearch, QString());
    if (codigo.isNull())
        return;
    tipoBaixa().fieldByName(QStringLiteral("CODIGO_ESPECIE_DEBITO")).setAsFloat(codigo.toDouble());
    DBEDT_EspecieExit(sender);
}

// Runs when the code field is left and after a search. It takes up to three reads of the species
// table: the name by code, then whether the code is a debit species visible for agreements, then
// its sequential key. The key comes last, so ESPECIE_COMISSAO_DEBITO is filled in only for a code
// that passed both checks.
void TF_Tipo_Baixa_Detalhe::DBEDT_EspecieExit(QObject*)
{
    Dataset& tipo = tipoBaixa();
    Field& codigo = tipo.fieldByName(QStringLiteral("CODIGO_ESPECIE_DEBITO"));
    if (codigo.isNull())
        return;
    Field& nome = tipo.fieldByName(QStringLiteral("NOME_ESPECIE_DEBITO"));
    const QVariant achado = BuscaValor(QStringLiteral("ZELTA_FIN.ESPECIE_COMISSAO"), QStringLiteral("NOME"),
                                       QStringLiteral("CODIGO_ESPECIE"), QString(), codigo.value());
    if (achado.isNull()) {
        messageDlg(QCoreApplication::translate("zelta::fin::TF_Tipo_Baixa_Detalhe", "Espécie de Débito não localizado ou não cadastrado!"), MsgType::Warning, mbOK);
        codigo.clear();
        nome.clear();
        DBEDT_Especie->setFocus();
        return;
    }
    nome.setValue(achado);

    // Only a debit species visible for agreements may be chosen.
    auto operacao = newQuery({QStringLiteral("SELECT 1 FROM ZELTA_FIN.ESPECIE_COMISSAO "),
                              QStringLiteral(" WHERE CODIGO_ESPECIE = :CODIGO_ESPECIE  "),
                              QStringLiteral("   AND OPERACAO       = :OPERACAO        "),
                              QStringLiteral("   AND VISIBILIDADE_ACORDO = 1           ")});
    operacao->paramByName(QStringLiteral("CODIGO_ESPECIE")).setAsFloat(codigo.asFloat());
    operacao->paramByName(QStringLiteral("OPERACAO")).setAsString(QStringLiteral("D"));
    operacao->open();
    if (operacao->isEmpty()) {
        // Format g with 15 digits keeps a code readable: 1234567 is shown as 1234567, where the
        // default of 6 digits would give 1.23457e+06.
        messageDlg(QCoreApplication::translate("zelta::fin::TF_Tipo_Baixa_Detalhe", "Não é possivel selecionar a Espécie ") + QString::number(codigo.asFloat(), 'g', 15)
                       + QCoreApplication::translate("zelta::fin::TF_Tipo_Baixa_Detalhe", " diferente da Operacao Permitida ") + QCoreApplication::translate("zelta::fin::TF_Tipo_Baixa_Detalhe", "Débito"),
                   MsgType::Error, mbOK);
        // The name was already set above, before this check, so it has to be emptied here along
        // with the code and the key.
        codigo.clear();
        tipo.fieldByName(QStringLiteral("ESPECIE_COMISSAO_DEBITO")).clear();
        nome.clear();
        DBEDT_Especie->setFocus();
        abortSilently();
    }

    // The record keeps the species' sequential key; the user sees its code.
    auto sequencial = newQuery({QStringLiteral("SELECT SEQUENCIAL_ESPECIE_COMISSAO "),
                                QStringLiteral("  FROM ZELTA_FIN.ESPECIE_COMISSAO  "),
                                QStringLiteral(" WHERE CODIGO_ESPECIE = :ESPECIE   ")});
    sequencial->paramByName(QStringLiteral("ESPECIE")).setAsFloat(codigo.asFloat());
    sequencial->open();
    tipo.fieldByName(QStringLiteral("ESPECIE_COMISSAO_DEBITO")).setValue(sequencial->field(0).value());
}

// Keeps the three one-item groups down to one choice. The test for index 0 matters: clearing a
// group sets it to -1, so if that sets off its own click handler, the handler does nothing and the
// groups do not clear each other in turn. Choosing the transfer option leaves group 3 at 0 and
// sets groups 1 and 2 to -1.
void TF_Tipo_Baixa_Detalhe::cxDBRadioGroup1Click(QObject*)
{
    if (cxDBRadioGroup1->itemIndex() == 0) {
        cxDBRadioGroup2->setItemIndex(-1);
        cxDBRadioGroup3->setItemIndex(-1);
    }
}

void TF_Tipo_Baixa_Detalhe::cxDBRadioGroup2Click(QObject*)
{
    if (cxDBRadioGroup2->itemIndex() == 0) {
        cxDBRadioGroup1->setItemIndex(-1);
        cxDBRadioGroup3->setItemIndex(-1);
    }
}

void TF_Tipo_Baixa_Detalhe::cxDBRadioGroup3Click(QObject*)
{
    if (cxDBRadioGroup3->itemIndex() == 0) {
        cxDBRadioGroup1->setItemIndex(-1);
        cxDBRadioGroup2->setItemIndex(-1);
    }
}

// ---------------------------------------------------------------- lists of the write-off type

void TF_Tipo_Baixa_Detalhe::gravaTipoBaixaAntes()
{
    // Rows in the lists carry the code of the write-off type, so a new or changed type is written
    // first; a row could otherwise point at a type not yet in the database. A record that is only
    // being viewed has nothing to save and the method returns. Otherwise Grava is followed by
    // Altera, so that the user goes on editing the same record.
    if (!estaEditando(tipoBaixa()))
        return;
    Grava();
    Altera();
}

// Adds one row to a restriction list. The descriptor supplies all that differs between lists: the
// search statement, the result field, the insert statement and the name and type of the item's
// parameter. The order is save the type, let the user search, insert, reread. The type is saved
// before the search opens, so it stays saved even when the user then picks nothing.
void TF_Tipo_Baixa_Detalhe::adicionaItem(Dataset& lista, const ListaRestricao& l)
{
    gravaTipoBaixaAntes();
    if (!F_PesquisaGlobal)
        throw Error(QCoreApplication::translate("zelta::fin::TF_Tipo_Baixa_Detalhe", "A pesquisa não está disponível."));
    const double codigo = codigoTipoBaixa();
    Dataset& busca = *F_PesquisaGlobal->Query;
    // The search screen and its query are shared, so the earlier statement is closed and cleared
    // before this list's own is set; the write-off code is bound after that, because the parameter
    // comes with the statement.
    busca.close();
    busca.clearSql();
    busca.setSql(l.busca);
    busca.paramByName(QStringLiteral("codigo_tipo_baixa")).setAsFloat(codigo);
    F_PesquisaGlobal->ResultField = l.resultField;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant item = F_PesquisaGlobal->Open();
    if (item.isNull())
        return;
    // Written at once: the row stays whatever becomes of the screen's own save.
    auto insercao = newQuery(l.insercao);
    Param& p = insercao->paramByName(l.parametroItem);
    if (l.itemNumerico)
        p.setAsFloat(item.toDouble());
    else
        p.setValue(item);
    insercao->paramByName(QStringLiteral("CODIGO_TIPO_BAIXA")).setAsFloat(codigo);
    insercao->execSql();
    reabre(lista);
}

// Removes the current row of a restriction list after a question. Unlike adding, it does not save
// the write-off type first: the row exists already and is deleted by its own key. Any answer but
// Yes leaves the list as it is.
void TF_Tipo_Baixa_Detalhe::excluiItem(Dataset& lista, const ListaRestricao& l)
{
    if (messageDlg(l.pergunta, MsgType::Confirmation, mbYesNo) != mrYes)
        return;
    // The key is read from the row under the cursor. A closed or empty list has no row to read, so
    // 0 is used, and the statement and the reread still run.
    const double chave = lista.active() && !lista.isEmpty() ? lista.fieldByName(l.chave).asFloat() : 0;
    auto exclusao = newQuery(l.exclusao);
    exclusao->paramByName(l.chave).setAsFloat(chave);
    exclusao->execSql();
    reabre(lista);
}

// This handler and the five after it differ only in the dataset and the descriptor they pass. The
// pair must belong together: the dataset is what gets reread, the descriptor is what gets written,
// so a mixed pair would change one list and refresh another.
void TF_Tipo_Baixa_Detalhe::b_adicionaClick(QObject*) { adicionaItem(*Q_Tipo_Baixa_Usuario, ListaUsuarios()); }

void TF_Tipo_Baixa_Detalhe::b_excluiClick(QObject*) { excluiItem(*Q_Tipo_Baixa_Usuario, ListaUsuarios()); }

void TF_Tipo_Baixa_Detalhe::b_adiciona1Click(QObject*)
{
    adicionaItem(*Q_Tipo_Baixa_Conta_Corrente, ListaContasCorrentes());
}

void TF_Tipo_Baixa_Detalhe::b_exclui1Click(QObject*) { excluiItem(*Q_Tipo_Baixa_Conta_Corrente, ListaContasCorrentes()); }

void TF_Tipo_Baixa_Detalhe::SpeedButton3Click(QObject*)
{
    adicionaItem(*qryTipoBaixaEspecieCobranca, ListaEspeciesCobranca());
}

void TF_Tipo_Baixa_Detalhe::SpeedButton4Click(QObject*)
{
    excluiItem(*qryTipoBaixaEspecieCobranca, ListaEspeciesCobranca());
}

// Called with the state of a permission box. The grid's colour follows the box alone, while
// buttons and menu entries need the box ticked and SavedObjectsCount at zero. With the box ticked
// and a count of 3 the grid looks active, yet both buttons and both menu entries stay disabled.
// Menu and buttons are switched together because they lead to the same handlers.
void TF_Tipo_Baixa_Detalhe::chaveLista(bool ligada, DBGrid* grid, SpeedButton* adiciona, SpeedButton* exclui,
                                       QAction* menuAdiciona, QAction* menuExclui)
{
    grid->setColor(corDeFundo(ligada));
    // A screen locked for reading stays locked whatever the user ticks.
    const bool habilita = ligada && SavedObjectsCount() == 0;
    adiciona->setEnabled(habilita);
    exclui->setEnabled(habilita);
    menuAdiciona->setEnabled(habilita);
    menuExclui->setEnabled(habilita);
}

void TF_Tipo_Baixa_Detalhe::DBCheckBox2Click(QObject*)
{
    chaveLista(DBCheckBox2->isChecked(), DBGrid1, b_adiciona, b_exclui, Adiciona1, Exclui1);
}

void TF_Tipo_Baixa_Detalhe::DBCheckBox3Click(QObject*)
{
    chaveLista(DBCheckBox3->isChecked(), DBGrid2, b_adiciona1, b_exclui1, Adiciona2, Exclui2);
}

// ---------------------------------------------------------------- default accounts

void TF_Tipo_Baixa_Detalhe::SpeedButton1Click(QObject*)
{
    gravaTipoBaixaAntes();
    F_Tipo_Baixa_Detalhe_Conta_Default->NovoRegistro(*Q_Conta_Default);
}

void TF_Tipo_Baixa_Detalhe::b_modificaClick(QObject*)
{
    gravaTipoBaixaAntes();
    F_Tipo_Baixa_Detalhe_Conta_Default->AlteraRegistro(*Q_Conta_Default);
}

void TF_Tipo_Baixa_Detalhe::SpeedButton2Click(QObject*)
{
    // The default under the question: its company and its account or history.
    auto valor = [this](const char* campo) { return Q_Conta_Default->fieldByName(QString::fromLatin1(campo)).asString().trimmed(); };
    QString conta = valor("NOME_CONTA");
    // A default may have a history and no account, and then its account name is empty. Company 3
    // with the history TARIFA gives "Empresa 3 - TARIFA".
    if (conta.isEmpty())
        conta = valor("DESCRICAO_HISTORICO_BANCARIO");
    F_Tipo_Baixa_Detalhe_Conta_Default->ExcluiRegistro(
        *Q_Conta_Default, tr("Empresa %1 - %2").arg(valor("CODIGO_EMPRESA"), conta));
}

// Fills in what must be there before the user enters anything. The key is taken from the sequence
// at insertion and not at saving, because regrasDaEmpresa compares it with the keys of other rows
// before the post. Both permission flags start at 0, so they hold a definite value and not null.
void TF_Tipo_Baixa_Detalhe::Q_Conta_DefaultAfterInsert(Dataset& DataSet)
{
    DataSet.fieldByName(QStringLiteral("ID_TIPO_BAIXA_CONTA_DEFAULT"))
        .setAsFloat(ProximoSequencial(QStringLiteral("ZELTA_FIN.SQ_TIPO_BAIXA_CONTA_DEFAULT")));
    DataSet.fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).setAsFloat(codigoTipoBaixa());
    DataSet.fieldByName(QStringLiteral("PERMITE_ALTERAR_CONTA")).setAsInteger(0);
    DataSet.fieldByName(QStringLiteral("PERMITE_ALTERAR_HISTORICO")).setAsInteger(0);
}

namespace {
// Binds a numeric column of the row, null included.
void bindNumero(Param& p, const Field& f)
{
    // The number is set first and cleared if the column is null, so a null reaches the database as
    // null and not as 0. In SQL a comparison with null is not true, so an equality test on it
    // finds no row.
    p.setAsFloat(f.asFloat());
    if (f.isNull())
        p.clear();
}
} // namespace

// Runs before a default account is accepted and tests three things in turn: the history's owner,
// the kind of history for advances, and the rules per company. The first two queries look for the
// offending case, so an empty result means the row may go on. A row without a history passes both,
// because a comparison with null matches nothing.
void TF_Tipo_Baixa_Detalhe::Q_Conta_DefaultBeforePost(Dataset& DataSet)
{
    const Field& historico = DataSet.fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"));

    // 1. A history that belongs to this very write-off type.
    auto proprio = newQuery({QStringLiteral("Select * From zelta_fin.historico_bancario H "),
                             QStringLiteral(" Where exists (SELECT 1 FROM zelta_fin.tipo_baixa T "),
                             QStringLiteral("                WHERE T.codigo_tipo_baixa = H.Codigo_Tipo_Baixa  "),
                             QStringLiteral("                  AND H.codigo_tipo_baixa = :codigo_tipo_baixa)  "),
                             QStringLiteral("   And Codigo_Historico_Bancario = :codigo_historico_bancario ")});
    bindNumero(proprio->paramByName(QStringLiteral("codigo_tipo_baixa")), DataSet.fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")));
    bindNumero(proprio->paramByName(QStringLiteral("codigo_historico_bancario")), historico);
    proprio->open();
    if (!proprio->isEmpty()) {
        messageDlg(QCoreApplication::translate("zelta::fin::TF_Tipo_Baixa_Detalhe", "Histórico Bancário não permitido! "), MsgType::Error, mbOK);
        abortSilently();
    }

    // 2. Offsetting of advances takes only demonstrative histories.
    if (tipoBaixa().fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("A")) {
        // The statement returns the history when its species is not among those of tipo M. If M
        // covers only species 7, a history of species 2 comes back and is refused, while one of
        // species 7 gives an empty result and passes.
        auto demonstrativo = newQuery({QStringLiteral("Select * From zelta_fin.historico_bancario H "),
                                       QStringLiteral(" Where Codigo_Historico_Bancario = :codigo_historico_bancario "),
                                       QStringLiteral("   And codigo_especie_movimento not in (select codigo_especie_movimento "),
                                       QStringLiteral("                                          from zelta_fin.especie_movimento "),
                                       QStringLiteral("                                         where tipo = 'M')")});
        bindNumero(demonstrativo->paramByName(QStringLiteral("codigo_historico_bancario")), historico);
        demonstrativo->open();
        if (!demonstrativo->isEmpty()) {
            messageDlg(QCoreApplication::translate("zelta::fin::TF_Tipo_Baixa_Detalhe", "ATENÇÃO! O Histórico Bancário deve ser do Tipo Demosntrativo. Por favor verifique. "),
                       MsgType::Error, mbOK);
            abortSilently();
        }
    }

    regrasDaEmpresa(DataSet);
}

// One default per company, each with an account or a history, the account
// among those the write-off type allows when it restricts them: which default
// applies is then never in doubt. A refusal names the company and puts the
// cursor on the field to fill.
void TF_Tipo_Baixa_Detalhe::regrasDaEmpresa(Dataset& DataSet)
{
    const Field& codigoEmpresa = DataSet.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    // A null company counts as 0, and COALESCE does the same in the query below, so a default
    // saved with null and one saved with 0 are the same company for the one-per-company rule.
    const qint64 empresa = codigoEmpresa.isNull() ? 0 : codigoEmpresa.asInteger();
    const QString razaoSocial = DataSet.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).asString().trimmed();
    const QString nomeEmpresa = empresa == 0 ? tr("Empresa atual")
                                : razaoSocial.isEmpty() ? tr("Empresa %1").arg(empresa)
                                                        : tr("Empresa %1 - %2").arg(empresa).arg(razaoSocial);
    auto recusa = [](const QString& texto, const char* campo) {
        messageDlg(texto, MsgType::Error, mbOK);
        refuseField(QString::fromLatin1(campo));
    };
    const Field& conta = DataSet.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"));
    if (conta.isNull() && DataSet.fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).isNull())
        recusa(tr("%1: informe a conta corrente ou o histórico bancário da conta default.").arg(nomeEmpresa),
               "NUMERO_CONTA");

    // Counts other defaults of the same type and company. The row's own id is left out, so that
    // changing the default with id 10 does not clash with its own stored version: for company 3
    // only rows with another id count, and one is enough to refuse.
    auto outra = newQuery({QStringLiteral("SELECT COUNT(*) FROM zelta_fin.tipo_baixa_conta_default"),
                           QStringLiteral(" WHERE codigo_tipo_baixa = :codigo_tipo_baixa"),
                           QStringLiteral("   AND COALESCE(codigo_empresa, 0) = :empresa"),
                           QStringLiteral("   AND id_tipo_baixa_conta_default <> :id")});
    bindNumero(outra->paramByName(QStringLiteral("codigo_tipo_baixa")), DataSet.fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")));
    outra->paramByName(QStringLiteral("empresa")).setAsInteger(empresa);
    bindNumero(outra->paramByName(QStringLiteral("id")), DataSet.fieldByName(QStringLiteral("ID_TIPO_BAIXA_CONTA_DEFAULT")));
    outra->open();
    if (outra->field(0).asInteger() > 0)
        recusa(tr("%1 já tem uma conta default neste tipo de baixa: cada empresa tem uma só.").arg(nomeEmpresa),
               "CODIGO_EMPRESA");

    // Applies only when an account is given and the type has the restriction switched on. A
    // default that has just a history passes, and with the flag at 0 any account does.
    if (!conta.isNull() && tipoBaixa().fieldByName(QStringLiteral("UTILIZA_RESTRICAO_CONTA")).asInteger() == 1) {
        auto permitida = newQuery({QStringLiteral("SELECT COUNT(*) FROM zelta_fin.tipo_baixa_conta_corrente"),
                                   QStringLiteral(" WHERE codigo_tipo_baixa = :codigo_tipo_baixa"),
                                   QStringLiteral("   AND sequencial_conta_corrente = :conta")});
        bindNumero(permitida->paramByName(QStringLiteral("codigo_tipo_baixa")),
                   DataSet.fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")));
        bindNumero(permitida->paramByName(QStringLiteral("conta")), conta);
        permitida->open();
        // COUNT returns one row even when nothing matches, so field 0 can be read without a test;
        // here 0 means the account is missing from the allowed list.
        if (permitida->field(0).asInteger() == 0)
            recusa(tr("%1: a conta corrente %2 não está entre as contas permitidas deste tipo de baixa "
                      "(Restrição de Contas Correntes, aba Banco).")
                       .arg(nomeEmpresa, DataSet.fieldByName(QStringLiteral("NUMERO_CONTA")).asString()),
                   "NUMERO_CONTA");
    }
}

} // namespace zelta::fin

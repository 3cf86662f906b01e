/*
 * A dialog that composes a selection condition and a sort order for a dataset's statement and
 * returns the resulting command. Filtro() loads the fields and parameters, then shows the dialog
 * or, when hidden, goes straight to the OK step. The operator buttons take the field selected in
 * the list, ask for a value, write it as SQL and append it to the memo. OK runs a test form of the
 * command on Query1 and accepts only if it opens. SQL_MAINTABLE, CONDICAO_EXTRA and TITULOS are
 * only read here, so they must be filled before Filtro() is called.
 */
#include "search/C_FiltroGlobal.h"

#include "data/U_Datamodule_Library.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/Format.h"
#include "search/ClausulasSql.h"
#include "search/PecasPesquisa.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QCoreApplication>

namespace zelta::fin {

namespace {
// Part of the item text in the sort list, leading space included. Filtro(), B_adicionaClick() and
// B_RemoveClick() depend on the same spelling to add, find and cut it.
const QString DESC = QStringLiteral(" desc");

bool contem(const QListWidget* lista, const QString& texto)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->text().compare(texto, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A list of field names is wide enough to show its longest name whole (and
// the word " desc" after it), beside its scroll bar.
void larguraParaOsNomes(QListWidget* lista, const QStringList& nomes)
{
    const QFontMetrics medida(lista->font());
    int maior = 0;
    for (const QString& nome : nomes)
        maior = qMax(maior, medida.horizontalAdvance(nome + DESC));
    // Text, both frame edges, scroll bar and 16 pixels to spare: a longest name of 150 pixels with
    // a frame of 1 and a bar of 14 gives 150 + 2 + 14 + 16 = 182.
    lista->setMinimumWidth(maior + 2 * lista->frameWidth() + lista->verticalScrollBar()->sizeHint().width() + 16);
}
} // namespace

// Creates the controls mostly without captions; the words come from retranslate() at the end, so
// that a change of language can set them again through the same path.
TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(477, 348);

    QVBoxLayout* principal = nullptr;
    // Assigns the bar's parts to the base part of this form, which makes ToolBar1, B_OK and
    // B_Cancela usable as its members. It also supplies the main layout, so it has to come before
    // the lines that use any of these.
    static_cast<BarraConfirmacao&>(*this) = montaBarraConfirmacao(this, principal);
    ToolBar1->setButtonSize(67, 26);
    B_OK->onClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->onClick = [this](QObject* s) { B_CancelaClick(s); };

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    principal->addWidget(PageControl1, 1);

    // ---- "Critério de Seleção"
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QString());
    auto* criterio = new QGridLayout(TabSheet1);
    Label1 = new QLabel(TabSheet1);
    Label1->setObjectName(QStringLiteral("Label1"));
    ListFieldWhere = new QListWidget(TabSheet1);
    ListFieldWhere->setObjectName(QStringLiteral("ListFieldWhere"));
    ListFieldWhere->setSortingEnabled(true);
    criterio->addWidget(Label1, 0, 0);
    criterio->addWidget(ListFieldWhere, 1, 0);

    GroupBox1 = new QGroupBox(TabSheet1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* operadores = new QGridLayout(GroupBox1);
    int posicao = 0;
    auto botao = [&](const QString& nome, const QString& texto) {
        auto* b = new SpeedButton(texto, QString(), GroupBox1);
        b->setObjectName(nome);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Fills the grid row by row, four to a row: the sixth button has posicao 5 and lands in
        // row 1, column 1. The order of the calls below is therefore the order on screen.
        operadores->addWidget(b, posicao / 4, posicao % 4);
        ++posicao;
        return b;
    };
    SpeedButton3 = botao(QStringLiteral("SpeedButton3"), QStringLiteral("="));
    SpeedButton6 = botao(QStringLiteral("SpeedButton6"), QStringLiteral("<>"));
    SpeedButton14 = botao(QStringLiteral("SpeedButton14"), QStringLiteral("<"));
    SpeedButton16 = botao(QStringLiteral("SpeedButton16"), QStringLiteral(">"));
    SpeedButton13 = botao(QStringLiteral("SpeedButton13"), QStringLiteral("<="));
    SpeedButton15 = botao(QStringLiteral("SpeedButton15"), QStringLiteral(">="));
    SpeedButton7 = botao(QStringLiteral("SpeedButton7"), QString());
    SpeedButton11 = botao(QStringLiteral("SpeedButton11"), QString());
    SpeedButton10 = botao(QStringLiteral("SpeedButton10"), QString());
    SpeedButton12 = botao(QStringLiteral("SpeedButton12"), QString());
    SpeedButton9 = botao(QStringLiteral("SpeedButton9"), QString());
    SpeedButton8 = botao(QStringLiteral("SpeedButton8"), QString());
    SpeedButton4 = botao(QStringLiteral("SpeedButton4"), QStringLiteral("("));
    SpeedButton5 = botao(QStringLiteral("SpeedButton5"), QStringLiteral(")"));
    criterio->addWidget(GroupBox1, 1, 1);

    struct Comparacao {
        SpeedButton* botao;
        const char* titulo;
        const char* operador;
    };
    for (const Comparacao& c : {Comparacao{SpeedButton3, QT_TR_NOOP("Valor igual a"), "="},
                                Comparacao{SpeedButton6, QT_TR_NOOP("Diferente de"), "<>"},
                                Comparacao{SpeedButton14, QT_TR_NOOP("Menor que"), "<"},
                                Comparacao{SpeedButton16, QT_TR_NOOP("Maior que"), ">"},
                                Comparacao{SpeedButton13, QT_TR_NOOP("Menor ou igual a"), "<="},
                                Comparacao{SpeedButton15, QT_TR_NOOP("Maior ou igual a"), ">="}}) {
        // The lambda keeps the untranslated title and calls tr() at the click, so the input box
        // follows the language in use at that moment. Keeping the bare pointer is valid because it
        // points to a string literal.
        const char* titulo = c.titulo;
        const QString operador = QString::fromLatin1(c.operador);
        c.botao->onClick = [this, titulo, operador](QObject*) { acrescenta(Expressao(tr(titulo), operador)); };
    }
    SpeedButton7->onClick = [this](QObject*) { acrescenta(ExpressaoLike(1)); };
    SpeedButton11->onClick = [this](QObject*) { acrescenta(ExpressaoLike(2)); };
    SpeedButton10->onClick = [this](QObject*) { acrescenta(ExpressaoLike(3)); };
    SpeedButton12->onClick = [this](QObject* s) { SpeedButton12Click(s); };
    SpeedButton9->onClick = [this](QObject*) { acrescenta(QStringLiteral(" AND ")); };
    SpeedButton8->onClick = [this](QObject*) { acrescenta(QStringLiteral(" OR ")); };
    SpeedButton4->onClick = [this](QObject*) { acrescenta(QStringLiteral(" ( ")); };
    SpeedButton5->onClick = [this](QObject*) { acrescenta(QStringLiteral(" ) ")); };

    auto* linhaCriterio = new QHBoxLayout;
    Label2 = new QLabel(TabSheet1);
    Label2->setObjectName(QStringLiteral("Label2"));
    SpeedButton1 = new SpeedButton(QString(), QString(), TabSheet1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton1->onClick = [this](QObject* s) { SpeedButton1Click(s); };
    SpeedButton2 = new SpeedButton(QString(), QString(), TabSheet1);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton2->onClick = [this](QObject* s) { SpeedButton2Click(s); };
    linhaCriterio->addWidget(Label2);
    linhaCriterio->addStretch(1);
    linhaCriterio->addWidget(SpeedButton1);
    linhaCriterio->addWidget(SpeedButton2);
    criterio->addLayout(linhaCriterio, 2, 0, 1, 2);
    MemoWhere = new QPlainTextEdit(TabSheet1);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
    QFont fonte = MemoWhere->font();
    fonte.setPixelSize(13);
    MemoWhere->setFont(fonte);
    QPalette cores = MemoWhere->palette();
    cores.setColor(QPalette::Text, QColor(0, 0, 128));
    MemoWhere->setPalette(cores);
    criterio->addWidget(MemoWhere, 3, 0, 1, 2);

    // ---- "Classificação"
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QString());
    auto* ordem = new QGridLayout(TabSheet2);
    Label3 = new QLabel(TabSheet2);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(TabSheet2);
    Label4->setObjectName(QStringLiteral("Label4"));
    ListFieldOrder = new QListWidget(TabSheet2);
    ListFieldOrder->setObjectName(QStringLiteral("ListFieldOrder"));
    ListFieldOrder->setSortingEnabled(true);
    // This list is left unsorted, unlike the other two, because the order of its items is the
    // order of the sort keys.
    ListFieldOrderSelect = new QListWidget(TabSheet2);
    ListFieldOrderSelect->setObjectName(QStringLiteral("ListFieldOrderSelect"));
    auto* meio = new QVBoxLayout;
    B_adiciona = new SpeedButton(QString(), QString(), TabSheet2);
    B_adiciona->setObjectName(QStringLiteral("B_adiciona"));
    B_adiciona->setToolButtonStyle(Qt::ToolButtonTextOnly);
    B_adiciona->onClick = [this](QObject* s) { B_adicionaClick(s); };
    B_Remove = new SpeedButton(QString(), QString(), TabSheet2);
    B_Remove->setObjectName(QStringLiteral("B_Remove"));
    B_Remove->setToolButtonStyle(Qt::ToolButtonTextOnly);
    B_Remove->onClick = [this](QObject* s) { B_RemoveClick(s); };
    ckDesc = new QCheckBox(TabSheet2);
    ckDesc->setObjectName(QStringLiteral("ckDesc"));
    meio->addStretch(1);
    meio->addWidget(B_adiciona);
    meio->addWidget(B_Remove);
    meio->addWidget(ckDesc);
    meio->addStretch(1);
    ordem->addWidget(Label3, 0, 0);
    ordem->addWidget(Label4, 0, 2);
    ordem->addWidget(ListFieldOrder, 1, 0);
    ordem->addLayout(meio, 1, 1);
    ordem->addWidget(ListFieldOrderSelect, 1, 2);
    connectGuarded(ListFieldOrder, &QListWidget::itemDoubleClicked, this, [this] { ListFieldOrderDblClick(); });
    connectGuarded(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this,
                   [this] { ListFieldOrderSelectDblClick(); });

    // Used only to try the composed command; the rows of the caller's dataset are not touched by
    // the test.
    Query1 = new Dataset(this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Query1->setDatabaseName(DATA_BASE);
    // Has to be last, as it writes to the controls created above. Naming the class makes plain
    // that no override of a derived class runs from a constructor.
    TF_FiltroGlobal::retranslate();
}

void TF_FiltroGlobal::retranslate()
{
    setWindowTitle(tr("Filtro"));
    traduzBarraConfirmacao(*this);
    PageControl1->setTabText(PageControl1->indexOf(TabSheet1), tr("Critério de Seleção"));
    Label1->setText(tr("Campos disponíveis"));
    GroupBox1->setTitle(tr("Operadores"));
    SpeedButton3->setHint(tr("Igual"));
    SpeedButton6->setHint(tr("Diferente"));
    SpeedButton14->setHint(tr("Menor"));
    SpeedButton16->setHint(tr("Maior"));
    SpeedButton13->setHint(tr("Menor ou Igual"));
    SpeedButton15->setHint(tr("Maior ou Igual"));
    SpeedButton7->setText(tr("Iniciado por"));
    SpeedButton11->setText(tr("Contendo"));
    SpeedButton10->setText(tr("Finalizado por"));
    SpeedButton12->setText(tr("Período"));
    SpeedButton9->setText(tr("E"));
    SpeedButton8->setText(tr("OU"));
    SpeedButton4->setHint(tr("Abre Parênteses"));
    SpeedButton5->setHint(tr("Fecha Parênteses"));
    Label2->setText(tr("Critério"));
    SpeedButton1->setText(tr("&Limpar"));
    SpeedButton2->setText(tr("&Restaurar"));
    PageControl1->setTabText(PageControl1->indexOf(TabSheet2), tr("Classificação"));
    Label3->setText(tr("Campos disponíveis"));
    Label4->setText(tr("Classificar por"));
    B_adiciona->setText(tr("&Adiciona >>"));
    B_Remove->setText(tr("<< &Remove"));
    ckDesc->setText(tr("Decrescente"));
}

// Gives the sort keys in list order, each a raw field name with " desc" after it when descending.
// The items of this list are raw names rather than titles, so their text can be used as data.
QStringList TF_FiltroGlobal::itensOrdenacao() const
{
    QStringList itens;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        itens << ListFieldOrderSelect->item(i)->text();
    return itens;
}

// Belongs before Filtro(), which reads this list to decide which fields to leave out of the
// available ones. Set afterwards, a field could stand in both lists until the next call.
void TF_FiltroGlobal::setItensOrdenacao(const QStringList& itens)
{
    ListFieldOrderSelect->clear();
    ListFieldOrderSelect->addItems(itens);
}

// Returns the composed command after OK and the dataset's own statement, unchanged, after a
// cancel. In a hidden run a command that fails its test leaves by exception, so the caller gets no
// text at all. The memo and the sort list are not cleared here, so what they hold carries over
// from one call to the next.
QString TF_FiltroGlobal::Filtro(Dataset& MainTable, bool Oculto)
{
    MTable = &MainTable;
    ParametersValues.clear();
    for (int i = 0; i < MainTable.paramCount(); ++i) {
        const Param& p = MainTable.param(i);
        // The values are copied because the test on Query1 must run with the same parameters. The
        // type travels as an int and is turned back into a FieldType in B_OKClick().
        ParametersValues.push_back(TParametroFiltro{p.value, p.name, int(p.dataType)});
    }
    ParametersCount = int(ParametersValues.size());

    colunas_.clear();
    ListFieldWhere->clear();
    ListFieldOrder->clear();
    QStringList nomes;
    for (int i = 0; i < MainTable.fieldCount(); ++i) {
        const Field& f = MainTable.field(i);
        QListWidgetItem* item = itemDoCampo(f.fieldName());
        nomes << item->text();
        // The two names have different uses: the field name is the key the list items carry, the
        // server name is what goes into the SQL. The class name later decides how a typed value is
        // written.
        colunas_.insert(f.fieldName(), Coluna{f.className(), f.serverName()});
        ListFieldWhere->addItem(item);
        // A field already chosen for sorting, as "VALOR" or "VALOR desc" in whatever case, is not
        // offered again; otherwise it could be added twice.
        if (!contem(ListFieldOrderSelect, f.fieldName()) && !contem(ListFieldOrderSelect, f.fieldName() + DESC))
            ListFieldOrder->addItem(itemDoCampo(f.fieldName()));
    }
    for (QListWidget* lista : {ListFieldWhere, ListFieldOrder, ListFieldOrderSelect})
        larguraParaOsNomes(lista, nomes);
    // Taken before the dialog opens, so the restore button brings back the criterion as it stood
    // at that point and not an intermediate edit.
    StrWhere = MemoWhere->toPlainText();

    if (Oculto) {
        B_OKClick(this);
        return ResultCommand;
    }
    if (showModal() == mrOk)
        return ResultCommand;
    return MainTable.sqlText();
}

// With the title "Nome do cliente" the field "nome" reads "Nome do cliente (NOME)"; with no title,
// a blank one or one equal to the name, just "nome". Titles are matched without regard to case.
// The item has no list yet, so the caller must add it to one, which then owns it.
QListWidgetItem* TF_FiltroGlobal::itemDoCampo(const QString& nome) const
{
    QString titulo;
    for (auto it = TITULOS.cbegin(); it != TITULOS.cend() && titulo.isEmpty(); ++it)
        if (it.key().compare(nome, Qt::CaseInsensitive) == 0)
            titulo = it.value().trimmed();
    auto* item = new QListWidgetItem(titulo.isEmpty() || titulo.compare(nome, Qt::CaseInsensitive) == 0
                                         ? nome
                                         : QStringLiteral("%1 (%2)").arg(titulo, nome.toUpper()));
    // Lookups need the raw name, which can't be taken back from a text that may hold a title.
    item->setData(Qt::UserRole, nome);
    return item;
}

// Asks for the item to be selected as well as current, since a list can have a current item that
// is not highlighted. The pointer leads into colunas_ and holds only until Filtro() refills it.
const TF_FiltroGlobal::Coluna* TF_FiltroGlobal::colunaSelecionada() const
{
    const QListWidgetItem* item = ListFieldWhere->currentItem();
    if (!item || !item->isSelected())
        return nullptr;
    const auto it = colunas_.constFind(item->data(Qt::UserRole).toString());
    return it == colunas_.constEnd() ? nullptr : &it.value();
}

// Writes a typed value as an SQL literal for the selected field, by its class: text is quoted as
// typed, a date goes through the dialect, and anything else has to be a number. An empty optional
// tells the caller to append nothing; an invalid date shows its message and aborts the whole click
// instead.
std::optional<QString> TF_FiltroGlobal::formataValor(const QString& valor)
{
    const Coluna* coluna = colunaSelecionada();
    if (!coluna)
        return std::nullopt;
    if (coluna->classe == QLatin1String("TStringField"))
        return SqlDialect::quoteLiteral(valor);
    if (coluna->classe == QLatin1String("TDateTimeField")) {
        const QDate data = parseShortDate(valor.trimmed());
        if (!data.isValid()) {
            messageDlg(QCoreApplication::translate("zelta::fin::TF_FiltroGlobal", "Data Inválida!\n\rEstilo válido : DD/MM/AAAA"), MsgType::Error, mbOK);
            abortSilently();
        }
        return dialect().dateValue(data);
    }
    // Takes an optional sign, digits and an optional fraction after a point: "-3" and "10.50"
    // pass, while "1,5", ".5" and "1e3" do not. The value goes into the SQL without quotes, so
    // nothing but a number may get through.
    static const QRegularExpression numero(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    const QString v = valor.trimmed();
    if (!numero.match(v).hasMatch()) {
        // Empty input also stands for a cancelled box, so it ends without an error message.
        if (!v.isEmpty())
            messageDlg(QCoreApplication::translate("zelta::fin::TF_FiltroGlobal", "Valor numérico inválido!"), MsgType::Error, mbOK);
        return std::nullopt;
    }
    // The C locale keeps the point as decimal sign whatever the user's language, as SQL requires;
    // "10.50" becomes "10.5".
    return QLocale::c().toString(QLocale::c().toDouble(v), 'g', QLocale::FloatingPointShortest);
}

// Adds at the end of the memo, wherever the cursor was. An empty text means the expression was
// refused or cancelled and leaves the memo alone. setPlainText() puts the cursor back at the
// start, hence the move to the end, where typing goes on.
void TF_FiltroGlobal::acrescenta(const QString& texto)
{
    if (texto.isEmpty())
        return;
    MemoWhere->setPlainText(MemoWhere->toPlainText() + texto);
    MemoWhere->moveCursor(QTextCursor::End);
}

// Builds one comparison: operator ">=" and the value "10.50" on a numeric field give the quoted
// server name followed by ">= 10.5". The leading space separates it from what the memo already
// holds. An empty result means there is nothing to append.
QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador)
{
    const QString valor = inputBox(titulo, QString(), QString()).value_or(QString());
    const Coluna* coluna = colunaSelecionada();
    if (!coluna) {
        messageDlg(QCoreApplication::translate("zelta::fin::TF_FiltroGlobal", "Selecione um campo disponível!"), MsgType::Error, mbOK);
        return {};
    }
    if (valor.isEmpty())
        return {};
    const std::optional<QString> formatado = formataValor(valor);
    if (!formatado)
        return {};
    return QLatin1Char(' ') + nomeEntreAspas(coluna->servidor) + QLatin1Char(' ') + operador + QLatin1Char(' ')
           + *formatado;
}

// The option decides where the wildcard goes: for "abc", 1 gives 'abc%', 2 gives '%abc%' and 3
// gives '%abc'. The pattern is quoted as text whatever the field's class, since formataValor() is
// not used here. Without a selected field it throws, and the guard around the button's click
// receives the error.
QString TF_FiltroGlobal::ExpressaoLike(int opcao)
{
    const Coluna* coluna = colunaSelecionada();
    if (!coluna)
        throw Error(QCoreApplication::translate("zelta::fin::TF_FiltroGlobal", "Nenhum campo foi selecionado !"));
    static const char* const titulos[] = {QT_TR_NOOP("Iniciado por"), QT_TR_NOOP("Contendo"),
                                          QT_TR_NOOP("Finalizado por")};
    // Keeps the index into titulos within its three entries.
    if (opcao < 1 || opcao > 3)
        return {};
    const QString valor = inputBox(tr(titulos[opcao - 1]), QString(), QString()).value_or(QString());
    if (valor.isEmpty())
        return {};
    const QString v = valor.trimmed();
    const QString inicio = opcao == 1 ? QString() : QStringLiteral("%");
    const QString fim = opcao == 3 ? QString() : QStringLiteral("%");
    const QString padrao = inicio + v + fim;
    return QLatin1Char(' ') + nomeEntreAspas(coluna->servidor) + QStringLiteral(" like ")
           + SqlDialect::quoteLiteral(padrao);
}

// Both limits go through formataValor(), so they follow the class of the field: 1 and 10 on a
// numeric field give "BETWEEN 1 AND 10", which includes both ends. If the first limit is refused
// the second is not asked for, and the memo changes only when both are good.
void TF_FiltroGlobal::SpeedButton12Click(QObject*)
{
    const Coluna* coluna = colunaSelecionada();
    if (!coluna) {
        messageDlg(QCoreApplication::translate("zelta::fin::TF_FiltroGlobal", "Selecione um campo disponível!"), MsgType::Error, mbOK);
        return;
    }
    const std::optional<QString> inicial =
        formataValor(inputBox(QCoreApplication::translate("zelta::fin::TF_FiltroGlobal", "Valor Inicial"), QString(), QString()).value_or(QString()));
    if (!inicial)
        return;
    const std::optional<QString> final =
        formataValor(inputBox(QCoreApplication::translate("zelta::fin::TF_FiltroGlobal", "Valor Final"), QString(), QString()).value_or(QString()));
    if (!final)
        return;
    acrescenta(QLatin1Char(' ') + nomeEntreAspas(coluna->servidor) + QStringLiteral(" BETWEEN ") + *inicial
               + QStringLiteral(" AND ") + *final);
}

void TF_FiltroGlobal::SpeedButton1Click(QObject*) { MemoWhere->clear(); }

void TF_FiltroGlobal::SpeedButton2Click(QObject*) { MemoWhere->setPlainText(StrWhere); }

// Moves the selected field to the end of the sort list, making it the last key; "VALOR" with the
// box ticked becomes "VALOR desc". The direction is fixed at this moment, so ticking the box later
// does not alter items already there.
void TF_FiltroGlobal::B_adicionaClick(QObject*)
{
    QListWidgetItem* item = ListFieldOrder->currentItem();
    if (!item || !item->isSelected())
        return;
    ListFieldOrderSelect->addItem(item->data(Qt::UserRole).toString() + (ckDesc->isChecked() ? DESC : QString()));
    // takeItem() hands the item over to the caller, so it has to be deleted here. This comes last
    // because the name is read from the item above.
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
}

// The reverse of B_adicionaClick(): "VALOR desc" loses its five-character suffix, and the item is
// built anew so that it shows its title again. The available list sorts itself, so the field
// returns to its alphabetical place.
void TF_FiltroGlobal::B_RemoveClick(QObject*)
{
    QListWidgetItem* item = ListFieldOrderSelect->currentItem();
    if (!item || !item->isSelected())
        return;
    QString nome = item->text();
    if (nome.endsWith(DESC))
        nome.chop(DESC.size());
    ListFieldOrder->addItem(itemDoCampo(nome));
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
}

void TF_FiltroGlobal::ListFieldOrderDblClick() { B_adicionaClick(ListFieldOrder); }

void TF_FiltroGlobal::ListFieldOrderSelectDblClick() { B_RemoveClick(ListFieldOrderSelect); }

void TF_FiltroGlobal::B_CancelaClick(QObject*) { setModalResult(mrCancel); }

// Composes the command, tries it and closes the dialog with mrOk only if the database accepts it.
// Filtro() also calls it directly for a hidden run, so it must not depend on the dialog being
// visible.
void TF_FiltroGlobal::B_OKClick(QObject*)
{
    // The criterion in view stays as written; as it runs, its like
    // comparisons fold case and accents.
    const QString condicao = condicaoFiltro(
        likeSemCaixaNemAcento(MemoWhere->toPlainText(), [](const QString& e) { return dialect().foldedText(e); }),
        CONDICAO_EXTRA);
    // The list holds field names while the statement needs the server's. A name that colunas_ does
    // not know, such as one left from another dataset, goes through unchanged.
    const QString ordenacao = ordenacaoFiltro(itensOrdenacao(), [this](const QString& nome) {
        const auto it = colunas_.constFind(nome);
        return it == colunas_.constEnd() ? nome : it->servidor;
    });
    // Set before the test, so after a failure it holds the refused command. Filtro() does not
    // return that one: it hands the result over only after mrOk or after a hidden run that ended
    // without an exception.
    ResultCommand = comandoFiltro(SQL_MAINTABLE, condicao, ordenacao, false);
    const QString teste = comandoFiltro(SQL_MAINTABLE, condicao, ordenacao, true);
    // The check for separators stands inside the try so that its error is shown like one from the
    // database, and ahead of open() so that a refused condition is not executed.
    try {
        // The criterion is one condition of one statement.
        if (!semSeparadorDeComandos(condicao))
            throw Error(QCoreApplication::translate("zelta::fin::TF_FiltroGlobal", "O critério de seleção deve ser uma só condição: \";\" e \"$\" só são "
                                       "aceitos dentro de textos entre aspas simples."));
        Query1->close();
        // The statement has to be set before the loop, which looks the parameters up by name in
        // Query1.
        Query1->setSqlText(teste);
        for (const TParametroFiltro& p : ParametersValues) {
            Param& destino = Query1->paramByName(p.Name);
            destino.value = p.Value;
            destino.dataType = FieldType(p.DataType);
        }
        // Opening makes the server check names, types and syntax of the condition; the rows
        // themselves are not wanted, so it is closed at once.
        Query1->open();
        Query1->close();
    } catch (const SilentAbort&) {
        // Stands before the general handler because a silent abort must pass on without a message.
        throw;
    } catch (const std::exception& e) {
        Query1->close();
        messageDlg(QCoreApplication::translate("zelta::fin::TF_FiltroGlobal", "Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r")
                       + errorText(e),
                   MsgType::Error, mbOK);
        // Leaves before the modal result is set, so an open dialog stays up with the criterion as
        // written for the user to correct. In a hidden run the exception goes on to whoever called
        // Filtro().
        abortSilently();
    }
    setModalResult(mrOk);
}

} // namespace zelta::fin

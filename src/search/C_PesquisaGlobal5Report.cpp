/*
 * Runs a caller's SELECT in a modal dialog and returns the texts of one column for the chosen
 * rows. Open binds the grid to the result columns and shows the form; showing it starts the first
 * search through FormShow. B_LocalizaClick builds the SQL anew from parametrosPesquisa for each
 * search, so the parameters must stay untouched until Open ends, when they are reset and Query is
 * closed. The OK button, a double click and a search with a single row lead to B_OKClick, after
 * which resultado reads the rows from the still open Query.
 */
#include "search/C_PesquisaGlobal5Report.h"

#include "data/U_Datamodule_Library.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/CursorGuard.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/widgets/DBTableView.h"
#include "platform/widgets/DataSource.h"
#include "search/CondicaoPesquisa.h"
#include "search/PecasPesquisa.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>
#include <QCoreApplication>

namespace zelta::fin {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {
// Grid positions: the check-box column, nine data columns, the active flag.
constexpr int POSICAO_ATIVO = 10;
constexpr int ULTIMA_POSICAO_DADOS = 9;

// Compares as text, so a number 1 and the text " 1 " both count as marked. Null, 0 and other
// values count as not marked.
bool marcado(const QVariant& v) { return !v.isNull() && valueToText(v).trimmed() == QLatin1String("1"); }

enum Marcacao { MarcaTodos, DesmarcaTodos, InverteTodos };
} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(526, 380);

    QVBoxLayout* principal = nullptr;
    // Fills the BarraConfirmacao part of this form. ToolBar1, B_OK, B_Cancela and the layout
    // principal are used below, so this has to come first.
    static_cast<BarraConfirmacao&>(*this) = montaBarraConfirmacao(this, principal);
    ToolButton1 = ToolBar1->addDivider(QStringLiteral("ToolButton1"));
    B_Localiza = ToolBar1->addButton(QStringLiteral("B_Localiza"), QString(), QString());
    B_Localiza->setEnabled(false);
    B_OK->onClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->onClick = [this](QObject* s) { B_CancelaClick(s); };
    B_Localiza->onClick = [this](QObject* s) { B_LocalizaClick(s); };

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* painel = new QHBoxLayout(Panel1);
    auto* esquerda = new QVBoxLayout;
    const PainelOperadores campos =
        montaPainelOperadores(Panel1, {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                       QStringLiteral("Contendo"), QStringLiteral("="), QStringLiteral("<"),
                                       QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
                                       QStringLiteral("<>")});
    ComboBox1 = campos.ComboBox1;
    ComboBox2 = campos.ComboBox2;
    Word_Search = campos.Word_Search;
    RadioMaiuscula = campos.RadioMaiuscula;
    RadioMinuscula = campos.RadioMinuscula;
    RadioIdentico = campos.RadioIdentico;
    esquerda->addLayout(campos.campos);
    pnlAtivo = new QFrame(Panel1);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto* situacoes = new QHBoxLayout(pnlAtivo);
    situacoes->setContentsMargins(0, 0, 0, 0);
    chkAtivos = new QCheckBox(pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    situacoes->addWidget(chkAtivos);
    situacoes->addWidget(chkInativos);
    situacoes->addStretch(1);
    esquerda->addWidget(pnlAtivo);
    painel->addLayout(esquerda, 1);
    painel->addLayout(campos.modos);
    principal->addWidget(Panel1);
    // clicked is emitted for the user's clicks but not for setChecked, so FormShow can reset both
    // boxes without starting extra searches.
    connectGuarded(chkAtivos, &QCheckBox::clicked, this, [this] { chkAtivosClick(); });
    connectGuarded(chkInativos, &QCheckBox::clicked, this, [this] { chkAtivosClick(); });
    connect(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(); });

    // Ticks stay in memory: the update object holds no statements and the
    // cached updates are never applied.
    Query = new Dataset(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->setDatabaseName(DATA_BASE);
    Query->setCachedUpdates(true);
    UPD_Query = new UpdateSql(this);
    UPD_Query->setObjectName(QStringLiteral("UPD_Query"));
    Query->setUpdateObject(UPD_Query);
    DataSource1 = new DataSource(Query, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));

    cxGrid1 = new GridControl(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1DBTableView1 = cxGrid1->createView(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setDataSource(DataSource1);
    cxGrid1DBTableView1->setRowSelect(true);
    grdColunSelecionado = cxGrid1DBTableView1->addColumn(QStringLiteral("grdColunSelecionado"), QString(), QString(), 41);
    grdColunSelecionado->setCheckBox(true, QStringLiteral("1"), QStringLiteral("0"));
    grdColunSelecionado->setTitleAlignment(Qt::AlignCenter);
    // The order of creation matters: Open addresses the columns by position. The check box is at
    // 0, these nine take 1 to 9, and grdAtivo, added after them, takes 10.
    for (int i = 2; i <= 10; ++i) {
        GridColumn* c = cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1Column%1").arg(i), QString(),
                                                       QString(), i == 2 ? 50 : 64);
        // The data columns cannot be edited, which leaves the check box as the column where the
        // user changes a value.
        c->setReadOnly(true);
        c->setTitleAlignment(Qt::AlignCenter);
    }
    grdAtivo = cxGrid1DBTableView1->addColumn(QStringLiteral("grdAtivo"), QString(), QString());
    grdAtivo->setReadOnly(true);
    // Never shown; it carries the name of the active-flag field, which the cell drawing looks up.
    grdAtivo->setVisible(false);
    cxGrid1DBTableView1->onCustomDrawCell() = [this](int row, GridColumn* column, bool selected, CellStyle& style) {
        cxGrid1DBTableView1CustomDrawCell(row, column, selected, style);
    };
    cxGrid1DBTableView1->onDblClick = [this](QObject* s) { cxGrid1DBTableView1DblClick(s); };
    principal->addWidget(cxGrid1, 1);

    pnlMultiplasSelecao = new QFrame(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto* botoes = new QHBoxLayout(pnlMultiplasSelecao);
    auto botao = [this, botoes](const QString& nome, const QString& icone) {
        auto* b = new SpeedButton(icone, QString(), pnlMultiplasSelecao);
        b->setObjectName(nome);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        botoes->addWidget(b);
        return b;
    };
    b_SelecionarTodos = botao(QStringLiteral("b_SelecionarTodos"), QStringLiteral("☑"));
    b_DesmarcarTodos = botao(QStringLiteral("b_DesmarcarTodos"), QStringLiteral("☐"));
    b_InverterSelecao = botao(QStringLiteral("b_InverterSelecao"), QStringLiteral("⇄"));
    botoes->addStretch(1);
    b_SelecionarTodos->onClick = [this](QObject* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->onClick = [this](QObject* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->onClick = [this](QObject* s) { b_InverterSelecaoClick(s); };
    principal->addWidget(pnlMultiplasSelecao);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = addMenuItem(*this, PopupMenu1, QStringLiteral("Pesquisar1"), QString(), QKeySequence(Qt::Key_F3));
    connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { B_LocalizaClick(Pesquisar1); });
    N1 = addMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    OK1 = addMenuItem(*this, PopupMenu1, QStringLiteral("OK1"), QString(), QKeySequence(Qt::Key_Enter), B_OK);
    // Replaces the single key given above with the list from teclasEnter.
    OK1->setShortcuts(teclasEnter());
    Cancela1 = addMenuItem(*this, PopupMenu1, QStringLiteral("Cancela1"), QString(), QKeySequence(Qt::Key_Escape),
                           B_Cancela);
    setPopupMenu(PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // Uses the same keys as OK1, but its menu belongs to Word_Search, where Enter is meant to
    // search and not to confirm.
    Localizar1 = entradaComAtalho(PopupMenu2, QStringLiteral("Localizar1"), QString(), teclasEnter());
    connectGuarded(Localizar1, &QAction::triggered, this, [this] { Localizar1Click(); });
    setControlPopupMenu(Word_Search, PopupMenu2);
    // Every component above was created without its text, and retranslate dereferences them all,
    // so it runs only when the last of them exists.
    TF_PesquisaGlobal5Report::retranslate();

    InicializaParametros();
}

void TF_PesquisaGlobal5Report::retranslate()
{
    setWindowTitle(tr("Pesquisa "));
    traduzBarraConfirmacao(*this);
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setHint(tr("Localiza um registro"));
    traduzPainelOperadores(ComboBox2, RadioMaiuscula, RadioMinuscula, RadioIdentico);
    chkAtivos->setText(tr("Ativos"));
    chkInativos->setText(tr("Inativos"));
    b_SelecionarTodos->setHint(tr("Selecionar Todos"));
    b_DesmarcarTodos->setHint(tr("Desmarcar Todos"));
    b_InverterSelecao->setHint(tr("Inverter Seleção"));
    Pesquisar1->setText(tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("Localizar"));
}

// Assigning a fresh structure resets all fields at once, including a nomeCampoAtivo that Open
// filled in by itself. A field added later joins the reset through its default value.
void TF_PesquisaGlobal5Report::InicializaParametros() { parametrosPesquisa = TParametrosPesquisa(); }

QStringList TF_PesquisaGlobal5Report::MontaSql() const
{
    // The ordering is empty, so the list has five lines: opening, caller's SQL, closing and the
    // two markers. substituiCondicao later finds its place by these markers.
    return montaSqlPesquisa(parametrosPesquisa.Sql, QString(), QStringLiteral("SELECT T.*  FROM ("),
                            QStringLiteral(") T "));
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    // Runs on every way out, also after an exception or a cancel. The return value is built before
    // the guard runs, so resultado can still read the open Query.
    auto fecha = qScopeGuard([this] {
        InicializaParametros();
        Query->close();
    });
    try {
        TParametrosPesquisa& p = parametrosPesquisa;
        const bool multi = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(multi);
        grdColunSelecionado->setVisible(multi);
        // Without a name from the caller, the letters ATIVO anywhere in the SQL, in any case,
        // select ATIVO as the flag column.
        if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
            p.nomeCampoAtivo = QStringLiteral("ATIVO");
        filtroAtivo_ = !p.nomeCampoAtivo.isEmpty();
        pnlAtivo->setVisible(filtroAtivo_);
        const QList<GridColumn*> posicoes = cxGrid1DBTableView1->columns();
        // The columns are reused by each Open. One that the loop below does not reach must not
        // keep the field of an earlier, wider search.
        for (GridColumn* c : posicoes)
            c->setFieldName(QString());
        if (filtroAtivo_)
            grdAtivo->setFieldName(p.nomeCampoAtivo);

        trocaSql(*Query, MontaSql());
        // This first opening has no condition and serves to learn the result columns; the search
        // made while the form is shown replaces its rows.
        Query->open();
        // Maps the names shown in the list to the names the server knows; B_LocalizaClick needs
        // the latter for its condition.
        nomesServidor_ = nomesNoServidor(*Query);
        B_Localiza->show();
        Panel1->show();
        Pesquisar1->setEnabled(true);

        const QStringList nomes = Query->fieldNames();
        ComboBox1->clear();
        ComboBox1->addItems(nomes);
        QString colunaAtivo, colunaSelecao;
        for (int i = 0; i < nomes.size(); ++i) {
            // Only the column name is converted to upper case here, so nomeCampoAtivo has to
            // arrive in upper case or the flag column is not recognised.
            if (nomes[i].toUpper() == p.nomeCampoAtivo)
                colunaAtivo = nomes[i];
            if (multi && nomes[i].toUpper() == QLatin1String("SEL"))
                colunaSelecao = nomes[i];
            // In multi-select mode result column 0 is SEL and belongs in the check-box column at
            // position 0. Otherwise everything moves one place to the right, and the check-box
            // column stays unbound and hidden.
            const int posicao = multi ? i : i + 1;
            // The grid has eleven positions, 0 to 10. The error thrown here is caught at the end
            // of Open, so the caller gets no list.
            if (posicao >= posicoes.size())
                throw Error(QCoreApplication::translate("zelta::fin::TF_PesquisaGlobal5Report", "A pesquisa mostra no máximo nove colunas de dados."));
            posicoes[posicao]->setFieldName(nomes[i]);
            posicoes[posicao]->setTitle(nomes[i]);
        }
        if (!colunaAtivo.isEmpty())
            ComboBox1->removeItem(ComboBox1->findText(colunaAtivo, Qt::MatchExactly | Qt::MatchCaseSensitive));
        // Taken after the flag column left the list but while SEL is still in it. For SEL, A, B,
        // C, ATIVO n is 4 and positions 1 to 3 are shown by posicao < n. For A, B, C, ATIVO n is 3
        // and posicao <= n shows the same three.
        const int n = ComboBox1->count();
        for (int posicao = 1; posicao <= ULTIMA_POSICAO_DADOS; ++posicao)
            posicoes[posicao]->setVisible(multi ? posicao < n : posicao <= n);
        grdAtivo->setVisible(false);
        if (multi)
            grdColunSelecionado->setTitle(QString());
        cxGrid1DBTableView1->horizontalHeader()->setSectionResizeMode(n > 3 ? QHeaderView::ResizeToContents
                                                                            : QHeaderView::Stretch);
        // Removed only now, because the visibility and the width rule above count SEL in n.
        if (!colunaSelecao.isEmpty())
            ComboBox1->removeItem(ComboBox1->findText(colunaSelecao, Qt::MatchExactly | Qt::MatchCaseSensitive));
        // The position refers to the list after both removals: with SEL, A, B a DefaultField of 2
        // selects B. A value that is not a number converts to 0 and leaves nothing selected.
        const int campo = p.DefaultField.toInt();
        const int operador = p.DefaultOperator.toInt();
        ComboBox1->setCurrentIndex(campo >= 1 && campo <= ComboBox1->count() ? campo - 1 : -1);
        ComboBox2->setCurrentIndex(operador >= 1 && operador <= ComboBox2->count() ? operador - 1 : -1);

        if (showModal() != mrOk)
            return std::nullopt;
        return resultado();
    } catch (const std::exception&) {
        // A search that cannot be made or whose choice cannot be read gives
        // no list, without a message.
        return std::nullopt;
    }
}

QStringList TF_PesquisaGlobal5Report::resultado()
{
    const bool multi = parametrosPesquisa.utilizaMultiplasSelecao;
    // In multi-select mode SEL occupies index 0, so the 1-based data position is already the field
    // index. Otherwise one is subtracted: ResultField 1 reads index 1 in the first case and index
    // 0 in the second.
    const int indice = multi ? parametrosPesquisa.ResultField.toInt() : parametrosPesquisa.ResultField.toInt() - 1;
    if (indice < 0 || indice >= Query->fieldCount())
        throw Error(QCoreApplication::translate("zelta::fin::TF_PesquisaGlobal5Report", "A coluna pedida como resultado da pesquisa não existe."));
    auto texto = [&](int linha) {
        const QVariant v = Query->valueAt(linha, indice);
        // A chosen row without a value makes the whole result fail instead of adding an empty
        // text; Open then returns no list.
        if (v.isNull())
            throw Error(QCoreApplication::translate("zelta::fin::TF_PesquisaGlobal5Report", "A linha escolhida não tem valor na coluna do resultado."));
        return displayTextOf(v);
    };
    QStringList lista;
    if (!multi) {
        if (Query->recNo() < 0)
            throw Error(QCoreApplication::translate("zelta::fin::TF_PesquisaGlobal5Report", "Nenhuma linha foi escolhida."));
        lista << texto(Query->recNo());
        return lista;
    }
    // Both the test for a single row and the search for ticks need the complete result, not just
    // the rows read so far.
    Query->fetchAll();
    // A single row is the answer even when it is not ticked. This is what lets a search with one
    // hit confirm by itself in multi-select mode.
    if (Query->fetchedCount() == 1) {
        lista << texto(0);
        return lista;
    }
    const int selecao = Query->fieldByName(QStringLiteral("SEL")).index();
    // If no row is ticked the list comes back empty, which the caller can tell apart from the
    // missing list of a cancelled search.
    for (int linha = 0; linha < Query->fetchedCount(); ++linha)
        if (marcado(Query->valueAt(linha, selecao)))
            lista << texto(linha);
    return lista;
}

void TF_PesquisaGlobal5Report::formShow()
{
    // Tells B_OKClick that the form is still being shown. The guard clears the flag even when the
    // first search throws, as otherwise later confirmations would keep taking the deferred path.
    mostrando_ = true;
    auto fim = qScopeGuard([this] { mostrando_ = false; });
    FormShow();
}

void TF_PesquisaGlobal5Report::FormShow()
{
    Word_Search->setFocus();
    Word_Search->selectAll();
    // Each showing starts with the active rows only, whatever was checked the last time.
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    // Nothing here clears Word_Search, so a text left from an earlier use of the form takes part
    // in this first search.
    B_LocalizaClick(this);
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(QObject*)
{
    // With neither state checked the search stops before touching Query, so the rows found earlier
    // stay in the grid.
    if (filtroAtivo_ && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        messageDlg(QCoreApplication::translate("zelta::fin::TF_PesquisaGlobal5Report", "Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), MsgType::Information, mbOK);
        return;
    }
    // Starts again from the caller's SQL, so conditions of earlier searches do not pile up.
    QStringList linhas = MontaSql();
    HourglassCursor ampulheta;
    // Without a selected column the name is empty. A name missing from nomesServidor_ is used as
    // it is shown.
    const QString coluna = ComboBox1->currentIndex() < 0 ? QString()
                                                         : nomesServidor_.value(ComboBox1->currentText(),
                                                                                ComboBox1->currentText());
    CondicaoPesquisa c;
    try {
        c = condicaoPesquisa(coluna, operadorEscolhido(ComboBox2), modoCaixa(RadioMaiuscula, RadioMinuscula),
                             Word_Search->text());
    } catch (...) {
        // If no condition can be made from the input, the rows of the previous search must not
        // stay in the grid as if they answered this one.
        Query->close();
        throw;
    }
    // Has to run before the state condition is added, because that one begins with AND and
    // continues the condition placed here.
    substituiCondicao(linhas, c.linha);
    if (filtroAtivo_) {
        const QString& nome = parametrosPesquisa.nomeCampoAtivo;
        const bool ativos = chkAtivos->isChecked();
        const bool inativos = chkInativos->isChecked();
        // Only active gives "= 1", only inactive gives "= 0", and both together add an empty line.
        // A row whose flag is null meets neither comparison, so it appears only with both checked.
        // The text goes at the very end, after the ordering marker, so MontaSql must go on passing
        // an empty ordering: an ORDER BY line would otherwise stand before this AND.
        linhas << (ativos && !inativos   ? QStringLiteral(" AND ") + nome + QStringLiteral(" = 1 ")
                   : inativos && !ativos ? QStringLiteral(" AND ") + nome + QStringLiteral(" = 0 ")
                                         : QString());
    }
    preparaPesquisa(*Query, linhas, c.valor);
    Query->open();
    // During FormShow this happens before the modal loop runs, which is why B_OKClick can defer
    // the closing.
    if (contaAteDois(*Query) == 1)
        B_OKClick(this);
}

void TF_PesquisaGlobal5Report::Localizar1Click()
{
    B_LocalizaClick(Localizar1);
    // The search may have confirmed the dialog already because it found one row; the focus moves
    // to the rows only while the form is visible.
    if (isVisible())
        cxGrid1DBTableView1->setFocus();
}

void TF_PesquisaGlobal5Report::B_OKClick(QObject*)
{
    if (mostrando_) {
        // Confirmed while it is being shown: the dialog closes as soon as its
        // modal loop runs.
        QTimer::singleShot(0, this, [this] {
            // The user may have closed the form before the timer fires, and its result must then
            // stay as it is. With this as the context object, the call is dropped if the form is
            // destroyed first.
            if (isVisible())
                setModalResult(mrOk);
        });
        return;
    }
    setModalResult(mrOk);
}

void TF_PesquisaGlobal5Report::B_CancelaClick(QObject*) { setModalResult(mrCancel); }

void TF_PesquisaGlobal5Report::chkAtivosClick() { B_LocalizaClick(this); }

void TF_PesquisaGlobal5Report::Word_SearchChange() { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); }

// Writes SEL in every row of the result, not only in those on screen. It moves the current row
// through the dataset to do so and puts it back at the end.
void TF_PesquisaGlobal5Report::marcaTodos(int modo)
{
    if (!Query->active() || Query->isEmpty())
        return;
    Field& selecao = Query->fieldByName(QStringLiteral("SEL"));
    const int atual = Query->recNo();
    // Keeps the grid from following each step of the loop. Both the normal end and the catch block
    // must enable the controls again, or the grid would stay frozen.
    Query->disableControls();
    try {
        // Rows not yet read would otherwise miss the change.
        Query->fetchAll();
        for (int linha = 0; linha < Query->fetchedCount(); ++linha) {
            Query->setRecNo(linha);
            // When inverting, a null SEL counts as not marked and becomes 1.
            const bool marca = modo == MarcaTodos || (modo == InverteTodos && !marcado(selecao.value()));
            selecao.setValue(marca ? 1 : 0);
            Query->post();
        }
        Query->setRecNo(atual);
    } catch (...) {
        Query->enableControls();
        throw;
    }
    Query->enableControls();
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(QObject*) { marcaTodos(MarcaTodos); }

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(QObject*) { marcaTodos(DesmarcaTodos); }

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(QObject*) { marcaTodos(InverteTodos); }

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(QObject*)
{
    // A double click chooses a row: on an empty result there is none.
    if (!Query->active() || Query->isEmpty())
        return;
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        // Sets the tick and does not toggle it, so a row already ticked stays chosen. Rows ticked
        // before are returned together with this one.
        Query->fieldByName(QStringLiteral("SEL")).setValue(1);
        Query->post();
    }
    B_OK->performClick();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(int row, GridColumn*, bool selected,
                                                                 CellStyle& style)
{
    if (selected) {
        style.text = Qt::white;
        style.background = QColor(10, 36, 106);
        // Leaves before the flag is looked at, so a selected row stays white on blue even when it
        // is inactive.
        return;
    }
    style.text = Qt::black;
    if (!filtroAtivo_)
        return;
    // With Query closed or without the flag column in the result there is no field, and the text
    // stays black.
    const Field* ativo = Query->active() ? Query->findField(grdAtivo->fieldName()) : nullptr;
    if (ativo && !marcado(Query->valueAt(row, ativo->index())))
        style.text = Qt::red;
}

} // namespace zelta::fin

/*
 * Takes an online accounting failure from start to end: the server records the inconsistencies, a
 * modal screen lists them, and the server's records are cleared. ProcessaInconsistencias runs
 * these steps and owns the screen for that time. The constructor builds the query, the grid and
 * the report in that order, since the later parts point to the earlier ones, and ends with
 * FormCreate, which opens the query. Grid and report share Q_Inconsistencia and the column table
 * colunas, so a change to either shows in both.
 */
#include "errors/U_ProcessarContabilizacaoInconsistencia.h"

#include "data/LibraryApplication.h"
#include "data/U_Datamodule_Library.h"
#include "data/U_ZELTA.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/Format.h"

#include <QVBoxLayout>

#include <iterator>

namespace zelta::fin {

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

// Runs one statement that returns no rows, on a query of its own that is released on return. A
// failure leaves as an exception, which the calling code relies on to skip its later steps.
void executa(const QStringList& sql)
{
    auto q = newQuery(sql);
    q->execSql();
}

// One column as grid and report both use it: the dataset field, the heading in the source
// language, the left edge and the width. The headings are merely marked for translation in the
// table and pass through tr when they are set, so they can follow the language. Edges and widths
// must agree: there are 6 pixels between neighbours (0 + 58 + 6 = 64), and the last column ends at
// 451 + 267 = 718, the page width.
struct Coluna {
    const char* campo;
    const char* titulo;
    int esquerda;
    int largura;
};
// Columns of the grid and of the report, left to right, in pixels of the
// printed page (718 wide): each holds its bold heading and its usual values
// ("DEVOLUÇÃO", a date) whole in the page's font; a longer value ends in "…".
const Coluna colunas[] = {
#define COLUNA(text) QT_TRANSLATE_NOOP("zelta::fin::TF_ProcessarContabilizacaoInconsistencia", text)
    {"CODIGO_EMPRESA", COLUNA("Empresa"), 0, 58},     {"DATA", COLUNA("Data"), 64, 72},
    {"CHAVE", COLUNA("Chave"), 142, 100},             {"ESPECIE", COLUNA("Espécie"), 248, 96},
    {"DOCUMENTO", COLUNA("Documento"), 350, 95},      {"DESCRICAO", COLUNA("Descrição"), 451, 267},
#undef COLUNA
};

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    resize(760, 420);

    Q_Inconsistencia = new Dataset(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setDatabaseName(DATA_BASE);
    // The description comes twice: descricao holds its first 250 characters for the grid, while
    // i.* also brings descricao_erro whole, which the report prints.
    Q_Inconsistencia->setSql({QStringLiteral("select i.*,"),
                              QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                              QStringLiteral("  from zelta_fis.inconsistencia_contabilizacao i"),
                              QStringLiteral("order by i.data,"), QStringLiteral("         i.especie")});
    DS_Inconsistencia = new DataSource(Q_Inconsistencia, this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));

    ToolButton1 = ToolBar1->addDivider(QStringLiteral("ToolButton1"));
    B_Imprime = ToolBar1->addButton(QStringLiteral("B_Imprime"), QString(), QString());
    B_Imprime->setGlyph(QStringLiteral("document-print"));
    B_Imprime->onClick = [this](QObject* sender) { B_ImprimeClick(sender); };
    // B_Sair comes from the base class and was there first; moving it keeps the exit button last,
    // after the print button.
    ToolBar1->moveToEnd(B_Sair);

    cxGrid1 = new GridControl(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1DBTableView1 = cxGrid1->createView(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setDataSource(DS_Inconsistencia);
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->setRowSelect(true);
    for (const Coluna& c : colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        // The grid gets 30 pixels more than the printed column, so "Empresa" is 88 wide here and
        // 58 on paper. The title stays empty until retranslate fills it.
        GridColumn* col = cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1") + campo, campo,
                                                         QString(), c.largura + 30);
        col->setTitleAlignment(Qt::AlignCenter);
        if (campo == QLatin1String("DATA"))
            col->setDisplayKind(DisplayKind::Date);
    }
    cxGrid1DBTableView1->column(0)->setFooter(GridColumn::Summary::Count, QStringLiteral("Total:,0"));
    contentLayout()->addWidget(cxGrid1);

    // The report needs Q_Inconsistencia, and retranslate needs the button and the grid columns, so
    // both calls wait until these exist. FormCreate comes last, because it opens the query and so
    // brings rows to finished controls.
    montaRelatorio();
    TF_ProcessarContabilizacaoInconsistencia::retranslate();
    FormCreate();
}

void TF_ProcessarContabilizacaoInconsistencia::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setHint(tr("Imprimir o relatório"));
    // Grid column i is entry i of colunas because the constructor adds them in that order; a
    // column inserted elsewhere would shift the titles.
    for (int i = 0; i < int(std::size(colunas)); ++i)
        cxGrid1DBTableView1->column(i)->setTitle(tr(colunas[i].titulo));
}

// Lays out the page in pixels, 718 wide, with a header, one detail band per row and a footer. Its
// labels are translated here and retranslate does not touch them, so they keep the language in
// force when the screen was built.
void TF_ProcessarContabilizacaoInconsistencia::montaRelatorio()
{
    Relatorio = new Report(this);
    Relatorio->setObjectName(QStringLiteral("Relatorio"));
    Relatorio->reportTitle = tr("Relação Inconsistências Contabilização");
    Relatorio->dataset = Q_Inconsistencia;
    Relatorio->beforePrint = [this](Report& sender, bool& print) { RelatorioBeforePrint(sender, print); };

    ReportBand* header = Relatorio->addBand(BandType::PageHeader, QStringLiteral("Cabecalho"));
    header->height = 92;
    // Places a label of the usual height, 17, and returns it so that the caller can adjust it, as
    // the title does with its height of 24.
    auto label = [](ReportBand* band, const QString& name, const QString& caption, double left, double top,
                    double width) {
        auto* l = band->add<ReportLabel>(name);
        l->caption = caption;
        l->setGeometry(left, top, width, 17);
        return l;
    };
    ReportLabel* title = label(header, QStringLiteral("Titulo"), tr("Relação Inconsistências Contabilização"),
                               0, 2, 718);
    title->height = 24;
    // 14 points at 96 dots per inch are 14 * 96 / 72 = 18.67 pixels, rounded to 19.
    title->font.setPixelSize(19); // 14 points
    title->alignment = Qt::AlignHCenter;
    label(header, QStringLiteral("LabelEmpresaTitulo"), tr("Empresa:"), 0, 34, 75)->font.setBold(true);
    // Left empty, like LabelPeriodo below; RelatorioBeforePrint fills both.
    LabelEmpresa = label(header, QStringLiteral("LabelEmpresa"), QString(), 80, 34, 500);
    label(header, QStringLiteral("LabelPeriodoTitulo"), tr("Período:"), 0, 52, 75)->font.setBold(true);
    LabelPeriodo = label(header, QStringLiteral("LabelPeriodo"), QString(), 80, 52, 300);
    auto* line = header->add<ReportShape>(QStringLiteral("LinhaCabecalho"));
    line->setGeometry(0, 86, 718, 6);

    ReportBand* detail = Relatorio->addBand(BandType::Detail, QStringLiteral("Detalhe"));
    detail->height = 17;
    for (const Coluna& c : colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        // The headings belong to the page header, so they are repeated on each page; they share
        // left edge and width with the text below them.
        label(header, QStringLiteral("Titulo") + campo, tr(c.titulo), c.esquerda, 70, c.largura)
            ->font.setBold(true);
        auto* text = detail->add<ReportDBText>(QStringLiteral("Texto") + campo);
        text->dataset = Q_Inconsistencia;
        // The report gives the whole description, growing with it.
        text->dataField = campo == QLatin1String("DESCRICAO") ? QStringLiteral("DESCRICAO_ERRO") : campo;
        text->setGeometry(c.esquerda, 1, c.largura, 15);
        text->autoStretch = text->dataField == QLatin1String("DESCRICAO_ERRO");
    }

    ReportBand* footer = Relatorio->addBand(BandType::PageFooter, QStringLiteral("Rodape"));
    footer->height = 26;
    footer->frameTop = true;
    label(footer, QStringLiteral("LabelSistema"), QStringLiteral("Zelta - Sistemas Corporativos - RB"), 0, 6, 300);
    label(footer, QStringLiteral("LabelEmissao"), tr("Emissão:"), 440, 6, 60);
    auto* date = footer->add<ReportSysData>(QStringLiteral("DataEmissao"));
    date->data = ReportSysData::Data::Date;
    date->setGeometry(502, 6, 90, 17);
    label(footer, QStringLiteral("LabelPagina"), tr("Pag.:"), 640, 6, 40);
    auto* page = footer->add<ReportSysData>(QStringLiteral("NumeroPagina"));
    page->data = ReportSysData::Data::PageNumber;
    page->alignment = Qt::AlignRight;
    page->alignToBand = true;
    // 680 + 38 = 718, so the right-aligned number ends at the page's right edge.
    page->setGeometry(680, 6, 38, 17);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    TF_Single_Form5::FormCreate();
    // A company code of 0 or less gives "<Todas>" instead of a name.
    sEmpresaContabil = NomeDaEmpresa(EmpresaAtual().toDouble());
    sPeriodoContabil = formatDate(DataHoraServidor().date()) + tr(" a ") + formatDate(DataHoraServidor().date());
    Q_Inconsistencia->open();
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow()
{
    TF_Single_Form5::FormShow();
    // Wide enough to read each inconsistency whole, as far as the screen allows.
    cxGrid1DBTableView1->widenWindowToShowColumns();
    // Comes after the widening, so that the window is placed with its final width.
    placeOnScreen();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject*) { Relatorio->print(); }

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(Report&, bool&)
{
    // The captions are copied at print time from the texts FormCreate read, so printing asks the
    // server for neither again.
    LabelEmpresa->caption = sEmpresaContabil;
    LabelPeriodo->caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::ProcessaInconsistencias(const std::exception&)
{
    // Stands outside the try blocks: if recording fails, the exception leaves at once, with no
    // screen shown and nothing cleared.
    executa({dialect().callProcedure(QStringLiteral("zelta_fis.pkg_inconsistencia_contabil.grava_inconsistencia"))});

    // Holds the first failure until the clearing has been tried, so an error in the screen does
    // not leave this run's records behind for the next one.
    std::exception_ptr failure;
    TF_ProcessarContabilizacaoInconsistencia* screen = nullptr;
    try {
        screen = new TF_ProcessarContabilizacaoInconsistencia(LibraryApplication::instance()->applicationWindow());
        F_ProcessarContabilizacaoInconsistencia = screen;
        screen->Q_Inconsistencia->close();
        screen->Q_Inconsistencia->open();
        if (!screen->Q_Inconsistencia->isEmpty())
            screen->showModal();
    } catch (...) {
        failure = std::current_exception();
    }
    // Null when the constructor threw. The global pointer is reset first, and deleteLater lets
    // events still queued for the window finish before it goes.
    if (screen) {
        F_ProcessarContabilizacaoInconsistencia = nullptr;
        screen->deleteLater();
    }
    try {
        // If this call fails, the DELETE below is skipped as well, since both share one try block.
        executa({dialect().callProcedure(QStringLiteral("zelta_fis.pkg_inconsistencia_contabil.zera_inconsistencia"))});
        executa({QStringLiteral("DELETE FROM zelta_fis.inconsistencia_contabilizacao")});
    } catch (...) {
        // An earlier failure of the screen takes precedence over one of the clearing.
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace zelta::fin

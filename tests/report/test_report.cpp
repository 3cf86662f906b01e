// The banded report: page geometry, growing bands, texts that print whole
// and end in "…" rather than run into their neighbour, amounts as money,
// pagination with header and footer on every page, PDF output read back as
// text, the fallback to a PDF file on a machine without a printer, and the
// preview window with its page navigation and zoom.
#include "PdfText.h"
#include "TestInstallation.h"

#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "platform/widgets/SpeedButton.h"
#include "server/Installation.h"

#include <QFileDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace zelta;

namespace {
// Bands are laid out in pixels at 96 to the inch, PDF boxes are read in points at 72 to the inch,
// so a pixel is 0.75 point.
constexpr double pointsPerPixel = 72.0 / 96.0;
// About 28.35 points. It has to match the margins a new Report starts with, or each expected
// column edge is shifted.
constexpr double marginPoints = 10 / 25.4 * 72; // 10 mm

// Left and right edges, in points on the page, of an element placed at that
// left and width in the band.
double pagePoints(double pixels) { return marginPoints + pixels * pointsPerPixel; }

} // namespace

// Each test works on a new database holding one table of 60 rows, opened in q. Reports point at
// that dataset without owning it, so they are locals of the tests and are gone before cleanup()
// frees it.
class TestReport : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    QSqlDatabase conn;
    std::unique_ptr<Database> db;
    std::unique_ptr<Dataset> q;
    QTemporaryDir out;

    // Finds the database by the name init() registers, so it works only after the connection has
    // been adopted.
    void run(const QString& sql)
    {
        Dataset d;
        d.setDatabaseName(QStringLiteral("test_base"));
        d.setSqlText(sql);
        d.execSql();
    }

    // Title in the page header, one text per row, the page number in the footer.
    std::unique_ptr<Report> listing()
    {
        // The report keeps a plain pointer to q, so it must not outlive the test. Callers may
        // change q's query first, as the empty report does, because rows are read when the report
        // is printed.
        auto r = std::make_unique<Report>();
        r->reportTitle = QStringLiteral("Relatório de Teste");
        r->dataset = q.get();
        ReportBand* header = r->addBand(BandType::PageHeader, QStringLiteral("Cabecalho"));
        header->height = 40;
        auto* title = header->add<ReportLabel>(QStringLiteral("Titulo"));
        title->caption = QStringLiteral("Relação de Itens");
        title->setGeometry(0, 4, 300, 20);
        ReportBand* detail = r->addBand(BandType::Detail, QStringLiteral("Detalhe"));
        // Sets the page count the tests build on. A4 between 10 mm margins is about 1046 pixels
        // high; less 40 for the header and 30 for the footer, 24 rows of 40 fit, and 60 rows take
        // three pages.
        detail->height = 40;
        auto* nome = detail->add<ReportDBText>(QStringLiteral("Nome"));
        nome->dataset = q.get();
        nome->dataField = QStringLiteral("NOME");
        nome->setGeometry(0, 2, 200, 16);
        ReportBand* footer = r->addBand(BandType::PageFooter, QStringLiteral("Rodape"));
        footer->height = 30;
        auto* page = footer->add<ReportSysData>(QStringLiteral("Pagina"));
        page->data = ReportSysData::Data::PageNumber;
        page->prefix = QStringLiteral("Página: ");
        page->alignment = Qt::AlignRight;
        // The element is placed against the band's right edge, so the left of 0 given below does
        // not count; only its width and vertical place do.
        page->alignToBand = true;
        page->setGeometry(0, 8, 120, 16);
        return r;
    }

private Q_SLOTS:
    void init()
    {
        inst = std::make_unique<test::TestInstallation>(false);
        conn = inst->connect();
        db = std::make_unique<Database>(QStringLiteral("test_base"));
        // Datasets name their database rather than hold it, so the name must be known before the
        // first run() below.
        db->adopt(conn);
        run(QStringLiteral("CREATE TABLE zelta_fin.T_R (ID INTEGER PRIMARY KEY, NOME VARCHAR(40))"));
        // The recursion starts at 1 and adds a row while the last one is below 60, which gives
        // exactly the ids 1 to 60.
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
                           "INSERT INTO zelta_fin.T_R (ID, NOME) SELECT i, 'Item ' || i FROM n"));
        q = std::make_unique<Dataset>();
        q->setDatabaseName(QStringLiteral("test_base"));
        q->setSqlText(QStringLiteral("SELECT * FROM zelta_fin.T_R ORDER BY ID"));
        q->pageSize = 10;
        q->open();
    }
    void cleanup()
    {
        // Both settings are static and would carry over to the next test, so they are put back
        // even after tests that never touched them.
        Report::setPrinterLookup({});
        Report::setPdfFallbackDirectory({});
        // The dataset and the database use the connection and must be gone before it is closed;
        // the installation it leads to goes last.
        q.reset();
        db.reset();
        server::closeConnection(conn);
        inst.reset();
    }

    void pageGeometryInPixels()
    {
        Report r;
        // A4 portrait less two margins of 10 mm is 190 mm, which is 718.1 pixels at 96 to the
        // inch, cut to whole pixels.
        QCOMPARE(r.bandWidth(), 718.0);
        r.setOrientation(QPageLayout::Landscape);
        // The long side, 297 - 20 = 277 mm, gives 1046.9 pixels. The result of 1046 shows that the
        // width is cut, not rounded.
        QCOMPARE(r.bandWidth(), 1046.0);
        r.setMargins(QMarginsF(20, 10, 20, 10));
        // Margins of 20 mm leave 257 mm, or 971 pixels. This is in landscape, which changing the
        // margins must not undo.
        QCOMPARE(r.bandWidth(), std::floor(257 * 96 / 25.4));
    }

    void elementsPlacedAgainstTheBandAndGrowingWithTheirText()
    {
        Report r;
        ReportBand* band = r.addBand(BandType::Detail, QStringLiteral("Detalhe"));
        band->height = 14;
        auto* label = band->add<ReportLabel>(QStringLiteral("Texto"));
        label->font.setPixelSize(10); // a line of it fits the 14 pixels
        label->setGeometry(10, 0, 120, 14);
        label->alignment = Qt::AlignRight;
        label->alignToBand = true;
        label->caption = QStringLiteral("curto");
        // A default state is enough here, because a label prints its own caption and needs no row.
        const ReportState state;
        // The given left of 10 is ignored: aligned to the right of a 718 pixel band, the element
        // starts at 598.
        QCOMPARE(label->rectIn(band->width(), state), QRectF(718 - 120, 0, 120, 14));
        QCOMPARE(band->heightFor(state), 14.0);
        // Forty repeated words cannot fit one line of 120 pixels. With stretching on they wrap,
        // and the band must grow past three times its height.
        label->autoStretch = true;
        label->caption = QString(QStringLiteral("palavra ")).repeated(40);
        QVERIFY(band->heightFor(state) > 3 * 14.0);
        // A disabled element takes no room, so the band falls back to its own 14 pixels although
        // the long caption is still set.
        label->enabled = false;
        QCOMPARE(band->heightFor(state), 14.0);
    }

    // A text element is at least one line of its font high and its band
    // grows to hold it, so accents and descenders are never cut.
    void textsPrintWhole_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<double>("bandHeight");
        QTest::addColumn<double>("elementTop");
        QTest::addColumn<double>("elementHeight");
        QTest::newRow("listing row: 12 pixels in 14") << 12 << false << 14.0 << 1.0 << 12.0;
        QTest::newRow("column heading: bold 13 in 18") << 13 << true << 18.0 << 2.0 << 15.0;
        QTest::newRow("title: 19 in 23") << 19 << false << 56.0 << 8.0 << 23.0;
        // The element starts at 10 in a band of 20 and asks for only 8 pixels. A line of 13 pixel
        // text is taller than the 10 left, so both the element and the band have to grow.
        QTest::newRow("element lower than the band") << 13 << false << 20.0 << 10.0 << 8.0;
        // The element ends at 32 in a band of 40, so nothing may change; the row guards against
        // shrinking to the text.
        QTest::newRow("tall enough already") << 12 << false << 40.0 << 2.0 << 30.0;
    }
    void textsPrintWhole()
    {
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(double, bandHeight);
        QFETCH(double, elementTop);
        QFETCH(double, elementHeight);
        Report r;
        ReportBand* band = r.addBand(BandType::Detail, QStringLiteral("Detalhe"));
        band->height = bandHeight;
        auto* label = band->add<ReportLabel>(QStringLiteral("Especie"));
        label->caption = QStringLiteral("DEVOLUÇÃO");
        label->font.setPixelSize(pixelSize);
        label->font.setBold(bold);
        label->setGeometry(0, elementTop, 200, elementHeight);
        const ReportState state;
        QFont measured = label->font;
        // Hinting fits metrics to the screen's pixels and can change them, so the reference height
        // is taken without it.
        measured.setHintingPreference(QFont::PreferNoHinting);
        const double line = QFontMetricsF(measured).height();
        const QRectF rect = label->rectIn(band->width(), state);
        QVERIFY2(rect.height() >= line, qPrintable(QStringLiteral("%1 < %2").arg(rect.height()).arg(line)));
        // The height is the larger of the one given and one line of the font: growth goes no
        // further than needed, and a taller element keeps its size.
        QCOMPARE(rect.height(), qMax(elementHeight, label->lineHeight()));
        QVERIFY(band->heightFor(state) >= rect.bottom());
        // The band ends exactly at the element's bottom when that lies below its own height, with
        // nothing added.
        QCOMPARE(band->heightFor(state), qMax(bandHeight, rect.bottom()));
        // Lines and pictures keep the size they were given.
        auto* line2 = band->add<ReportShape>(QStringLiteral("Linha"));
        // The shape reaches 5 pixels below the band's own height, for instance to 19 in a band of
        // 14, and yet the band's height must stay what the text made it.
        line2->setGeometry(0, bandHeight - 1, 200, 6);
        QCOMPARE(band->heightFor(state), qMax(bandHeight, rect.bottom()));
    }

    // A value wider than its column ends in "…" and stops before the next
    // column; one that fits prints whole.
    void longValuesEndInAnEllipsisInsideTheirColumn_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits") << QStringLiteral("Banco") << false;
        QTest::newRow("wider than the column") << QStringLiteral("DEVOLUÇÃO DE CHEQUE PRÉ-DATADO SEM FUNDOS") << true;
        QTest::newRow("one long word") << QStringLiteral("TRANSFERÊNCIAINTERBANCÁRIAELETRÔNICA") << true;
        // Joined with blanks the three lines are wider than the column, so this value is cut as
        // well; the check for line breaks below is meant for it.
        QTest::newRow("line breaks read as blanks") << QStringLiteral("linha um\nlinha dois\nlinha três") << true;
    }
    void longValuesEndInAnEllipsisInsideTheirColumn()
    {
        QFETCH(QString, value);
        QFETCH(bool, cut);
        // T_R has no second text column, so this table adds OUTRO, whose fixed word marks where
        // the next column begins.
        run(QStringLiteral("CREATE TABLE zelta_fin.T_C (ID INTEGER PRIMARY KEY, NOME VARCHAR(200), OUTRO VARCHAR(20))"));
        Dataset insert;
        insert.setDatabaseName(QStringLiteral("test_base"));
        insert.setSqlText(QStringLiteral("INSERT INTO zelta_fin.T_C (ID, NOME, OUTRO) VALUES (1, :NOME, 'VIZINHO')"));
        // Bound as a parameter, so accents and line breaks need no quoting inside the statement.
        insert.paramByName(QStringLiteral("NOME")).setAsString(value);
        insert.execSql();
        q->close();
        q->setSqlText(QStringLiteral("SELECT * FROM zelta_fin.T_C"));
        q->open();
        Report r;
        r.reportTitle = QStringLiteral("Colunas");
        r.dataset = q.get();
        ReportBand* detail = r.addBand(BandType::Detail, QStringLiteral("Detalhe"));
        detail->height = 14;
        auto* nome = detail->add<ReportDBText>(QStringLiteral("Nome"));
        nome->dataset = q.get();
        nome->dataField = QStringLiteral("NOME");
        // The column ends at 120 and its neighbour starts at 130, which leaves a gap of 10 pixels.
        nome->setGeometry(0, 1, 120, 12);
        auto* outro = detail->add<ReportDBText>(QStringLiteral("Outro"));
        outro->dataset = q.get();
        outro->dataField = QStringLiteral("OUTRO");
        outro->setGeometry(130, 1, 100, 12);

        ReportState state;
        // Points the state at the first row, so the printed text can be asked for directly, before
        // any PDF is made.
        state.row = 0;
        const QString printed = nome->printedText(120, state);
        QCOMPARE(printed.endsWith(QChar(0x2026)), cut);
        QVERIFY(!printed.contains(QLatin1Char('\n')));
        QFont measured = nome->font;
        measured.setHintingPreference(QFont::PreferNoHinting);
        // The width is checked with the ellipsis included: the text is shortened far enough to
        // leave room for it.
        QVERIFY(QFontMetricsF(measured).horizontalAdvance(printed) <= 120);
        if (!cut)
            QCOMPARE(printed, value);

        const QString path = out.filePath(QStringLiteral("colunas.pdf"));
        QCOMPARE(r.exportPdf(path), 1);
        const QList<test::PdfWord> words = test::pdfWords(path);
        QVERIFY(!words.isEmpty());
        // 130 pixels are 97.5 points; with the margin the neighbour starts at about 125.85 points.
        const double neighbourLeft = pagePoints(130);
        bool neighbourSeen = false;
        for (const test::PdfWord& w : words) {
            if (w.text == QLatin1String("VIZINHO")) {
                neighbourSeen = true;
                // Half a point of tolerance covers small differences between the edge placed and
                // the edge read back from the PDF.
                QVERIFY(w.xMin >= neighbourLeft - 0.5);
                continue;
            }
            // The report has no header or footer, so a word other than the neighbour's belongs to
            // the first column and must end before the next one.
            QVERIFY2(w.xMax <= neighbourLeft, qPrintable(QStringLiteral("%1 ends at %2, the next column starts at %3")
                                                             .arg(w.text).arg(w.xMax).arg(neighbourLeft)));
        }
        // Without this a report that dropped the second column would pass the loop unnoticed.
        QVERIFY(neighbourSeen);
        if (cut)
            QVERIFY(test::pdfText(path).contains(QChar(0x2026)));
    }

    void valuesPrintAsPeopleReadThem_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("money");
        QTest::addColumn<QString>("printed");
        QTest::newRow("amount") << QVariant(1250.0) << true << "1.250,00";
        QTest::newRow("negative amount") << QVariant(-3.5) << true << "-3,50";
        // The text uses a decimal point and a single decimal place; it still comes out with a
        // comma and two places.
        QTest::newRow("amount as decimal text") << QVariant(QStringLiteral("18730.9")) << true << "18.730,90";
        QTest::newRow("whole amount") << QVariant(qint64(18730)) << true << "18.730,00";
        // A null amount prints as nothing, not as 0,00, so a missing value can be told from a
        // zero.
        QTest::newRow("no amount") << QVariant() << true << "";
        QTest::newRow("number with a decimal comma") << QVariant(2.5) << false << "2,5";
        QTest::newRow("whole number") << QVariant(qint64(237)) << false << "237";
        // A time of midnight is left out. A moment that really falls at 00:00:00 therefore prints
        // as a date alone.
        QTest::newRow("date") << QVariant(QDateTime(QDate(2024, 3, 9), QTime(0, 0))) << false << "09/03/2024";
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7))) << false
                                       << "09/03/2024 14:05:07";
        QTest::newRow("text") << QVariant(QStringLiteral("DEVOLUÇÃO")) << false << "DEVOLUÇÃO";
    }
    void valuesPrintAsPeopleReadThem()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, money);
        QFETCH(QString, printed);
        QCOMPARE(printedValue(value, money), printed);
    }

    // Columns declared with two decimal places hold money; the report prints
    // them in Brazilian notation from exact cents, right-aligned.
    void amountsPrintAsMoneyRightAligned()
    {
        // Four numeric shapes side by side: two decimal places, one digit without decimals, no
        // precision at all, and four decimal places. Just the first may be taken for money.
        run(QStringLiteral("CREATE TABLE zelta_fin.T_V (ID INTEGER PRIMARY KEY, VALOR NUMERIC(15,2), "
                           "FLAG NUMERIC(1), QUANTIDADE NUMERIC, TAXA NUMERIC(9,4))"));
        // 434.99999999 is the case for rounding to cents: cutting it would print 434,99 where
        // 435,00 is expected.
        run(QStringLiteral("INSERT INTO zelta_fin.T_V VALUES (1, 1250, 1, 3, 2.5), (2, 434.99999999, 0, 1, 0), "
                           "(3, -3.5, 1, 2, 1), (4, 1234567.89, 0, 0, 0)"));
        // Declared before the report that points at it, so it is destroyed after that report.
        Dataset v;
        v.setDatabaseName(QStringLiteral("test_base"));
        v.setSqlText(QStringLiteral("SELECT ID, VALOR, FLAG, QUANTIDADE, TAXA FROM zelta_fin.T_V ORDER BY ID"));
        v.open();
        const QList<bool> currency{v.fieldByName(QStringLiteral("ID")).currency,
                                   v.fieldByName(QStringLiteral("VALOR")).currency,
                                   v.fieldByName(QStringLiteral("FLAG")).currency,
                                   v.fieldByName(QStringLiteral("QUANTIDADE")).currency,
                                   v.fieldByName(QStringLiteral("TAXA")).currency};
        QCOMPARE(currency, (QList<bool>{false, true, false, false, false}));

        Report r;
        r.dataset = &v;
        ReportBand* detail = r.addBand(BandType::Detail, QStringLiteral("Detalhe"));
        detail->height = 17;
        auto* valor = detail->add<ReportDBText>(QStringLiteral("Valor"));
        valor->dataset = &v;
        valor->dataField = QStringLiteral("VALOR");
        // Set by hand: this part checks the printing of money, while the list above checked how
        // the dataset recognises such columns.
        valor->money = true;
        valor->alignment = Qt::AlignRight;
        // The right edge is 100 + 120 = 220 pixels, which is about 193.35 points on the page; each
        // amount must end within 2 points of it.
        valor->setGeometry(100, 1, 120, 15);
        const QString path = out.filePath(QStringLiteral("valores.pdf"));
        QCOMPARE(r.exportPdf(path), 1);
        QStringList amounts;
        // An amount contains no blanks, so each comes back as one word, and the words follow the
        // order of the rows.
        for (const test::PdfWord& w : test::pdfWords(path)) {
            amounts << w.text;
            // Right-aligned: every amount ends at the column's right edge.
            QVERIFY2(qAbs(w.xMax - pagePoints(220)) < 2, qPrintable(QStringLiteral("%1 ends at %2").arg(w.text).arg(w.xMax)));
        }
        QCOMPARE(amounts, (QStringList{"1.250,00", "435,00", "-3,50", "1.234.567,89"}));
    }

    void pdfHasEveryRowAndTheHeaderAndFooterOnEveryPage()
    {
        auto r = listing();
        const QString path = out.filePath(QStringLiteral("itens.pdf"));
        const int pages = r->exportPdf(path);
        // Sixty rows of 40 pixels need 2400, more than twice the height of an A4 page, so the
        // listing has to break.
        QVERIFY(pages >= 2);
        const QString text = test::pdfText(path);
        // pdftotext ends each page with a form feed, the last one too. Skipping empty parts keeps
        // that from counting as an extra page.
        const QStringList pageTexts = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pageTexts.size(), pages);
        for (int i = 0; i < pages; ++i) {
            QVERIFY2(pageTexts.at(i).contains(QStringLiteral("Relação de Itens")), qPrintable(pageTexts.at(i)));
            QVERIFY(pageTexts.at(i).contains(QStringLiteral("Página: %1").arg(i + 1)));
        }
        // The word boundaries matter: without them "Item 1" would be found inside "Item 10" and a
        // missing row would go unnoticed.
        for (int i = 1; i <= 60; ++i)
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\bItem %1\\b").arg(i))), qPrintable(QString::number(i)));
        // Rows in their order, none printed twice.
        QCOMPARE(text.count(QStringLiteral("Item 1\n")) + text.count(QStringLiteral("Item 1 ")), 1);
        QVERIFY(text.indexOf(QStringLiteral("Item 59")) < text.indexOf(QStringLiteral("Item 60")));
        // Reading the rows did not move the dataset.
        QCOMPARE(q->recNo(), 0);
    }

    void anEmptyReportPrintsOnlyWhenAskedTo()
    {
        q->close();
        // The query keeps its columns but matches no row, since the ids start at 1.
        q->setSqlText(QStringLiteral("SELECT * FROM zelta_fin.T_R WHERE ID < 0"));
        q->open();
        auto r = listing();
        const QString path = out.filePath(QStringLiteral("vazio.pdf"));
        r->printIfEmpty = false;
        // Zero pages means that no file is made either, not an empty one.
        QCOMPARE(r->exportPdf(path), 0);
        QVERIFY(!QFileInfo::exists(path));
        r->printIfEmpty = true;
        // With no rows the page header and footer still print, and they make up the single page.
        QCOMPARE(r->exportPdf(path), 1);
        QVERIFY(test::pdfText(path).contains(QStringLiteral("Página: 1")));
        // A handler may cancel the printing.
        r->beforePrint = [](Report&, bool& print) { print = false; };
        // The file of the run before has to go first, or the last check would find it and could
        // not tell whether the cancelled run wrote one.
        QVERIFY(QFile::remove(path));
        QCOMPARE(r->exportPdf(path), 0);
        QVERIFY(!QFileInfo::exists(path));
    }

    void withoutAPrinterTheReportIsSavedAsPdfAndTheUserToldWhere()
    {
        ScopedScriptedDialogs dialogs;
        // A default-constructed QPrinterInfo is null, which stands for a machine without a
        // printer.
        Report::setPrinterLookup([] { return QPrinterInfo(); });
        // The folder does not exist yet, so the report has to create it before it can save.
        Report::setPdfFallbackDirectory(out.filePath(QStringLiteral("sem impressora")));
        auto r = listing();
        r->print();
        const QString saved = r->lastSavedPdf();
        QVERIFY(QFileInfo::exists(saved));
        QVERIFY(saved.startsWith(out.filePath(QStringLiteral("sem impressora"))));
        // Exactly one message, an information rather than an error: saving to a file is an
        // accepted outcome here.
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages.first().type, MsgType::Information);
        QVERIFY(dialogs->lastMessage().contains(QDir::toNativeSeparators(saved)));
        QVERIFY(test::pdfText(saved).contains(QStringLiteral("Item 60")));
        // A second print does not overwrite the first file.
        r->print();
        // The second file needs a name of its own, and the first must still be there afterwards.
        QVERIFY(r->lastSavedPdf() != saved);
        QVERIFY(QFileInfo::exists(saved));
    }

    // The document carries the report's title.
    void pdfTitleIsTheReportsTitle()
    {
        auto r = listing();
        // Gives the report an object name unlike its title, so the check fails if the wrong one
        // ends up in the document.
        r->setObjectName(QStringLiteral("F_Relatorio"));
        const QString path = out.filePath(QStringLiteral("titulo.pdf"));
        r->exportPdf(path);
        QCOMPARE(test::pdfTitle(path), QStringLiteral("Relatório de Teste"));
    }

    // The preview goes from page to page and zooms with its buttons and keys.
    void previewNavigatesAndZooms()
    {
        ScopedScriptedDialogs dialogs;
        auto r = listing();
        QStringList seen;
        // Runs inside the call to preview() further down, which returns once the form is closed;
        // the locals captured by reference are still alive then.
        dialogs->modalScripts.push_back([&](Form& form) {
            // The cast is unchecked. It relies on the preview being the form that receives this
            // script, which the list of modal forms confirms at the end.
            auto& preview = static_cast<ReportPreview&>(form);
            auto* widget = preview.previewWidget();
            auto* label = form.findChild<QLabel*>(QStringLiteral("L_Pagina"));
            auto button = [&](const char* name) { return form.findChild<SpeedButton*>(QLatin1String(name)); };
            const int pages = preview.pageCount();
            // Three pages are the least that give a middle page, where all four navigation buttons
            // are enabled at once.
            QVERIFY(pages >= 3);
            // One text for page, label and the buttons first, previous, next and last, 1 meaning
            // enabled: "1|Página 1 de 3|0011" is the first of three pages, with no way back.
            auto state = [&] {
                return QStringLiteral("%1|%2|%3%4%5%6")
                    .arg(widget->currentPage())
                    .arg(label->text())
                    .arg(button("B_Primeira")->isEnabled())
                    .arg(button("B_Anterior")->isEnabled())
                    .arg(button("B_Proxima")->isEnabled())
                    .arg(button("B_Ultima")->isEnabled());
            };
            const QString last = QString::number(pages);
            QCOMPARE(state(), QStringLiteral("1|Página 1 de %1|0011").arg(last));
            QTest::mouseClick(button("B_Proxima"), Qt::LeftButton);
            QCOMPARE(state(), QStringLiteral("2|Página 2 de %1|1111").arg(last));
            QTest::mouseClick(button("B_Ultima"), Qt::LeftButton);
            // One arg() call fills each %1 at once, so page, label and total all take the number
            // of the last page.
            QCOMPARE(state(), QStringLiteral("%1|Página %1 de %1|1100").arg(last));
            QTest::mouseClick(button("B_Anterior"), Qt::LeftButton);
            QCOMPARE(widget->currentPage(), pages - 1);
            QTest::mouseClick(button("B_Primeira"), Qt::LeftButton);
            QCOMPARE(state(), QStringLiteral("1|Página 1 de %1|0011").arg(last));
            // The keys go to the form, not to the preview widget, so it is the form that has to
            // turn them into page changes.
            QTest::keyClick(&form, Qt::Key_PageDown);
            QCOMPARE(widget->currentPage(), 2);
            QTest::keyClick(&form, Qt::Key_End);
            QCOMPARE(widget->currentPage(), pages);
            QTest::keyClick(&form, Qt::Key_Home);
            QCOMPARE(widget->currentPage(), 1);

            // Opens with the whole page in view.
            QCOMPARE(widget->zoomMode(), QPrintPreviewWidget::FitInView);
            QTest::mouseClick(button("B_Largura"), Qt::LeftButton);
            QCOMPARE(widget->zoomMode(), QPrintPreviewWidget::FitToWidth);
            // The factor at full width is the reference for the zoom steps below.
            const double fitted = widget->zoomFactor();
            QTest::mouseClick(button("B_ZoomMais"), Qt::LeftButton);
            QCOMPARE(widget->zoomMode(), QPrintPreviewWidget::CustomZoom);
            QVERIFY(widget->zoomFactor() > fitted);
            QCOMPARE(form.findChild<QLabel*>(QStringLiteral("L_Zoom"))->text(),
                     QStringLiteral("%1%").arg(std::lround(widget->zoomFactor() * 100)));
            // The first click undoes the step in, the second goes one step below the page width.
            QTest::mouseClick(button("B_ZoomMenos"), Qt::LeftButton);
            QTest::mouseClick(button("B_ZoomMenos"), Qt::LeftButton);
            QVERIFY(widget->zoomFactor() < fitted);
            QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
            // One in, two out and one in again ends at the start because the steps in and out are
            // exact inverses; the tolerance is for floating point rounding.
            QVERIFY(qAbs(widget->zoomFactor() - fitted) < 1e-6);
            QTest::mouseClick(button("B_PaginaInteira"), Qt::LeftButton);
            QCOMPARE(widget->zoomMode(), QPrintPreviewWidget::FitInView);
            // The factor at which the whole page fits, later expected as the lower limit of
            // zooming out.
            const double whole = widget->zoomFactor();

            // Zooming in on the second page keeps it in view; the whole page
            // is that page again; zooming out stops at the whole page.
            QTest::keyClick(&form, Qt::Key_PageDown);
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
            // Four equal steps more than double the factor, so each has to multiply it by at least
            // about 1.19.
            QVERIFY(widget->zoomFactor() > 2 * whole);
            QCOMPARE(widget->currentPage(), 2);
            QTest::mouseClick(button("B_PaginaInteira"), Qt::LeftButton);
            QCOMPARE(widget->zoomMode(), QPrintPreviewWidget::FitInView);
            QCOMPARE(widget->currentPage(), 2);
            QVERIFY(qAbs(widget->zoomFactor() - whole) < 1e-6);
            // More presses than the four steps in, so the last ones meet the limit; they must
            // leave the factor, the mode and the page as they are.
            for (int i = 0; i < 12; ++i)
                QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
            QVERIFY(qAbs(widget->zoomFactor() - whole) < 1e-6);
            QCOMPARE(widget->zoomMode(), QPrintPreviewWidget::FitInView);
            QCOMPARE(widget->currentPage(), 2);
            // Read while the form is still open and compared after preview() has returned.
            seen << form.windowTitle();
            QTest::mouseClick(button("B_Sair"), Qt::LeftButton);
        });
        r->preview();
        QCOMPARE(dialogs->modalForms, QStringList{QStringLiteral("ReportPreview")});
        QCOMPARE(seen, QStringList{QStringLiteral("Relatório de Teste")});
        // Fails if a dialog came up that the test had not prepared for.
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    // Saving from the preview asks where, in the folder of saved reports,
    // and writes the PDF under the name typed, ".pdf" added when missing.
    void previewSavesThePdfUnderTheNameTyped()
    {
        ScopedScriptedDialogs dialogs;
        Report::setPdfFallbackDirectory(out.path());
        auto r = listing();
        // Typed without an extension, so the checks on the saved file also prove that ".pdf" was
        // added.
        const QString typed = out.filePath(QStringLiteral("marco conferido"));
        QString offered;
        QString folder;
        dialogs->modalScripts.push_back([&](Form& form) {
            // The save button opens a modal file dialog and its click does not return until that
            // closes. A timer still fires in the dialog's event loop, so it does the typing from
            // there.
            QTimer answer;
            answer.setInterval(20);
            connect(&answer, &QTimer::timeout, &form, [&] {
                // Until the file dialog is up the active modal widget is another one or none; the
                // cast then gives null and the next tick tries again.
                auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!files)
                    return;
                // Stopped before any key is sent, so that a later tick cannot start typing a
                // second time.
                answer.stop();
                folder = files->directory().absolutePath();
                // The object name belongs to Qt's own file dialog. A native dialog of the platform
                // would not offer this child.
                auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                offered = name->text();
                name->selectAll();
                // Just the name is typed, without a path, so the file lands in the folder the
                // dialog opened in. That is why the folder is compared as well.
                QTest::keyClicks(name, QFileInfo(typed).fileName()); // in the folder offered
                QTest::keyClick(name, Qt::Key_Return);
            });
            answer.start();
            QTest::mouseClick(form.findChild<SpeedButton*>(QStringLiteral("B_Salva")), Qt::LeftButton);
            answer.stop();
            QTest::mouseClick(form.findChild<SpeedButton*>(QStringLiteral("B_Sair")), Qt::LeftButton);
        });
        r->preview();
        // The name offered is the report's title with the extension.
        QCOMPARE(offered, QStringLiteral("Relatório de Teste.pdf"));
        QCOMPARE(folder, QDir(out.path()).absolutePath());
        QVERIFY(QFileInfo::exists(typed + QStringLiteral(".pdf")));
        QCOMPARE(test::pdfTitle(typed + QStringLiteral(".pdf")), QStringLiteral("Relatório de Teste"));
        QVERIFY(test::pdfText(typed + QStringLiteral(".pdf")).contains(QStringLiteral("Item 60")));
        // and says where it saved it
        QCOMPARE(dialogs->lastMessage(),
                 QStringLiteral("O relatório foi salvo em \"%1.pdf\".").arg(QDir::toNativeSeparators(typed)));
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    void previewSpeaksTheSessionsLanguage_data()
    {
        // Portuguese and Spanish share the wording of the page label, so the button's text is what
        // tells them apart.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("page");
        QTest::newRow("Portuguese") << 1 << "Próxima" << "Página 1 de";
        QTest::newRow("Spanish") << 2 << "Siguiente" << "Página 1 de";
        QTest::newRow("English") << 3 << "Next" << "Page 1 of";
    }
    void previewSpeaksTheSessionsLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, next);
        QFETCH(QString, page);
        LanguageDispatcher::instance().setLanguage(language);
        auto r = listing();
        // Built directly and not run modally, so no script is needed and the language can be
        // changed while it is open.
        ReportPreview preview(*r);
        // Copied into strings before the language is set back, since the open preview changes its
        // texts with it.
        const QString shownNext = preview.findChild<SpeedButton*>(QStringLiteral("B_Proxima"))->text();
        const QString shownPage = preview.findChild<QLabel*>(QStringLiteral("L_Pagina"))->text();
        // The dispatcher is shared by the whole program. It is put back before the first check,
        // because a failing check leaves the function at once and the following tests would run in
        // the wrong language.
        LanguageDispatcher::instance().setLanguage(LanguageDispatcher::Portuguese);
        QCOMPARE(shownNext, next);
        QVERIFY2(shownPage.startsWith(page), qPrintable(shownPage));
        // The open preview follows the change back to Portuguese.
        QCOMPARE(preview.findChild<SpeedButton*>(QStringLiteral("B_Proxima"))->text(), QStringLiteral("Próxima"));
        QVERIFY(preview.findChild<QLabel*>(QStringLiteral("L_Pagina"))->text().startsWith(QStringLiteral("Página 1 de")));
    }

    void previewShowsThePagesModally()
    {
        ScopedScriptedDialogs dialogs;
        auto r = listing();
        // Starts at -1, so the check at the end also fails when the script was never run.
        int shownPages = -1;
        dialogs->modalScripts.push_back([&](Form& form) {
            shownPages = static_cast<ReportPreview&>(form).pageCount();
            // Closes the form directly instead of through its exit button; preview() has to return
            // after this as well.
            form.close();
        });
        r->preview();
        QCOMPARE(dialogs->modalForms, QStringList{QStringLiteral("ReportPreview")});
        QVERIFY(shownPages >= 2);
        QVERIFY(dialogs->unexpected.isEmpty());
    }
};

QTEST_MAIN(TestReport)
#include "test_report.moc"

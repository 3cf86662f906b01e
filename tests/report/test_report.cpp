// The banded report: page geometry, growing bands, pagination with header and
// footer on every page, PDF output read back as text, the fallback to a PDF
// file on a machine without a printer, and the preview window.
#include "PdfText.h"
#include "TestInstallation.h"

#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/Dialogs.h"
#include "server/Installation.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zelta;

class TestReport : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    QSqlDatabase conn;
    std::unique_ptr<Database> db;
    std::unique_ptr<Dataset> q;
    QTemporaryDir out;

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
        auto r = std::make_unique<Report>();
        r->reportTitle = QStringLiteral("Relatório de Teste");
        r->dataset = q.get();
        ReportBand* header = r->addBand(BandType::PageHeader, QStringLiteral("Cabecalho"));
        header->height = 40;
        auto* title = header->add<ReportLabel>(QStringLiteral("Titulo"));
        title->caption = QStringLiteral("Relação de Itens");
        title->setGeometry(0, 4, 300, 20);
        ReportBand* detail = r->addBand(BandType::Detail, QStringLiteral("Detalhe"));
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
        db->adopt(conn);
        run(QStringLiteral("CREATE TABLE zelta_fin.T_R (ID INTEGER PRIMARY KEY, NOME VARCHAR(40))"));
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
        Report::setPrinterLookup({});
        Report::setPdfFallbackDirectory({});
        q.reset();
        db.reset();
        server::closeConnection(conn);
        inst.reset();
    }

    void pageGeometryInPixels()
    {
        Report r;
        QCOMPARE(r.bandWidth(), 718.0);
        r.setOrientation(QPageLayout::Landscape);
        QCOMPARE(r.bandWidth(), 1046.0);
        r.setMargins(QMarginsF(20, 10, 20, 10));
        QCOMPARE(r.bandWidth(), std::floor(257 * 96 / 25.4));
    }

    void elementsPlacedAgainstTheBandAndGrowingWithTheirText()
    {
        Report r;
        ReportBand* band = r.addBand(BandType::Detail, QStringLiteral("Detalhe"));
        band->height = 14;
        auto* label = band->add<ReportLabel>(QStringLiteral("Texto"));
        label->setGeometry(10, 0, 120, 14);
        label->alignment = Qt::AlignRight;
        label->alignToBand = true;
        label->caption = QStringLiteral("curto");
        const ReportState state;
        QCOMPARE(label->rectIn(band->width(), state), QRectF(718 - 120, 0, 120, 14));
        QCOMPARE(band->heightFor(state), 14.0);
        label->autoStretch = true;
        label->caption = QString(QStringLiteral("palavra ")).repeated(40);
        QVERIFY(band->heightFor(state) > 3 * 14.0);
        label->enabled = false;
        QCOMPARE(band->heightFor(state), 14.0);
    }

    void pdfHasEveryRowAndTheHeaderAndFooterOnEveryPage()
    {
        auto r = listing();
        const QString path = out.filePath(QStringLiteral("itens.pdf"));
        const int pages = r->exportPdf(path);
        QVERIFY(pages >= 2);
        const QString text = test::pdfText(path);
        const QStringList pageTexts = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pageTexts.size(), pages);
        for (int i = 0; i < pages; ++i) {
            QVERIFY2(pageTexts.at(i).contains(QStringLiteral("Relação de Itens")), qPrintable(pageTexts.at(i)));
            QVERIFY(pageTexts.at(i).contains(QStringLiteral("Página: %1").arg(i + 1)));
        }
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
        q->setSqlText(QStringLiteral("SELECT * FROM zelta_fin.T_R WHERE ID < 0"));
        q->open();
        auto r = listing();
        const QString path = out.filePath(QStringLiteral("vazio.pdf"));
        r->printIfEmpty = false;
        QCOMPARE(r->exportPdf(path), 0);
        QVERIFY(!QFileInfo::exists(path));
        r->printIfEmpty = true;
        QCOMPARE(r->exportPdf(path), 1);
        QVERIFY(test::pdfText(path).contains(QStringLiteral("Página: 1")));
        // A handler may cancel the printing.
        r->beforePrint = [](Report&, bool& print) { print = false; };
        QVERIFY(QFile::remove(path));
        QCOMPARE(r->exportPdf(path), 0);
        QVERIFY(!QFileInfo::exists(path));
    }

    void withoutAPrinterTheReportIsSavedAsPdfAndTheUserToldWhere()
    {
        ScopedScriptedDialogs dialogs;
        Report::setPrinterLookup([] { return QPrinterInfo(); });
        Report::setPdfFallbackDirectory(out.filePath(QStringLiteral("sem impressora")));
        auto r = listing();
        r->print();
        const QString saved = r->lastSavedPdf();
        QVERIFY(QFileInfo::exists(saved));
        QVERIFY(saved.startsWith(out.filePath(QStringLiteral("sem impressora"))));
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages.first().type, MsgType::Information);
        QVERIFY(dialogs->lastMessage().contains(QDir::toNativeSeparators(saved)));
        QVERIFY(test::pdfText(saved).contains(QStringLiteral("Item 60")));
        // A second print does not overwrite the first file.
        r->print();
        QVERIFY(r->lastSavedPdf() != saved);
        QVERIFY(QFileInfo::exists(saved));
    }

    void previewShowsThePagesModally()
    {
        ScopedScriptedDialogs dialogs;
        auto r = listing();
        int shownPages = -1;
        dialogs->modalScripts.push_back([&](Form& form) {
            shownPages = static_cast<ReportPreview&>(form).pageCount();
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

// The listing reports: placement of the printed columns, the columns each
// kind of grid gives (amounts as money, right-aligned), the turn to landscape
// with its footer move, the company logo, and listings rendered to PDF and
// read back: their title, their one font family, their rows printed whole.
#include "../report/PdfText.h"
#include "TestInstallation.h"

#include "data/U_Datamodule_Library.h"
#include "framework/listing/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBTableView.h"
#include "platform/widgets/DataSource.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zelta;
using namespace zelta::fin;

namespace {
// The captions come back in the order the band holds its elements, and anything that is not a
// ReportLabel is skipped, so one comparison shows both which columns were placed and in what
// order.
QStringList captionsOf(ReportBand* band)
{
    QStringList captions;
    for (ReportElement* e : band->elements())
        if (auto* l = qobject_cast<ReportLabel*>(e))
            captions << l->caption;
    return captions;
}
// Only the horizontal bits are kept, so a vertical flag on an element cannot upset a comparison
// with plain Qt::AlignRight or Qt::AlignLeft.
QList<Qt::Alignment> alignmentsOf(ReportBand* band)
{
    QList<Qt::Alignment> a;
    for (ReportElement* e : band->elements())
        a << (e->alignment & Qt::AlignHorizontal_Mask);
    return a;
}
// Gives one flag per ReportDBText; elements of another class are skipped, so positions here match
// the band's own only while it holds nothing else.
QList<bool> moneyOf(ReportBand* band)
{
    QList<bool> money;
    for (ReportElement* e : band->elements())
        if (auto* t = qobject_cast<ReportDBText*>(e))
            money << t->money;
    return money;
}
} // namespace

// Qt runs the slots in the order they are declared, and they share one installation, one open
// query of three rows and one data source. The order matters at the end: the last slot erases the
// company logo that the listing test before it needs.
class TestListagem : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    std::unique_ptr<test::BoundLibrary> lib;
    std::unique_ptr<Dataset> Q;
    std::unique_ptr<DataSource> DS;

private Q_SLOTS:
    void initTestCase()
    {
        inst = std::make_unique<test::TestInstallation>(true);
        lib = std::make_unique<test::BoundLibrary>(*inst);
        newQuery({QStringLiteral("CREATE TABLE zelta_fin.T_LIS (ID INTEGER PRIMARY KEY, NOME VARCHAR(30), VALOR NUMERIC(15,2))")})
            ->execSql();
        // The rows serve separate checks: 10.5 must gain a comma and a second decimal, 20 must
        // gain both decimals, a NULL amount must not keep its row from printing, and the accented
        // name has to survive the way through the PDF.
        newQuery({QStringLiteral("INSERT INTO zelta_fin.T_LIS VALUES (1, 'Cheque Pré-Datado', 10.5), (2, 'Banco', 20), "
                                 "(3, 'Cancelamento', NULL)")})
            ->execSql();
        // The order is fixed because the test of the last column expects the name from the row
        // with ID 1.
        Q = newQuery({QStringLiteral("SELECT * FROM zelta_fin.T_LIS ORDER BY ID")});
        Q->open();
        DS = std::make_unique<DataSource>(Q.get());
    }
    void cleanupTestCase()
    {
        // Released from user to used: the data source was given the dataset's raw pointer, and the
        // library was built on the installation.
        DS.reset();
        Q.reset();
        lib.reset();
        inst.reset();
    }

    void placement_data()
    {
        // There is one entry per column: the width asked for, and the left edge given, or -1 for a
        // column left out. Neighbours stand 10 apart, so in the first row 100 puts the second
        // column at 110, and 110 + 200 + 10 puts the third at 320.
        QTest::addColumn<QVector<int>>("widths");
        QTest::addColumn<QVector<int>>("lefts");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("fits in portrait") << QVector<int>{100, 200, 300} << QVector<int>{0, 110, 320} << false;
        QTest::newRow("ends exactly at the edge") << QVector<int>{718} << QVector<int>{0} << false;
        // 354 + 10 + 354 is exactly 718. Without the gap the next row would come to 709 and stay
        // in portrait; with it the sum is 719 and the page turns.
        QTest::newRow("gap counts") << QVector<int>{354, 354} << QVector<int>{0, 364} << false;
        QTest::newRow("one pixel beyond turns the page") << QVector<int>{354, 355} << QVector<int>{0, 364} << true;
        QTest::newRow("wider than portrait") << QVector<int>{300, 300, 300} << QVector<int>{0, 310, 620} << true;
        // 1100 exceeds even 1046, so the column gets -1 and takes up no room, leaving position 0
        // to the next. The page still turns, although the 200 that remains would fit in portrait.
        QTest::newRow("wider than landscape is left out, the next tried in its place")
            << QVector<int>{1100, 200} << QVector<int>{-1, 0} << true;
        // After two columns the next free position is 1020. 1020 + 600 passes 1046, but 1020 + 20
        // = 1040 does not, so a column left out must not end the search.
        QTest::newRow("left out at the end, a narrower one still placed")
            << QVector<int>{500, 500, 600, 20} << QVector<int>{0, 510, -1, 1020} << true;
        QTest::newRow("past the landscape edge") << QVector<int>{500, 500, 100} << QVector<int>{0, 510, -1} << true;
        QTest::newRow("no columns") << QVector<int>{} << QVector<int>{} << false;
    }
    void placement()
    {
        QFETCH(QVector<int>, widths);
        QFETCH(QVector<int>, lefts);
        QFETCH(bool, landscape);
        // 718 and 1046 are the printable widths in portrait and landscape. The placement works on
        // numbers alone, so no grid or report is needed here.
        const ColocacaoListagem c = ColocaColunas(widths, 718, 1046);
        QCOMPARE(c.esquerda, lefts);
        QCOMPARE(c.paisagem, landscape);
    }

    void eachKindOfGridGivesItsColumns()
    {
        DBGrid grid;
        grid.setDataSource(DS.get());
        // Each column prepares one check: a heading aligned to the right, a hidden column, and an
        // amount that asks to be centred.
        grid.addColumn(QStringLiteral("ID"), QStringLiteral("Código"), 50)->setTitleAlignment(Qt::AlignRight);
        grid.addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 150)->setVisible(false);
        grid.addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 80)->setAlignment(Qt::AlignCenter);

        TF_Listagem classic;
        classic.CriaRelatorio(&grid);
        QCOMPARE(classic.dataset, Q.get());
        // TF_Listagem leaves the hidden Nome out.
        QCOMPARE(captionsOf(classic.ColumnHeaderBand1), (QStringList{"Código", "Valor"}));
        // An amount is right-aligned, heading and value, whatever the grid says.
        QCOMPARE(alignmentsOf(classic.ColumnHeaderBand1), (QList<Qt::Alignment>{Qt::AlignRight, Qt::AlignRight}));
        QCOMPARE(alignmentsOf(classic.DetailBand1), (QList<Qt::Alignment>{Qt::AlignRight, Qt::AlignRight}));
        // The hidden column takes up no room either: Código is 50 wide, so Valor starts at 50 + 10
        // = 60.
        QCOMPARE(classic.DetailBand1->elements().at(1)->left, 60.0);
        QCOMPARE(moneyOf(classic.DetailBand1), (QList<bool>{false, true}));

        // TF_Listagem5 treats the same grid differently: it prints the hidden Nome as well, so
        // three columns are expected.
        TF_Listagem5 fromGrid;
        fromGrid.CriaRelatorio(&grid);
        QCOMPARE(captionsOf(fromGrid.ColumnHeaderBand1), (QStringList{"Código", "Nome", "Valor"}));
        QCOMPARE(alignmentsOf(fromGrid.DetailBand1),
                 (QList<Qt::Alignment>{Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight}));
        QCOMPARE(moneyOf(fromGrid.DetailBand1), (QList<bool>{false, false, true}));

        GridControl control;
        DBTableView* view = control.createView(QStringLiteral("cxGridTV"));
        view->setDataSource(DS.get());
        view->addColumn(QStringLiteral("colNome"), QStringLiteral("NOME"), QStringLiteral("Nome"), 150)->setVisible(false);
        view->addColumn(QStringLiteral("colId"), QStringLiteral("ID"), QStringLiteral("Código"), 50);
        // From a plain table view the hidden column is printed too, and here even the text column
        // comes out right-aligned, unlike the same field taken from a DBGrid above.
        TF_Listagem5 fromView;
        fromView.CriaRelatorio(view);
        QCOMPARE(captionsOf(fromView.ColumnHeaderBand1), (QStringList{"Nome", "Código"}));
        QCOMPARE(alignmentsOf(fromView.DetailBand1), (QList<Qt::Alignment>{Qt::AlignRight, Qt::AlignRight}));

        GridControl bandedControl;
        // The second argument asks for a banded view, which the cast relies on, since static_cast
        // checks nothing at run time.
        auto* banded = static_cast<DBBandedTableView*>(bandedControl.createView(QStringLiteral("cxGridBDTV"), true));
        banded->setDataSource(DS.get());
        banded->addColumn(QStringLiteral("colNome"), QStringLiteral("NOME"), QStringLiteral("Nome"), 150)->setVisible(false);
        banded->addColumn(QStringLiteral("colId"), QStringLiteral("ID"), QStringLiteral("Código"), 50);
        TF_Listagem5 fromBanded;
        fromBanded.CriaRelatorio(banded);
        // With a banded view the same template does drop the hidden column, so what becomes of it
        // depends on the kind of grid as well as on the report class.
        QCOMPARE(captionsOf(fromBanded.ColumnHeaderBand1), QStringList{"Código"});

        // A source without a dataset gives no columns.
        DBGrid unbound;
        TF_Listagem none;
        none.CriaRelatorio(&unbound);
        QVERIFY(none.dataset.isNull());
        QVERIFY(none.ColumnHeaderBand1->elements().isEmpty());
    }

    void wideGridsTurnThePageOnceAndMoveTheFooter()
    {
        DBGrid narrow;
        narrow.setDataSource(DS.get());
        narrow.addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 300);
        TF_Listagem portrait;
        portrait.CriaRelatorio(&narrow);
        QCOMPARE(portrait.orientation(), QPageLayout::Portrait);
        // This is the position in portrait, the base for the shift checked below.
        QCOMPARE(portrait.QRLabel5->left, 435.0);

        DBGrid wide;
        wide.setDataSource(DS.get());
        // The second column would end at 400 + 10 + 400 = 810, past 718, so the page turns. The
        // third would run from 820 to 1220, past 1046, so it is left out, and the fourth after it
        // for the same reason.
        for (int i = 0; i < 4; ++i)
            wide.addColumn(QStringLiteral("NOME"), QStringLiteral("Nome %1").arg(i), 400);
        TF_Listagem landscape;
        landscape.CriaRelatorio(&wide);
        QCOMPARE(landscape.orientation(), QPageLayout::Landscape);
        QCOMPARE(captionsOf(landscape.ColumnHeaderBand1), (QStringList{"Nome 0", "Nome 1"}));
        const QList<double> moved{landscape.QRLabel5->left, landscape.QRSysData1->left, landscape.QRLabel6->left,
                                  landscape.QRSysData2->left};
        // The shift is 1046 - 718 = 328. Several columns reach beyond the portrait edge, so a move
        // repeated for each of them would show here as a multiple of 328.
        QCOMPARE(moved, (QList<double>{435 + 328, 496 + 328, 624 + 328, 676 + 328}));

        TF_Listagem5 landscape5;
        landscape5.CriaRelatorio(&wide);
        // The second template starts from footer positions of its own but moves them by the same
        // 328.
        QCOMPARE(landscape5.QRLabel5->left, 388.0 + 328);
        QCOMPARE(landscape5.QRSysData2->left, 672.0 + 328);
    }

    // The last column printed runs to the right edge of the page, so its
    // longer values print whole; the others keep the grid's widths.
    void theLastColumnReachesTheEdgeOfThePage_data()
    {
        QTest::addColumn<int>("firstWidth");
        QTest::addColumn<double>("edge");
        // 60 + 10 + 40 = 110 fits in portrait, so the last column is stretched from 70 to 718.
        // With 700 the sum is 750, the page turns, and the column runs from 710 to 1046.
        QTest::newRow("portrait") << 60 << 718.0;
        QTest::newRow("landscape") << 700 << 1046.0;
    }
    void theLastColumnReachesTheEdgeOfThePage()
    {
        QFETCH(int, firstWidth);
        QFETCH(double, edge);
        DBGrid grid;
        grid.setDataSource(DS.get());
        grid.addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), firstWidth);
        grid.addColumn(QStringLiteral("NOME"), QStringLiteral("Tipo"), 40);
        TF_Listagem report;
        report.CriaRelatorio(&grid);
        const QList<ReportElement*> headings = report.ColumnHeaderBand1->elements();
        const QList<ReportElement*> values = report.DetailBand1->elements();
        QCOMPARE(values.size(), 2);
        QCOMPARE(values.at(0)->width, double(firstWidth));
        QCOMPARE(values.at(1)->left, firstWidth + 10.0);
        QCOMPARE(values.at(1)->left + values.at(1)->width, edge);
        // Heading and value must widen together, or a right-aligned heading would no longer stand
        // over its values.
        QCOMPARE(headings.at(1)->left + headings.at(1)->width, edge);
        const ReportState first{1, 0, {}};
        // The name has to fit the stretched width, 648 or 336, and not the 40 the grid asked for.
        QCOMPARE(values.at(1)->printedText(values.at(1)->width, first), QStringLiteral("Cheque Pré-Datado"));
    }

    void listingPrintsTitleColumnsRowsAndTheCompanyLogo()
    {
        DBGrid grid;
        grid.setDataSource(DS.get());
        grid.addColumn(QStringLiteral("ID"), QStringLiteral("Código"), 60);
        grid.addColumn(QStringLiteral("NOME"), QStringLiteral("Descrição"), 250);
        grid.addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 80);
        TF_Listagem report;
        report.CriaRelatorio(&grid);
        report.QRLabel1->caption = QStringLiteral("Listagem Tipos Baixa");
        // Kept before the export, which puts the company's logo in place of this picture.
        const QImage design = report.QRImage1->picture;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("listagem.pdf"));
        QCOMPARE(report.exportPdf(path), 1);
        const QString text = test::pdfText(path);
        for (const char* expected : {"Listagem Tipos Baixa", "Código", "Descrição", "Valor", "Cheque Pré-Datado",
                                     "Cancelamento", "10,50", "20,00", "ZELTA - Sistemas Corporativos", "Emissão:",
                                     "Página:"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // The amount must not appear as the database writes it, with a point and one decimal.
        QVERIFY(!text.contains(QStringLiteral("10.5")));
        // The time of printing cannot be known beforehand, so only its shape is checked.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d"))));
        // The document is titled as the page is, in one font family.
        QCOMPARE(test::pdfTitle(path), QStringLiteral("Listagem Tipos Baixa"));
        QCOMPARE(test::pdfFontFamilies(path).size(), 1);
        // A row is as high as a line of its font.
        const ReportState row{1, 0, {}};
        for (ReportElement* e : report.DetailBand1->elements())
            QVERIFY(report.DetailBand1->heightFor(row) >= e->top + e->lineHeight());
        // The company's logo replaced the design picture, loaded once per report.
        QCOMPARE(report.QRImage1->tag, 1);
        QVERIFY(!report.QRImage1->picture.isNull());
        QVERIFY(report.QRImage1->picture != design);
        // Emptying the picture and exporting again tells whether the logo is loaded a second time:
        // it stays null because the first export already did the loading.
        report.QRImage1->picture = QImage();
        report.exportPdf(path);
        QVERIFY(report.QRImage1->picture.isNull());
        // The second template loads it before the report and before its header.
        TF_Listagem5 other;
        other.CriaRelatorio(&grid);
        other.QRLabel1->caption = QStringLiteral("Listagem Tipos Baixa");
        other.exportPdf(path);
        QCOMPARE(other.QRImage1->tag, 1);
        QVERIFY(!other.QRImage1->picture.isNull());
        QCOMPARE(test::pdfTitle(path), QStringLiteral("Listagem Tipos Baixa"));
        QCOMPARE(test::pdfFontFamilies(path).size(), 1);
        QVERIFY(test::pdfText(path).contains(QStringLiteral("10,50")));
    }

    void noLogoLeavesTheImageEmpty()
    {
        // This changes the shared installation and nothing puts the logo back, so a test that
        // expects one has to run earlier.
        newQuery({QStringLiteral("UPDATE zelta_fis.EMPRESA SET LOGOTIPO = NULL")})->execSql();
        TF_Listagem report;
        DBGrid grid;
        grid.setDataSource(DS.get());
        report.CriaRelatorio(&grid);
        QTemporaryDir dir;
        report.exportPdf(dir.filePath(QStringLiteral("x.pdf")));
        // The design picture must go as well; a company without a logo does not get the template's
        // own.
        QVERIFY(report.QRImage1->picture.isNull());
        // An empty listing of the first template prints nothing at all.
        auto empty = newQuery({QStringLiteral("SELECT * FROM zelta_fin.T_LIS WHERE ID < 0")});
        empty->open();
        DataSource source(empty.get());
        DBGrid emptyGrid;
        emptyGrid.setDataSource(&source);
        TF_Listagem emptyReport;
        emptyReport.CriaRelatorio(&emptyGrid);
        QCOMPARE(emptyReport.exportPdf(dir.filePath(QStringLiteral("vazio.pdf"))), 0);
        TF_Listagem5 emptyReport5;
        emptyReport5.CriaRelatorio(&emptyGrid);
        // The second template differs: for the same empty dataset its export returns 1, not 0.
        QCOMPARE(emptyReport5.exportPdf(dir.filePath(QStringLiteral("vazio5.pdf"))), 1);
    }
};

QTEST_MAIN(TestListagem)
#include "test_listagem.moc"

// The data-aware grids: paged fetching, the current row in step with the
// dataset, columns, title and double clicks, check-box columns, footers and
// cell colours.
#include "TestInstallation.h"

#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBTableView.h"
#include "platform/widgets/DataSource.h"
#include "server/Installation.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QtTest>

using namespace zelta;

class TestGrids : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    QSqlDatabase conn;
    std::unique_ptr<Database> db;

    void run(const QString& sql)
    {
        Dataset d;
        d.setDatabaseName(QStringLiteral("test_base"));
        d.setSqlText(sql);
        d.execSql();
    }
    std::unique_ptr<Dataset> open(const QString& sql, int pageSize = 200)
    {
        auto q = std::make_unique<Dataset>();
        q->setDatabaseName(QStringLiteral("test_base"));
        q->setSqlText(sql);
        q->pageSize = pageSize;
        q->open();
        return q;
    }
    static void showAndWait(QWidget& w)
    {
        w.resize(500, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }

private Q_SLOTS:
    void init()
    {
        inst = std::make_unique<test::TestInstallation>(false);
        conn = inst->connect();
        db = std::make_unique<Database>(QStringLiteral("test_base"));
        db->adopt(conn);
        run(QStringLiteral("CREATE TABLE zelta_fin.T_G (ID INTEGER PRIMARY KEY, NOME VARCHAR(30), VALOR NUMERIC(15,2), "
                           "SEL NUMERIC(1), ATIVO NUMERIC(1))"));
        run(QStringLiteral("INSERT INTO zelta_fin.T_G VALUES (1, 'ALFA', 10, 0, 1), (2, 'BETA', 20.5, 0, 0), "
                           "(3, 'GAMA', 1234, 0, 1)"));
    }
    void cleanup()
    {
        db.reset();
        server::closeConnection(conn);
        inst.reset();
    }

    void gridFetchesPagesOnlyAsTheUserScrolls()
    {
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                           "INSERT INTO zelta_fin.T_G (ID, NOME, VALOR) SELECT i, 'N' || i, i FROM n"));
        auto q = open(QStringLiteral("SELECT ID, NOME FROM zelta_fin.T_G ORDER BY ID"), 100);
        DataSource source(q.get());
        DBGrid grid;
        grid.setDataSource(&source);
        showAndWait(grid);
        QCoreApplication::processEvents();
        const int shown = grid.model()->rowCount();
        QVERIFY2(shown >= 100 && shown <= 300, qPrintable(QString::number(shown)));
        QVERIFY(!q->allFetched());
        // Scrolling to the end asks for the next page, and only that.
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        QCOMPARE(grid.model()->rowCount(), q->fetchedCount());
        QVERIFY(q->fetchedCount() > shown);
        QVERIFY(q->fetchedCount() <= shown + 200);
        QVERIFY(!q->allFetched());
    }

    void currentRowFollowsTheDatasetBothWays()
    {
        auto q = open(QStringLiteral("SELECT * FROM zelta_fin.T_G ORDER BY ID"));
        DataSource source(q.get());
        DBGrid grid;
        grid.setDataSource(&source);
        showAndWait(grid);
        QCOMPARE(grid.currentIndex().row(), 0);
        q->setRecNo(2);
        QCOMPARE(grid.currentIndex().row(), 2);
        grid.setCurrentIndex(grid.model()->index(1, 1));
        QCOMPARE(q->recNo(), 1);
        QCOMPARE(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("BETA"));
        // A row being edited is posted before the grid moves on.
        q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("BETA2"));
        QCOMPARE(q->state(), Dataset::State::Edit);
        grid.setCurrentIndex(grid.model()->index(0, 1));
        QCOMPARE(q->state(), Dataset::State::Browse);
        QCOMPARE(grid.model()->index(1, 1).data().toString(), QStringLiteral("BETA2"));
        // An inserted row appears where the dataset puts it and is current.
        q->append();
        QCOMPARE(grid.model()->rowCount(), 4);
        QCOMPARE(grid.currentIndex().row(), 3);
        q->cancel();
        QCOMPARE(grid.model()->rowCount(), 3);
        // Reopening shows the new result from its first row.
        q->close();
        QCOMPARE(grid.model()->rowCount(), 0);
        q->open();
        QCOMPARE(grid.model()->rowCount(), 3);
        QCOMPARE(grid.currentIndex().row(), 0);
    }

    void aRowThatCannotBePostedKeepsTheGridOnIt()
    {
        auto q = open(QStringLiteral("SELECT * FROM zelta_fin.T_G ORDER BY ID"));
        QStringList errors;
        const ExceptionHandler previous =
            setExceptionHandler([&](QObject*, const std::exception& e) { errors << errorText(e); });
        q->beforePost = [](Dataset&) { throw Error(QStringLiteral("Nome obrigatório.")); };
        DataSource source(q.get());
        DBGrid grid;
        grid.setDataSource(&source);
        showAndWait(grid);
        q->fieldByName(QStringLiteral("NOME")).clear();
        grid.setCurrentIndex(grid.model()->index(2, 0));
        QTRY_COMPARE(grid.currentIndex().row(), 0);
        QCOMPARE(q->recNo(), 0);
        QCOMPARE(q->state(), Dataset::State::Edit);
        QCOMPARE(errors, QStringList{QStringLiteral("Nome obrigatório.")});
        setExceptionHandler(previous);
    }

    void columnsTitlesClicksAndReadOnly()
    {
        auto q = open(QStringLiteral("SELECT * FROM zelta_fin.T_G ORDER BY ID"));
        DataSource source(q.get());
        DBGrid grid;
        grid.setDataSource(&source);
        // Without columns of its own the grid shows every field, titled by name,
        // numbers to the right.
        QCOMPARE(grid.columnCount(), 5);
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("NOME"));
        QCOMPARE(grid.model()->index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        QCOMPARE(grid.model()->index(1, 2).data().toString(), QStringLiteral("20.5"));

        GridColumn* nome = grid.addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 120);
        GridColumn* id = grid.addColumn(QStringLiteral("ID"), QStringLiteral("Código"), 50);
        GridColumn* valor = grid.addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 80);
        id->setAlignment(Qt::AlignCenter);
        valor->setVisible(false);
        QCOMPARE(grid.columnCount(), 3);
        showAndWait(grid);
        QCOMPARE(grid.columnWidth(0), 120);
        QVERIFY(grid.isColumnHidden(2));
        QCOMPARE(grid.model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
        // The user widens a column: the column knows its new width.
        grid.horizontalHeader()->resizeSection(0, 150);
        QCOMPARE(nome->width(), 150);

        GridColumn* clicked = nullptr;
        grid.onTitleClick = [&](GridColumn* c) { clicked = c; };
        QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(grid.horizontalHeader()->sectionViewportPosition(1) + 5, 5));
        QCOMPARE(clicked, id);

        int doubleClicks = 0;
        grid.onDblClick = [&](QObject* sender) {
            QCOMPARE(sender, &grid);
            ++doubleClicks;
        };
        const QRect cell = grid.visualRect(grid.model()->index(1, 0));
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(doubleClicks, 1);

        QVERIFY(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);
        grid.setReadOnly(true);
        QVERIFY(!(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(!grid.model()->setData(grid.model()->index(0, 0), QStringLiteral("X")));
        grid.setReadOnly(false);
        QVERIFY(grid.model()->setData(grid.model()->index(2, 0), QStringLiteral("Zeta")));
        QCOMPARE(q->recNo(), 2);
        QCOMPARE(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Zeta"));

        grid.setColor(QColor(255, 255, 200));
        QCOMPARE(grid.color(), QColor(255, 255, 200));
    }

    void selectedColumnMovesRightAndWrapsOverHiddenColumns()
    {
        auto q = open(QStringLiteral("SELECT * FROM zelta_fin.T_G ORDER BY ID"));
        DataSource source(q.get());
        DBGrid grid;
        grid.setDataSource(&source);
        grid.addColumn(QStringLiteral("ID"));
        grid.addColumn(QStringLiteral("NOME"));
        grid.addColumn(QStringLiteral("VALOR"))->setVisible(false);
        showAndWait(grid);
        grid.setSelectedIndex(0);
        grid.selectNextColumn();
        QCOMPARE(grid.selectedIndex(), 1);
        grid.selectNextColumn();
        QCOMPARE(grid.selectedIndex(), 0);
        QCOMPARE(grid.currentIndex().row(), q->recNo());
    }

    void tableViewTicksFootsAndColours()
    {
        UpdateSql noStatements; // ticks stay in memory
        auto q = std::make_unique<Dataset>();
        q->setDatabaseName(QStringLiteral("test_base"));
        q->setSqlText(QStringLiteral("SELECT * FROM zelta_fin.T_G ORDER BY ID"));
        q->setCachedUpdates(true);
        q->setUpdateObject(&noStatements);
        q->open();
        DataSource source(q.get());
        GridControl control;
        DBTableView* view = control.createView(QStringLiteral("cxGrid1DBTableView1"));
        view->setDataSource(&source);
        GridColumn* sel = view->addColumn(QStringLiteral("grdColunSelecionado"), QStringLiteral("SEL"), QString(), 41);
        sel->setCheckBox(true, QStringLiteral("1"), QStringLiteral("0"));
        GridColumn* nome = view->addColumn(QStringLiteral("cxGrid1DBTableView1NOME"), QStringLiteral("NOME"),
                                           QStringLiteral("Nome"), 100);
        nome->setReadOnly(true);
        nome->setFooter(GridColumn::Summary::Count, QStringLiteral("Total:,0"));
        GridColumn* valor = view->addColumn(QStringLiteral("cxGrid1DBTableView1VALOR"), QStringLiteral("VALOR"),
                                            QStringLiteral("Valor"), 100);
        valor->setFooter(GridColumn::Summary::Sum, QStringLiteral(",0.00"));
        QCOMPARE(view->columnByName(QStringLiteral("grdColunSelecionado")), sel);
        QCOMPARE(control.findChild<DBTableView*>(QStringLiteral("cxGrid1DBTableView1")), view);

        QVERIFY(view->hasFooter());
        QCOMPARE(view->footerText(1), QStringLiteral("Total:3"));
        QCOMPARE(view->footerText(2), QStringLiteral("1.264,50"));
        QCOMPARE(view->footerText(0), QString());

        // Ticking a row stores the checked value and posts it to the cache.
        QAbstractItemModel* m = view->model();
        QVERIFY(m->flags(m->index(1, 0)) & Qt::ItemIsUserCheckable);
        QVERIFY(!(m->flags(m->index(1, 1)) & Qt::ItemIsEditable));
        QVERIFY(m->setData(m->index(1, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(m->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(q->state(), Dataset::State::Browse);
        QCOMPARE(q->updateStatusAt(1), UpdateStatus::Modified);
        QCOMPARE(m->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

        // Cell colours chosen by the screen: inactive rows in red.
        view->onCustomDrawCell() = [&](int row, GridColumn*, bool selected, CellStyle& style) {
            if (!selected && q->valueAt(row, q->fieldByName(QStringLiteral("ATIVO")).index()).toInt() != 1)
                style.background = Qt::red;
        };
        control.resize(400, 200);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        view->setCurrentIndex(m->index(0, 1));
        const QImage shot = view->viewport()->grab().toImage();
        const QRect inactive = view->visualRect(m->index(1, 2));
        const QRect active = view->visualRect(m->index(2, 2));
        QCOMPARE(QColor(shot.pixel(inactive.left() + 2, inactive.center().y())), QColor(Qt::red));
        QVERIFY(QColor(shot.pixel(active.left() + 2, active.center().y())) != QColor(Qt::red));
    }

    void bandedViewHidesTheColumnsOfHiddenBands()
    {
        auto q = open(QStringLiteral("SELECT * FROM zelta_fin.T_G ORDER BY ID"));
        DataSource source(q.get());
        GridControl control;
        auto* view = static_cast<DBBandedTableView*>(control.createView(QStringLiteral("cxGridBandTV"), true));
        view->setDataSource(&source);
        const int main = view->addBand(QStringLiteral("Dados"));
        const int extra = view->addBand(QStringLiteral("Valores"));
        GridColumn* nome = view->addColumn(QStringLiteral("colNome"), QStringLiteral("NOME"), QStringLiteral("Nome"));
        GridColumn* valor = view->addColumn(QStringLiteral("colValor"), QStringLiteral("VALOR"), QStringLiteral("Valor"));
        view->setColumnBand(nome, main);
        view->setColumnBand(valor, extra);
        view->setBandVisible(extra, false);
        QVERIFY(view->columnShown(nome));
        QVERIFY(!view->columnShown(valor));
        QVERIFY(view->isColumnHidden(1));
    }

    void numberFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("count") << "Total:,0" << 3.0 << "Total:3";
        QTest::newRow("thousands") << ",0" << 1234567.0 << "1.234.567";
        QTest::newRow("money") << "#,##0.00" << 1234.5 << "1.234,50";
        QTest::newRow("optional decimals") << "0.##" << 2.5 << "2,5";
        QTest::newRow("rounded") << "0" << 2.6 << "3";
        QTest::newRow("negative") << "Saldo: #,##0.00" << -1500.0 << "Saldo: -1.500,00";
        QTest::newRow("quoted literal") << "\"0 = \"0" << 7.0 << "0 = 7";
    }
    void numberFormats()
    {
        QFETCH(QString, format);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(formatFloat(format, value), text);
    }
};

QTEST_MAIN(TestGrids)
#include "test_grids.moc"

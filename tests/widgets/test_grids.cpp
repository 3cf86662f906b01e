// The data-aware grids: paged fetching, the current row in step with the
// dataset, columns, title and double clicks, check-box columns, footers and
// cell colours.
#include "RealInput.h"
#include "TestInstallation.h"

#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBTableView.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DeferredFields.h"
#include "platform/widgets/DisplayKind.h"
#include "platform/widgets/RecordCount.h"
#include "server/Installation.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QScrollBar>
#include <QtTest>
#include <numeric>

using namespace zelta;

// Tests that drive real grids over a real dataset. Each one starts from a new installation holding
// the three rows of T_G, and the datasets reach it through the database name "test_base" rather
// than through a pointer. Rows are numbered from 0 in grid and dataset alike, so row 0 is ID 1.
class TestGrids : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    QSqlDatabase conn;
    std::unique_ptr<Database> db;

    // Finds its connection by the database name, so it works only once init has registered the
    // Database.
    void run(const QString& sql)
    {
        Dataset d;
        d.setDatabaseName(QStringLiteral("test_base"));
        d.setSqlText(sql);
        d.execSql();
    }
    // The page size is set before opening because the first fetch already depends on it. The
    // dataset comes back open on its first row.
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
        // A fixed size keeps the number of rows in view within the range the paging tests expect.
        w.resize(500, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The order matters: the
    // connection needs the installation, and run needs the Database that adopted the connection.
    // No demonstration data is asked for, so the tests supply their own rows: BETA is the one with
    // ATIVO 0, and SEL starts at 0 in all three.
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
        // Undone in the reverse order of init: the Database lets go of the connection before it
        // closes, and the installation goes last because it removes the data beneath both.
        db.reset();
        server::closeConnection(conn);
        inst.reset();
    }

    void gridFetchesPagesOnlyAsTheUserScrolls()
    {
        // Starts at 4 because init already wrote 1 to 3, which makes 20000 rows with unbroken IDs.
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                           "INSERT INTO zelta_fin.T_G (ID, NOME, VALOR) SELECT i, 'N' || i, i FROM n"));
        auto q = open(QStringLiteral("SELECT ID, NOME FROM zelta_fin.T_G ORDER BY ID"), 100);
        DataSource source(q.get());
        DBGrid grid;
        grid.setDataSource(&source);
        showAndWait(grid);
        QCoreApplication::processEvents();
        const int shown = grid.model()->rowCount();
        // At least the first page of 100 must be there. The upper limit leaves room for two more
        // pages, in case the grid asks for some while it is laid out, yet stays far from the 20000
        // rows of the table.
        QVERIFY2(shown >= 100 && shown <= 300, qPrintable(QString::number(shown)));
        QVERIFY(!q->allFetched());
        // Scrolling to the end asks for the next page, and only that.
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        QCOMPARE(grid.model()->rowCount(), q->fetchedCount());
        QVERIFY(q->fetchedCount() > shown);
        // Again two pages of leeway, so a grid that ran on to the end of the table would fail
        // here.
        QVERIFY(q->fetchedCount() <= shown + 200);
        QVERIFY(!q->allFetched());
    }

    // A column that costs much per row is read after the rows show, for the
    // rows in view only, in one statement; scrolled to the end, the rows
    // shown there are read and those passed over are not; values set as read
    // (no change to save); everything fetched when asked (to print it); a
    // reading that fails is said once and not tried again until the rows
    // are read anew.
    void deferredFieldsAreReadForTheRowsShown()
    {
        // Makes 300 rows in which VALOR equals ID from 4 on, so the doubled value at row index r
        // is 2 * (r + 1). The first three rows keep their own amounts: ALFA's 10 gives 20 and
        // GAMA's 1234 gives 2468.
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                           "INSERT INTO zelta_fin.T_G (ID, NOME, VALOR) SELECT i, 'N' || i, i FROM n"));
        // The typed NULL gives DOBRO a place in the result without working it out; the deferred
        // reading fills it in later.
        auto q = open(QStringLiteral("SELECT ID, NOME, CAST(NULL AS BIGINT) DOBRO FROM zelta_fin.T_G ORDER BY ID"), 50);
        // With cached updates on, a value written as a user's change would show up in
        // updatesPending, which is checked below.
        q->setCachedUpdates(true);
        QList<int> lidas; // the keys of each reading
        QString tabela = QStringLiteral("zelta_fin.T_G");
        // The callback writes the statement for a given set of keys. It notes the number of keys
        // before the statement runs, so a reading that fails is counted too. The table name is
        // captured by reference, which lets the test break the statement later on.
        DeferredFields dobro(*q, QStringLiteral("ID"), {QStringLiteral("DOBRO")},
                             [&](Dataset& leitura, const QStringList& chaves) {
                                 lidas << int(chaves.size());
                                 leitura.setSqlText(QStringLiteral("SELECT ID, CAST(VALOR * 2 AS BIGINT) DOBRO FROM ")
                                                    + tabela + QStringLiteral(" WHERE ")
                                                    + db->dialect().inList(QStringLiteral("ID"), QStringLiteral("IDS"),
                                                                           QStringLiteral("BIGINT")));
                                 leitura.paramByName(QStringLiteral("IDS")).setAsString(SqlDialect::listParameter(chaves));
                             });
        QStringList erros;
        dobro.onError = [&](const std::exception& e) { erros << errorText(e); };
        DataSource source(q.get());
        DBGrid grid;
        grid.setDataSource(&source);
        dobro.readRowsInViewOf(&grid);
        // Column 2 is DOBRO in the order of the SELECT.
        const auto lido = [&](int linha) { return q->valueAt(linha, 2); };
        QVERIFY(lido(0).isNull());
        showAndWait(grid);
        // The reading comes after the rows are painted, so the test waits for it. Exactly one is
        // expected for the whole view.
        QTRY_COMPARE(lidas.size(), 1);
        QVERIFY(!dobro.pending());
        const int emVista = lidas.first();
        // The lower limit also keeps the check of the last row in view clear of the first three
        // rows, whose amounts do not follow their IDs.
        QVERIFY2(emVista >= 5 && emVista < 30, qPrintable(QString::number(emVista)));
        QCOMPARE(lido(0).toLongLong(), 20);
        // The last row in view has index emVista - 1 and so ID emVista: with 12 rows in view, row
        // 11 holds 24.
        QCOMPARE(lido(emVista - 1).toLongLong(), 2 * emVista);
        QVERIFY(lido(emVista).isNull()); // fetched, not in view
        QCOMPARE(grid.model()->index(2, 2).data().toString(), QStringLiteral("2468"));
        QVERIFY(!q->updatesPending());
        // At the end, what shows there; the rows passed over stay unread.
        for (int i = 0; i < 20 && !q->allFetched(); ++i) {
            // Ctrl+End goes to the last row fetched so far, which brings in more. At 50 rows a
            // page the 300 rows need several rounds, and the limit of 20 keeps a grid that stops
            // fetching from looping for ever.
            QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
            QCoreApplication::processEvents();
        }
        QVERIFY(q->allFetched());
        QTRY_VERIFY(lidas.size() >= 2 && !dobro.pending());
        // The last row is ID 300, hence 600.
        QCOMPARE(lido(q->fetchedCount() - 1).toLongLong(), 600);
        QVERIFY(lido(120).isNull());
        // All readings together must stay under 150 keys, half of the 300 rows, which fails if the
        // rows passed over were read on the way.
        QVERIFY(std::accumulate(lidas.begin(), lidas.end(), 0) < q->fetchedCount() / 2);
        // Everything fetched, when asked.
        dobro.read(true);
        // Index 120 is ID 121, one of the rows still null a moment ago, and now holds 242.
        QCOMPARE(lido(120).toLongLong(), 2 * 121);
        QVERIFY(!q->updatesPending());
        QVERIFY(erros.isEmpty());
        // A reading that fails: said once, the rows left as they are.
        const qsizetype leituras = lidas.size();
        // Only the deferred statement uses this name. The dataset itself still reads T_G, so
        // reopening it works and gives new rows with DOBRO null, which calls for a new reading.
        tabela = QStringLiteral("zelta_fin.NAO_EXISTE");
        q->close();
        q->open();
        grid.viewport()->update();
        QTRY_COMPARE(erros.size(), 1);
        QVERIFY(!dobro.pending());
        QVERIFY(lido(0).isNull());
        grid.viewport()->repaint();
        // The forced repaint and the short wait give a second attempt the chance to happen; the
        // counts after it show that none did.
        QTest::qWait(20);
        QCOMPARE(erros.size(), 1);
        // One more reading than before the table name changed: the one that failed.
        QCOMPARE(lidas.size(), leituras + 1);
    }

    // The count of a list that has read only its first page comes from the
    // server, then follows the rows added and removed here.
    void recordCountCountsWhatIsNotFetchedYet()
    {
        // IDs now run from 1 to 2000, so a lower bound of 1 leaves 1999 rows.
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                           "INSERT INTO zelta_fin.T_G (ID, NOME, VALOR) SELECT i, 'N' || i, i FROM n"));
        auto q = open(QStringLiteral("SELECT ID, NOME FROM zelta_fin.T_G WHERE ID > :DESDE ORDER BY ID"), 100);
        // The helper opens at once, before DESDE has a value, so the dataset is closed again to
        // set it.
        q->close();
        q->paramByName(QStringLiteral("DESDE")).setAsInteger(1);
        q->open();
        RecordCount count;
        count.setDataset(q.get());
        // The total may arrive after the dataset has opened, so the test polls for it instead of
        // comparing straight away.
        QTRY_COMPARE(count.count(), 1999);
        QCOMPARE(count.text(), QStringLiteral("1.999 registros"));
        // Still just the first page: the total was not obtained by fetching the remaining rows.
        QCOMPARE(q->fetchedCount(), 100);
        q->append();
        // The row being inserted counts before it is posted, and cancelling takes it off again.
        QTRY_COMPARE(count.count(), 2000);
        q->cancel();
        QTRY_COMPARE(count.count(), 1999);
        q->close();
        QTRY_COMPARE(count.text(), QString());
        // Leaves ID 2000 alone, to check the singular wording.
        q->paramByName(QStringLiteral("DESDE")).setAsInteger(1999);
        q->open();
        QTRY_COMPARE(count.text(), QStringLiteral("1 registro"));
        count.setFilterText(QStringLiteral("ID > 1999"));
        // The filter text is added after the count and does not change it.
        QCOMPARE(count.text(), QStringLiteral("1 registro   |   Filtrado: ID > 1999"));
    }

    void currentRowFollowsTheDatasetBothWays()
    {
        auto q = open(QStringLiteral("SELECT * FROM zelta_fin.T_G ORDER BY ID"));
        DataSource source(q.get());
        DBGrid grid;
        grid.setDataSource(&source);
        showAndWait(grid);
        QCOMPARE(grid.currentIndex().row(), 0);
        // Dataset to grid: record 2, counted from 0, is the third row. The click that follows
        // checks the opposite direction.
        q->setRecNo(2);
        QCOMPARE(grid.currentIndex().row(), 2);
        test::clickCell(&grid, grid.model()->index(1, 1)); // the user clicks a row
        QCOMPARE(q->recNo(), 1);
        QCOMPARE(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("BETA"));
        QTest::keyClick(&grid, Qt::Key_Down); // and moves with the keyboard
        QCOMPARE(q->recNo(), 2);
        QTest::keyClick(&grid, Qt::Key_Up);
        QCOMPARE(q->recNo(), 1);
        // A row being edited is posted before the grid moves on.
        q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("BETA2"));
        // Assigning a field is enough to put the dataset into Edit; no separate call is made.
        QCOMPARE(q->state(), Dataset::State::Edit);
        test::clickCell(&grid, grid.model()->index(0, 1));
        QCOMPARE(q->state(), Dataset::State::Browse);
        QCOMPARE(grid.model()->index(1, 1).data().toString(), QStringLiteral("BETA2"));
        // An inserted row appears where the dataset puts it and is current.
        q->append();
        // The row being inserted is shown before it is posted, as a fourth row at index 3, and
        // goes away when it is cancelled.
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
        // The error is raised while Qt delivers a mouse click, where no caller could catch it, so
        // it is collected through the application's handler. The former handler is kept to be put
        // back at the end.
        const ExceptionHandler previous =
            setExceptionHandler([&](QObject*, const std::exception& e) { errors << errorText(e); });
        // Refuses any post, whatever the row holds.
        q->beforePost = [](Dataset&) { throw Error(QStringLiteral("Nome obrigatório.")); };
        DataSource source(q.get());
        DBGrid grid;
        grid.setDataSource(&source);
        showAndWait(grid);
        // Clearing the field starts an edit on row 0. The click on row 2 then has to post that row
        // first, which fails.
        q->fieldByName(QStringLiteral("NOME")).clear();
        test::clickCell(&grid, grid.model()->index(2, 0));
        // The grid may return to the row after the click has been handled, so the test waits for
        // it. The row is still in Edit afterwards, so what the user typed is not lost.
        QTRY_COMPARE(grid.currentIndex().row(), 0);
        QCOMPARE(q->recNo(), 0);
        QCOMPARE(q->state(), Dataset::State::Edit);
        QCOMPARE(errors, QStringList{QStringLiteral("Nome obrigatório.")});
        // The handler refers to this test's own list, so it must not remain installed once the
        // list is gone.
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
        // A column declared for money reads as money, never with a dot decimal.
        QCOMPARE(grid.model()->index(1, 2).data().toString(), QStringLiteral("20,50"));

        // Columns added by hand take the place of the five built from the fields, and their index
        // follows the order of adding: NOME is 0, ID is 1 and VALOR is 2. The hidden VALOR still
        // counts, so columnCount gives 3.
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
        // The user widens a column by dragging its title's edge: the column
        // knows its new width. The header's own layout changes nothing.
        QHeaderView* header = grid.horizontalHeader();
        // One pixel left of where section 1 begins lies on the edge of section 0, where the header
        // starts a resize and not a title click. Dragging 30 pixels takes NOME from 120 to 150.
        const QPoint edge(header->sectionViewportPosition(1) - 1, header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, edge);
        QTest::mouseMove(header->viewport(), edge + QPoint(30, 0));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, edge + QPoint(30, 0));
        QCOMPARE(nome->width(), 150);
        QCOMPARE(id->width(), 50);
        grid.resize(grid.width() + 100, grid.height()); // the last column stretches
        // Stretching changes the width on the screen but not the one the column keeps.
        QCOMPARE(id->width(), 50);

        GridColumn* clicked = nullptr;
        grid.onTitleClick = [&](GridColumn* c) { clicked = c; };
        // Title 1 is ID, although ID is field 0 of the dataset: the handler gets the grid's
        // column.
        test::clickTitle(&grid, 1);
        QCOMPARE(clicked, id);

        int doubleClicks = 0;
        grid.onDblClick = [&](QObject* sender) {
            QCOMPARE(sender, &grid);
            ++doubleClicks;
        };
        const QRect cell = grid.visualRect(grid.model()->index(1, 0));
        test::doubleClickAt(grid.viewport(), cell.center());
        QCOMPARE(doubleClicks, 1);

        // Typing into a cell edits it; Enter writes it into the row.
        grid.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        // The first letter goes to the grid, which opens an editor, and the rest goes to whatever
        // then has the focus. For "Zeta" the grid gets Z and the editor gets "eta" and Enter. When
        // no editor opens, as on a read-only grid, the rest is skipped.
        auto typeInto = [&](int row, const QString& text) {
            test::clickCell(&grid, grid.model()->index(row, 0));
            QTest::keyClick(&grid, text.at(0).toLatin1());
            QWidget* editor = grid.focusWidget();
            if (editor && editor != &grid) {
                QTest::keyClicks(editor, text.mid(1));
                QTest::keyClick(editor, Qt::Key_Return);
            }
        };
        grid.setReadOnly(true);
        typeInto(0, QStringLiteral("X"));
        QCOMPARE(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("ALFA"));
        // The state matters as well as the value: a read-only grid must not even start an edit.
        QCOMPARE(q->state(), Dataset::State::Browse);
        grid.setReadOnly(false);
        typeInto(2, QStringLiteral("Zeta"));
        QCOMPARE(q->recNo(), 2);
        QTRY_COMPARE(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Zeta")); // written once the editor closes

        grid.setColor(QColor(255, 255, 200));
        QCOMPARE(grid.color(), QColor(255, 255, 200));
    }

    // The keyboard in a list: Tab leaves the grid for the next control, the
    // letters typed find the row by its name while the cursor stands on the
    // code, and the column a title click ordered shows its arrow.
    void theKeyboardLeavesSearchesAndSeesTheOrder()
    {
        auto q = open(QStringLiteral("SELECT ID, NOME FROM zelta_fin.T_G\n/* Clausula ORDER BY */\nORDER BY ID"));
        DataSource source(q.get());
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* grid = new DBGrid(&window);
        grid->setDataSource(&source);
        // Read-only, so that letters typed on the grid search and do not open an editor.
        grid->setReadOnly(true);
        grid->addColumn(QStringLiteral("ID"), QStringLiteral("Código"), 50);
        grid->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 120);
        auto* next = new QLineEdit(&window);
        layout->addWidget(grid);
        layout->addWidget(next);
        showAndWait(window);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(grid->hasFocus());
        QCOMPARE(grid->currentIndex().column(), 0);

        // Lower case finds GAMA, and the match is made on NOME although the current column is ID,
        // which must stay current.
        QTest::keyClicks(grid, QStringLiteral("ga"));
        QCOMPARE(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("GAMA"));
        QCOMPARE(grid->currentIndex().column(), 0);
        // Waiting longer than the keyboard input interval ends the search word. Without it the B
        // would continue "ga" as "gab" and match no row.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClick(grid, Qt::Key_B);
        QCOMPARE(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("BETA"));

        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(next->hasFocus());

        // The title click orders the statement as the search dialogs do.
        grid->onTitleClick = [&](GridColumn* c) {
            // The direction is remembered in the statement itself, so it is read before the
            // statement is replaced. The first click finds no ASC mark and orders ascending; the
            // second finds it and orders descending.
            const bool desc = q->sql().join(QLatin1Char('\n')).contains(QStringLiteral("/* ORDER ASC */"));
            q->close();
            q->setSqlText(QStringLiteral("SELECT ID, NOME FROM zelta_fin.T_G\n/* Clausula ORDER BY */\nORDER BY ")
                          + c->fieldName() + (desc ? QStringLiteral(" DESC /* ORDER DESC */") : QStringLiteral(" ASC /* ORDER ASC */")));
            q->open();
        };
        QHeaderView* titles = grid->horizontalHeader();
        test::clickTitle(grid, 1);
        QVERIFY(titles->isSortIndicatorShown());
        QCOMPARE(titles->sortIndicatorSection(), 1);
        QCOMPARE(titles->sortIndicatorOrder(), Qt::AscendingOrder);
        test::clickTitle(grid, 1);
        QCOMPARE(titles->sortIndicatorSection(), 1);
        QCOMPARE(titles->sortIndicatorOrder(), Qt::DescendingOrder);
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
        // From column 0 the first step reaches 1. The next would be the hidden column 2, so it
        // wraps round to 0.
        grid.setSelectedIndex(0);
        grid.selectNextColumn();
        QCOMPARE(grid.selectedIndex(), 1);
        grid.selectNextColumn();
        QCOMPARE(grid.selectedIndex(), 0);
        // Moving between columns leaves the current row where the dataset is.
        QCOMPARE(grid.currentIndex().row(), q->recNo());
    }

    void tableViewTicksFootsAndColours()
    {
        // Declared ahead of the dataset, so that it is destroyed after the dataset that uses it.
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
        // The two texts are the values written to SEL for a ticked and an unticked box.
        sel->setCheckBox(true, QStringLiteral("1"), QStringLiteral("0"));
        GridColumn* nome = view->addColumn(QStringLiteral("cxGrid1DBTableView1NOME"), QStringLiteral("NOME"),
                                           QStringLiteral("Nome"), 100);
        nome->setReadOnly(true);
        // The letters before the number pattern are shown as they stand, so three rows read
        // "Total:3".
        nome->setFooter(GridColumn::Summary::Count, QStringLiteral("Total:,0"));
        GridColumn* valor = view->addColumn(QStringLiteral("cxGrid1DBTableView1VALOR"), QStringLiteral("VALOR"),
                                            QStringLiteral("Valor"), 100);
        valor->setFooter(GridColumn::Summary::Sum, QStringLiteral(",0.00"));
        QCOMPARE(view->columnByName(QStringLiteral("grdColunSelecionado")), sel);
        QCOMPARE(control.findChild<DBTableView*>(QStringLiteral("cxGrid1DBTableView1")), view);

        QVERIFY(view->hasFooter());
        QCOMPARE(view->footerText(1), QStringLiteral("Total:3"));
        // The sum of 10, 20.5 and 1234, with thousands grouped and two decimals.
        QCOMPARE(view->footerText(2), QStringLiteral("1.264,50"));
        QCOMPARE(view->footerText(0), QString());

        // Cell colours chosen by the screen: inactive rows in red, the current
        // row white on dark blue.
        const QColor darkBlue(10, 36, 106);
        // Called for a cell by its row number, so ATIVO is read from that row and not from the
        // current record. The selected case comes first: a row that is both current and inactive
        // is drawn dark blue, not red.
        view->onCustomDrawCell() = [&](int row, GridColumn*, bool selected, CellStyle& style) {
            if (selected) {
                style.text = Qt::white;
                style.background = darkBlue;
            } else if (q->valueAt(row, q->fieldByName(QStringLiteral("ATIVO")).index()).toInt() != 1) {
                style.background = Qt::red;
            }
        };
        control.resize(400, 200);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));

        // A click on a row's box ticks it: the checked value is posted to the cache.
        QAbstractItemModel* m = view->model();
        // NOME was set read-only, so its cells must not offer an editor, while the box in the same
        // row can still be ticked.
        QVERIFY(!(m->flags(m->index(1, 1)) & Qt::ItemIsEditable));
        test::clickCheckBoxCell(view, m->index(1, 0));
        QCOMPARE(m->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(q->state(), Dataset::State::Browse);
        // Browse together with Modified means the tick was posted at once and waits in the cache.
        QCOMPARE(q->updateStatusAt(1), UpdateStatus::Modified);
        QCOMPARE(m->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // The Space key ticks the box of the current cell as a click does.
        test::clickCell(view, m->index(2, 1));
        // Reaches the box with the arrow key, because clicking it would already tick it and leave
        // Space nothing to prove.
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(view->currentIndex(), m->index(2, 0));
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(m->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(q->updateStatusAt(2), UpdateStatus::Modified);

        // Makes row 0 current, so that rows 1 and 2 are both drawn without the selected colours.
        // Row 1 is inactive and must be red; row 2 is active and must not be.
        test::clickCell(view, m->index(0, 1));
        QImage shot = view->viewport()->grab().toImage();
        const QRect inactive = view->visualRect(m->index(1, 2));
        const QRect active = view->visualRect(m->index(2, 2));
        // VALOR is aligned to the right, so a pixel near the left edge shows the background and
        // not a digit.
        QCOMPARE(QColor(shot.pixel(inactive.left() + 2, inactive.center().y())), QColor(Qt::red));
        QVERIFY(QColor(shot.pixel(active.left() + 2, active.center().y())) != QColor(Qt::red));

        // The tick of the current row stays visible on its dark colour.
        test::clickCell(view, m->index(1, 1));
        // Row 1 is now current as well as inactive, the case in which dark blue has to win over
        // red.
        shot = view->viewport()->grab().toImage();
        const QRect tickCell = view->visualRect(m->index(1, 0));
        int tickPixels = 0;
        for (int y = tickCell.top(); y <= tickCell.bottom(); ++y)
            for (int x = tickCell.left(); x <= tickCell.right(); ++x) {
                const QColor c(shot.pixel(x, y));
                // The background (10, 36, 106) has lightness 58, dark enough to pass the first
                // test, but its blue exceeds its red by 96 and the second test leaves it out.
                // White fails on lightness. What remains are the dark, nearly grey pixels of the
                // tick.
                tickPixels += c.lightness() < 110 && qAbs(c.blue() - c.red()) < 40; // dark, and not the blue
            }
        QVERIFY2(tickPixels > 4, qPrintable(QString::number(tickPixels)));
        // A corner pixel lies outside the box, so it must show the row's own background.
        QCOMPARE(QColor(shot.pixel(tickCell.right() - 1, tickCell.top() + 1)), darkBlue);
    }

    void bandedViewHidesTheColumnsOfHiddenBands()
    {
        auto q = open(QStringLiteral("SELECT * FROM zelta_fin.T_G ORDER BY ID"));
        DataSource source(q.get());
        GridControl control;
        // The second argument asks for a banded view, and the cast depends on it.
        auto* view = static_cast<DBBandedTableView*>(control.createView(QStringLiteral("cxGridBandTV"), true));
        view->setDataSource(&source);
        const int main = view->addBand(QStringLiteral("Dados"));
        const int extra = view->addBand(QStringLiteral("Valores"));
        GridColumn* nome = view->addColumn(QStringLiteral("colNome"), QStringLiteral("NOME"), QStringLiteral("Nome"));
        GridColumn* valor = view->addColumn(QStringLiteral("colValor"), QStringLiteral("VALOR"), QStringLiteral("Valor"));
        view->setColumnBand(nome, main);
        view->setColumnBand(valor, extra);
        // VALOR itself is never hidden here: it disappears through its band, and the view's column
        // 1 has to follow.
        view->setBandVisible(extra, false);
        QVERIFY(view->columnShown(nome));
        QVERIFY(!view->columnShown(valor));
        QVERIFY(view->isColumnHidden(1));
    }

    // What a column holds decides how its values read; said once on the data
    // source it holds for every grid on it, columns built from the fields
    // included, and a column's own word goes first.
    void valuesReadAsPeopleReadThem_data()
    {
        // The kind travels through the table as an int and is cast back in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        const int Auto = int(DisplayKind::Auto), Money = int(DisplayKind::Money), Cents = int(DisplayKind::Cents),
                  Date = int(DisplayKind::Date), DateTime = int(DisplayKind::DateTime),
                  Document = int(DisplayKind::Document);
        QTest::newRow("number") << Auto << QVariant(18730.9) << "18730,9" << true;
        QTest::newRow("whole number") << Auto << QVariant(1234.0) << "1234" << true;
        QTest::newRow("money") << Money << QVariant(1250.0) << "1.250,00" << true;
        // Text with a decimal point is read as a number first and then shown with a comma.
        QTest::newRow("money from decimal text") << Money << QVariant(QStringLiteral("18730.9")) << "18.730,90" << true;
        QTest::newRow("money, negative") << Money << QVariant(-3.5) << "-3,50" << true;
        // Rounded to two decimals, not cut off, which would give 434,99.
        QTest::newRow("money, binary fraction") << Money << QVariant(434.99999999) << "435,00" << true;
        QTest::newRow("money, null") << Money << QVariant() << "" << true;
        // Cents are divided by 100 for display: 125000 reads 1.250,00.
        QTest::newRow("whole cents") << Cents << QVariant(qint64(125000)) << "1.250,00" << true;
        QTest::newRow("cents of a server's sum") << Cents << QVariant(QStringLiteral("-350")) << "-3,50" << true;
        QTest::newRow("date of a moment") << Date << QVariant(QDateTime(QDate(2024, 5, 1), QTime(13, 5)))
                                          << "01/05/2024" << false;
        QTest::newRow("date as stored text") << Date << QVariant(QStringLiteral("2024-05-01")) << "01/05/2024" << false;
        QTest::newRow("date-time") << DateTime << QVariant(QDateTime(QDate(2024, 5, 1), QTime(13, 5, 9)))
                                   << "01/05/2024 13:05:09" << false;
        // Midnight is still written out, so a date-time keeps the same form at any hour.
        QTest::newRow("date-time at midnight") << DateTime << QVariant(QDateTime(QDate(2024, 5, 1), QTime(0, 0)))
                                               << "01/05/2024 00:00:00" << false;
        // The length picks the mask: 14 digits take the CNPJ form and 11 the CPF form, and a text
        // that fits neither is shown unchanged.
        QTest::newRow("CNPJ") << Document << QVariant(QStringLiteral("12345678000199")) << "12.345.678/0001-99" << false;
        QTest::newRow("CPF") << Document << QVariant(QStringLiteral("12345678909")) << "123.456.789-09" << false;
        QTest::newRow("document of another length") << Document << QVariant(QStringLiteral("ABC")) << "ABC" << false;
    }
    void valuesReadAsPeopleReadThem()
    {
        QFETCH(int, kind);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(bool, right);
        QCOMPARE(displayTextOf(value, DisplayKind(kind)), text);
        // Only a double counts as a Float field here. Money and cents given as text, as an integer
        // or as null pass as String, so their right alignment must come from the kind and not from
        // the field type.
        const FieldType type = value.metaType().id() == QMetaType::Double ? FieldType::Float : FieldType::String;
        QCOMPARE(bool(displayAlignment(DisplayKind(kind), type) & Qt::AlignRight), right);
    }

    // A column declared for money reads as money by itself; the data
    // source's word goes before the declaration for every grid bound to it,
    // and a grid column's own word before both.
    void theDataSourceAndTheColumnSayWhatAValueIs()
    {
        auto q = open(QStringLiteral("SELECT ID, NOME, VALOR, ATIVO FROM zelta_fin.T_G ORDER BY ID"));
        DataSource source(q.get());
        DBGrid automatic; // columns built from the fields
        automatic.setDataSource(&source);
        QCOMPARE(automatic.model()->index(2, 2).data().toString(), QStringLiteral("1.234,00"));
        QCOMPARE(automatic.model()->index(1, 2).data().toString(), QStringLiteral("20,50"));
        QCOMPARE(automatic.model()->index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        QCOMPARE(automatic.model()->index(0, 3).data().toString(), QStringLiteral("1")); // NUMERIC(1) is no amount
        // The field is named in lower case on purpose of the check: it must still match VALOR. The
        // grid already bound shows the change without being reopened.
        source.setDisplayKind(QStringLiteral("valor"), DisplayKind::Text);
        QCOMPARE(automatic.model()->index(2, 2).data().toString(), QStringLiteral("1234"));
        // Reopened, the fields are new; what the source says still holds.
        q->close();
        q->open();
        QCOMPARE(automatic.model()->index(2, 2).data().toString(), QStringLiteral("1234"));
        DBGrid defined;
        defined.setDataSource(&source);
        // This grid has a single column, so VALOR is column 0 here and column 2 in the other one.
        // Until the column is given a kind, it follows the data source and shows plain text.
        GridColumn* valor = defined.addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"));
        QCOMPARE(defined.model()->index(2, 0).data().toString(), QStringLiteral("1234"));
        valor->setDisplayKind(DisplayKind::Money);
        QCOMPARE(defined.model()->index(2, 0).data().toString(), QStringLiteral("1.234,00"));
    }

    void numberFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // In these patterns the comma asks for grouped thousands and the point marks the decimals,
        // while the result uses the Brazilian signs, a point for thousands and a comma for
        // decimals.
        QTest::newRow("count") << "Total:,0" << 3.0 << "Total:3";
        QTest::newRow("thousands") << ",0" << 1234567.0 << "1.234.567";
        QTest::newRow("money") << "#,##0.00" << 1234.5 << "1.234,50";
        // A # shows a digit only where there is one, so 2.5 gives "2,5" and not "2,50".
        QTest::newRow("optional decimals") << "0.##" << 2.5 << "2,5";
        QTest::newRow("rounded") << "0" << 2.6 << "3";
        // The minus sign goes next to the number, after the leading text.
        QTest::newRow("negative") << "Saldo: #,##0.00" << -1500.0 << "Saldo: -1.500,00";
        // The 0 inside the quotes is plain text; the one after them is the place for the value.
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

// Supplies main with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestGrids)
#include "test_grids.moc"

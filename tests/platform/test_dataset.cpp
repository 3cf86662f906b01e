// The dataset: parameters, paging, editing, events and cached updates, on a
// fresh installation.
#include "TestInstallation.h"

#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/dataset/PreparedStatement.h"
#include "platform/dataset/SqlParams.h"
#include "server/Installation.h"

#include <QSet>
#include <QSignalSpy>
#include <QSqlError>
#include <QtTest>

using namespace zelta;

// Each test gets an installation of its own, created by init and thrown away by cleanup, so the
// tests may change or delete rows without regard to one another. The datasets reach the connection
// through the name test_base, under which db is registered, and not through a pointer. Many tests
// change rows in a dataset and then look at the table through a second one, which tells what is
// cached from what is written.
class TestDataset : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    // Opened by the installation and only lent to db through adopt(), so cleanup has to close it
    // itself.
    QSqlDatabase conn;
    std::unique_ptr<Database> db;

    // The dataset comes back closed, so a test can still set parameters, page size or cached
    // updates before it opens or executes it.
    std::unique_ptr<Dataset> query(const QString& sql)
    {
        auto q = std::make_unique<Dataset>();
        q->setDatabaseName(QStringLiteral("test_base"));
        q->setSqlText(sql);
        return q;
    }
    // Counts with a query of its own, so it sees the rows in the database and not the changes
    // waiting in another dataset's cache. Without a condition it counts the whole table.
    int count(const QString& where = QStringLiteral("1 = 1"))
    {
        auto q = query(QStringLiteral("SELECT COUNT(*) N FROM zelta_fin.T_ITEM WHERE ") + where);
        q->open();
        return int(q->field(0).asInteger());
    }
    // A cached query over the test table with its update statements.
    std::unique_ptr<Dataset> cachedItems(UpdateSql& upd)
    {
        // The dataset is given the address of upd, so the caller has to keep upd alive as long as
        // the dataset. The tests declare it first, which destroys it last.
        upd.insertSql = {QStringLiteral("INSERT INTO zelta_fin.T_ITEM (ID, NOME, VALOR, DATA) VALUES (:ID, :NOME, :VALOR, :DATA)")};
        // The key is among the columns set, so the row must be found by OLD_ID, the value it had
        // when read. With :ID in the condition, a changed key would match no row or another one.
        upd.modifySql = {QStringLiteral("UPDATE zelta_fin.T_ITEM SET ID = :ID, NOME = :NOME, VALOR = :VALOR, DATA = :DATA"),
                         QStringLiteral(" WHERE ID = :OLD_ID")};
        upd.deleteSql = {QStringLiteral("DELETE FROM zelta_fin.T_ITEM WHERE ID = :OLD_ID")};
        auto q = query(QStringLiteral("SELECT * FROM zelta_fin.T_ITEM ORDER BY ID"));
        q->setCachedUpdates(true);
        q->setUpdateObject(&upd);
        return q;
    }

private Q_SLOTS:
    void init()
    {
        inst = std::make_unique<test::TestInstallation>(false);
        conn = inst->connect();
        db = std::make_unique<Database>(QStringLiteral("test_base"));
        // From here on datasets naming test_base work on this connection; the CREATE TABLE below
        // already needs it.
        db->adopt(conn);
        // The two database engines name the binary type differently; the rest of the table is the
        // same. NOME is unique and required, which several tests use to have a row refused.
        auto ddl = query(QStringLiteral("CREATE TABLE zelta_fin.T_ITEM (ID INTEGER PRIMARY KEY, NOME VARCHAR(30) "
                                        "NOT NULL UNIQUE, VALOR NUMERIC(15,2), DATA DATE, FOTO %1)")
                             .arg(test::onPostgres() ? QStringLiteral("BYTEA") : QStringLiteral("BLOB")));
        ddl->execSql();
        // The three rows the tests count on: ALFA with a value and a date, BETA with neither, and
        // GAMA with a whole number.
        auto fill = query(QStringLiteral("INSERT INTO zelta_fin.T_ITEM (ID, NOME, VALOR, DATA) VALUES "
                                         "(1, 'ALFA', 4.35, '2024-05-01'), (2, 'BETA', NULL, NULL), (3, 'GAMA', 10, '2024-12-31')"));
        fill->execSql();
    }
    void cleanup()
    {
        // The order matters: db lets go of the connection first, then the connection is closed,
        // and only then does the installation it belongs to go away.
        db.reset();
        server::closeConnection(conn);
        inst.reset();
    }

    void namedParametersBecomePositional_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        // Each use gives one question mark and one entry in names, spelled as written. Treating X
        // and x as one parameter is left to the dataset.
        QTest::newRow("repeated") << "a = :X or b = :x" << "a = ? or b = ?" << QStringList{"X", "x"};
        QTest::newRow("number name") << "k = :1" << "k = ?" << QStringList{"1"};
        // Colons within quotes, casts and comments are not parameters and must come out unchanged;
        // a question mark too many there would shift all the values after it.
        QTest::newRow("quoted text") << "n = ':no' and m = :si" << "n = ':no' and m = ?" << QStringList{"si"};
        QTest::newRow("quoted identifier") << "\"a:b\" = :v" << "\"a:b\" = ?" << QStringList{"v"};
        QTest::newRow("cast") << "x::text = :v" << "x::text = ?" << QStringList{"v"};
        // The comment ends with its line, so :b is left alone while :c on the next line is a
        // parameter again.
        QTest::newRow("line comment") << "x = :a -- :b\n and :c" << "x = ? -- :b\n and ?" << QStringList{"a", "c"};
        QTest::newRow("block comment") << "/* :a */ :b" << "/* :a */ ?" << QStringList{"b"};
        QTest::newRow("old value") << ":OLD_ID" << "?" << QStringList{"OLD_ID"};
    }
    void namedParametersBecomePositional()
    {
        QFETCH(QString, sql);
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        const PositionalSql ps = toPositional(sql);
        QCOMPARE(ps.text, text);
        QCOMPARE(ps.names, names);
    }

    void parametersAreMatchedByNameWithoutRegardToCase()
    {
        auto q = query(QStringLiteral("SELECT NOME FROM zelta_fin.T_ITEM WHERE ID = :Codigo OR ID = :CODIGO + 1"));
        // Two spellings in the statement, one parameter: setting it to 1 fills both places, and
        // the condition becomes ID = 1 OR ID = 2, hence two rows.
        QCOMPARE(q->paramCount(), 1);
        q->paramByName(QStringLiteral("codigo")).setAsInteger(1);
        q->open();
        QCOMPARE(q->recordCount(), 2);
        QVERIFY_THROWS_EXCEPTION(Error, q->paramByName(QStringLiteral("nope")));
    }

    void nullAndEmptyText()
    {
        auto q = query(QStringLiteral("SELECT * FROM zelta_fin.T_ITEM WHERE ID = 2"));
        q->open();
        // A null reads as 0 through asFloat() and as empty text through asString(), so only
        // isNull() tells it from a stored zero.
        QVERIFY(q->fieldByName(QStringLiteral("valor")).isNull());
        QCOMPARE(q->fieldByName(QStringLiteral("VALOR")).asFloat(), 0.0);
        QCOMPARE(q->fieldByName(QStringLiteral("VALOR")).asString(), QString());
        q->edit();
        // Setting an empty text stores a null, not a text of length zero. The edit is not posted,
        // so the NOT NULL of the column does not come into play.
        q->fieldByName(QStringLiteral("NOME")).setAsString(QString());
        QVERIFY(q->fieldByName(QStringLiteral("NOME")).isNull());
        q->fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("12.5"));
        // The text was converted to the type of the column, so it can be read back as a number.
        QCOMPARE(q->fieldByName(QStringLiteral("VALOR")).asFloat(), 12.5);
        QCOMPARE(q->fieldByName(QStringLiteral("VALOR")).dataType(), FieldType::Float);
        QCOMPARE(q->fieldByName(QStringLiteral("DATA")).dataType(), FieldType::DateTime);
        QCOMPARE(q->fieldByName(QStringLiteral("NOME")).className(), QStringLiteral("TStringField"));
    }

    void datesAndMoneyReadBack()
    {
        auto q = query(QStringLiteral("SELECT * FROM zelta_fin.T_ITEM WHERE ID = 1"));
        q->open();
        QCOMPARE(q->fieldByName(QStringLiteral("DATA")).asDateTime(), QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
        // 4.35 has no exact binary form and 4.35 * 100 comes to slightly less than 435, so the
        // amount is rounded to cents; cutting off the decimals would give 434.
        QCOMPARE(qRound64(q->fieldByName(QStringLiteral("VALOR")).asFloat() * 100), 435);
    }

    // A date-time keeps its time in the database even at midnight (so stored
    // date-times compare and sort in the order of time); a date column gets
    // the date alone, whether the value comes through a field or a parameter.
    void datesAndDateTimesAsStored_data()
    {
        QTest::addColumn<bool>("throughField");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("stored");
        const QDateTime midnight(QDate(2024, 1, 1), QTime(0, 0));
        const QDateTime morning(QDate(2024, 1, 2), QTime(8, 30, 15));
        // Through a field, the type of the column decides what is stored: the same midnight keeps
        // its 00:00:00 in MOMENTO and loses it in DIA.
        QTest::newRow("field, midnight, date-time column") << true << "MOMENTO" << QVariant(midnight) << "2024-01-01 00:00:00";
        QTest::newRow("field, morning, date-time column") << true << "MOMENTO" << QVariant(morning) << "2024-01-02 08:30:15";
        QTest::newRow("field, midnight, date column") << true << "DIA" << QVariant(midnight) << "2024-01-01";
        QTest::newRow("field, morning, date column") << true << "DIA" << QVariant(morning) << "2024-01-02";
        // A parameter is not tied to a column, so here the type of the value decides: a QDateTime
        // is stored with its time, a QDate without.
        QTest::newRow("parameter, midnight") << false << "MOMENTO" << QVariant(midnight) << "2024-01-01 00:00:00";
        QTest::newRow("parameter, calendar date") << false << "DIA" << QVariant(QDate(2024, 1, 1)) << "2024-01-01";
    }
    void datesAndDateTimesAsStored()
    {
        QFETCH(bool, throughField);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        // Created for each row of data, as init gives every row a fresh installation.
        query(QStringLiteral("CREATE TABLE zelta_fin.T_MOMENTO (ID INTEGER PRIMARY KEY, DIA DATE, MOMENTO TIMESTAMP)"))->execSql();
        if (throughField) {
            UpdateSql upd;
            upd.insertSql = {QStringLiteral("INSERT INTO zelta_fin.T_MOMENTO (ID, DIA, MOMENTO) VALUES (:ID, :DIA, :MOMENTO)")};
            auto q = query(QStringLiteral("SELECT ID, DIA, MOMENTO FROM zelta_fin.T_MOMENTO"));
            q->setCachedUpdates(true);
            q->setUpdateObject(&upd);
            // The query is opened although the table is empty, because the fields and their column
            // types come from its result.
            q->open();
            q->append();
            q->fieldByName(QStringLiteral("ID")).setAsInteger(1);
            q->fieldByName(column).setValue(value);
            q->post();
            q->applyUpdates();
            q->commitUpdates();
        } else {
            auto q = query(QStringLiteral("INSERT INTO zelta_fin.T_MOMENTO (ID, %1) VALUES (1, :VALOR)").arg(column));
            q->paramByName(QStringLiteral("VALOR")).setValue(value);
            q->execSql();
        }
        // The cast to text shows what the database holds, without the dataset turning it into a
        // date on the way.
        auto text = query(QStringLiteral("SELECT CAST(%1 AS VARCHAR(30)) FROM zelta_fin.T_MOMENTO WHERE ID = 1").arg(column));
        text->open();
        QCOMPARE(text->field(0).asString(), stored);
        // Read back: the stored moment, and whether the column holds dates only.
        auto back = query(QStringLiteral("SELECT %1 FROM zelta_fin.T_MOMENTO WHERE ID = 1").arg(column));
        back->open();
        // A stored text of ten characters is a date alone and must read back as midnight of that
        // day, so the time is added before comparing.
        QCOMPARE(back->field(0).asDateTime(), QDateTime::fromString(stored.size() == 10 ? stored + QStringLiteral(" 00:00:00") : stored,
                                                                    QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QCOMPARE(back->field(0).dateOnly(), column == QLatin1String("DIA"));
    }

    void opensHavingFetchedOnePage()
    {
        // Rows 10 to 100009 are 100000, which with the three from init makes the 100003 expected
        // below.
        auto fill = query(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 100009) "
                                         "INSERT INTO zelta_fin.T_ITEM (ID, NOME) SELECT i, 'N' || i FROM n"));
        fill->execSql();
        auto q = query(QStringLiteral("SELECT ID FROM zelta_fin.T_ITEM ORDER BY ID"));
        // Set before open(), which then fetches one page and leaves the rest to be fetched as
        // next() reaches it.
        q->pageSize = 50;
        q->open();
        QCOMPARE(q->fetchedCount(), 50);
        QVERIFY(!q->allFetched());
        int seen = 0;
        qint64 last = 0;
        for (q->first(); !q->eof(); q->next()) {
            // Keys that strictly increase show that no row is repeated or out of order where one
            // page ends and the next begins; the total shows that none is missing.
            QVERIFY(q->field(0).asInteger() > last);
            last = q->field(0).asInteger();
            ++seen;
        }
        QCOMPARE(seen, 100003);
        QVERIFY(q->allFetched());
    }

    void cachedInsertModifyDeleteThroughUpdateSql()
    {
        UpdateSql upd;
        auto q = cachedItems(upd);
        q->open();
        q->append();
        q->fieldByName(QStringLiteral("ID")).setAsInteger(4);
        q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("DELTA"));
        q->post();
        // The new row is at the end, so first() goes back to ALFA. One cache now collects an
        // insert, a modify and a delete.
        q->first();
        q->edit();
        q->fieldByName(QStringLiteral("ID")).setAsInteger(10); // the key itself changes: OLD_ID finds the row
        q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("ALFA2"));
        q->post();
        // The row stays where it was although its key went from 1 to 10, so the next one is BETA;
        // the cached rows are not sorted again.
        q->next();
        QCOMPARE(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("BETA"));
        q->remove();
        QVERIFY(q->updatesPending());
        QCOMPARE(count(), 3); // nothing written yet
        // applyUpdates() sends the changes to the database, and commitUpdates() then clears them
        // from the cache; until the second call they count as pending.
        q->applyUpdates();
        q->commitUpdates();
        QVERIFY(!q->updatesPending());
        // Row 1 became row 10 and row 2 is gone, so neither of the old keys may be left.
        QCOMPARE(count(QStringLiteral("ID = 10 AND NOME = 'ALFA2'")), 1);
        QCOMPARE(count(QStringLiteral("ID IN (1, 2)")), 0);
        QCOMPARE(count(QStringLiteral("ID = 4")), 1);
    }

    void cancelUpdatesRestoresWhatWasRead()
    {
        UpdateSql upd;
        auto q = cachedItems(upd);
        q->open();
        q->edit();
        q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("MUDOU"));
        q->post();
        q->append();
        q->fieldByName(QStringLiteral("ID")).setAsInteger(9);
        q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("NOVO"));
        q->post();
        q->first();
        // One change of each kind is now pending: ALFA renamed, a row added, and BETA, the second
        // row, removed.
        q->next();
        q->remove();
        q->cancelUpdates();
        QVERIFY(!q->updatesPending());
        QCOMPARE(q->recordCount(), 3);
        QStringList names;
        for (q->first(); !q->eof(); q->next())
            names << q->fieldByName(QStringLiteral("NOME")).asString();
        // The old name, the removed row and the order must all come back, and the added row must
        // vanish, without running the query again from here.
        QCOMPARE(names, (QStringList{"ALFA", "BETA", "GAMA"}));
    }

    void failedApplyLeavesCacheAndDatabaseAsTheyWere()
    {
        UpdateSql upd;
        auto q = cachedItems(upd);
        q->open();
        q->append();
        q->fieldByName(QStringLiteral("ID")).setAsInteger(5);
        q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("NOVO"));
        q->post();
        q->append();
        q->fieldByName(QStringLiteral("ID")).setAsInteger(6);
        // ALFA belongs to row 1 and NOME is unique, so the database refuses the second insert
        // after it has taken the first.
        q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("ALFA")); // duplicate name
        q->post();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q->applyUpdates());
        QVERIFY(q->updatesPending());
        // After the failure the cursor is on row 6, still marked as an insert, so the correction
        // below goes to the refused row.
        QCOMPARE(q->updateStatus(), UpdateStatus::Inserted);
        QCOMPARE(count(QStringLiteral("ID = 5")), 0); // the first insert went back too
        // applyUpdates() opened this transaction itself, so it also has to end it when it fails.
        // An open one would take in whatever is written next.
        QVERIFY(!db->inTransaction());
        // Corrected, the same cache applies.
        q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("OUTRO"));
        q->post();
        q->applyUpdates();
        q->commitUpdates();
        // Both rows arrive on the second attempt, so row 5 had stayed in the cache as well,
        // although its insert had once gone through.
        QCOMPARE(count(QStringLiteral("ID IN (5, 6)")), 2);
    }

    // Rows inserted together travel in blocks of rows per statement: every
    // value arrives, and a refused row in a later block leaves nothing.
    void manyInsertsGoInBlocksAndAllOrNothing()
    {
        // The accepted round comes first and deletes its rows at the end; the refused round uses
        // the same keys and expects to find only the three rows of init.
        for (const bool recusado : {false, true}) {
            UpdateSql upd;
            auto q = cachedItems(upd);
            q->open();
            const int n = 2503; // two full blocks and a part of one
            for (int i = 0; i < n; ++i) {
                q->append();
                q->fieldByName(QStringLiteral("ID")).setAsInteger(100 + i);
                // GAMA is the name of row 3, so row 2200 breaks the unique constraint after many
                // rows have already been sent.
                q->fieldByName(QStringLiteral("NOME")).setAsString(recusado && i == 2200 ? QStringLiteral("GAMA")
                                                                                          : QStringLiteral("N%1").arg(i));
                // Nulls and values alternate so that all mixtures meet in one statement: row 0 has
                // only a date, row 1 only a value, row 2 neither and row 3 both. A value bound to
                // the wrong row or column would show when read back.
                if (i % 2)
                    q->fieldByName(QStringLiteral("VALOR")).setAsFloat(i + 0.25);
                if (i % 3 == 0)
                    q->fieldByName(QStringLiteral("DATA")).setAsDateTime(QDateTime(QDate(2024, 1, 1).addDays(i), QTime(13, 5)));
                q->post();
            }
            if (recusado) {
                QVERIFY_THROWS_EXCEPTION(DatabaseError, q->applyUpdates());
                // Only the rows of init are left: the blocks sent before the refused row were
                // undone too.
                QCOMPARE(count(), 3);
                QVERIFY(q->updatesPending());
                continue;
            }
            q->applyUpdates();
            q->commitUpdates();
            QCOMPARE(count(), 3 + n);
            auto lidos = query(QStringLiteral("SELECT ID, NOME, VALOR, DATA FROM zelta_fin.T_ITEM WHERE ID >= 100 ORDER BY ID"));
            lidos->open();
            int i = 0;
            for (lidos->first(); !lidos->eof(); lidos->next(), ++i) {
                QCOMPARE(lidos->field(0).asInteger(), 100 + i);
                QCOMPARE(lidos->field(1).asString(), QStringLiteral("N%1").arg(i));
                QCOMPARE(lidos->field(2).isNull(), i % 2 == 0);
                if (i % 2)
                    QCOMPARE(lidos->field(2).asFloat(), i + 0.25);
                // The time of 13:05 is lost in a date column, so only the day is compared; an
                // empty field gives an invalid date, equal to QDate().
                QCOMPARE(lidos->field(3).asDateTime().date(), i % 3 == 0 ? QDate(2024, 1, 1).addDays(i) : QDate());
            }
            // The loop would also pass with rows missing at the end, so the number read is checked
            // apart.
            QCOMPARE(i, n);
            inst->exec(QStringLiteral("DELETE FROM zelta_fin.T_ITEM WHERE ID >= 100"));
        }
    }

    // A list bound as one parameter: the rows whose key or text is in it,
    // whatever the text holds.
    void inListFindsTheRowsOfTheList()
    {
        // The doubled quote is SQL's way of writing one, so the stored name is D'ÁGUA "X", with
        // both kinds of quote and an accent. The next row adds a backslash and a tab.
        inst->exec(QStringLiteral("INSERT INTO zelta_fin.T_ITEM (ID, NOME) VALUES (4, 'D''ÁGUA \"X\"')"));
        inst->exec(QStringLiteral("INSERT INTO zelta_fin.T_ITEM (ID, NOME) VALUES (5, ?)"), {QStringLiteral("C:\\PASTA\tFIM")});
        const SqlDialect& dialect = db->dialect();
        auto porId = query(QStringLiteral("SELECT ID FROM zelta_fin.T_ITEM WHERE ")
                           + dialect.inList(QStringLiteral("ID"), QStringLiteral("IDS"), QStringLiteral("BIGINT"))
                           + QStringLiteral(" ORDER BY ID"));
        // The whole list travels as one text parameter, so the statement stays the same for any
        // number of keys. The 3 given twice yields its row once, and the 99 matches nothing.
        porId->paramByName(QStringLiteral("IDS")).setAsString(SqlDialect::listParameter({"3", "1", "99", "3"}));
        porId->open();
        QList<qint64> ids;
        for (porId->first(); !porId->eof(); porId->next())
            ids << porId->field(0).asInteger();
        QCOMPARE(ids, (QList<qint64>{1, 3}));
        auto porNome = query(QStringLiteral("SELECT ID FROM zelta_fin.T_ITEM WHERE ")
                             + dialect.inList(QStringLiteral("NOME"), QStringLiteral("NOMES"), QStringLiteral("TEXT"))
                             + QStringLiteral(" ORDER BY ID"));
        // Besides the awkward characters, two entries must find nothing: beta, as case counts, and
        // C:\PASTA, as the whole text has to match and not just its beginning.
        porNome->paramByName(QStringLiteral("NOMES"))
            .setAsString(SqlDialect::listParameter({QStringLiteral("D'ÁGUA \"X\""), QStringLiteral("BETA"), QStringLiteral("beta"),
                                                    QStringLiteral("C:\\PASTA\tFIM"), QStringLiteral("C:\\PASTA")}));
        porNome->open();
        ids.clear();
        for (porNome->first(); !porNome->eof(); porNome->next())
            ids << porNome->field(0).asInteger();
        QCOMPARE(ids, (QList<qint64>{2, 4, 5}));
    }

    // A block of sequence values in one statement: distinct, and the
    // sequence goes on after them.
    void nextValuesTakeABlockOfTheSequence()
    {
        // The dialect supplies the statement, as the engines differ in how they give out sequence
        // values; the sequence and the number of values are parameters.
        auto bloco = query(db->dialect().nextValuesQuery());
        bloco->paramByName(QStringLiteral("SEQUENCE_NAME")).setAsString(QStringLiteral("zelta_fin.sq_custodia_retorno_item"));
        bloco->paramByName(QStringLiteral("COUNT")).setAsInteger(250);
        bloco->open();
        QSet<qint64> valores;
        qint64 maior = 0;
        for (bloco->first(); !bloco->eof(); bloco->next()) {
            // A set keeps a repeated value once, so 250 entries at the end mean 250 different
            // values.
            valores.insert(bloco->field(0).asInteger());
            maior = qMax(maior, bloco->field(0).asInteger());
        }
        QCOMPARE(valores.size(), 250);
        auto proximo = query(db->dialect().nextValueQuery());
        proximo->paramByName(QStringLiteral("SEQUENCE_NAME")).setAsString(QStringLiteral("zelta_fin.sq_custodia_retorno_item"));
        proximo->open();
        // A value taken singly afterwards must lie beyond the whole block, or two rows could be
        // given the same key.
        QVERIFY(proximo->field(0).asInteger() > maior);
    }

    void applyInsideACallersTransactionRollsBackWithIt()
    {
        UpdateSql upd;
        auto q = cachedItems(upd);
        q->open();
        q->append();
        q->fieldByName(QStringLiteral("ID")).setAsInteger(7);
        q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("SETE"));
        q->post();
        // With a transaction already open, applyUpdates() writes within it and does not commit.
        // The caller's rollback can then undo the applied rows together with its other work.
        db->startTransaction();
        q->applyUpdates();
        QVERIFY(db->inTransaction());
        db->rollback();
        QCOMPARE(count(QStringLiteral("ID = 7")), 0);
    }

    void modifyOfARowGoneElsewhereIsAnError()
    {
        UpdateSql upd;
        auto q = cachedItems(upd);
        q->open();
        q->edit();
        q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("X"));
        q->post();
        // Deletes the row behind the dataset's back, as another user could. The UPDATE then
        // matches no row, which is no error for SQL, so applyUpdates() has to notice it, or the
        // user's change would be lost without a word.
        inst->exec(QStringLiteral("DELETE FROM zelta_fin.T_ITEM WHERE ID = 1"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q->applyUpdates());
        QVERIFY(q->updatesPending());
    }

    void eventsRunInOrder()
    {
        UpdateSql upd;
        auto q = cachedItems(upd);
        QStringList log;
        q->afterOpen = [&](Dataset&) { log << "afterOpen"; };
        q->beforeInsert = [&](Dataset&) { log << "beforeInsert"; };
        // Values set here are in the row before the user sees it; the 99 in the beforePost entry
        // shows that the handler wrote to the new row.
        q->afterInsert = [&](Dataset& d) {
            log << "afterInsert";
            d.fieldByName(QStringLiteral("ID")).setAsInteger(99);
        };
        q->beforePost = [&](Dataset& d) {
            log << "beforePost:" + d.fieldByName(QStringLiteral("ID")).asString();
        };
        q->afterPost = [&](Dataset&) { log << "afterPost"; };
        q->afterScroll = [&](Dataset&) { log << "afterScroll"; };
        q->open();
        q->append();
        q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Z"));
        q->post();
        // afterScroll appears once, for the first row after opening; append() reports its own two
        // events and no scroll.
        QCOMPARE(log, (QStringList{"afterOpen", "afterScroll", "beforeInsert", "afterInsert", "beforePost:99", "afterPost"}));
    }

    void aRefusingBeforePostKeepsTheRowInItsState()
    {
        UpdateSql upd;
        auto q = cachedItems(upd);
        q->beforePost = [](Dataset&) { abortSilently(); };
        q->open();
        q->edit();
        q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Q"));
        // The handler's exception stops the post and reaches the caller, while the dataset stays
        // in the Edit state with the typed value, so the user can correct it or cancel.
        QVERIFY_THROWS_EXCEPTION(SilentAbort, q->post());
        QCOMPARE(q->state(), Dataset::State::Edit);
        QCOMPARE(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Q"));
        q->cancel();
        QCOMPARE(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("ALFA"));
    }

    void aFailingAfterInsertLeavesNoRow()
    {
        UpdateSql upd;
        auto q = cachedItems(upd);
        // Stands for a handler that cannot complete the new row, for example because it gets no
        // key. append() passes the error on.
        q->afterInsert = [](Dataset&) { throw Error(QStringLiteral("sem sequência")); };
        q->open();
        QVERIFY_THROWS_EXCEPTION(Error, q->append());
        // The row begun is taken back: state, number of rows and pending changes are those from
        // before append().
        QCOMPARE(q->state(), Dataset::State::Browse);
        QCOMPARE(q->recordCount(), 3);
        QVERIFY(!q->updatesPending());
    }

    void databaseNameMatchesWithoutRegardToCase()
    {
        // The same object must be found whatever the case of the name, and an unknown name gives a
        // null pointer instead of an exception.
        QCOMPARE(Database::find(QStringLiteral("TEST_BASE")), db.get());
        QVERIFY(Database::find(QStringLiteral("outra")) == nullptr);
    }

    void adoptedConnectionIsNeverClosed()
    {
        {
            // A second Database borrows the connection that db is using. Neither its disconnect()
            // nor its destruction may close it, because whoever opened it is the one to close it.
            Database other(QStringLiteral("Other_Base"));
            other.adopt(conn);
            other.disconnect();
        }
        QVERIFY(conn.isOpen());
        QCOMPARE(count(), 3);
    }

    // A statement prepared once for a job: a name used twice takes one
    // value, a query keeps its first row, a change counts its rows, errors
    // name the statement; it goes with the connection, which then closes.
    void aPreparedStatementRunsManyTimesAndGoesWithTheConnection()
    {
        PreparedStatement pair(*db, {QStringLiteral("SELECT COUNT(*) FROM zelta_fin.T_ITEM"),
                                     QStringLiteral(" WHERE ID = :ID OR ID = :id + 1")});
        // Two placeholders in the text, though both have one name in different case; the single
        // setValue() below fills both, and rows 1 and 2 are counted.
        QCOMPARE(pair.placeholderCount(), 2);
        pair.setValue(QStringLiteral("Id"), 1);
        QVERIFY(pair.run());
        QCOMPARE(pair.value(0).toLongLong(), 2);
        // An unknown name is an error at once, so a misspelled parameter does not go on as a null.
        QVERIFY_THROWS_EXCEPTION(Error, pair.setValue(QStringLiteral("NADA"), 1));

        PreparedStatement item(*db, {QStringLiteral("SELECT NOME, VALOR FROM zelta_fin.T_ITEM WHERE ID = :ID")});
        item.setValue(QStringLiteral("ID"), QStringLiteral("3")); // a key as the text of a file
        QVERIFY(item.run());
        QCOMPARE(item.value(0).toString(), QStringLiteral("GAMA"));
        QCOMPARE(item.value(1).toDouble(), 10.0);
        item.setValue(QStringLiteral("ID"), 99);
        // A run without a row returns false, and value() then gives null instead of the GAMA left
        // from the run before.
        QVERIFY(!item.run());
        QVERIFY(item.value(0).isNull());

        PreparedStatement insere(*db, {QStringLiteral("INSERT INTO zelta_fin.T_ITEM (ID, NOME, DATA) VALUES (:ID, :NOME, :DATA)")});
        for (int id = 10; id < 13; ++id) {
            insere.setValue(QStringLiteral("ID"), id);
            insere.setValue(QStringLiteral("NOME"), QStringLiteral("ITEM %1").arg(id));
            insere.setValue(QStringLiteral("DATA"), QDateTime(QDate(2024, 6, id), QTime(0, 0)));
            // run() says whether there is a row to read, so it is false for an insert that
            // succeeded; rowsAffected() tells what was changed.
            QVERIFY(!insere.run());
            QCOMPARE(insere.rowsAffected(), 1);
        }
        QCOMPARE(count(), 6);
        auto data = query(QStringLiteral("SELECT DATA FROM zelta_fin.T_ITEM WHERE ID = 12"));
        data->open();
        QCOMPARE(data->field(0).asDateTime().date(), QDate(2024, 6, 12));
        insere.setValue(QStringLiteral("ID"), 20);
        insere.setValue(QStringLiteral("NOME"), QStringLiteral("ALFA")); // unique
        // Caught by hand instead of with the macro, because the exception itself is examined: it
        // must carry the text of the statement that failed.
        try {
            insere.run();
            QFAIL("a duplicate name was inserted");
        } catch (const DatabaseError& e) {
            QVERIFY(e.sql().contains(QStringLiteral("INSERT INTO zelta_fin.T_ITEM")));
        }
        QCOMPARE(count(), 6);

        data->close();
        // The prepared statements are released here although their objects still exist, so running
        // one afterwards throws instead of using a connection that was let go.
        db->disconnect();
        QVERIFY_THROWS_EXCEPTION(Error, item.run());
        conn.close();
        // SQLite refuses to close a connection that still has prepared statements, and the driver
        // reports it in lastError(). An empty error shows that none was left over.
        QVERIFY2(!conn.lastError().isValid(), qPrintable(conn.lastError().text()));
    }

    void aReopenedStatementRunsWithTheNewValues()
    {
        auto q = query(QStringLiteral("SELECT NOME FROM zelta_fin.T_ITEM WHERE ID >= :ID ORDER BY ID"));
        // Closes, sets the new value and opens again on the same dataset, leaving it open at the
        // end; each call must return the rows for its own id.
        auto nomes = [&](int id) {
            q->close();
            q->paramByName(QStringLiteral("ID")).setAsInteger(id);
            q->open();
            QStringList n;
            for (q->first(); !q->eof(); q->next())
                n << q->field(0).asString();
            return n;
        };
        QCOMPARE(nomes(2), (QStringList{"BETA", "GAMA"}));
        // Another dataset with the same statement, open at the same time.
        auto outra = query(q->sqlText());
        outra->paramByName(QStringLiteral("ID")).setAsInteger(1);
        // With one row per page this dataset still has rows to fetch while q runs the same text
        // again. If the two shared one running statement, the new run of q would disturb its
        // reading.
        outra->pageSize = 1;
        outra->open();
        q->close();
        q->paramByName(QStringLiteral("ID")).setAsInteger(3);
        q->open();
        // Two steps from ALFA lead over BETA to GAMA, both fetched after q was opened again with
        // another value.
        outra->next();
        outra->next();
        QCOMPARE(outra->field(0).asString(), QStringLiteral("GAMA"));
        QCOMPARE(q->field(0).asString(), QStringLiteral("GAMA"));
        QCOMPARE(q->recordCount(), 1);
        // Destroying one of the two datasets must not take the statement away from q, which is
        // opened again below.
        outra.reset();
        auto insert = query(QStringLiteral("INSERT INTO zelta_fin.T_ITEM (ID, NOME) VALUES (:ID, :NOME)"));
        for (int id : {4, 5}) {
            insert->paramByName(QStringLiteral("ID")).setAsInteger(id);
            insert->paramByName(QStringLiteral("NOME")).setAsString(QStringLiteral("N%1").arg(id));
            QCOMPARE(insert->execSql(), 1);
        }
        QCOMPARE(nomes(3), (QStringList{"GAMA", "N4", "N5"}));
        // A statement that failed is not run again as it was.
        insert->paramByName(QStringLiteral("ID")).setAsInteger(4);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, insert->execSql());
        insert->paramByName(QStringLiteral("ID")).setAsInteger(6);
        insert->paramByName(QStringLiteral("NOME")).setAsString(QStringLiteral("N6"));
        QCOMPARE(insert->execSql(), 1);
        // The component lets its connection go: the next open prepares anew.
        db->disconnect();
        db->adopt(conn);
        QCOMPARE(nomes(5), (QStringList{"N5", "N6"}));
        // q is still open from the last call of nomes. The new text brings its own parameters, and
        // the next open() runs it instead of the old statement.
        q->setSql({QStringLiteral("SELECT ID FROM zelta_fin.T_ITEM WHERE NOME = :NOME")});
        q->paramByName(QStringLiteral("NOME")).setAsString(QStringLiteral("GAMA"));
        q->open();
        QCOMPARE(q->field(0).asInteger(), 3);
    }

    void uniDirectionalKeepsOnlyTheCurrentRow()
    {
        auto q = query(QStringLiteral("SELECT ID, NOME FROM zelta_fin.T_ITEM ORDER BY ID"));
        q->setUniDirectional(true);
        q->open();
        QStringList nomes;
        for (q->first(); !q->eof(); q->next()) {
            QCOMPARE(q->recNo(), nomes.size());
            // recNo() starts at zero, so on the first row 1 - 0 is the most allowed: no rows are
            // fetched ahead of the current one.
            QVERIFY(q->fetchedCount() - q->recNo() <= 1);
            nomes << q->fieldByName(QStringLiteral("NOME")).asString();
        }
        QCOMPARE(nomes, (QStringList{"ALFA", "BETA", "GAMA"}));
        QCOMPARE(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("GAMA")); // still on the last row
        // Rows passed are not kept, so whatever would need them is refused with an error: going
        // back, editing, adding, and cached updates.
        QVERIFY_THROWS_EXCEPTION(Error, q->prior());
        QVERIFY_THROWS_EXCEPTION(Error, q->edit());
        QVERIFY_THROWS_EXCEPTION(Error, q->append());
        QVERIFY_THROWS_EXCEPTION(Error, q->setCachedUpdates(true));
        // The first row is no longer in memory, so going back to it costs a new run of the query,
        // which may be noticeable with a slow one.
        q->first(); // runs the statement again
        QCOMPARE(q->recNo(), 0);
        QCOMPARE(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("ALFA"));
        q->last();
        QCOMPARE(q->fieldByName(QStringLiteral("ID")).asInteger(), 3);
        // The dataset is still open here; the mode decides how rows are kept and so cannot change
        // halfway. After close() the same call is accepted, and the rows can be counted again.
        QVERIFY_THROWS_EXCEPTION(Error, q->setUniDirectional(false)); // only while closed
        q->close();
        q->setUniDirectional(false);
        q->open();
        QCOMPARE(q->recordCount(), 3);
    }

    void datesReadFromText_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QDateTime>("esperado");
        QTest::newRow("date") << "2024-05-02" << QDateTime(QDate(2024, 5, 2), QTime(0, 0));
        QTest::newRow("date and time") << "2024-05-10 14:30:05" << QDateTime(QDate(2024, 5, 10), QTime(14, 30, 5));
        QTest::newRow("ISO with T") << "2024-05-10T14:30:05" << QDateTime(QDate(2024, 5, 10), QTime(14, 30, 5));
        QTest::newRow("milliseconds") << "2024-05-10 14:30:05.250" << QDateTime(QDate(2024, 5, 10), QTime(14, 30, 5, 250));
        QTest::newRow("blanks around") << " 2024-12-31 " << QDateTime(QDate(2024, 12, 31), QTime(0, 0));
        // Well formed but impossible: February has 29 days in 2024. An invalid QDateTime is
        // expected, not a date moved on to March; the same goes for hour 25.
        QTest::newRow("no such day") << "2024-02-30" << QDateTime();
        QTest::newRow("no such hour") << "2024-05-10 25:00:00" << QDateTime();
        QTest::newRow("not a date") << "2024-0A-10" << QDateTime();
    }
    void datesReadFromText()
    {
        QFETCH(QString, texto);
        QFETCH(QDateTime, esperado);
        // Called twice with the same text, so that a result remembered from the first call is
        // compared as well, including an invalid one.
        QCOMPARE(parseDateTime(texto), esperado);
        QCOMPARE(parseDateTime(texto), esperado); // a date read before
    }

    void closeDatasetsClosesEveryOpenQuery()
    {
        auto a = query(QStringLiteral("SELECT * FROM zelta_fin.T_ITEM"));
        auto b = query(QStringLiteral("SELECT * FROM zelta_fin.T_ITEM"));
        a->open();
        b->open();
        // Both queries are open on the same Database, which must know its datasets to close them
        // all and not only the one used last.
        db->closeDatasets();
        QVERIFY(!a->active());
        QVERIFY(!b->active());
    }
};

QTEST_MAIN(TestDataset)
#include "test_dataset.moc"

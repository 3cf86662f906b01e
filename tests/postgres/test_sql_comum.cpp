// One body of SQL for every backend: the statements the product writes once
// give the same answer on SQLite and on PostgreSQL, through the dataset (its
// bound values and column names) and the dialect's few pieces.
#include "TestInstallation.h"

#include "data/U_Datamodule_Library.h"
#include "platform/dataset/Dataset.h"

#include <QtTest>

using namespace zelta;
using namespace zelta::fin;

class TestSqlComum : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    std::unique_ptr<test::BoundLibrary> lib;

private Q_SLOTS:
    void initTestCase()
    {
        inst = std::make_unique<test::TestInstallation>(true);
        lib = std::make_unique<test::BoundLibrary>(*inst);
    }
    void cleanupTestCase()
    {
        lib.reset();
        inst.reset();
    }

    void sameAnswerOnEveryBackend_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariant>("param"); // bound as :P when valid
        QTest::addColumn<QString>("answer");
        const QVariant none;
        QTest::newRow("like is case-sensitive") << "SELECT COUNT(*) N FROM zelta_fin.BANCO WHERE NOME LIKE 'banco%'" << none << "0";
        QTest::newRow("like matches capitals") << "SELECT COUNT(*) N FROM zelta_fin.BANCO WHERE NOME LIKE 'Banco%'" << none << "2";
        QTest::newRow("like with a bound pattern") << "SELECT COUNT(*) N FROM zelta_fin.BANCO WHERE NOME LIKE :P"
                                                   << QVariant(QStringLiteral("%S.A.")) << "3";
        QTest::newRow("empty text matches nothing") << "SELECT COUNT(*) N FROM zelta_fin.BANCO WHERE NOME = :P"
                                                    << QVariant(QString()) << "0";
        QTest::newRow("number bound as text") << "SELECT NOME FROM zelta_fin.BANCO WHERE CODIGO_BANCO = :P"
                                              << QVariant(QStringLiteral("237")) << "Banco Bradesco S.A.";
        QTest::newRow("concatenation") << "SELECT 'a' || 1 || 'b' X FROM dual" << none << "a1b";
        QTest::newRow("substr") << "SELECT SUBSTR('ABCDEF', 2, 3) X FROM dual" << none << "BCD";
        QTest::newRow("coalesce and case") << "SELECT CASE WHEN COALESCE(NULL, 5) = 5 THEN 'S' ELSE 'N' END X FROM dual"
                                           << none << "S";
        QTest::newRow("subquery with alias") << "SELECT COUNT(*) N FROM (SELECT 1 AS X FROM dual) d" << none << "1";
        QTest::newRow("date bound as a date") << "SELECT COUNT(*) N FROM zelta_fin.CHEQUE_PRE WHERE VENCIMENTO > :P"
                                              << QVariant(QDate::currentDate()) << "9";
        QTest::newRow("money summed to cents") << "SELECT SUM(VALOR) S FROM zelta_fin.CHEQUE_PRE" << none << "43834.82";
        QTest::newRow("left join") << "SELECT COUNT(*) N FROM zelta_fin.CHEQUE_PRE c LEFT JOIN zelta_fin.CLIENTE k "
                                      "ON k.CODIGO_CLIENTE = c.CODIGO_CLIENTE_EMITENTE WHERE k.NOME IS NULL"
                                   << none << "1";
    }
    void sameAnswerOnEveryBackend()
    {
        QFETCH(QString, sql);
        QFETCH(QVariant, param);
        QFETCH(QString, answer);
        auto q = newQuery({sql});
        if (param.isValid())
            q->paramByName(QStringLiteral("P")).setValue(param);
        q->open();
        QCOMPARE(q->field(0).asString(), answer);
    }

    void datesFromTheDialectCompareWithDateColumns()
    {
        auto q = newQuery({QStringLiteral("SELECT COUNT(*) N FROM zelta_fin.CHEQUE_PRE WHERE DATA = ")
                           + dialect().dateValue(QDate::currentDate().addDays(-5))});
        q->open();
        QCOMPARE(q->field(0).asInteger(), 9);
    }

    void columnNamesAsWritten()
    {
        auto q = newQuery({QStringLiteral("select RAZAO_SOCIAL NOME, CODIGO_EMPRESA, 1 \"Data\" from ZELTA_FIS.EMPRESA")});
        q->open();
        QCOMPARE(q->fieldNames(), (QStringList{"NOME", "CODIGO_EMPRESA", "Data"}));
        QCOMPARE(q->fieldByName(QStringLiteral("codigo_empresa")).dataType(), FieldType::Integer);
    }

    // A list a grid shows opens with one page read and reads the rest in its
    // order, every row once, its parameters bound on every page.
    void aBrowsedListReadsPageByPageInItsOrder()
    {
        auto q = newQuery({QStringLiteral("WITH RECURSIVE S (I) AS (SELECT 1 FROM dual UNION ALL SELECT I + 1 FROM S WHERE I < 1000)"),
                           QStringLiteral("SELECT I FROM S WHERE I > :MINIMO ORDER BY I DESC")});
        q->paramByName(QStringLiteral("MINIMO")).setAsInteger(10);
        q->setBrowsed(true);
        q->pageSize = 7;
        q->open();
        QCOMPARE(q->fetchedCount(), 7);
        q->fetchAll();
        QCOMPARE(q->fetchedCount(), 990);
        for (int linha = 0; linha < 990; ++linha)
            QCOMPARE(q->valueAt(linha, 0).toInt(), 1000 - linha);
    }

    void sequenceValuesThroughTheDialect()
    {
        auto q = newQuery({QStringLiteral("SELECT ") + dialect().nextValue(QStringLiteral("zelta_fin.sq_cliente"))
                           + QStringLiteral(" V FROM dual")});
        q->open();
        const qint64 first = q->field(0).asInteger();
        QCOMPARE(first, 5); // four customers in the demonstration
        q->close();
        q->open();
        QCOMPARE(q->field(0).asInteger(), first + 1);
    }
};

QTEST_MAIN(TestSqlComum)
#include "test_sql_comum.moc"

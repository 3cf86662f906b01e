// What the PostgreSQL dialect makes of routine names, column names, bound
// values and the server's error texts; what is shown of a server's address.
#include "platform/Errors.h"
#include "platform/dataset/PostgresDialect.h"
#include "server/PostgresInstallation.h"

#include <QtTest>

using namespace zelta;

class TestPostgresDialect : public QObject {
    Q_OBJECT

    PostgresDialect pg;

private Q_SLOTS:
    void routinesLiveInTheSchemaOfTheirPackage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("expression");
        QTest::newRow("package function") << "ZELTA.PKG_ZELTA.Get_Empresa" << "" << "zelta.pkg_zelta_get_empresa()";
        QTest::newRow("procedure with argument") << "zelta.pkg_zelta.set_empresa" << ":empresa"
                                                 << "zelta.pkg_zelta_set_empresa(:empresa)";
        QTest::newRow("schema procedure") << " zelta.set_nls_parameters " << "" << "zelta.set_nls_parameters()";
        QTest::newRow("other schema") << "ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia" << ""
                                      << "zelta_fis.pkg_inconsistencia_contabil_grava_inconsistencia()";
    }
    void routinesLiveInTheSchemaOfTheirPackage()
    {
        QFETCH(QString, name);
        QFETCH(QString, arguments);
        QFETCH(QString, expression);
        QCOMPARE(pg.routine(name, arguments), expression);
        QCOMPARE(pg.callProcedure(name, arguments), QStringLiteral("SELECT ") + expression);
    }

    void columnNamesAsTheInstallationWritesThem_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("shown");
        QTest::newRow("folded") << "codigo_tipo_baixa" << "CODIGO_TIPO_BAIXA";
        QTest::newRow("quoted alias") << "Data" << "Data";
        QTest::newRow("no letters") << "?column?" << "?COLUMN?";
    }
    void columnNamesAsTheInstallationWritesThem()
    {
        QFETCH(QString, server);
        QFETCH(QString, shown);
        QCOMPARE(pg.columnName(server), shown);
    }

    void boundValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("bound");
        QTest::newRow("empty text is no value") << QVariant(QString()) << QVariant();
        QTest::newRow("blank text") << QVariant(QStringLiteral("")) << QVariant();
        QTest::newRow("text") << QVariant(QStringLiteral("O'Brien")) << QVariant(QStringLiteral("O'Brien"));
        QTest::newRow("date and time as local text")
            << QVariant(QDateTime(QDate(2024, 5, 1), QTime(13, 14, 15))) << QVariant(QStringLiteral("2024-05-01 13:14:15"));
        QTest::newRow("midnight keeps its time")
            << QVariant(QDateTime(QDate(2024, 5, 1), QTime(0, 0))) << QVariant(QStringLiteral("2024-05-01 00:00:00"));
        QTest::newRow("date") << QVariant(QDate(2024, 12, 31)) << QVariant(QStringLiteral("2024-12-31"));
        QTest::newRow("flag") << QVariant(true) << QVariant(1);
        QTest::newRow("number") << QVariant(4.35) << QVariant(4.35);
    }
    void boundValues()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, bound);
        const QVariant v = pg.toDatabase(value);
        QCOMPARE(v.isNull(), bound.isNull());
        if (!bound.isNull())
            QCOMPARE(v, bound);
    }

    void serverMessageKeepsTextAndDetailOnly_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("message");
        QTest::newRow("unique") << "ERROR:  duplicate key value violates unique constraint \"uk_x\"\n"
                                   "DETAIL:  Key (id)=(1) already exists.\n(23505)"
                                << "duplicate key value violates unique constraint \"uk_x\"\nKey (id)=(1) already exists.";
        // The statement excerpt may show bound values: it never reaches the message.
        QTest::newRow("statement excerpt") << "ERROR:  relation \"x\" does not exist\nLINE 1: EXECUTE qpsqlpstmt_5 ('segredo')\n"
                                              "                              ^\n(42P01)"
                                           << "relation \"x\" does not exist";
        QTest::newRow("routine context") << "ERROR:  senha inválida para o papel ZELTA_USER\nCONTEXT:  PL/pgSQL function "
                                            "zelta.set_role(text,text) line 4 at RAISE\n(28P01)"
                                         << "senha inválida para o papel ZELTA_USER";
        QTest::newRow("accounting") << "ERROR:  CTB_ONLINE: a contabilização on-line encontrou inconsistências.\n(P0001)"
                                    << "CTB_ONLINE: a contabilização on-line encontrou inconsistências.";
    }
    void serverMessageKeepsTextAndDetailOnly()
    {
        QFETCH(QString, driver);
        QFETCH(QString, message);
        QCOMPARE(PostgresDialect::serverMessage(driver), message);
    }

    // A password typed into the address is refused and never shown, whatever
    // characters it holds; the server stays named.
    void aPasswordInTheAddressIsNeverShown_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::newRow("slash") << "postgresql://zelta:Sx1/Sx2@servidor:5432/zelta";
        QTest::newRow("at") << "postgresql://zelta:Sx1@Sx2@servidor:5432/zelta";
        QTest::newRow("colon") << "postgresql://zelta:Sx1:Sx2@servidor:5432/zelta";
        QTest::newRow("percent") << "postgresql://zelta:Sx1%Sx2@servidor:5432/zelta";
        QTest::newRow("percent-encoded") << "postgresql://zelta:Sx1%2FSx2@servidor:5432/zelta";
        QTest::newRow("all of them") << "postgres://zelta:Sx1/@:%Sx2@servidor/zelta";
        QTest::newRow("question mark") << "postgresql://zelta:Sx1?Sx2@servidor/zelta";
        // Read plainly, host "zelta", port 12 and the database "Sx1@servidor".
        QTest::newRow("digits, then a slash") << "postgresql://zelta:12/Sx1@servidor";
    }
    void aPasswordInTheAddressIsNeverShown()
    {
        QFETCH(QString, uri);
        QString text;
        try {
            server::parsePostgresLocation(uri);
        } catch (const Error& e) {
            text = e.text();
        }
        QVERIFY2(!text.isEmpty(), "the address was accepted");
        QVERIFY2(!text.contains(QLatin1String("Sx1")) && !text.contains(QLatin1String("Sx2")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("servidor")), qPrintable(text));
        const QString shown = server::maskedLocation(uri);
        QVERIFY2(!shown.contains(QLatin1String("Sx1")) && !shown.contains(QLatin1String("Sx2")), qPrintable(shown));
    }

    void dialectOfTheDriver()
    {
        QCOMPARE(SqlDialect::forDriver(QStringLiteral("QPSQL")).name(), QStringLiteral("postgresql"));
        QVERIFY(!SqlDialect::forDriver(QStringLiteral("QPSQL")).streamsRows());
        QCOMPARE(pg.dateValue(QDate(2024, 2, 29)), QStringLiteral("CAST('2024-02-29' AS DATE)"));
    }
};

QTEST_GUILESS_MAIN(TestPostgresDialect)
#include "test_postgres_dialect.moc"

// The shared query functions, on a fresh installation with the library bound.
#include "TestInstallation.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_ZELTA.h"
#include "library/Library.h"
#include "platform/ClerkText.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace zelta;
using namespace zelta::fin;

// The functions under test take no connection: they reach the database through the library global
// that lib binds. Tests therefore change rows through inst and read the effect back through the
// function. Both objects are made anew for each test, so rows inserted or deleted by one test do
// not reach the next.
class TestZeltaFunctions : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    // Declared after inst, so that it also goes first if the test object is destroyed while both
    // are still held.
    std::unique_ptr<test::BoundLibrary> lib;

private Q_SLOTS:
    void init()
    {
        // The tests count on rows they do not insert themselves, such as bank 237 in
        // zelta_fin.banco and the row of zelta.CONFIG_ZELTA.
        inst = std::make_unique<test::TestInstallation>(true);
        lib = std::make_unique<test::BoundLibrary>(*inst);
    }
    void cleanup()
    {
        // The binding was made from *inst, so it is released before the installation it refers to.
        lib.reset();
        inst.reset();
    }

    void nomeDaEmpresa()
    {
        inst->exec(QStringLiteral("INSERT INTO zelta_fis.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (7, 'Padaria São João ltda')"));
        // Only the unaccented letters are raised: "São" becomes "SãO", with the ã left small. A
        // change to full Unicode capitals would break this expectation.
        QCOMPARE(NomeDaEmpresa(7), QStringLiteral("PADARIA SãO JOãO LTDA"));
        // A positive code with no row gives an empty name, not an error and not the "<Todas>" that
        // stands for no company.
        QCOMPARE(NomeDaEmpresa(99), QString());
    }

    void nomeDaEmpresaOfNoCompanyRunsNoQuery()
    {
        // With no database at all the answer still comes: no query ran.
        DataModule_Library->Database1->disconnect();
        DataModule_Library->Database1->connector = nullptr;
        QCOMPARE(NomeDaEmpresa(0), QStringLiteral("<Todas>"));
        // Negative codes are treated like zero, so the test for "no company" is on the sign and
        // not on zero alone.
        QCOMPARE(NomeDaEmpresa(-3), QStringLiteral("<Todas>"));
    }

    void buscaValor()
    {
        // The arguments are the table, the column wanted, the key column, an additional condition
        // and the key value. The key is passed here as the double 237.0 and still has to find the
        // integer code.
        QCOMPARE(BuscaValor(QStringLiteral("zelta_fin.banco"), QStringLiteral("nome"), QStringLiteral("codigo_banco"),
                            QString(), 237.0)
                     .toString(),
                 QStringLiteral("Banco Bradesco S.A."));
        // A key without a row gives a null value, which the caller must test for; nothing is
        // thrown.
        QVERIFY(BuscaValor(QStringLiteral("zelta_fin.banco"), QStringLiteral("nome"), QStringLiteral("codigo_banco"),
                           QString(), 999)
                    .isNull());
        // The additional condition is joined to the key and does not replace it. Row 237 exists,
        // but its name is "Banco Bradesco S.A.", so the two together match nothing.
        QVERIFY(BuscaValor(QStringLiteral("zelta_fin.banco"), QStringLiteral("nome"), QStringLiteral("codigo_banco"),
                           QStringLiteral("nome like 'Itaú%'"), 237)
                    .isNull());
        // An unset key is accepted and finds nothing, so a caller may pass on the value of an
        // empty field.
        QVERIFY(BuscaValor(QStringLiteral("zelta_fin.banco"), QStringLiteral("nome"), QStringLiteral("codigo_banco"),
                           QString(), QVariant())
                    .isNull());
    }

    void valorConfiguracaoAndEmpresaAtual()
    {
        QCOMPARE(ValorConfiguracao(QStringLiteral("utiliza_cooperado")).toInt(), 1);
        // Emptying the table covers two things: a setting without a row reads as null, and
        // EmpresaAtual still answers 1, so it does not need this row.
        inst->exec(QStringLiteral("DELETE FROM zelta.CONFIG_ZELTA"));
        QVERIFY(ValorConfiguracao(QStringLiteral("utiliza_cooperado")).isNull());
        QCOMPARE(EmpresaAtual(), QVariant(1));
        // QVariant compares numbers across types, so the comparison above would also accept 1.0.
        // The stored type is checked apart from the value.
        QCOMPARE(EmpresaAtual().metaType().id(), QMetaType::Int);
    }

    void proximoSequencial()
    {
        const double a = ProximoSequencial(QStringLiteral("  zelta_fin.sq_tipo_baixa  "));
        const double b = ProximoSequencial(QStringLiteral("ZELTA_FIN.SQ_TIPO_BAIXA"));
        // The values are compared with each other because the start of the sequence is not
        // assumed. Outer blanks and capitals must name the same sequence, otherwise b would not be
        // a + 1.
        QCOMPARE(b, a + 1);
        try {
            ProximoSequencial(QStringLiteral("  zelta_fin.sq_inexistente "));
            QFAIL("no error");
        } catch (const Error& e) {
            // The message carries the name without its outer blanks but in the letters the caller
            // used.
            QCOMPARE(e.text(), QStringLiteral("Sequence zelta_fin.sq_inexistente não existe!"));
        }
        try {
            // Only outer blanks are dropped. A blank inside stays part of the name, which is then
            // reported as a sequence that does not exist.
            ProximoSequencial(QStringLiteral("zelta_fin.sq tipo_baixa"));
            QFAIL("no error");
        } catch (const Error& e) {
            QCOMPARE(e.text(), QStringLiteral("Sequence zelta_fin.sq tipo_baixa não existe!"));
        }
    }

    // A sequence that is there but cannot be advanced because the database
    // takes no writes is that failure, told as the database tells it and
    // then in words a clerk acts on; never "não existe".
    void aSequenceThatCannotAdvanceSaysWhy()
    {
        // The read-only setting belongs to one connection, so it must be made on the library's
        // own, the one ProximoSequencial works through. Set on another connection it would change
        // nothing here.
        QSqlQuery somenteLeitura(lib->connection());
        QVERIFY(somenteLeitura.exec(test::onPostgres() ? QStringLiteral("SET default_transaction_read_only = on")
                                                       : QStringLiteral("PRAGMA query_only = ON")));
        try {
            ProximoSequencial(QStringLiteral("zelta_fin.sq_tipo_baixa"));
            QFAIL("no error");
        } catch (const Error& e) {
            QVERIFY2(!e.text().contains(QStringLiteral("não existe")), qPrintable(e.text()));
            const QString texto = clerkText(e);
            QVERIFY2(texto.startsWith(QStringLiteral("O banco de dados só pode ser lido")), qPrintable(texto));
            // The clerk's text ends with the original message, trimmed, so the technical cause is
            // not lost.
            QVERIFY2(texto.endsWith(QStringLiteral(" Detalhes: ") + e.text().trimmed()), qPrintable(texto));
        }
        // The same connection is made writable again before cleanup runs.
        QVERIFY(somenteLeitura.exec(test::onPostgres() ? QStringLiteral("SET default_transaction_read_only = off")
                                                       : QStringLiteral("PRAGMA query_only = OFF")));
    }

    // A job takes a sequence value per line: the statements behind nextval
    // are prepared once per connection and kept, and they go before the
    // connection closes (a statement left would keep it from closing).
    void sequenceStatementsGoWithTheirConnection()
    {
        if (test::onPostgres())
            QSKIP("the server keeps its own sequences");
        QSqlDatabase conexao = inst->connect();
        // Returns either the number or the error text in one QVariant, so callers choose
        // toLongLong or toString by what they expect. The query is local and ends with the call,
        // so no statement of the test itself is left on the connection when it is closed.
        auto valor = [&](const QString& sequencia) {
            QSqlQuery q(conexao);
            if (!q.prepare(QStringLiteral("SELECT nextval(?) FROM dual")))
                return QVariant(q.lastError().text());
            q.addBindValue(sequencia);
            return q.exec() && q.next() ? q.value(0) : QVariant(q.lastError().text());
        };
        const qint64 primeiro = valor(QStringLiteral("zelta_fin.sq_agencia")).toLongLong();
        QCOMPARE(valor(QStringLiteral(" ZELTA_FIN.SQ_AGENCIA ")).toLongLong(), primeiro + 1);
        QVERIFY(valor(QStringLiteral("zelta.sq_usuario_banco")).toLongLong() > 0);
        QVERIFY(valor(QStringLiteral("zelta_fin.sq_inexistente")).toString().contains(QStringLiteral("sequence does not exist")));
        // The schema is part of the name: sq_agencia exists in zelta_fin, and asking for it under
        // another schema must fail.
        QVERIFY(valor(QStringLiteral("outro.sq_agencia")).toString().contains(QStringLiteral("sequence does not exist")));
        // Another connection takes the next value: nothing is kept in memory.
        QSqlDatabase outra = inst->connect();
        QSqlQuery q(outra);
        QVERIFY(q.exec(QStringLiteral("SELECT nextval('zelta_fin.sq_agencia') FROM dual")) && q.next());
        // Traced with a first value of 10: this connection took 10 and 11, the other one now gets
        // 12, and the first gets 13 when asked again.
        QCOMPARE(q.value(0).toLongLong(), primeiro + 2);
        // Drops the statement still open on the second connection, which would otherwise be in the
        // way of closing it below.
        q = QSqlQuery();
        QCOMPARE(valor(QStringLiteral("zelta_fin.sq_agencia")).toLongLong(), primeiro + 3);
        for (QSqlDatabase* c : {&conexao, &outra}) {
            // The name is read while the handle is still valid. The handle must then be cleared
            // before removeDatabase, because Qt warns of a connection still in use while a copy of
            // it exists.
            const QString nome = c->connectionName();
            c->close();
            // A statement left behind shows up here as an error of close().
            QVERIFY2(!c->lastError().isValid(), qPrintable(c->lastError().text()));
            *c = QSqlDatabase();
            QSqlDatabase::removeDatabase(nome);
        }
    }

    void dataHoraServidorFollowsTheServerClock()
    {
        inst->exec(QStringLiteral("INSERT INTO zelta.CONFIGURACAO_SERVIDOR (CHAVE, VALOR) VALUES ('RELOGIO_FIXO', '2026-03-04 05:06:07')"));
        QCOMPARE(DataHoraServidor(), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        // The fixed time is taken away first, so that the second half depends on the offset alone.
        inst->exec(QStringLiteral("DELETE FROM zelta.CONFIGURACAO_SERVIDOR"));
        inst->exec(QStringLiteral("INSERT INTO zelta.CONFIGURACAO_SERVIDOR (CHAVE, VALOR) VALUES ('RELOGIO_DESLOCAMENTO_SEGUNDOS', '7200')"));
        const qint64 ahead = QDateTime::currentDateTime().secsTo(DataHoraServidor());
        // The offset is 7200 seconds. The two clocks are read one after the other and the
        // difference is cut to whole seconds, so a small margin around 7200 is allowed.
        QVERIFY2(ahead >= 7198 && ahead <= 7201, qPrintable(QString::number(ahead)));
    }

    void logotipoEmpresa()
    {
        QVERIFY(!LogotipoEmpresa().isNull());
        // Company 2 has no logo; the company of an attached connection is the host's to set.
        auto setCompany = newQuery({dialect().callProcedure(QStringLiteral("zelta.pkg_zelta.set_empresa"), QStringLiteral("2"))});
        // LogotipoEmpresa takes no argument, so the company is switched on the session and the
        // same call then looks at company 2.
        setCompany->open();
        QVERIFY(LogotipoEmpresa().isNull());
        inst->exec(QStringLiteral("UPDATE zelta_fis.EMPRESA SET LOGOTIPO = ? WHERE CODIGO_EMPRESA = 2"),
                   {QByteArray::fromHex("00112233")});
        QVERIFY(LogotipoEmpresa().isNull()); // not a picture: nothing, no error
    }

    void registroAlterado()
    {
        // No dataset, a closed one and one merely being read all count as unchanged, so callers
        // need not test for these first.
        QVERIFY(!RegistroAlterado(nullptr));
        auto q = newQuery({QStringLiteral("SELECT * FROM zelta_fin.BANCO ORDER BY CODIGO_BANCO")});
        QVERIFY(!RegistroAlterado(q.get())); // closed
        q->setCachedUpdates(true);
        q->open();
        QVERIFY(!RegistroAlterado(q.get()));
        q->edit();
        q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Outro"));
        // What counts is a field that differs from the value read, not the fact that edit() was
        // called.
        QVERIFY(RegistroAlterado(q.get()));
        q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Banco do Brasil S.A."));
        QVERIFY(!RegistroAlterado(q.get())); // typed back to what was read
        q->cancel();
        // append() runs this handler, so the key is already filled before a user could type
        // anything.
        q->afterInsert = [](Dataset& d) {
            d.fieldByName(QStringLiteral("CODIGO_BANCO")).setAsFloat(ProximoSequencial(QStringLiteral("zelta_fin.sq_agencia")));
        };
        q->append();
        QVERIFY(RegistroAlterado(q.get())); // a key filled at insertion counts
    }

    void espacos()
    {
        QCOMPARE(Espacos(0), QString());
        // A negative count gives an empty string, just as zero does.
        QCOMPARE(Espacos(-2), QString());
        QCOMPARE(Espacos(3), QStringLiteral("   "));
    }
};

// The class is declared in a .cpp file, so its generated meta-object code has to be included
// below; without it the Q_OBJECT class does not link.
QTEST_MAIN(TestZeltaFunctions)
#include "test_zelta_functions.moc"

// Several desks on one installation at once, each a process of its own with
// its own connection: keys drawn from sequences are never shared, and the
// same return file imported from two desks is stored once. Also the clear
// errors of a connection that cannot be made or a role that cannot be enabled.
#include "TestInstallation.h"

#include "custody/U_RetornoCustodiaChequeBradesco.h"
#include "data/U_Datamodule_Library.h"
#include "data/U_ZELTA.h"
#include "library/Library.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "server/Installation.h"
#include "server/Passwords.h"
#include "server/PostgresInstallation.h"
#include "writeoff/U_Tipo_Baixa_Registro.h"
#include "zelta/host_screens.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <cstdio>
#include <iostream>

using namespace zelta;
using namespace zelta::fin;

namespace {

// ------------------------------------------------------------------ one desk
// A desk is this program started with "--mesa": it connects to the
// installation as the host does, binds the library and works through it.

void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QSqlDatabase connectDesk(const QString& location)
{
    const server::InstallationSettings s = server::readSettings(location);
    QSqlDatabase db = server::openInstallation(s);
    server::enableApplicationRole(db, s.rolePassword);
    libraryStartup();
    dbSync(&db);
    return db;
}

// New write-off types through the record's own rules, each saved in its own
// transaction as the detail screen saves it; prints each code.
void deskNewTypes(const QString& location, int count)
{
    QSqlDatabase db = connectDesk(location);
    UpdateSql upd;
    preencheUpd_Tipo_Baixa(upd);
    auto q = newQuery(sqlListaTipoBaixa());
    q->setCachedUpdates(true);
    q->setUpdateObject(&upd);
    q->afterInsert = tipoBaixaAfterInsert;
    q->beforePost = tipoBaixaBeforePost;
    q->open();
    Database& database = *DataModule_Library->Database1;
    for (int i = 0; i < count; ++i) {
        database.startTransaction();
        try {
            q->append();
            q->fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("MESA %1").arg(i));
            q->fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("F"));
            q->fieldByName(QStringLiteral("PAGAR")).setAsInteger(0);
            q->fieldByName(QStringLiteral("RECEBER")).setAsInteger(0);
            q->post();
            q->applyUpdates();
            database.commit();
        } catch (...) {
            database.rollback();
            throw;
        }
        q->commitUpdates();
        say(QStringLiteral("CODIGO %1").arg(q->fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).asInteger()));
    }
}

// The host's return screen, as far as the import reads it.
class ReturnScreen : public host::RetornoCustodiaScreen {
public:
    ReturnScreen(qint64 retorno)
    {
        header_ = newQuery({QStringLiteral("SELECT r.ID_CUSTODIA_CHEQUE_RETORNO, r.SEQUENCIAL_CONTA_CORRENTE, r.NOME_ARQUIVO, r.HASH_ARQUIVO,"),
                            QStringLiteral("       a.CODIGO_AGENCIA, c.NUMERO_CONTA"),
                            QStringLiteral("  FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO r"),
                            QStringLiteral("  JOIN zelta_fin.CONTA_CORRENTE c ON c.SEQUENCIAL_CONTA_CORRENTE = r.SEQUENCIAL_CONTA_CORRENTE"),
                            QStringLiteral("  JOIN zelta_fin.AGENCIA a ON a.SEQUENCIAL_AGENCIA = c.SEQUENCIAL_AGENCIA"),
                            QStringLiteral(" WHERE r.ID_CUSTODIA_CHEQUE_RETORNO = :ID")});
        header_->paramByName(QStringLiteral("ID")).setAsInteger(retorno);
        header_->setCachedUpdates(true);
        header_->open();
        header_->edit();
        upd_.insertSql = {QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM (ID_CUSTODIA_RETORNO_ITEM, "
                                         "ID_CUSTODIA_CHEQUE_RETORNO, ID_CUSTODIA_CHEQUE_ITEM) VALUES "
                                         "(:ID_CUSTODIA_RETORNO_ITEM, :ID_CUSTODIA_CHEQUE_RETORNO, :ID_CUSTODIA_CHEQUE_ITEM)")};
        items_ = newQuery({QStringLiteral("SELECT * FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM WHERE ID_CUSTODIA_CHEQUE_RETORNO = :ID")});
        items_->paramByName(QStringLiteral("ID")).setAsInteger(retorno);
        items_->setCachedUpdates(true);
        items_->setUpdateObject(&upd_);
        items_->open();
    }
    Dataset& MainTable() override { return *header_; }
    Dataset& Q_RetornoCustodia() override { return *items_; }

private:
    std::unique_ptr<Dataset> header_;
    UpdateSql upd_;
    std::unique_ptr<Dataset> items_;
};

// Imports a return file of the Bradesco account in one transaction: the
// return row, then its items. Says "APLICADO" before committing and waits for
// a line on its input, so that a second desk can run into the open import.
void deskImportReturn(const QString& location, const QString& file)
{
    QSqlDatabase db = connectDesk(location);
    Database& database = *DataModule_Library->Database1;
    database.startTransaction();
    try {
        const qint64 retorno = qint64(ProximoSequencial(QStringLiteral("zelta_fin.sq_custodia_cheque_retorno")));
        auto insert = newQuery({QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO (ID_CUSTODIA_CHEQUE_RETORNO, "
                                               "SEQUENCIAL_CONTA_CORRENTE, NOME_ARQUIVO, USUARIO) "
                                               "SELECT :ID, MIN(SEQUENCIAL_CONTA_CORRENTE), :ARQUIVO, 'MESA' "
                                               "FROM zelta_fin.CONTA_CORRENTE WHERE NUMERO_CONTA = '0012345'")});
        insert->paramByName(QStringLiteral("ID")).setAsInteger(retorno);
        insert->paramByName(QStringLiteral("ARQUIVO")).setAsString(file);
        insert->execSql();
        ReturnScreen screen(retorno);
        RetornoCustodiaChequeBradesco(screen);
        say(QStringLiteral("APLICADO"));
        std::string line;
        std::getline(std::cin, line);
        database.commit();
        say(QStringLiteral("GRAVADO %1").arg(retorno));
    } catch (...) {
        database.rollback();
        throw;
    }
}

int runDesk(const QStringList& args)
{
    setDialogs(std::make_unique<ConsoleDialogs>());
    try {
        if (args.value(0) == QLatin1String("tipos"))
            deskNewTypes(args.value(1), args.value(2).toInt());
        else if (args.value(0) == QLatin1String("retorno"))
            deskImportReturn(args.value(1), args.value(2));
        else
            throw Error(QStringLiteral("mesa desconhecida: ") + args.value(0));
    } catch (const SilentAbort&) {
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", errorText(e).toUtf8().constData());
        return 2;
    }
    libraryUnload();
    return 0;
}

// A return file of the demonstration's Bradesco account answering the given
// custody items.
QByteArray returnFile(const QList<int>& items)
{
    auto line = [](int length) { return QByteArray(length, ' '); };
    QByteArray header = line(250);
    header.replace(47, 4, "1234");
    header.replace(55, 10, "0000012345");
    header.replace(77, 5, "COMPE");
    QByteArray file = header + "\r\n";
    for (int item : items) {
        QByteArray detail = line(250);
        detail.replace(0, 10, "0000000001");
        detail.replace(131, 13, QByteArray::number(item).rightJustified(13, '0'));
        file += detail + "\r\n";
    }
    return file + QByteArray(250, '9') + "\r\n";
}

} // namespace

class TestMesas : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    QTemporaryDir files;

    QProcess* startDesk(const QStringList& args)
    {
        auto* p = new QProcess(this);
        p->setProgram(QCoreApplication::applicationFilePath());
        p->setArguments(QStringList{QStringLiteral("--mesa")} + args);
        p->start();
        if (!p->waitForStarted())
            qFatal("desk did not start");
        return p;
    }
    static QString output(QProcess* p) { return QString::fromUtf8(p->readAllStandardOutput()); }
    static void finish(QProcess* p)
    {
        if (!p->waitForFinished(120000))
            p->kill();
    }

private Q_SLOTS:
    void init() { inst = std::make_unique<test::TestInstallation>(true); }
    void cleanup() { inst.reset(); }

    void concurrentNewTypesNeverShareACode()
    {
        const int before = inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.TIPO_BAIXA")).toInt();
        const int each = 20;
        QProcess* a = startDesk({QStringLiteral("tipos"), inst->location(), QString::number(each)});
        QProcess* b = startDesk({QStringLiteral("tipos"), inst->location(), QString::number(each)});
        finish(a);
        finish(b);
        QCOMPARE(a->exitCode(), 0);
        QCOMPARE(b->exitCode(), 0);
        QSet<QString> codes;
        for (QProcess* p : {a, b})
            for (const QString& l : output(p).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (l.startsWith(QLatin1String("CODIGO ")))
                    codes.insert(l.mid(7).trimmed());
        QCOMPARE(codes.size(), 2 * each);
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.TIPO_BAIXA")).toInt(), before + 2 * each);
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(DISTINCT CODIGO_TIPO_BAIXA) FROM zelta_fin.TIPO_BAIXA")).toInt(),
                 before + 2 * each);
    }

    void theSameReturnFromTwoDesksIsStoredOnce()
    {
        const QString path = files.filePath(QStringLiteral("retorno.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(returnFile({1, 2, 3, 4, 5}));
        f.close();

        // The first desk has imported and not committed yet when the second starts.
        QProcess* first = startDesk({QStringLiteral("retorno"), inst->location(), path});
        QString said;
        while (!said.contains(QLatin1String("APLICADO")) && first->state() == QProcess::Running)
            if (first->waitForReadyRead(60000))
                said += output(first);
        QVERIFY2(said.contains(QLatin1String("APLICADO")), qPrintable(said + first->readAllStandardError()));
        QProcess* second = startDesk({QStringLiteral("retorno"), inst->location(), path});
        // Give the second desk the time to reach the items the first holds.
        second->waitForFinished(2000);
        first->write("\n");
        first->closeWriteChannel();
        finish(first);
        second->closeWriteChannel();
        finish(second);

        QCOMPARE(first->exitCode(), 0);
        QVERIFY(output(first).contains(QLatin1String("GRAVADO")));
        QVERIFY(second->exitCode() != 0);
        const QString refusal = QString::fromUtf8(second->readAllStandardError());
        QVERIFY2(refusal.contains(QLatin1String("importados anteriormente")) || refusal.contains(QLatin1String("duplicate key"))
                     || refusal.contains(QLatin1String("UNIQUE constraint")) || refusal.contains(QLatin1String("locked")),
                 qPrintable(refusal));
        // One import stored; nothing of the other, not even its return row.
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM")).toInt(), 5);
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO")).toInt(), 1);
    }

    // Two host programs import the same return at the same moment: one
    // stores it, the other ends with an error, nothing of it stored.
    void twoHostsImportTheSameReturnAtOnce()
    {
        const QString path = files.filePath(QStringLiteral("retorno-hosts.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(returnFile({1, 2, 3, 4, 5}));
        f.close();
        QList<QProcess*> hosts;
        for (int i = 0; i < 2; ++i) {
            auto* p = new QProcess(this);
            p->start(qEnvironmentVariable("ZELTA_BUILD_DIR") + QStringLiteral("/bin/zelta-host"),
                     {QStringLiteral("retorno"), QStringLiteral("--db"), inst->location(), QStringLiteral("--conta"),
                      QStringLiteral("1"), QStringLiteral("--arquivo"), path});
            hosts << p;
        }
        for (QProcess* p : hosts)
            finish(p);
        const int stored = int(std::count_if(hosts.begin(), hosts.end(), [](QProcess* p) { return p->exitCode() == 0; }));
        QCOMPARE(stored, 1);
        for (QProcess* p : hosts)
            if (p->exitCode() != 0)
                QVERIFY(!p->readAllStandardError().trimmed().isEmpty());
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM")).toInt(), 5);
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO")).toInt(), 1);
    }

    void aWrongRolePasswordIsRefusedWithoutShowingIt()
    {
        server::InstallationSettings s = server::readSettings(inst->location());
        QSqlDatabase db = server::openInstallation(s);
        try {
            server::enableApplicationRole(db, QStringLiteral("SENHAERRADA123"));
            QFAIL("the role was enabled");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.text().contains(QStringLiteral("senha inválida para o papel ZELTA_USER")), qPrintable(e.text()));
            QVERIFY(!e.text().contains(QLatin1String("SENHAERRADA123")));
            QVERIFY(!e.sql().contains(QLatin1String("SENHAERRADA123")));
        }
        // The right password still works on the same connection.
        server::enableApplicationRole(db, s.rolePassword);
        server::closeConnection(db);
    }

    void theRoleIsRealAndItsProofServesOnce()
    {
        if (!test::onPostgres())
            QSKIP("the server's own roles: PostgreSQL only");
        const server::InstallationSettings s = server::readSettings(inst->location());
        QSqlDatabase db = server::openInstallation(s);
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT CAST(current_user AS TEXT), CAST(session_user AS TEXT)")) && q.next());
        QCOMPARE(q.value(0).toString(), q.value(1).toString());
        // Without the role the installation's tables are out of reach of a plain user.
        QVERIFY(q.exec(QStringLiteral("SET ROLE financeiro1")));
        QVERIFY(!q.exec(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.TIPO_BAIXA")));
        QVERIFY(q.exec(QStringLiteral("RESET ROLE")));
        // A proof answers one challenge: seen again it is refused.
        QVERIFY(q.exec(QStringLiteral("SELECT zelta.desafio_papel('ZELTA_USER')")) && q.next());
        const QString challenge = q.value(0).toString();
        const QString key = server::hashPassword(s.rolePassword, QByteArray::fromHex(challenge.section(QLatin1Char(':'), 0, 0).toLatin1()));
        const QString proof = QString::fromLatin1(
            QCryptographicHash::hash((key + challenge.section(QLatin1Char(':'), 1)).toUtf8(), QCryptographicHash::Sha256).toHex());
        QVERIFY(q.prepare(QStringLiteral("SELECT zelta.set_role(?, ?)")));
        q.addBindValue(QStringLiteral("ZELTA_USER"));
        q.addBindValue(proof);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QVERIFY(q.exec(QStringLiteral("SELECT CAST(current_user AS TEXT)")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("zelta_user"));
        QVERIFY(q.exec(QStringLiteral("RESET ROLE")));
        QVERIFY(q.prepare(QStringLiteral("SELECT zelta.set_role(?, ?)")));
        q.addBindValue(QStringLiteral("ZELTA_USER"));
        q.addBindValue(proof);
        QVERIFY(!q.exec());
        q = QSqlQuery();
        server::closeConnection(db);
    }

    void usersHoldingTheRoleAreTheSameOnEveryBackend()
    {
        QSqlDatabase db = inst->connect();
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT NAME FROM ") + SqlDialect::forConnection(db).roleUsers(QStringLiteral("ZELTA_USER"))
                       + QStringLiteral(" u WHERE NAME IN ('FINANCEIRO1', 'FINANCEIRO2', 'TESOURARIA', 'AUDITOR', 'ZELTA') ORDER BY NAME")));
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        QCOMPARE(names, (QStringList{"FINANCEIRO1", "FINANCEIRO2", "TESOURARIA", "ZELTA"}));
        QVERIFY(q.exec(QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY")));
        QCOMPARE(q.numRowsAffected(), 1);
        q = QSqlQuery();
        server::closeConnection(db);
    }

    // The server's message routine gives the user the same text for the same
    // fault on every backend.
    void serverMessagesAreTheSameOnEveryBackend_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        QTest::newRow("item imported twice")
            << "INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO (ID_CUSTODIA_CHEQUE_RETORNO, SEQUENCIAL_CONTA_CORRENTE) "
               "VALUES (90, 1);\nINSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM VALUES (90, 90, 1);\n"
               "INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM VALUES (91, 90, 1)"
            << QStringLiteral("Já existe um registro com este valor (CUSTODIA_CHEQUE_RETORNO_ITEM.ID_CUSTODIA_CHEQUE_ITEM). "
                              "O registro não pode ser gravado em duplicidade.");
        QTest::newRow("required column") << "INSERT INTO zelta_fin.BANCO (CODIGO_BANCO) VALUES (999)"
                                         << QStringLiteral("O campo NOME é de preenchimento obrigatório.");
        QTest::newRow("reference") << "DELETE FROM zelta_fin.TIPO_BAIXA"
                                   << QStringLiteral("O registro está relacionado a outros registros: não pode ser excluído, "
                                                     "ou faz referência a um registro que não existe.");
    }
    void serverMessagesAreTheSameOnEveryBackend()
    {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        QString error;
        try {
            for (const QString& statement : sql.split(QLatin1Char('\n')))
                inst->exec(statement);
            QFAIL("no error");
        } catch (const DatabaseError& e) {
            error = e.text();
        }
        QSqlDatabase db = inst->connect();
        QSqlQuery q(db);
        QVERIFY(q.prepare(QStringLiteral("SELECT ")
                          + SqlDialect::forConnection(db).routine(QStringLiteral("zelta.pkg_erro.mensagem_erro"), QStringLiteral("?"))
                          + QStringLiteral(" FROM dual")));
        q.addBindValue(error);
        QVERIFY2(q.exec() && q.next(), qPrintable(q.lastError().text()));
        QCOMPARE(q.value(0).toString(), message);
        q = QSqlQuery();
        server::closeConnection(db);
    }

    void connectionsThatCannotBeMadeSaySo_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("message");
        const int closed = 1; // a privileged port no server of a test machine listens on
        QTest::newRow("unreachable server")
            << QStringLiteral("postgresql://zelta@127.0.0.1:%1/zelta").arg(closed)
            << QStringLiteral("Não foi possível conectar ao servidor PostgreSQL postgresql://zelta@127.0.0.1:%1/zelta").arg(closed);
        QTest::newRow("password in the address")
            << QStringLiteral("postgresql://zelta:segredo@127.0.0.1:%1/zelta").arg(closed)
            << QStringLiteral("não pode conter a senha (postgresql://***@127.0.0.1:%1/zelta)").arg(closed);
        QTest::newRow("no database") << QStringLiteral("postgresql://zelta@127.0.0.1:%1").arg(closed)
                                     << QStringLiteral("não indica o banco de dados");
    }
    void connectionsThatCannotBeMadeSaySo()
    {
        QFETCH(QString, location);
        QFETCH(QString, message);
        try {
            QSqlDatabase db = server::openInstallation(server::readSettings(location));
            server::closeConnection(db);
            QFAIL("connected");
        } catch (const Error& e) {
            QVERIFY2(e.text().contains(message), qPrintable(e.text()));
            QVERIFY(!e.text().contains(QLatin1String("segredo")));
        }
    }

    void aWrongLoginPasswordOrAMissingDatabaseSaySo()
    {
        if (!test::onPostgres())
            QSKIP("server logins: PostgreSQL only");
        server::InstallationSettings s = server::readSettings(inst->location());
        s.password = QStringLiteral("NAOESTAEASENHA");
        try {
            QSqlDatabase db = server::openInstallation(s);
            server::closeConnection(db);
            QSKIP("the test server does not ask for passwords");
        } catch (const Error& e) {
            QVERIFY2(e.text().contains(QLatin1String("password authentication failed")), qPrintable(e.text()));
            QVERIFY(!e.text().contains(QLatin1String("NAOESTAEASENHA")));
        }
        s = server::readSettings(inst->location());
        s.location = QUrl(s.location).resolved(QUrl(QStringLiteral("/zelta_inexistente"))).toString();
        QVERIFY_THROWS_EXCEPTION(Error, server::openInstallation(s));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--mesa") == 0)
        return runDesk(app.arguments().mid(2));
    TestMesas test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_mesas.moc"

// Who works for which company on the command line: --empresa sends the batch
// of that company, --usuario signs in as another user with the password from
// the environment (and is refused like the window refuses it), the
// installation's administrator gives users their passwords, and without --db
// the installation in the user's data folder serves. A successful run prints
// its one line and nothing on standard error.
#include "HostProcess.h"
#include "TestInstallation.h"

#include "server/DatabaseUsers.h"
#include "server/Installation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zelta;
using namespace zelta::test;

namespace {

const QString SENHA = QStringLiteral("Senha-de-teste-7");

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QProcessEnvironment comSenha(const QString& senha)
{
    QProcessEnvironment env = plainEnvironment();
    env.insert(QStringLiteral("ZELTA_DB_PASSWORD"), senha);
    return env;
}

} // namespace

class TestHostSessionCli : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstallation> inst;
    QTemporaryDir pasta;

    QString caminho(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }
    qint64 loteDaEmpresa(int empresa)
    {
        return inst->scalar(QStringLiteral("SELECT MIN(ID_CUSTODIA_CHEQUE) FROM zelta_fin.CUSTODIA_CHEQUE WHERE CODIGO_EMPRESA = ?"),
                            {empresa})
            .toLongLong();
    }
    QString situacao(qint64 lote)
    {
        return inst->scalar(QStringLiteral("SELECT SITUACAO FROM zelta_fin.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = ?"), {lote})
            .toString();
    }

    // The batch as it was before it was sent.
    void reabre(qint64 lote)
    {
        inst->exec(QStringLiteral("UPDATE zelta_fin.CUSTODIA_CHEQUE SET SITUACAO = 'A', DATA_ENVIO = NULL, USUARIO_ENVIO = NULL "
                                  "WHERE ID_CUSTODIA_CHEQUE = ?"),
                   {lote});
    }

private Q_SLOTS:
    void initTestCase()
    {
        inst = std::make_unique<TestInstallation>(true);
        // The administrator gives two of the demonstration's users a password:
        // one who works in finance and the auditor, who holds no role.
        for (const char* usuario : {"FINANCEIRO1", "AUDITOR"}) {
            const HostRun run = runHost({"senha", "--db", inst->location(), "--usuario", QString::fromLatin1(usuario)},
                                        plainEnvironment(), SENHA.toUtf8() + "\n");
            QVERIFY2(run.status == 0, qPrintable(run.err));
            QCOMPARE(run.out, QStringLiteral("Senha do usuário %1 definida.\n").arg(QString::fromLatin1(usuario)));
            QCOMPARE(run.err, QString());
        }
    }
    void cleanupTestCase() { inst.reset(); }

    void theBatchOfTheChosenCompanyIsSent()
    {
        const qint64 lote2 = loteDaEmpresa(2);
        const qint64 lote1 = loteDaEmpresa(1);
        QVERIFY(lote2 > 0 && lote1 > 0);
        const QString arquivo = caminho(QStringLiteral("COOP.REM"));
        const HostRun run = runHost({"remessa", "--db", inst->location(), "--empresa", "2", "--lote", QString::number(lote2),
                                     "--saida", arquivo});
        QCOMPARE(run.err, QString()); // no warning of any kind
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("Remessa do lote %1 gravada em %2.\n").arg(lote2).arg(arquivo));
        const QByteArray bytes = lerArquivo(arquivo);
        QCOMPARE(bytes.mid(22, 6), QByteArray("008912"));        // the cooperative's custody code at Bradesco
        QCOMPARE(bytes.mid(42, 13), QByteArray("0000000098765")); // and its account
        QCOMPARE(bytes.count("\r\n"), 5);                         // header, three cheques, trailer
        QCOMPARE(situacao(lote2), QStringLiteral("E"));
        QCOMPARE(situacao(lote1), QStringLiteral("A"));
    }

    void refusedSessions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("senha"); // in ZELTA_DB_PASSWORD; empty: not set
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("a batch of another company") << QStringList{"--empresa", "1", "--lote", "LOTE2"} << ""
                                                    << "não encontrado na empresa 1";
        QTest::newRow("a company the installation lacks") << QStringList{"--empresa", "9", "--lote", "LOTE2"} << ""
                                                          << "A empresa 9 não existe nesta instalação.";
        QTest::newRow("company that is no number") << QStringList{"--empresa", "dois", "--lote", "LOTE2"} << ""
                                                   << "A opção --empresa deve ser um número inteiro positivo: dois";
        QTest::newRow("no installation there") << QStringList{"--db", "NAO_EXISTE", "--lote", "LOTE2"} << ""
                                               << "Instalação do banco de dados não encontrada";
        QTest::newRow("wrong password") << QStringList{"--empresa", "2", "--usuario", "FINANCEIRO1", "--lote", "LOTE2"}
                                        << "senha-errada" << "FINANCEIRO1";
        QTest::newRow("a user without the role") << QStringList{"--empresa", "2", "--usuario", "SEM_PAPEL", "--lote", "LOTE2"}
                                                 << SENHA << "O usuário SEM_PAPEL não tem acesso ao ZELTA Financeiro";
    }
    void refusedSessions()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, senha);
        QFETCH(QString, mensagem);
        const qint64 lote2 = loteDaEmpresa(2);
        reabre(lote2);
        args.replaceInStrings(QStringLiteral("LOTE2"), QString::number(lote2));
        args.replaceInStrings(QStringLiteral("NAO_EXISTE"), caminho(QStringLiteral("nao-existe")));
        if (args.contains(QStringLiteral("SEM_PAPEL"))) {
            const QString semPapel = inst->userWithoutRole(SENHA);
            args.replaceInStrings(QStringLiteral("SEM_PAPEL"), semPapel);
            mensagem.replace(QStringLiteral("SEM_PAPEL"), semPapel);
        }
        const QString arquivo = caminho(QStringLiteral("RECUSADA.REM"));
        QFile::remove(arquivo);
        const HostRun run = runHost(QStringList{"remessa", "--db", inst->location(), "--saida", arquivo} + args,
                                    senha.isEmpty() ? plainEnvironment() : comSenha(senha));
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(mensagem), qPrintable(run.err));
        QVERIFY(!QFile::exists(arquivo));
        QCOMPARE(situacao(lote2), QStringLiteral("A"));
    }

    void anotherUserSignsInWithThePasswordOfTheEnvironment()
    {
        const qint64 lote2 = loteDaEmpresa(2);
        reabre(lote2);
        const QString arquivo = caminho(QStringLiteral("FIN1.REM"));
        const HostRun run = runHost({"remessa", "--db", inst->location(), "--usuario", "financeiro1", "--empresa", "2", "--lote",
                                     QString::number(lote2), "--saida", arquivo},
                                    comSenha(SENHA));
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(inst->scalar(QStringLiteral("SELECT USUARIO_ENVIO FROM zelta_fin.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = ?"),
                              {lote2})
                     .toString(),
                 QStringLiteral("FINANCEIRO1"));
    }

    void passwordsSetByTheAdministrator_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("empty password") << "FINANCEIRO2" << QByteArray("\n") << "A senha não pode ser vazia.";
        QTest::newRow("nothing on the input") << "FINANCEIRO2" << QByteArray() << "A senha não pode ser vazia.";
        QTest::newRow("unknown user") << "NINGUEM_AQUI" << QByteArray("abc\n") << "NINGUEM_AQUI não existe";
        QTest::newRow("the installation's own user") << "OWN" << QByteArray("abc\n") << "é a da configuração da instalação";
    }
    void passwordsSetByTheAdministrator()
    {
        QFETCH(QString, usuario);
        QFETCH(QByteArray, entrada);
        QFETCH(QString, mensagem);
        if (usuario == QLatin1String("OWN"))
            usuario = server::readSettings(inst->location()).user;
        const HostRun run = runHost({"senha", "--db", inst->location(), "--usuario", usuario}, plainEnvironment(), entrada);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(mensagem), qPrintable(run.err));
    }

    // With no --db, the installation in $XDG_DATA_HOME/zelta: init creates
    // it there and every subcommand finds it.
    void theInstallationOfTheUsersDataFolder()
    {
        if (onPostgres())
            QSKIP("the installation of the data folder is a folder (SQLite)");
        QTemporaryDir dados;
        QProcessEnvironment env = plainEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dados.path());
        env.remove(QStringLiteral("ZELTA_DB_PASSWORD"));
        const QString instalacao = QDir(dados.path()).filePath(QStringLiteral("zelta"));
        HostRun run = runHost({"init", "--demo"}, env);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("Instalação criada em %1.\n").arg(instalacao));
        QVERIFY(QFile::exists(QDir(instalacao).filePath(QStringLiteral("zelta_fin.db"))));
        const QString arquivo = caminho(QStringLiteral("PADRAO.REM"));
        run = runHost({"remessa", "--lote", "1", "--saida", arquivo}, env);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(lerArquivo(arquivo).mid(22, 6), QByteArray("004567")); // company 1, the default
    }
};

QTEST_MAIN(TestHostSessionCli)
#include "test_host_session_cli.moc"

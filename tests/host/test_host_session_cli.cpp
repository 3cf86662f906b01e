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

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

using namespace zelta;
using namespace zelta::test;

namespace {

// Shared by initTestCase, the sign-in tests and the user made without a role. That last user thus
// signs in with the right password, and the refusal it meets is about the role alone.
const QString SENHA = QStringLiteral("Senha-de-teste-7");

// A file that cannot be opened reads as empty, so a missing batch file shows up as a failed
// comparison of its bytes.
QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The password travels in the environment and not among the arguments; insert replaces a value the
// variable may already have.
QProcessEnvironment comSenha(const QString& senha)
{
    QProcessEnvironment env = plainEnvironment();
    env.insert(QStringLiteral("ZELTA_DB_PASSWORD"), senha);
    return env;
}

} // namespace

// The tests share one installation, and Qt Test runs the slots in the order they are declared. The
// first one sends the batch of company 2, so a later test that needs this batch open calls reabre
// before it starts the program. The command runs as a process of its own; its effect is read back
// from the database and from the files it wrote.
class TestHostSessionCli : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstallation> inst;
    QTemporaryDir pasta;

    // Builds the path without creating anything, so a file found there was written by a run of the
    // program.
    QString caminho(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }
    // The lowest batch number of the company. MIN over no rows is NULL, which becomes 0 here,
    // hence the check for numbers above 0 in the first test. Sending a batch changes its row but
    // not its number, so repeated calls agree.
    qint64 loteDaEmpresa(int empresa)
    {
        return inst->scalar(QStringLiteral("SELECT MIN(ID_CUSTODIA_CHEQUE) FROM zelta_fin.CUSTODIA_CHEQUE WHERE CODIGO_EMPRESA = ?"),
                            {empresa})
            .toLongLong();
    }
    // Asks the database itself and not the program's output: 'A' is the batch before sending, 'E'
    // after it.
    QString situacao(qint64 lote)
    {
        return inst->scalar(QStringLiteral("SELECT SITUACAO FROM zelta_fin.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = ?"), {lote})
            .toString();
    }

    // The batch as it was before it was sent.
    void reabre(qint64 lote)
    {
        // The sender is cleared along with the status, so a USUARIO_ENVIO read afterwards can only
        // come from the run that followed.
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
            // The password goes in on standard input, ended by a line feed as if typed, and so
            // does not appear among the arguments.
            const HostRun run = runHost({"senha", "--db", inst->location(), "--usuario", QString::fromLatin1(usuario)},
                                        plainEnvironment(), SENHA.toUtf8() + "\n");
            QVERIFY2(run.status == 0, qPrintable(run.err));
            QCOMPARE(run.out, QStringLiteral("Senha do usuário %1 definida.\n").arg(QString::fromLatin1(usuario)));
            QCOMPARE(run.err, QString());
            // A password a person chose is stretched the most.
            if (!onPostgres())
                QVERIFY(inst->scalar(QStringLiteral("SELECT SENHA_HASH FROM zelta.USUARIO_BANCO WHERE NOME = ?"),
                                     {QString::fromLatin1(usuario)})
                            .toString()
                            .startsWith(QStringLiteral("pbkdf2-sha256$600000$")));
        }
    }
    // Ends the installation before the members of the test object are destroyed, where pasta would
    // otherwise go first.
    void cleanupTestCase() { inst.reset(); }

    void theBatchOfTheChosenCompanyIsSent()
    {
        const qint64 lote2 = loteDaEmpresa(2);
        // The batch of company 1 is the control: it must still be open once the other one is sent.
        const qint64 lote1 = loteDaEmpresa(1);
        QVERIFY(lote2 > 0 && lote1 > 0);
        const QString arquivo = caminho(QStringLiteral("COOP.REM"));
        const HostRun run = runHost({"remessa", "--db", inst->location(), "--empresa", "2", "--lote", QString::number(lote2),
                                     "--saida", arquivo});
        // Standard error is compared before the status, so a failed run reports its message and
        // not just a number.
        QCOMPARE(run.err, QString()); // no warning of any kind
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("Remessa do lote %1 gravada em %2.\n").arg(lote2).arg(arquivo));
        const QByteArray bytes = lerArquivo(arquivo);
        // Offsets count from 0: mid(22, 6) is columns 23 to 28 of the header, and mid(42, 13)
        // below is columns 43 to 55, where the account 98765 is filled with eight zeros on the
        // left.
        QCOMPARE(bytes.mid(22, 6), QByteArray("008912"));        // the cooperative's custody code at Bradesco
        QCOMPARE(bytes.mid(42, 13), QByteArray("0000000098765")); // and its account
        QCOMPARE(bytes.count("\r\n"), 5);                         // header, three cheques, trailer
        QCOMPARE(situacao(lote2), QStringLiteral("E"));
        QCOMPARE(situacao(lote1), QStringLiteral("A"));
    }

    // LOTE2, NAO_EXISTE and SEM_PAPEL are placeholders: the batch number, the path and the user
    // name are known only at run time, and refusedSessions puts them in.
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
        // The test passes a --db of its own first, and this one follows it; the expected message
        // needs the later one to count.
        QTest::newRow("no installation there") << QStringList{"--db", "NAO_EXISTE", "--lote", "LOTE2"} << ""
                                               << "Instalação do banco de dados não encontrada";
        // Just the user's name is looked for, which leaves the wording of the refusal open.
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
        // The batch was already sent by an earlier test. Left so, it would fail the closing check
        // for 'A', and the refusal could have another cause than the one the row is about.
        reabre(lote2);
        // Replaces inside each argument, with case respected: "--lote" stays as it is, while
        // "LOTE2" becomes the number. A new row must not use a placeholder's text for anything
        // else.
        args.replaceInStrings(QStringLiteral("LOTE2"), QString::number(lote2));
        args.replaceInStrings(QStringLiteral("NAO_EXISTE"), caminho(QStringLiteral("nao-existe")));
        // The user is made just for the row that needs it, and the name goes into the expected
        // message as well as into the arguments.
        if (args.contains(QStringLiteral("SEM_PAPEL"))) {
            const QString semPapel = inst->userWithoutRole(SENHA);
            args.replaceInStrings(QStringLiteral("SEM_PAPEL"), semPapel);
            mensagem.replace(QStringLiteral("SEM_PAPEL"), semPapel);
        }
        const QString arquivo = caminho(QStringLiteral("RECUSADA.REM"));
        // The rows share this file name; with leftovers removed, a file found at the end was
        // written by this run.
        QFile::remove(arquivo);
        const HostRun run = runHost(QStringList{"remessa", "--db", inst->location(), "--saida", arquivo} + args,
                                    senha.isEmpty() ? plainEnvironment() : comSenha(senha));
        // Status 2 is the refusal, with the reason on standard error and standard output empty. A
        // refused run must also leave no file and the batch unsent.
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
        // The name is given in lower case, yet the batch must record its sender as FINANCEIRO1.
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
        // An empty line and an input with no bytes at all are different cases for a reader of
        // lines; both must end in the same message.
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
        // OWN stands for the user in the installation's settings, whose name is read only here.
        if (usuario == QLatin1String("OWN"))
            usuario = server::readSettings(inst->location()).user;
        const HostRun run = runHost({"senha", "--db", inst->location(), "--usuario", usuario}, plainEnvironment(), entrada);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(mensagem), qPrintable(run.err));
    }

    // The new password is typed on a terminal without echo; whatever ends the
    // program at the prompt (Ctrl-C, a kill, the end of the input), the
    // terminal shows what is typed again afterwards.
    void thePasswordPromptGivesTheTerminalBack_data()
    {
        QTest::addColumn<QByteArray>("tecla");  // typed at the prompt; empty: a signal is sent
        QTest::addColumn<int>("sinal");          // that ends the program, or 0
        // The terminal turns byte 3 into SIGINT for its foreground process, so the second column
        // is the expected end and not a signal the test sends.
        QTest::newRow("Ctrl-C") << QByteArray("\x03") << int(SIGINT);
        QTest::newRow("a kill") << QByteArray() << int(SIGTERM);
        QTest::newRow("the terminal hangs up") << QByteArray() << int(SIGHUP);
        // Byte 4 ends the input and raises no signal, so the program must end by itself; 0 selects
        // the check of its exit status.
        QTest::newRow("Ctrl-D") << QByteArray("\x04") << 0;
    }
    void thePasswordPromptGivesTheTerminalBack()
    {
        QFETCH(QByteArray, tecla);
        QFETCH(int, sinal);
        int terminal = -1, lado = -1;
        // The test plays the person at terminal, and the program gets lado as its input and
        // output. The test keeps lado open too, so the mode can still be read after the program
        // has ended.
        QCOMPARE(::openpty(&terminal, &lado, nullptr, nullptr, nullptr), 0);
        termios modo{};
        QCOMPARE(::tcgetattr(lado, &modo), 0);
        // Echo must be on at the start, or finding it on at the end would prove nothing.
        QVERIFY(modo.c_lflag & ECHO);
        // Both strings are prepared before the fork, so that the child has nothing to allocate
        // between fork and exec.
        const QByteArray programa = QFile::encodeName(qEnvironmentVariable("ZELTA_BUILD_DIR") + QStringLiteral("/bin/zelta-host"));
        const QByteArray db = QFile::encodeName(inst->location());
        const pid_t filho = ::fork();
        QVERIFY(filho >= 0);
        // Without the controlling terminal set up here, Ctrl-C would reach nobody as a signal.
        // Should exec fail, _exit leaves at once, without running the test's destructors in the
        // child, and 127 matches none of the expected ends.
        if (filho == 0) {
            // A session of its own, the terminal its controlling one.
            ::setsid();
            ::ioctl(lado, TIOCSCTTY, 0);
            ::dup2(lado, 0);
            ::dup2(lado, 1);
            ::dup2(lado, 2);
            ::close(terminal);
            ::execl(programa.constData(), programa.constData(), "senha", "--db", db.constData(), "--usuario", "FINANCEIRO2",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Waits for the prompt and for the echo to be off.
        QByteArray visto;
        QDeadlineTimer prazo(60000);
        ::fcntl(terminal, F_SETFL, O_NONBLOCK);
        // Reads do not block, so the deadline is checked even while the program is silent.
        while (!prazo.hasExpired()) {
            char bloco[256];
            const ssize_t n = ::read(terminal, bloco, sizeof bloco);
            if (n > 0)
                visto.append(bloco, n);
            // The prompt may arrive in pieces, so the whole text so far is searched. The mode is
            // read again only once the prompt is there; until then modo keeps the echo seen at the
            // start, and a prompt that never comes fails the check after the loop.
            if (visto.contains("Nova senha de FINANCEIRO2: ") && ::tcgetattr(lado, &modo) == 0 && !(modo.c_lflag & ECHO))
                break;
            QTest::qWait(20);
        }
        QVERIFY2(!(modo.c_lflag & ECHO), visto.constData());
        if (!tecla.isEmpty())
            QCOMPARE(::write(terminal, tecla.constData(), size_t(tecla.size())), ssize_t(tecla.size()));
        else
            QCOMPARE(::kill(filho, sinal), 0);
        int estado = 0;
        QCOMPARE(::waitpid(filho, &estado, 0), filho);
        // The signal itself must have ended the program. One that caught it, restored the terminal
        // and then left with an ordinary exit status would fail here.
        if (sinal)
            QVERIFY2(WIFSIGNALED(estado) && WTERMSIG(estado) == sinal, qPrintable(QString::number(estado)));
        else
            QVERIFY2(WIFEXITED(estado) && WEXITSTATUS(estado) == 2, qPrintable(QString::number(estado)));
        // The mode belongs to the terminal and not to the process, so what the program left behind
        // is still there to read.
        QCOMPARE(::tcgetattr(lado, &modo), 0);
        QVERIFY2(modo.c_lflag & ECHO, "o terminal ficou sem eco");
        ::close(terminal);
        ::close(lado);
    }

    // The installation checked and copied from the command line, and the
    // copy restored by init into a folder of its own (a folder installation;
    // a server's own tools copy a server's).
    void checkedCopiedAndRestored()
    {
        // Each step uses the result of the one before: the installation is checked, copied,
        // restored from the copy, and the restored one is put to work and checked in turn.
        HostRun run = runHost({"verificar", "--db", inst->location()});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, QStringLiteral("Instalação %1 verificada: nenhum problema encontrado.\n").arg(inst->location()));
        QCOMPARE(run.status, 0);
        const QString copia = caminho(QStringLiteral("instalacao.copia"));
        run = runHost({"copia", "--db", inst->location(), "--para", copia});
        // For a server the copy is refused with a message that names pg_dump, and with no copy
        // there is nothing to restore.
        if (onPostgres()) {
            QCOMPARE(run.status, 2);
            QVERIFY2(run.err.contains(QStringLiteral("(pg_dump)")), qPrintable(run.err));
            return;
        }
        QCOMPARE(run.err, QString());
        // Both values go into one arg call, so a percent sign and digit inside the first path
        // cannot be taken for the second marker.
        QCOMPARE(run.out, QStringLiteral("Cópia da instalação %1 gravada em %2.\n").arg(inst->location(), copia));
        const QString restaurada = caminho(QStringLiteral("restaurada"));
        run = runHost({"init", "--db", restaurada, "--de", copia});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, QStringLiteral("Instalação restaurada em %1 da cópia %2.\n").arg(restaurada, copia));
        // The batch number comes from the original installation, so finding it in the restored one
        // shows that the rows came across.
        run = runHost({"remessa", "--db", restaurada, "--lote", QString::number(loteDaEmpresa(1)), "--conferir"});
        // Either result of the check will do; a refusal, status 2, will not.
        QVERIFY2(run.status == 0 || run.status == 1, qPrintable(run.err));
        QVERIFY2(run.out.contains(QStringLiteral("Lote %1").arg(loteDaEmpresa(1))), qPrintable(run.out));
        run = runHost({"verificar", "--db", restaurada});
        QCOMPARE(run.status, 0);
    }

    // With no --db, the installation in $XDG_DATA_HOME/zelta: init creates
    // it there and every subcommand finds it.
    void theInstallationOfTheUsersDataFolder()
    {
        if (onPostgres())
            QSKIP("the installation of the data folder is a folder (SQLite)");
        QTemporaryDir dados;
        QProcessEnvironment env = plainEnvironment();
        // Points the program at an empty folder, away from the data of whoever runs the test. Both
        // runs below need this same environment to meet at one installation.
        env.insert(QStringLiteral("XDG_DATA_HOME"), dados.path());
        env.remove(QStringLiteral("ZELTA_DB_PASSWORD"));
        const QString instalacao = QDir(dados.path()).filePath(QStringLiteral("zelta"));
        HostRun run = runHost({"init", "--demo"}, env);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("Instalação criada em %1.\n").arg(instalacao));
        QVERIFY(QFile::exists(QDir(instalacao).filePath(QStringLiteral("zelta_fin.db"))));
        const QString arquivo = caminho(QStringLiteral("PADRAO.REM"));
        // Neither --db nor --empresa is given, so the folder and the company both come from the
        // defaults.
        run = runHost({"remessa", "--lote", "1", "--saida", arquivo}, env);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        // The same six bytes that read 008912 for company 2 in the first test.
        QCOMPARE(lerArquivo(arquivo).mid(22, 6), QByteArray("004567")); // company 1, the default
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// here as well.
QTEST_MAIN(TestHostSessionCli)
#include "test_host_session_cli.moc"

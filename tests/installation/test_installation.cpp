// The database installation on the disk: its files are their owner's only
// from the first byte, an init killed at any write leaves nothing behind, a
// half installation is reported with what to do, and a full database disk is
// reported as such by the commands, not hidden behind a failed rollback.
#include "FaultyDisk.h"
#include "TestInstallation.h"

#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "server/Installation.h"
#include "server/Maintenance.h"
#include "server/Schema.h"
#include "server/Passwords.h"
#include "zelta-host/cli/CustodyCommands.h"

#include <QApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlError>
#include <QRegularExpression>
#include <QtTest>
#include <cstdio>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zelta;

// Folder installations and SQLite's file system: what these tests look at
// exists on SQLite only.
#define SQLITE_ONLY()                                                                                                  \
    if (test::onPostgres())                                                                                            \
    QSKIP("SQLite only")

namespace {

// Started with this variable in its environment, the program runs no test:
// it creates the installation named by its argument and is killed at the
// write the variable gives (0: never; it then prints how many writes the
// creation took).
const char* const killVariable = "ZELTA_TESTE_INIT_MORTO_NA_ESCRITA";

int initKilledAtWrite(const QString& target, long long write)
{
    test::FaultyDisk disk;
    disk.killAtWrite(write);
    try {
        server::createInstallation(target, false);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    std::printf("%lld\n", disk.writes());
    return 0;
}

const QStringList installationFiles{"zelta.conf", "zelta.db", "zelta_fin.db", "zelta_fis.db"};

mode_t modeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

QStringList entries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// The process's file mode mask while the object lives: 0 makes everything
// created under the ordinary mask readable and writable by every user.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

// The names created in a folder, and moved into it, while it is watched.
class Watch {
public:
    explicit Watch(const QString& folder)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          watch_(inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO))
    {
    }
    ~Watch() { ::close(fd_); }
    bool valid() const { return fd_ >= 0 && watch_ >= 0; }

    void read()
    {
        alignas(inotify_event) char buffer[8192];
        ssize_t n;
        while ((n = ::read(fd_, buffer, sizeof buffer)) > 0)
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                const QString name = e->len ? QFile::decodeName(e->name) : QString();
                (e->mask & IN_CREATE ? created : movedIn) << name;
                p += sizeof(inotify_event) + e->len;
            }
    }

    QStringList created, movedIn;

private:
    int fd_;
    int watch_;
};

QString errorOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& e) {
        return errorText(e);
    }
    return {};
}

} // namespace

class TestInstallation : public QObject {
    Q_OBJECT

    QTemporaryDir base;

    QString path(const QString& name) const { return QDir(base.path()).filePath(name); }

    // Opens the installation as the host does, and closes it.
    static QString openingError(const QString& target)
    {
        return errorOf([&] {
            QSqlDatabase db = server::openInstallation(server::readSettings(target));
            server::closeConnection(db);
        });
    }

    // How many writes to the disk an init takes, asked of an init of its own.
    long long writesOfAnInit()
    {
        static long long writes = 0;
        if (writes == 0) {
            QTemporaryDir counting;
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(killVariable), QStringLiteral("0"));
            p.setProcessEnvironment(env);
            p.start(QCoreApplication::applicationFilePath(), {counting.filePath(QStringLiteral("instalacao"))});
            p.waitForFinished(300000);
            writes = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toLongLong();
        }
        return writes;
    }

private Q_SLOTS:
    void init() { QVERIFY(base.isValid()); }
    void cleanup()
    {
        for (const QString& name : entries(base.path()))
            QFileInfo(path(name)).isDir() ? QDir(path(name)).removeRecursively() : QFile::remove(path(name));
    }

    // With a mask that would leave anything created under it open to every
    // user: the installation's folder and the missing folders above it (when
    // init makes them) and its files are their owner's only, and no file of it is ever created in a folder
    // others may enter: each arrives there whole, by a rename.
    void everythingInitMakesIsItsOwnersOnly_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<QString>("above");
        QTest::newRow("new folder") << false << QString();
        QTest::newRow("existing empty folder") << true << QString();
        QTest::newRow("new folder, parents missing") << false << QStringLiteral("a/b/");
    }
    void everythingInitMakesIsItsOwnersOnly()
    {
        SQLITE_ONLY();
        QFETCH(bool, folderExists);
        QFETCH(QString, above);
        Umask open(0);
        const QString target = path(above + QStringLiteral("instalacao"));
        if (folderExists)
            QVERIFY(QDir().mkdir(target));
        if (!above.isEmpty()) {
            server::createInstallation(target, false);
            QCOMPARE(modeOf(path(QStringLiteral("a"))), mode_t(0700));
            QCOMPARE(modeOf(path(QStringLiteral("a/b"))), mode_t(0700));
            QCOMPARE(modeOf(target), mode_t(0700));
            QCOMPARE(openingError(target), QString());
            return;
        }
        Watch watch(folderExists ? target : base.path());
        QVERIFY(watch.valid());
        server::createInstallation(target, false);
        watch.read();

        if (!folderExists)
            QCOMPARE(modeOf(target), mode_t(0700));
        for (const QString& file : installationFiles)
            QVERIFY2(modeOf(QDir(target).filePath(file)) == 0600, qPrintable(file));
        QCOMPARE(entries(target), installationFiles);
        QCOMPARE(entries(base.path()), QStringList{QStringLiteral("instalacao")});
        for (const QString& name : watch.created)
            QVERIFY2(name.startsWith(QLatin1String(".")) && name.contains(QLatin1String(".zelta-init-")), qPrintable(name));
        QStringList moved = watch.movedIn;
        moved.sort();
        QCOMPARE(moved, folderExists ? installationFiles : QStringList{QStringLiteral("instalacao")});
        QCOMPARE(openingError(target), QString());
    }

    // A server keeps its logins' passwords and grants the rights itself:
    // creating an installation there leaves no secret in a file.
    void aServerInstallationLeavesNoSecretInAFile()
    {
        if (!test::onPostgres())
            QSKIP("a server installation: PostgreSQL only");
        const QByteArray before = qgetenv("ZELTA_CONFIG_DIR");
        const QString folder = path(QStringLiteral("zelta"));
        qputenv("ZELTA_CONFIG_DIR", QFile::encodeName(folder));
        {
            test::TestInstallation inst(false);
            QVERIFY(!QFileInfo::exists(folder) || entries(folder).isEmpty());
            QVERIFY(server::readSettings(inst.location()).rolePassword.isEmpty());
        }
        qputenv("ZELTA_CONFIG_DIR", before);
    }

    // An init killed at any write to the database leaves nothing at the
    // target; the next init removes what the killed one had built aside and
    // makes a whole installation.
    void anInitKilledAtAnyWriteLeavesNothing_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<double>("at"); // share of the init's writes
        for (const bool exists : {false, true}) {
            const char* folder = exists ? "existing folder" : "new folder";
            QTest::addRow("%s, first write", folder) << exists << 0.0;
            QTest::addRow("%s, half way", folder) << exists << 0.5;
            QTest::addRow("%s, last write", folder) << exists << 1.0;
        }
    }
    void anInitKilledAtAnyWriteLeavesNothing()
    {
        SQLITE_ONLY();
        QFETCH(bool, folderExists);
        QFETCH(double, at);
        const long long writes = writesOfAnInit();
        QVERIFY2(writes > 10, "the counting init failed");
        const QString target = path(QStringLiteral("instalacao"));
        if (folderExists)
            QVERIFY(QDir().mkdir(target));

        QProcess killed;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(killVariable), QString::number(qMax(1LL, qRound64(writes * at))));
        killed.setProcessEnvironment(env);
        killed.start(QCoreApplication::applicationFilePath(), {target});
        QVERIFY(killed.waitForFinished(300000));
        QVERIFY2(killed.exitStatus() == QProcess::CrashExit, qPrintable(QString::fromLocal8Bit(killed.readAllStandardError())));

        if (folderExists) {
            for (const QString& file : installationFiles)
                QVERIFY2(!QFileInfo::exists(QDir(target).filePath(file)), qPrintable(file));
        } else {
            QVERIFY(!QFileInfo::exists(target));
        }
        QVERIFY(openingError(target).contains(QStringLiteral("não encontrada")));

        server::createInstallation(target, false);
        QCOMPARE(entries(target), installationFiles);
        QCOMPARE(entries(base.path()), QStringList{QStringLiteral("instalacao")});
        QCOMPARE(openingError(target), QString());
    }

    // A folder with part of an installation (left by an init interrupted
    // before it was built aside, or damaged since) is neither opened nor
    // created over: both say what is damaged and how to restore it from a
    // copy, and never to delete the files that are there.
    void aHalfInstallationIsReportedWithWhatToDo_data()
    {
        QTest::addColumn<QStringList>("kept");  // files of a whole installation kept
        QTest::addColumn<QStringList>("empty"); // files made empty
        QTest::addColumn<QString>("damage");    // what the message says is damaged
        const QString semTabelas = QStringLiteral("%1 está vazio ou danificado: faltam tabelas nele");
        QTest::newRow("schema files without tables") << QStringList{} << QStringList{"zelta.db", "zelta_fin.db", "zelta_fis.db"}
                                                     << semTabelas.arg("zelta.db");
        QTest::newRow("schema files without tables, with configuration")
            << QStringList{"zelta.conf"} << QStringList{"zelta.db", "zelta_fin.db", "zelta_fis.db"} << semTabelas.arg("zelta.db");
        QTest::newRow("zelta.db missing") << QStringList{"zelta.conf", "zelta_fin.db", "zelta_fis.db"} << QStringList{}
                                          << "falta zelta.db";
        QTest::newRow("configuration only") << QStringList{"zelta.conf"} << QStringList{}
                                            << "faltam zelta.db, zelta_fin.db, zelta_fis.db";
        QTest::newRow("a schema without its tables")
            << QStringList{"zelta.conf", "zelta.db", "zelta_fis.db"} << QStringList{"zelta_fin.db"} << semTabelas.arg("zelta_fin.db");
        QTest::newRow("zelta.db truncated") << QStringList{"zelta.conf", "zelta_fin.db", "zelta_fis.db"}
                                            << QStringList{"zelta.db"} << semTabelas.arg("zelta.db");
        QTest::newRow("zelta_fis.db missing") << QStringList{"zelta.conf", "zelta.db", "zelta_fin.db"} << QStringList{}
                                              << "falta zelta_fis.db";
    }
    void aHalfInstallationIsReportedWithWhatToDo()
    {
        SQLITE_ONLY();
        QFETCH(QStringList, kept);
        QFETCH(QStringList, empty);
        QFETCH(QString, damage);
        const QString target = path(QStringLiteral("instalacao"));
        server::createInstallation(target, false);
        for (const QString& file : installationFiles)
            if (!kept.contains(file))
                QVERIFY(QFile::remove(QDir(target).filePath(file)));
        for (const QString& file : empty) {
            QFile f(QDir(target).filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QStringList present;
        for (const char* file : {"zelta.conf", "zelta_fin.db", "zelta_fis.db", "zelta.db"})
            if (kept.contains(file) || empty.contains(file))
                present << file;

        for (const QString& error : {openingError(target), errorOf([&] { server::createInstallation(target, false); })}) {
            QVERIFY2(error.startsWith(QStringLiteral("A instalação em %1 está danificada ou incompleta (%2).").arg(target, damage)),
                     qPrintable(error));
            QVERIFY2(error.contains(QStringLiteral("Não apague os arquivos que estão nela (%1)").arg(present.join(", "))),
                     qPrintable(error));
            QVERIFY2(error.contains(QStringLiteral("Restaure a instalação inteira de uma cópia, numa pasta nova: "
                                                   "zelta-host init --db NOVA_PASTA --de ARQUIVO_DA_COPIA")),
                     qPrintable(error));
            QVERIFY2(!error.contains(QStringLiteral("Apague")), qPrintable(error));
        }
        // Nothing was removed.
        for (const QString& file : installationFiles)
            QCOMPARE(QFileInfo::exists(QDir(target).filePath(file)), present.contains(file));
    }

    // PBKDF2 with HMAC-SHA-256 gives the published answers (RFC 7914, 11).
    void passwordKeysAreStandard_data()
    {
        QTest::addColumn<QByteArray>("senha");
        QTest::addColumn<QByteArray>("sal");
        QTest::addColumn<int>("rodadas");
        QTest::addColumn<QByteArray>("chave");
        QTest::newRow("one round") << QByteArray("passwd") << QByteArray("salt") << 1
                                   << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                                                 "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
        QTest::newRow("80,000 rounds") << QByteArray("Password") << QByteArray("NaCl") << 80000
                                       << QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                                                     "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    }
    void passwordKeysAreStandard()
    {
        QFETCH(QByteArray, senha);
        QFETCH(QByteArray, sal);
        QFETCH(int, rodadas);
        QFETCH(QByteArray, chave);
        QCOMPARE(server::pbkdf2(senha, sal, rodadas, 64).toHex(), chave);
    }

    // A password is stored with 600,000 rounds, and says so; one stored
    // before with 20,000 (bare hex) still signs in, and is stored again with
    // today's rounds at that sign-in. A wrong password changes nothing.
    void anOlderPasswordHashIsReplacedAtTheNextSignIn()
    {
        SQLITE_ONLY();
        const QString target = path(QStringLiteral("instalacao"));
        server::createInstallation(target, false);
        const server::InstallationSettings settings = server::readSettings(target);
        // The stored hash and salt, read from the file without signing in.
        const auto guardado = [&](const QString& novo = {}) {
            QString lido;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direto"));
                db.setDatabaseName(QDir(target).filePath(QStringLiteral("zelta.db")));
                if (db.open()) {
                    QSqlQuery q(db);
                    if (!novo.isEmpty()) {
                        q.prepare(QStringLiteral("UPDATE USUARIO_BANCO SET SENHA_HASH = ?, SAL = ? WHERE NOME = ?"));
                        q.addBindValue(novo.section(QLatin1Char(' '), 0, 0));
                        q.addBindValue(novo.section(QLatin1Char(' '), 1, 1));
                        q.addBindValue(settings.user);
                        q.exec();
                    }
                    q.prepare(QStringLiteral("SELECT SENHA_HASH || ' ' || SAL FROM USUARIO_BANCO WHERE NOME = ?"));
                    q.addBindValue(settings.user);
                    if (q.exec() && q.next())
                        lido = q.value(0).toString();
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("direto"));
            return lido;
        };
        const QString feito = guardado();
        // The installation's own user signs in with the long random secret
        // init made: its hash needs no stretching (a person's password,
        // given with senha, is stored with 600,000 rounds).
        QVERIFY2(QRegularExpression(QStringLiteral("^pbkdf2-sha256\\$1000\\$[0-9a-f]{64} [0-9a-f]{32}$")).match(feito).hasMatch(),
                 qPrintable(feito));

        // As an earlier version stored it: bare hex of 20,000 rounds.
        const QByteArray sal = server::newSalt();
        const QString antigo = QString::fromLatin1(server::pbkdf2(settings.password.toUtf8(), sal, 20000, 32).toHex())
                               + QLatin1Char(' ') + QString::fromLatin1(sal.toHex());
        QCOMPARE(guardado(antigo), antigo);
        server::InstallationSettings errada = settings;
        errada.password += QLatin1Char('x');
        const auto entrarErrado = [&] {
            return errorOf([&] {
                QSqlDatabase db = server::openInstallation(errada);
                server::closeConnection(db);
            });
        };
        QVERIFY(entrarErrado().startsWith(QStringLiteral("Usuário ou senha inválidos")));
        QCOMPARE(guardado(), antigo);
        QCOMPARE(openingError(target), QString());
        const QString refeito = guardado();
        QVERIFY2(refeito.startsWith(QStringLiteral("pbkdf2-sha256$1000$")), qPrintable(refeito));
        QVERIFY(refeito != antigo);
        QCOMPARE(openingError(target), QString());
        QCOMPARE(guardado(), refeito); // once: today's hash needs nothing more
        QVERIFY(entrarErrado().startsWith(QStringLiteral("Usuário ou senha inválidos")));
    }

    // An installation that cannot be opened for a reason of the folder says
    // which, and what to do, not "Usuário ou senha inválidos" or "não
    // encontrada".
    void whatKeepsAnInstallationClosedIsSaid_data()
    {
        QTest::addColumn<QString>("dano");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("configuration missing") << "sem zelta.conf"
                                               << "Falta a configuração da instalação (%1/zelta.conf), que diz com que "
                                                  "usuário e senha entrar: restaure-a de uma cópia de segurança, ou informe "
                                                  "o usuário e a senha em ZELTA_DB_USER e ZELTA_DB_PASSWORD.";
        QTest::newRow("folder closed to the user") << "pasta fechada"
                                                   << "Sem permissão para abrir a pasta da instalação %1: peça ao dono dela "
                                                      "(ou ao administrador) o acesso, ou use uma instalação sua.";
    }
    void whatKeepsAnInstallationClosedIsSaid()
    {
        SQLITE_ONLY();
        QFETCH(QString, dano);
        QFETCH(QString, mensagem);
        const QString target = path(QStringLiteral("instalacao"));
        server::createInstallation(target, false);
        const server::InstallationSettings settings = server::readSettings(target);
        if (dano == QLatin1String("sem zelta.conf")) {
            QVERIFY(QFile::remove(QDir(target).filePath(QStringLiteral("zelta.conf"))));
        } else {
            if (::geteuid() == 0)
                QSKIP("root opens every folder");
            QVERIFY(QFile::setPermissions(target, QFileDevice::WriteOwner));
        }
        const QString error = openingError(target);
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(error, mensagem.arg(target));
    }

    // A copy taken while another desk is in the middle of a change holds
    // what was committed, whole; init restores it with passwords of its
    // own, and every table of the restored installation is the same as the
    // original's. The copy is its owner's only and never written over a file.
    void aCopyTakenWhileADeskWritesIsRestoredWhole()
    {
        SQLITE_ONLY();
        const QString origem = path(QStringLiteral("origem")), copia = path(QStringLiteral("origem.copia")),
                      restaurada = path(QStringLiteral("restaurada"));
        server::createInstallation(origem, true);
        const server::InstallationSettings settings = server::readSettings(origem);
        QSqlDatabase mesa = server::openInstallation(settings);
        server::execSql(mesa, QStringLiteral("BEGIN"));
        server::execSql(mesa, QStringLiteral("UPDATE zelta_fin.CLIENTE SET NOME = 'pela metade'"));
        server::execSql(mesa, QStringLiteral("UPDATE zelta.CONFIG_ZELTA SET NOME_INSTALACAO = 'pela metade'"));
        {
            QSqlDatabase db = server::openInstallation(settings);
            server::copyInstallation(db, copia);
            QVERIFY(errorOf([&] { server::copyInstallation(db, copia); }).endsWith(QStringLiteral("o arquivo já existe.")));
            server::closeConnection(db);
        }
        server::execSql(mesa, QStringLiteral("ROLLBACK"));
        server::closeConnection(mesa);
        QCOMPARE(modeOf(copia), mode_t(0600));

        server::restoreInstallation(restaurada, copia);
        QCOMPARE(modeOf(restaurada), mode_t(0700));
        for (const QString& file : installationFiles)
            QVERIFY2(modeOf(QDir(restaurada).filePath(file)) == 0600, qPrintable(file));
        QVERIFY(server::readSettings(restaurada).password != settings.password);
        QCOMPARE(openingError(restaurada), QString());

        QSqlDatabase a = server::openInstallation(settings);
        QSqlDatabase b = server::openInstallation(server::readSettings(restaurada));
        const auto linhas = [](QSqlDatabase& db, const QString& tabela) {
            QStringList rows;
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("SELECT * FROM ") + tabela))
                return QStringList{q.lastError().text()};
            while (q.next()) {
                QStringList values;
                for (int i = 0; i < q.record().count(); ++i)
                    values << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
                rows << values.join(QLatin1Char('|'));
            }
            rows.sort();
            return rows;
        };
        int comparadas = 0;
        for (const server::Table& t : server::schemaTables()) {
            const QString tabela = t.schema + QLatin1Char('.') + t.storageName();
            QStringList original = linhas(a, tabela), restaurado = linhas(b, tabela);
            if (tabela.compare(QStringLiteral("zelta.USUARIO_BANCO"), Qt::CaseInsensitive) == 0
                || tabela.compare(QStringLiteral("zelta.PAPEL_BANCO"), Qt::CaseInsensitive) == 0) {
                // New passwords for the installation's user and the role; the other users keep theirs.
                QCOMPARE(restaurado.size(), original.size());
                continue;
            }
            QVERIFY2(original == restaurado, qPrintable(tabela));
            ++comparadas;
        }
        QVERIFY(comparadas > 20);
        QCOMPARE(server::scalarSql(b, QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CLIENTE WHERE NOME = 'pela metade'")).toInt(), 0);
        QCOMPARE(server::verifyInstallation(b), QStringList());
        server::closeConnection(a);
        server::closeConnection(b);

        // A copy is restored only where there is no installation.
        QCOMPARE(errorOf([&] { server::restoreInstallation(origem, copia); }),
                 QStringLiteral("Já existe uma instalação em %1.").arg(origem));
    }

    // What a command never reads is checked too: a damaged page and a row
    // whose foreign key points nowhere are found and named.
    void verificationFindsWhatCommandsDoNotRead_data()
    {
        QTest::addColumn<QString>("dano");
        QTest::addColumn<QString>("problema");
        QTest::newRow("intact") << "" << "";
        QTest::newRow("a damaged page") << "pagina" << "zelta_fin.db: ";
        QTest::newRow("a row pointing nowhere") << "orfa" << "zelta_fin.db: a linha ";
    }
    void verificationFindsWhatCommandsDoNotRead()
    {
        SQLITE_ONLY();
        QFETCH(QString, dano);
        QFETCH(QString, problema);
        const QString target = path(QStringLiteral("instalacao"));
        server::createInstallation(target, true);
        const server::InstallationSettings settings = server::readSettings(target);
        if (dano == QLatin1String("pagina")) {
            // The page of an index of zelta_fin.db, overwritten.
            QSqlDatabase db = server::openInstallation(settings);
            const qint64 pagina = server::scalarSql(db, QStringLiteral("SELECT MIN(rootpage) FROM zelta_fin.sqlite_master "
                                                                       "WHERE type = 'index' AND rootpage > 1"))
                                      .toLongLong();
            const qint64 tamanho = server::scalarSql(db, QStringLiteral("PRAGMA zelta_fin.page_size")).toLongLong();
            server::closeConnection(db);
            QVERIFY(pagina > 1 && tamanho > 0);
            QFile f(QDir(target).filePath(QStringLiteral("zelta_fin.db")));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek((pagina - 1) * tamanho));
            f.write(QByteArray(tamanho, '\xA5'));
        } else if (dano == QLatin1String("orfa")) {
            QSqlDatabase db = server::openInstallation(settings);
            server::execSql(db, QStringLiteral("PRAGMA foreign_keys = OFF"));
            server::execSql(db, QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_ITEM (ID_CUSTODIA_CHEQUE_ITEM, "
                                               "ID_CUSTODIA_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (99001, 99002, 99003)"));
            server::closeConnection(db);
        }
        QSqlDatabase db = server::openInstallation(settings);
        const QStringList problemas = server::verifyInstallation(db);
        server::closeConnection(db);
        if (problema.isEmpty()) {
            QCOMPARE(problemas, QStringList());
            return;
        }
        QVERIFY(!problemas.isEmpty());
        QVERIFY2(problemas.first().startsWith(problema), qPrintable(problemas.join('\n')));
    }

    // The whole installation already there: init refuses to touch it.
    void aWholeInstallationIsNotCreatedOver()
    {
        SQLITE_ONLY();
        const QString target = path(QStringLiteral("instalacao"));
        server::createInstallation(target, false);
        const QString error = errorOf([&] { server::createInstallation(target, false); });
        QCOMPARE(error, QStringLiteral("Já existe uma instalação em %1.").arg(target));
        QCOMPARE(openingError(target), QString());
    }

    // With the database disk full, both custody commands report the full disk
    // (not a rollback that found no transaction), and nothing changes.
    void aFullDatabaseDiskIsReportedByTheCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("remessa") << "remessa";
        QTest::newRow("retorno") << "retorno";
    }
    void aFullDatabaseDiskIsReportedByTheCommands()
    {
        SQLITE_ONLY();
        QFETCH(QString, command);
        test::TestInstallation inst(true);
        const QString lote = inst.scalar(QStringLiteral("SELECT MIN(ID_CUSTODIA_CHEQUE) FROM zelta_fin.CUSTODIA_CHEQUE")).toString();
        const QString conta =
            inst.scalar(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE FROM zelta_fin.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = ?"),
                        {lote})
                .toString();
        const QString arquivo = path(QStringLiteral("CUSTODIA.RET"));
        QFile retorno(arquivo);
        QVERIFY(retorno.open(QIODevice::WriteOnly));
        retorno.write(QByteArray(250, '0') + "\r\n" + QByteArray(47, '9') + "\r\n");
        retorno.close();

        ScopedScriptedDialogs dialogs;
        QString error;
        {
            test::FaultyDisk disk;
            disk.fill();
            error = errorOf([&] {
                if (command == QLatin1String("remessa"))
                    host::remessaCommand({"--db", inst.location(), "--lote", lote, "--saida", path(QStringLiteral("CUSTODIA.REM"))});
                else
                    host::retornoCommand({"--db", inst.location(), "--conta", conta, "--arquivo", arquivo});
            });
        }
        QVERIFY2(error.contains(QLatin1String("database or disk is full")), qPrintable(error));
        QCOMPARE(inst.scalar(QStringLiteral("SELECT SITUACAO FROM zelta_fin.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = ?"), {lote})
                     .toString(),
                 QStringLiteral("A"));
        QCOMPARE(inst.scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO")).toInt(), 0);
        QCOMPARE(inst.scalar(QStringLiteral("SELECT COUNT(*) FROM zelta.zelta_session")).toInt(), 0);
    }

    // The database rolls a transaction back itself when the disk is full: the
    // write reports the full disk, the rollback that follows has nothing left
    // to do and does not fail, and no transaction is open afterwards, whether
    // the write had a transaction of its own or ran inside the caller's.
    void aTransactionTheDatabaseEndedNeedsNoRollback_data()
    {
        QTest::addColumn<bool>("callersTransaction");
        QTest::newRow("own transaction") << false;
        QTest::newRow("caller's transaction") << true;
    }
    void aTransactionTheDatabaseEndedNeedsNoRollback()
    {
        SQLITE_ONLY();
        QFETCH(bool, callersTransaction);
        test::TestInstallation inst(false);
        test::FaultyDisk disk;
        QSqlDatabase conn = inst.connect();
        {
            Database db(QStringLiteral("disco_cheio"));
            db.adopt(conn);
            Dataset ddl;
            ddl.setDatabaseName(db.databaseName());
            ddl.setSqlText(QStringLiteral("CREATE TABLE zelta_fin.T_CHEIO (ID INTEGER PRIMARY KEY, NOME VARCHAR(30))"));
            ddl.execSql();
            UpdateSql upd;
            upd.insertSql = {QStringLiteral("INSERT INTO zelta_fin.T_CHEIO (ID, NOME) VALUES (:ID, :NOME)")};
            Dataset q;
            q.setDatabaseName(db.databaseName());
            q.setSqlText(QStringLiteral("SELECT ID, NOME FROM zelta_fin.T_CHEIO"));
            q.setCachedUpdates(true);
            q.setUpdateObject(&upd);
            q.open();
            q.append();
            q.fieldByName(QStringLiteral("ID")).setAsInteger(1);
            q.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("PRIMEIRO"));
            q.post();

            // In a transaction of the caller's the pages reach the disk at
            // its commit (write-ahead log), and the commit fails there.
            QString error;
            if (callersTransaction) {
                db.startTransaction();
                disk.fill();
                q.applyUpdates();
                error = errorOf([&] { db.commit(); });
            } else {
                disk.fill();
                error = errorOf([&] { q.applyUpdates(); });
            }
            QVERIFY2(error.contains(QLatin1String("database or disk is full")), qPrintable(error));
            if (callersTransaction)
                QCOMPARE(errorOf([&] { db.rollback(); }), QString());
            QVERIFY(!db.inTransaction());
            disk.empty();
            QVERIFY(q.updatesPending());
            q.applyUpdates();
            q.commitUpdates();
            QCOMPARE(inst.scalar(QStringLiteral("SELECT NOME FROM zelta_fin.T_CHEIO WHERE ID = 1")).toString(),
                     QStringLiteral("PRIMEIRO"));
            q.close();
        }
        server::closeConnection(conn);
    }
};

int main(int argc, char** argv)
{
    if (const QByteArray write = qgetenv(killVariable); !write.isEmpty() && argc > 1) {
        QCoreApplication app(argc, argv);
        return initKilledAtWrite(QString::fromLocal8Bit(argv[1]), write.toLongLong());
    }
    QApplication app(argc, argv);
    TestInstallation test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_installation.moc"

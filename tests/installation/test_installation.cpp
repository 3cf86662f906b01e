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
#include "zelta-host/cli/CustodyCommands.h"

#include <QApplication>
#include <QProcess>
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
    // before it was built aside) is neither opened nor created over: both
    // say it is incomplete and what to do.
    void aHalfInstallationIsReportedWithWhatToDo_data()
    {
        QTest::addColumn<QStringList>("kept");  // files of a whole installation kept
        QTest::addColumn<QStringList>("empty"); // files made empty
        QTest::newRow("schema files without tables") << QStringList{} << QStringList{"zelta.db", "zelta_fin.db", "zelta_fis.db"};
        QTest::newRow("schema files without tables, with configuration")
            << QStringList{"zelta.conf"} << QStringList{"zelta.db", "zelta_fin.db", "zelta_fis.db"};
        QTest::newRow("zelta.db missing") << QStringList{"zelta.conf", "zelta_fin.db", "zelta_fis.db"} << QStringList{};
        QTest::newRow("configuration only") << QStringList{"zelta.conf"} << QStringList{};
        QTest::newRow("a schema without its tables")
            << QStringList{"zelta.conf", "zelta.db", "zelta_fis.db"} << QStringList{"zelta_fin.db"};
    }
    void aHalfInstallationIsReportedWithWhatToDo()
    {
        SQLITE_ONLY();
        QFETCH(QStringList, kept);
        QFETCH(QStringList, empty);
        const QString target = path(QStringLiteral("instalacao"));
        server::createInstallation(target, false);
        for (const QString& file : installationFiles)
            if (!kept.contains(file))
                QVERIFY(QFile::remove(QDir(target).filePath(file)));
        for (const QString& file : empty) {
            QFile f(QDir(target).filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }

        for (const QString& error : {openingError(target), errorOf([&] { server::createInstallation(target, false); })}) {
            QVERIFY2(error.contains(QStringLiteral("A instalação em %1 está incompleta").arg(target)), qPrintable(error));
            QVERIFY2(error.contains(QStringLiteral("crie a instalação de novo com zelta-host init")), qPrintable(error));
        }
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

// The host loads the real plug-in, binds it to its connection, lets it run
// its queries there, releases and unloads it.
#include "TestInstallation.h"

#include "platform/Errors.h"
#include "zelta-host/session/HostSession.h"

#include <QDir>
#include <QLibrary>
#include <QtTest>

using namespace zelta;

class TestHostPlugin : public QObject {
    Q_OBJECT

    static QString pluginPath()
    {
        return QDir(qEnvironmentVariable("ZELTA_BUILD_DIR")).filePath(QStringLiteral("lib/libzelta_fin.so"));
    }

private Q_SLOTS:
    void bindRunsTheLibrarysQueriesOnTheHostConnection()
    {
        test::TestInstallation inst(true);
        host::HostSession session(inst.location(), 2);
        session.loadPlugin(pluginPath());
        session.bind(3);
        // DBSync read and deleted the session rows over the host's connection,
        // inside the host's transaction, which the host committed.
        QCOMPARE(inst.scalar(QStringLiteral("SELECT COUNT(*) FROM zelta.zelta_session")).toInt(), 0);
        session.bind(1);
        QCOMPARE(inst.scalar(QStringLiteral("SELECT COUNT(*) FROM zelta.zelta_session")).toInt(), 0);
        session.plugin().libExit();
        QVERIFY_THROWS_EXCEPTION(Error, session.plugin().dbSync(&session.connection()));
        session.unloadPlugin();
        QVERIFY(!session.plugin().loaded());
        QVERIFY(session.connection().isOpen());
    }

    void anErrorOfThePluginOutlivesThePlugin()
    {
        test::TestInstallation inst(false);
        std::exception_ptr kept;
        {
            host::HostSession session(inst.location());
            session.loadPlugin(pluginPath());
            session.bind(1);
            session.plugin().libExit();
            try {
                session.plugin().dbSync(&session.connection());
            } catch (...) {
                kept = std::current_exception();
            }
            session.unloadPlugin();
        }
        QVERIFY(kept);
        try {
            std::rethrow_exception(kept);
        } catch (const Error& e) {
            QVERIFY(e.text().contains(QStringLiteral("LibExit")));
        }
        kept = nullptr; // destroyed after the plug-in is gone
    }

    void onlyTheExportsAreVisible()
    {
        QLibrary lib(pluginPath());
        QVERIFY2(lib.load(), qPrintable(lib.errorString()));
        QVERIFY(lib.resolve("DBSync"));
        QVERIFY(lib.resolve("LibExit"));
        QVERIFY(!lib.resolve("_ZN5zelta3fin14libraryStartupEv"));
        QVERIFY(!lib.resolve("_ZN5zelta3fin6dbSyncEPK12QSqlDatabase"));
    }
};

QTEST_MAIN(TestHostPlugin)
#include "test_host_plugin.moc"

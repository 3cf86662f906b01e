// The library's boundary: start-up, DBSync with the session rows, a
// connection of its own before DBSync, LibExit.
#include "TestInstallation.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_ZELTA.h"
#include "library/Library.h"
#include "platform/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "server/Installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace zelta;
using namespace zelta::fin;

// Takes the library through its life: libraryStartup(), dbSync() on a host connection, libExit(),
// libraryUnload(). dbSync() turns marked rows of zelta_session into Database1's parameters and the
// language; without it, the first query opens a connection of the library's own from ZELTA_DB.
// DataModule_Library, the LanguageDispatcher and the environment are shared by the whole process,
// so cleanup() must bring the library down before the next test starts it again.
class TestLibrary : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;

    // The order goes into N_VALUE, which decides the position in the parameter list. A failed
    // insert marks the test as failed but returns only from this helper.
    void addSessionRow(QSqlDatabase& db, const QString& name, const QString& value, int order)
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO zelta.zelta_session (NAME, C_VALUE, N_VALUE) VALUES (?, ?, ?)"));
        q.addBindValue(name);
        q.addBindValue(value);
        q.addBindValue(order);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    int sessionRows() { return inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta.zelta_session")).toInt(); }

private Q_SLOTS:
    void init() { inst = std::make_unique<test::TestInstallation>(true); }
    void cleanup()
    {
        // A failed check leaves a test early, so the library's state decides whether libExit() is
        // still due. A test that already called it is not followed by a second call.
        if (libraryState() == LibraryState::Loaded || libraryState() == LibraryState::Bound)
            libExit();
        libraryUnload();
        inst.reset();
        // The variable belongs to the process and would otherwise still be set for the tests that
        // follow.
        qunsetenv("ZELTA_DB");
    }

    void sessionRowsBecomeTheParameterList()
    {
        QSqlDatabase db = inst->connect();
        libraryStartup();
        // Inserted out of order on purpose: N_VALUE 2 comes before 1, yet LANGUAGE must head the
        // list.
        addSessionRow(db, QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("3"), 2);
        addSessionRow(db, QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1);
        // Every occurrence of the marker is removed, not just the leading one, so this name
        // becomes AB.
        addSessionRow(db, QStringLiteral("*BDE*A*BDE*B"), QStringLiteral("x"), 3);
        // The marker is not at the start, so this row is no parameter and is the one left of the
        // four.
        addSessionRow(db, QStringLiteral("X*BDE*Y"), QStringLiteral("kept"), 4);
        dbSync(&db);
        QCOMPARE(DataModule_Library->Database1->params(),
                 (QStringList{"LANGUAGE=2", "DEFAULT COMPANY=3", "AB=x"}));
        QCOMPARE(LanguageDispatcher::instance().language(), 2);
        // Only the marked rows are consumed; the library does not commit.
        QCOMPARE(sessionRows(), 1);
        QCOMPARE(inst->scalar(QStringLiteral("SELECT NAME FROM zelta.zelta_session")).toString(), QStringLiteral("X*BDE*Y"));
        QVERIFY(DataModule_Library->Database1->mode() == Database::Mode::Adopted);
        libExit();
        QVERIFY(db.isOpen()); // the host's connection is never closed by the library
        server::closeConnection(db);
    }

    void dbSyncTwiceClosesDatasetsAndReadsAnew()
    {
        test::BoundLibrary lib(*inst, 3);
        QCOMPARE(LanguageDispatcher::instance().language(), 3);
        // An open dataset is needed here to show that the next dbSync() closes it.
        auto q = newQuery({QStringLiteral("SELECT * FROM zelta_fin.TIPO_BAIXA")});
        q->open();
        // The first dbSync() consumed its rows, so this one finds none: the parameters end up
        // empty and the language falls from 3 back to 1. This also covers the missing LANGUAGE
        // row.
        dbSync(&lib.connection()); // no new rows written
        QVERIFY(!q->active());
        QVERIFY(DataModule_Library->Database1->params().isEmpty());
        QCOMPARE(LanguageDispatcher::instance().language(), 1);
    }

    void languageMissingOrNotANumberIsPortuguese_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("not a number") << "inglês";
        // This value parses as a number, so it tests the range check and not the conversion.
        QTest::newRow("out of range") << "7";
    }
    void languageMissingOrNotANumberIsPortuguese()
    {
        QFETCH(QString, value);
        QSqlDatabase db = inst->connect();
        libraryStartup();
        // Starting from 3 shows that dbSync() sets 1 itself and does not merely leave an earlier
        // value alone.
        LanguageDispatcher::instance().setLanguage(3);
        addSessionRow(db, QStringLiteral("*BDE*LANGUAGE"), value, 1);
        dbSync(&db);
        QCOMPARE(LanguageDispatcher::instance().language(), 1);
        libExit();
        server::closeConnection(db);
    }

    void aQueryBeforeDbSyncConnectsByItself_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<int>("expected");
        // A null QString leaves the start-up parameters untouched; the other rows overwrite the
        // company.
        QTest::newRow("default") << QString() << 1;
        QTest::newRow("not a number") << "abc" << 1;
        QTest::newRow("two") << "2" << 2;
    }
    void aQueryBeforeDbSyncConnectsByItself()
    {
        QFETCH(QString, company);
        QFETCH(int, expected);
        qputenv("ZELTA_DB", inst->location().toLocal8Bit());
        libraryStartup();
        Database* db = DataModule_Library->Database1;
        if (!company.isNull()) {
            QStringList params = db->params();
            // Only an existing entry is rewritten, none is added. For "two" the entry becomes
            // DEFAULT COMPANY=2. The list is a local copy, so it takes effect only through
            // setParams(), before anything connects.
            params.replaceInStrings(QRegularExpression(QStringLiteral("^DEFAULT COMPANY=.*")),
                                    QStringLiteral("DEFAULT COMPANY=") + company);
            db->setParams(params);
        }
        // This call makes the library connect, so the mode can be checked only after it.
        QCOMPARE(EmpresaAtual().toInt(), expected);
        QVERIFY(db->mode() == Database::Mode::Own);
        // Reads two session values back over the library's own connection, where no host has
        // prepared the session; dialect() writes the routine call for the database in use.
        auto q = newQuery({QStringLiteral("SELECT ") + dialect().routine(QStringLiteral("zelta.sessao"), QStringLiteral("'PAPEL'"))
                           + QStringLiteral(" PAPEL, ") + dialect().routine(QStringLiteral("zelta.sessao"), QStringLiteral("'NLS'"))
                           + QStringLiteral(" NLS FROM dual")});
        q->open();
        QCOMPARE(q->fieldByName(QStringLiteral("PAPEL")).asString(), QStringLiteral("ZELTA_USER"));
        QCOMPARE(q->fieldByName(QStringLiteral("NLS")).asInteger(), 1);
    }

    void aWrongRolePasswordFailsTheOwnConnection()
    {
        if (test::onPostgres())
            QSKIP("a role password is kept by folder installations only");
        qputenv("ZELTA_DB", inst->location().toLocal8Bit());
        qputenv("ZELTA_ROLE_PASSWORD", "ERRADA");
        libraryStartup();
        // Start-up does not connect, so the wrong password surfaces only at the first query.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, EmpresaAtual());
        qunsetenv("ZELTA_ROLE_PASSWORD");
    }

    void exportsAfterLibExitRefuseClearly()
    {
        {
            // libExit() is called while lib is still alive, so its destructor at the end of the
            // block also runs after the exit.
            test::BoundLibrary lib(*inst);
            libExit();
            QCOMPARE(DataModule_Library, nullptr);
            try {
                requireUsable();
                QFAIL("no error after LibExit");
            } catch (const Error& e) {
                QVERIFY(e.text().contains(QStringLiteral("LibExit")));
            }
            // An open connection does not help: after libExit() the library cannot simply be bound
            // again.
            QVERIFY_THROWS_EXCEPTION(Error, dbSync(&lib.connection()));
        }
    }

    void translationFileBesideTheHost()
    {
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
        // A file left by an interrupted run would spoil the first half, which needs it absent.
        QFile::remove(path);
        libraryStartup();
        QVERIFY(!DataModule_Library->localizerActive());
        QCOMPARE(builtinText(QStringLiteral("GridNoData"), QStringLiteral("padrão")), QStringLiteral("padrão"));
        // The file is looked for at start-up, so the library must go through exit and unload
        // before it can notice the new one.
        libExit();
        libraryUnload();

        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[English]\nGridNoData=No data\n[Portuguese]\nGridNoData=Sem dados\n");
        f.close();
        libraryStartup();
        QVERIFY(DataModule_Library->localizerActive());
        // The fallback is empty here, so the text can only have come from the file.
        QCOMPARE(builtinText(QStringLiteral("GridNoData"), QString()), QStringLiteral("Sem dados"));
        QFile::remove(path);
        // Drops the loaded texts too, as deleting the file does not remove them from memory.
        clearBuiltinTranslations();
    }
};

QTEST_MAIN(TestLibrary)
#include "test_library.moc"

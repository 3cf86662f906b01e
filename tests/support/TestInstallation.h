#pragma once
// A fresh database installation for one test, on the backend the test run
// chose (ZELTA_TEST_BACKEND=sqlite, the default, or postgresql with the
// server's address in ZELTA_TEST_PG_URI), and the library bound to a
// connection on it, as the host binds it.
#include "platform/dataset/Database.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace zelta::test {

enum class Backend { Sqlite, Postgres };

// The backend of this test run.
Backend backend();
inline bool onPostgres() { return backend() == Backend::Postgres; }

class TestInstallation {
public:
    // Creates the installation (with the demonstration data when asked): a
    // temporary folder, or a new database on the test server dropped
    // afterwards.
    explicit TestInstallation(bool demo = true);
    ~TestInstallation();

    // The installation as --db takes it: a folder or a postgresql:// URI.
    QString location() const { return location_; }

    // A new connection as the installation's user, role enabled, company set.
    QSqlDatabase connect(int company = 1);

    // Runs a statement on a connection of the test's own and returns the
    // first column of the first row (or null).
    QVariant scalar(const QString& sql, const QVariantList& values = {});
    void exec(const QString& sql, const QVariantList& values = {});

    // A user of the installation's database that holds none of its roles,
    // with that password: on a folder the demonstration's AUDITOR; on a
    // server a login of this test's own (the demonstration's auditor holds
    // the auditors' role there).
    QString userWithoutRole(const QString& password);

private:
    QTemporaryDir dir_;
    QString location_;
    QString database_; // on PostgreSQL: the database made for this test
    QSqlDatabase own_;
};

// The library started and bound to a connection of the installation, like
// the host does it: session rows written, then DBSync.
class BoundLibrary {
public:
    explicit BoundLibrary(TestInstallation& installation, int language = 1, int company = 1);
    ~BoundLibrary();

    QSqlDatabase& connection() { return connection_; }
    // Writes the session rows and calls DBSync again.
    void bind(int language, int company = 1);

private:
    TestInstallation& installation_;
    QSqlDatabase connection_;
};

} // namespace zelta::test

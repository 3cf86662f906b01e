/*
 * Makes an installation on the chosen backend, hands out connections to it and removes it
 * afterwards. The constructor settles the location and creates the installation there; connections
 * are then opened from the settings read back from that location. Statements run by the test share
 * one connection, opened at first use and closed by the destructor before a server database is
 * dropped. The bound library takes a connection of its own, so it has to be destroyed before the
 * installation it came from.
 */
#include "TestInstallation.h"

#include "library/Library.h"
#include "platform/Errors.h"
#include "platform/dataset/SqlDialect.h"
#include "server/Installation.h"
#include "server/PostgresInstallation.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace zelta::test {

namespace {

QString environment(const char* name) { return QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(name)); }

// The address of a new database on the test server.
QString newPostgresLocation(QString* database)
{
    const QString base = environment("ZELTA_TEST_PG_URI");
    if (base.isEmpty())
        throw Error(QStringLiteral("ZELTA_TEST_PG_URI não está definida: não há servidor PostgreSQL para os testes "
                                   "(./dev test inicia um)."));
    // Process id, a counter within the process and a random part keep the names of parallel runs
    // apart. The random part is below 1048576, so it fits five hexadecimal digits, as in
    // zelta_t4321_0_0a3f7.
    static QAtomicInt counter;
    *database = QStringLiteral("zelta_t%1_%2_%3")
                    .arg(QCoreApplication::applicationPid())
                    .arg(counter.fetchAndAddRelaxed(1))
                    .arg(QRandomGenerator::global()->bounded(1 << 20), 5, 16, QLatin1Char('0'));
    QUrl url(base);
    url.setPath(QLatin1Char('/') + *database);
    return url.toString();
}

// Server installations keep their configuration beside the user's; a test
// run keeps it in a folder of its own unless the run chose one.
void ensureConfigurationFolder()
{
    // Static, so the folder lasts until the program ends and is shared by its installations: from
    // the second call on the variable is set and stays as it is.
    static QTemporaryDir folder;
    if (environment("ZELTA_CONFIG_DIR").isEmpty())
        qputenv("ZELTA_CONFIG_DIR", folder.path().toLocal8Bit());
}

} // namespace

Backend backend()
{
    // Any other value, or none, means SQLite.
    return environment("ZELTA_TEST_BACKEND").compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0
               ? Backend::Postgres
               : Backend::Sqlite;
}

TestInstallation::TestInstallation(bool demo)
{
    // On SQLite database_ stays empty, which is how the destructor knows there is no server
    // database to drop.
    if (backend() == Backend::Sqlite) {
        location_ = dir_.path();
        server::createInstallation(location_, demo);
        return;
    }
    ensureConfigurationFolder();
    location_ = newPostgresLocation(&database_);
    server::createInstallation(location_, demo);
    // Tests make tables of their own next to the installation's.
    QSqlDatabase admin = server::openInstallation(server::readSettings(location_));
    try {
        server::execSql(admin, QStringLiteral("GRANT CREATE ON SCHEMA zelta, zelta_fin, zelta_fis TO zelta_user"));
    } catch (...) {
        server::closeConnection(admin);
        throw;
    }
    server::closeConnection(admin);
}

// Failures are logged and not passed on, since an exception leaving a destructor would end the
// test program.
TestInstallation::~TestInstallation()
{
    if (own_.isValid())
        server::closeConnection(own_);
    if (database_.isEmpty())
        return;
    try {
        // Read before the configuration file is removed, because the maintenance connection still
        // needs these settings.
        const server::InstallationSettings s = server::readSettings(location_);
        QFile::remove(server::configurationFile(location_));
        // PostgreSQL refuses to drop the database a session is connected to, so the drop runs from
        // "postgres". FORCE ends sessions a test may have left open.
        QSqlDatabase maintenance = server::openPostgresDatabase(s, QStringLiteral("postgres"));
        try {
            server::execSql(maintenance, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
                                             .arg(maintenance.driver()->escapeIdentifier(database_, QSqlDriver::TableName)));
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
        }
        server::closeConnection(maintenance);
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    }
}

// Each call opens another connection, which the caller has to close. A company that cannot be set
// is thrown as a database error.
QSqlDatabase TestInstallation::connect(int company)
{
    const server::InstallationSettings s = server::readSettings(location());
    QSqlDatabase db = server::openInstallation(s);
    server::enableApplicationRole(db, s.rolePassword);
    QSqlQuery q(db);
    q.prepare(SqlDialect::forConnection(db).callProcedure(QStringLiteral("zelta.pkg_zelta.set_empresa"),
                                                          QStringLiteral("?")));
    q.addBindValue(company);
    if (!q.exec())
        throwDatabaseError(q.lastError(), q.lastQuery());
    return db;
}

void TestInstallation::exec(const QString& sql, const QVariantList& values)
{
    if (!own_.isValid())
        own_ = connect();
    server::execSql(own_, sql, values);
}

QString TestInstallation::userWithoutRole(const QString& password)
{
    if (!onPostgres())
        return QStringLiteral("AUDITOR");
    // Logins belong to the whole server: one per test program.
    const QString name = QStringLiteral("sempapel_%1").arg(QCoreApplication::applicationPid());
    // A login left by an earlier call in this process is dropped first, so the new password takes
    // effect. The unquoted name is stored in lower case by PostgreSQL, while the caller gets it in
    // upper case.
    QSqlDatabase owner = server::openPostgres(server::readSettings(location_));
    server::execSql(owner, QStringLiteral("DROP ROLE IF EXISTS %1").arg(name));
    server::execSql(owner, QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD %2").arg(name, SqlDialect::quoteLiteral(password)));
    server::closeConnection(owner);
    return name.toUpper();
}

QVariant TestInstallation::scalar(const QString& sql, const QVariantList& values)
{
    if (!own_.isValid())
        own_ = connect();
    return server::scalarSql(own_, sql, values);
}

// The connection is opened in the initialiser list, so it exists before the library starts and
// bind writes through it.
BoundLibrary::BoundLibrary(TestInstallation& installation, int language, int company)
    : installation_(installation), connection_(installation.connect(company))
{
    fin::libraryStartup();
    bind(language, company);
}

BoundLibrary::~BoundLibrary()
{
    // The library is left just when it got as far as loading, but unloaded in any case. The
    // connection closes last, because the library was given its address.
    if (fin::libraryState() == fin::LibraryState::Bound || fin::libraryState() == fin::LibraryState::Loaded)
        fin::libExit();
    fin::libraryUnload();
    server::closeConnection(connection_);
}

void BoundLibrary::bind(int language, int company)
{
    struct Row {
        const char* name;
        QString value;
    };
    const Row rows[] = {{"LANGUAGE", QString::number(language)}, {"DEFAULT COMPANY", QString::number(company)}};
    int order = 0;
    // Writes "*BDE*LANGUAGE" with N_VALUE 1 and "*BDE*DEFAULT COMPANY" with N_VALUE 2; the values
    // themselves go as text in C_VALUE.
    for (const Row& r : rows) {
        QSqlQuery q(connection_);
        q.prepare(QStringLiteral("INSERT INTO zelta.zelta_session (NAME, C_VALUE, N_VALUE) VALUES (?, ?, ?)"));
        q.addBindValue(QString(QStringLiteral("*BDE*") + QString::fromLatin1(r.name)));
        q.addBindValue(r.value);
        q.addBindValue(++order);
        if (!q.exec())
            throwDatabaseError(q.lastError(), q.lastQuery());
    }
    fin::dbSync(&connection_);
}

} // namespace zelta::test

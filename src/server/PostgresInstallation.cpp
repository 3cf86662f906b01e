#include "server/PostgresInstallation.h"

#include "server/InstallationText.h"

#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/SqlDialect.h"
#include "server/ClosingConnection.h"
#include "server/DemoData.h"
#include "server/Passwords.h"
#include "server/PostgresSchema.h"
#include "server/Schema.h"

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace zelta::server {

namespace {

QString newConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("zelta_pg_%1").arg(counter.fetchAndAddRelaxed(1));
}

// libpq options a URI may carry; the others (host, user, password, ...) are
// the URI's own business or never belong in it.
const QStringList& allowedOptions()
{
    static const QStringList options{
        QStringLiteral("sslmode"),      QStringLiteral("sslrootcert"),     QStringLiteral("sslcert"),
        QStringLiteral("sslkey"),       QStringLiteral("sslcrl"),          QStringLiteral("connect_timeout"),
        QStringLiteral("gssencmode"),   QStringLiteral("target_session_attrs"), QStringLiteral("keepalives"),
        QStringLiteral("keepalives_idle"), QStringLiteral("application_name")};
    return options;
}

} // namespace

QString maskedLocation(const QString& uri)
{
    // A password may hold any character, "/", "@", ":" and "%" among them:
    // the user information is taken to end at the last "@".
    const int start = uri.indexOf(QLatin1String("//"));
    const int at = uri.lastIndexOf(QLatin1Char('@'));
    if (start < 0 || at < start + 2)
        return uri;
    return uri.left(start + 2) + QStringLiteral("***") + uri.mid(at);
}

QString PostgresLocation::display() const
{
    QString text = QStringLiteral("postgresql://");
    if (!user.isEmpty())
        text += user + QLatin1Char('@');
    text += host + QLatin1Char(':') + QString::number(port) + QLatin1Char('/') + database;
    return text;
}

namespace {

// Whether an "@" stands past the authority of the URI: the address was not
// read as it was meant (a password holding "/", "?" or "#" ends the
// authority early), so its parts must not be trusted or shown.
bool atPastAuthority(const QString& uri)
{
    const int start = uri.indexOf(QLatin1String("//"));
    if (start < 0)
        return false;
    int end = start + 2;
    while (end < uri.size() && uri[end] != u'/' && uri[end] != u'?' && uri[end] != u'#')
        ++end;
    return uri.indexOf(QLatin1Char('@'), end) >= 0;
}

} // namespace

PostgresLocation parsePostgresLocation(const QString& uri)
{
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || atPastAuthority(uri)
        || (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres")))
        throw Error(InstallationText::tr("Endereço de banco de dados inválido: %1 (use postgresql://USUARIO@SERVIDOR:PORTA/BANCO).")
                        .arg(maskedLocation(uri)));
    if (!url.password().isEmpty())
        throw Error(InstallationText::tr("O endereço do banco de dados não pode conter a senha (%1): use o arquivo de senhas "
                                   "do PostgreSQL (~/.pgpass), PGPASSWORD ou ZELTA_DB_PASSWORD.")
                        .arg(maskedLocation(uri)));
    PostgresLocation loc;
    loc.host = url.host();
    loc.port = url.port(5432);
    loc.user = url.userName(QUrl::FullyDecoded);
    loc.database = url.path(QUrl::FullyDecoded).mid(1);
    if (loc.database.isEmpty() || loc.database.contains(QLatin1Char('/')))
        throw Error(InstallationText::tr("O endereço %1 não indica o banco de dados (postgresql://USUARIO@SERVIDOR:PORTA/BANCO).")
                        .arg(maskedLocation(uri)));
    static const QRegularExpression plainValue(QStringLiteral("^[A-Za-z0-9_./:-]*$"));
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (!allowedOptions().contains(key) || !plainValue.match(value).hasMatch())
            throw Error(InstallationText::tr("Opção não aceita no endereço do banco de dados: %1").arg(key));
        loc.options << key + QLatin1Char('=') + value;
    }
    return loc;
}

QString postgresConfigurationFile(const QString& uri)
{
    const PostgresLocation loc = parsePostgresLocation(uri);
    QString dir = QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZELTA_CONFIG_DIR"));
    if (dir.isEmpty())
        dir = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("zelta"));
    QString name = (loc.host.isEmpty() ? QStringLiteral("local") : loc.host) + QLatin1Char('_')
                   + QString::number(loc.port) + QLatin1Char('_') + loc.database;
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    name.replace(unsafe, QStringLiteral("_"));
    return QDir(dir).filePath(name + QStringLiteral(".conf"));
}

QSqlDatabase openPostgresDatabase(const InstallationSettings& settings, const QString& database)
{
    const PostgresLocation loc = parsePostgresLocation(settings.location);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), newConnectionName());
    db.setHostName(loc.host);
    db.setPort(loc.port);
    db.setDatabaseName(database);
    if (!settings.user.isEmpty())
        db.setUserName(settings.user);
    if (!settings.password.isEmpty())
        db.setPassword(settings.password);
    QStringList options = loc.options;
    if (!options.filter(QRegularExpression(QStringLiteral("^connect_timeout="))).size())
        options << QStringLiteral("connect_timeout=10");
    if (!options.filter(QRegularExpression(QStringLiteral("^application_name="))).size())
        options << QStringLiteral("application_name=zelta");
    db.setConnectOptions(options.join(QLatin1Char(';')));
    if (!db.open()) {
        const QSqlError error = db.lastError();
        QString reason = error.databaseText().trimmed();
        if (reason.isEmpty())
            reason = error.driverText().trimmed();
        reason.replace(QRegularExpression(QStringLiteral("\\s*\\n\\s*")), QStringLiteral(" "));
        const QString name = db.connectionName();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        PostgresLocation shown = loc;
        shown.database = database;
        if (!settings.user.isEmpty())
            shown.user = settings.user; // the user who tried, whoever the address names
        throw Error(InstallationText::tr("Não foi possível conectar ao servidor PostgreSQL %1: %2").arg(shown.display(), reason));
    }
    ClosingConnection connection(db);
    // Notices (an object already there, a role already held) are not the user's business.
    execSql(db, QStringLiteral("SET client_min_messages TO warning"));
    // A desk waits for another desk's lock only so long, then says so.
    execSql(db, QStringLiteral("SET lock_timeout = %1").arg(qint64(settings.lockWaitSeconds) * 1000));
    connection.keep();
    return db;
}

QSqlDatabase openPostgres(const InstallationSettings& settings)
{
    return openPostgresDatabase(settings, parsePostgresLocation(settings.location).database);
}

void enablePostgresRole(QSqlDatabase& db)
{
    const QString clerks = QString::fromLatin1(applicationRole).toLower();
    const QString auditors = QString::fromLatin1(auditorRole).toLower();
    const QString held =
        scalarSql(db,
                  QStringLiteral("SELECT CASE WHEN pg_catalog.pg_has_role(session_user, ?, 'MEMBER') THEN ? "
                                 "WHEN pg_catalog.to_regrole(?) IS NOT NULL AND pg_catalog.pg_has_role(session_user, ?, 'MEMBER') "
                                 "THEN ? END"),
                  {clerks, clerks, auditors, auditors, auditors})
            .toString();
    if (held.isEmpty())
        throw Error(InstallationText::tr("o usuário %1 não possui o papel %2 nem o papel %3; peça ao administrador da instalação "
                                   "que lhe conceda um deles")
                        .arg(scalarSql(db, QStringLiteral("SELECT UPPER(CAST(session_user AS TEXT))")).toString(),
                             QString::fromLatin1(applicationRole), QString::fromLatin1(auditorRole)));
    execSql(db, SqlDialect::forConnection(db).enableRoleSql(), {held.toUpper(), QString()});
}

namespace {

// Whether the server has no database of that name, as its catalogue says (the
// words of a failed connection depend on the server's language). False when
// the server cannot be asked.
bool databaseMissing(const InstallationSettings& settings, const QString& database)
{
    try {
        QSqlDatabase maintenance = openPostgresDatabase(settings, QStringLiteral("postgres"));
        ClosingConnection connection(maintenance);
        return scalarSql(maintenance, QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_database WHERE datname = ?"),
                         {database})
                   .toInt()
               == 0;
    } catch (...) {
        return false;
    }
}

// Roles belong to the whole server: one already there (another
// installation's, or one being created by another installation at this
// moment) is taken as it is.
void createRoleIfMissing(QSqlDatabase& db, const QString& name, const QString& attributes)
{
    execSql(db, QStringLiteral(R"SQL(
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = %1) THEN
    EXECUTE format('CREATE ROLE %I %2', %1);
  END IF;
EXCEPTION WHEN duplicate_object OR unique_violation THEN
  NULL;
END $$)SQL").arg(SqlDialect::quoteLiteral(name.toLower()), attributes));
}

} // namespace

void addPostgresUser(QSqlDatabase& db, const QString& name, const QString& role)
{
    // A login has the rights of the roles it holds, in the product and in
    // any other client alike.
    createRoleIfMissing(db, name, QStringLiteral("LOGIN INHERIT"));
    execSql(db, QStringLiteral("DO $$ BEGIN EXECUTE format('GRANT USAGE ON SCHEMA zelta TO %I', %1); END $$")
                    .arg(SqlDialect::quoteLiteral(name.toLower())));
    if (role.isEmpty())
        return;
    execSql(db, QStringLiteral(R"SQL(
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_auth_members m
                   JOIN pg_catalog.pg_roles r ON r.oid = m.roleid
                   JOIN pg_catalog.pg_roles u ON u.oid = m.member
                  WHERE r.rolname = %2 AND u.rolname = %1) THEN
    EXECUTE format('GRANT %I TO %I', %2, %1);
  END IF;
EXCEPTION WHEN duplicate_object OR unique_violation THEN
  NULL;
END $$)SQL").arg(SqlDialect::quoteLiteral(name.toLower()), SqlDialect::quoteLiteral(role.toLower())));
}

namespace {

QString clerksRole() { return QString::fromLatin1(applicationRole).toLower(); }
QString auditorsRole() { return QString::fromLatin1(auditorRole).toLower(); }

// Whether the schema holds a table or view of that name, as the catalogue
// says (readable by any login, whatever its rights on the schema).
bool relationExists(QSqlDatabase& db, const QString& schema, const QString& name)
{
    return scalarSql(db,
                     QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n "
                                    "ON n.oid = c.relnamespace WHERE n.nspname = ? AND c.relname = ?"),
                     {schema.toLower(), name.toLower()})
               .toInt()
           > 0;
}

// The tables added since the first installations that this one lacks.
std::vector<const Table*> missingTables(QSqlDatabase& db)
{
    std::vector<const Table*> missing;
    for (const Table& t : schemaTables())
        if (t.addedByUpgrade && !relationExists(db, t.schema, t.storageName()))
            missing.push_back(&t);
    return missing;
}

// The indexes of the tables there that this installation lacks: each as
// its CREATE statement.
QStringList missingIndexes(QSqlDatabase& db)
{
    QStringList ddl;
    for (const Table& t : schemaTables()) {
        if (!relationExists(db, t.schema, t.storageName()))
            continue; // a missing table comes with its indexes
        for (const QStringList& ix : t.indexes)
            if (!relationExists(db, t.schema, indexName(t, ix)))
                ddl << QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2.%3 (%4)")
                           .arg(indexName(t, ix), t.schema, t.storageName(), ix.join(QLatin1Char(',')));
    }
    return ddl;
}

// Indexes of earlier versions that one of today's replaces (it begins with
// their columns).
const char* const retiredIndexes[] = {
    "zelta_fin.IX_CUSTODIA_CHEQUE_ITEM_ID_CUSTODIA_CHEQUE",
};

void createMissingIndexes(QSqlDatabase& db)
{
    execAll(db, missingIndexes(db));
    for (const char* ix : retiredIndexes)
        execSql(db, QStringLiteral("DROP INDEX IF EXISTS %1").arg(QString::fromLatin1(ix)));
}

} // namespace

bool postgresIndexesMissing(QSqlDatabase& db) { return !missingIndexes(db).isEmpty(); }

void addPostgresIndexes(QSqlDatabase& db)
{
    if (!db.transaction())
        throwDatabaseError(db.lastError(), QStringLiteral("BEGIN"));
    try {
        createMissingIndexes(db);
        if (!db.commit())
            throwDatabaseError(db.lastError(), QStringLiteral("COMMIT"));
    } catch (...) {
        db.rollback();
        throw;
    }
}

bool postgresInstallationOutdated(QSqlDatabase& db)
{
    return !missingTables(db).empty()
           || scalarSql(db, QStringLiteral("SELECT pg_catalog.to_regrole(?) IS NULL"), {auditorsRole()}).toBool()
           || relationExists(db, QStringLiteral("zelta"), QStringLiteral("desafio_papel"));
}

void upgradePostgresInstallation(QSqlDatabase& db)
{
    if (!db.transaction())
        throwDatabaseError(db.lastError(), QStringLiteral("BEGIN"));
    try {
        for (const Table* t : missingTables(db))
            execAll(db, postgresTableDdl(*t));
        createMissingIndexes(db);
        createRoleIfMissing(db, auditorsRole(), QStringLiteral("NOLOGIN"));
        // The role's password protected nothing (a login holding the role
        // could take it without one): rights now come from holding a role.
        execSql(db, QStringLiteral("DROP FUNCTION IF EXISTS zelta.desafio_papel(TEXT)"));
        execSql(db, QStringLiteral("DROP FUNCTION IF EXISTS zelta.confere_prova_papel(TEXT, TEXT)"));
        execSql(db, QStringLiteral("DROP TABLE IF EXISTS zelta.DESAFIO_PAPEL"));
        execSql(db, QStringLiteral("UPDATE zelta.PAPEL_BANCO SET SENHA_HASH = NULL, SAL = NULL"));
        execSql(db, QStringLiteral("DROP FUNCTION IF EXISTS zelta.set_role(TEXT, TEXT)"));
        execAll(db, postgresRoleObjects());
        // The logins of the installation have the rights of the role they hold.
        execSql(db, QStringLiteral(R"SQL(
DO $$
DECLARE
  u TEXT;
BEGIN
  FOR u IN SELECT DISTINCT m.rolname FROM pg_catalog.pg_auth_members a
             JOIN pg_catalog.pg_roles r ON r.oid = a.roleid
             JOIN pg_catalog.pg_roles m ON m.oid = a.member
            WHERE r.rolname IN (%1, %2) AND m.rolcanlogin AND NOT m.rolinherit LOOP
    EXECUTE format('ALTER ROLE %I INHERIT', u);
  END LOOP;
END $$)SQL").arg(SqlDialect::quoteLiteral(clerksRole()), SqlDialect::quoteLiteral(auditorsRole())));
        execAll(db, postgresGrants(clerksRole()));
        execAll(db, postgresAuditorGrants(auditorsRole()));
        if (!db.commit())
            throwDatabaseError(db.lastError(), QStringLiteral("COMMIT"));
    } catch (...) {
        db.rollback();
        throw;
    }
}

void createPostgresInstallation(const QString& uri, bool demo)
{
    const PostgresLocation loc = parsePostgresLocation(uri);
    InstallationSettings settings = readSettings(uri);

    bool createdDatabase = false;
    QSqlDatabase db;
    try {
        db = openPostgres(settings);
    } catch (const Error&) {
        if (!databaseMissing(settings, loc.database))
            throw;
        // A database that is not there yet is created, owned by the installing user.
        QSqlDatabase maintenance = openPostgresDatabase(settings, QStringLiteral("postgres"));
        ClosingConnection connection(maintenance);
        execSql(maintenance, QStringLiteral("CREATE DATABASE ")
                                 + maintenance.driver()->escapeIdentifier(loc.database, QSqlDriver::TableName));
        connection.close();
        createdDatabase = true;
        db = openPostgres(settings);
    }

    try {
        if (scalarSql(db, QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_namespace WHERE nspname IN "
                                      "('zelta', 'zelta_fin', 'zelta_fis')")).toInt() > 0)
            throw Error(InstallationText::tr("Já existe uma instalação em %1.").arg(loc.display()));
        const QString role = QString::fromLatin1(applicationRole).toLower();
        if (!db.transaction())
            throwDatabaseError(db.lastError(), QStringLiteral("BEGIN"));
        try {
            execAll(db, postgresDdl());
            execAll(db, postgresServerObjects());
            execAll(db, postgresRoleObjects());
            createRoleIfMissing(db, role, QStringLiteral("NOLOGIN"));
            createRoleIfMissing(db, auditorsRole(), QStringLiteral("NOLOGIN"));
            // The installing user is the installation's login user: it holds the clerks' role.
            addPostgresUser(db, db.userName().isEmpty() ? scalarSql(db, QStringLiteral("SELECT CAST(current_user AS TEXT)")).toString()
                                                        : db.userName(),
                            role);
            execAll(db, postgresGrants(role));
            execAll(db, postgresAuditorGrants(auditorsRole()));
            // The roles are named here for the product's lists; their
            // rights are the server's, with no password of their own.
            execSql(db, QStringLiteral("INSERT INTO zelta.PAPEL_BANCO (PAPEL) VALUES (?)"), {QString::fromLatin1(applicationRole)});
            execSql(db, QStringLiteral("INSERT INTO zelta.CONFIG_ZELTA (ID_CONFIG, UTILIZA_COOPERADO, NOME_INSTALACAO) "
                                    "VALUES (1, 0, 'ZELTA Financeiro')"));
            if (demo)
                insertDemoData(db);
            if (!db.commit())
                throwDatabaseError(db.lastError(), QStringLiteral("COMMIT"));
        } catch (...) {
            db.rollback();
            throw;
        }
        closeConnection(db);
    } catch (...) {
        if (db.isValid())
            closeConnection(db);
        // Nothing half-written is left behind.
        if (createdDatabase) {
            try {
                QSqlDatabase maintenance = openPostgresDatabase(settings, QStringLiteral("postgres"));
                try {
                    execSql(maintenance, QStringLiteral("DROP DATABASE IF EXISTS ")
                                             + maintenance.driver()->escapeIdentifier(loc.database, QSqlDriver::TableName));
                } catch (...) {
                }
                closeConnection(maintenance);
            } catch (...) {
            }
        }
        throw;
    }
}

} // namespace zelta::server

#include "server/PostgresInstallation.h"

#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/SqlDialect.h"
#include "server/ClosingConnection.h"
#include "server/DemoData.h"
#include "server/Passwords.h"
#include "server/PostgresSchema.h"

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
        throw Error(QStringLiteral("Endereço de banco de dados inválido: %1 (use postgresql://USUARIO@SERVIDOR:PORTA/BANCO).")
                        .arg(maskedLocation(uri)));
    if (!url.password().isEmpty())
        throw Error(QStringLiteral("O endereço do banco de dados não pode conter a senha (%1): use o arquivo de senhas "
                                   "do PostgreSQL (~/.pgpass), PGPASSWORD ou ZELTA_DB_PASSWORD.")
                        .arg(maskedLocation(uri)));
    PostgresLocation loc;
    loc.host = url.host();
    loc.port = url.port(5432);
    loc.user = url.userName(QUrl::FullyDecoded);
    loc.database = url.path(QUrl::FullyDecoded).mid(1);
    if (loc.database.isEmpty() || loc.database.contains(QLatin1Char('/')))
        throw Error(QStringLiteral("O endereço %1 não indica o banco de dados (postgresql://USUARIO@SERVIDOR:PORTA/BANCO).")
                        .arg(maskedLocation(uri)));
    static const QRegularExpression plainValue(QStringLiteral("^[A-Za-z0-9_./:-]*$"));
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (!allowedOptions().contains(key) || !plainValue.match(value).hasMatch())
            throw Error(QStringLiteral("Opção não aceita no endereço do banco de dados: %1").arg(key));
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
        throw Error(QStringLiteral("Não foi possível conectar ao servidor PostgreSQL %1: %2").arg(shown.display(), reason));
    }
    ClosingConnection connection(db);
    // Notices (an object already there, a role already held) are not the user's business.
    execSql(db, QStringLiteral("SET client_min_messages TO warning"));
    connection.keep();
    return db;
}

QSqlDatabase openPostgres(const InstallationSettings& settings)
{
    return openPostgresDatabase(settings, parsePostgresLocation(settings.location).database);
}

void enablePostgresRole(QSqlDatabase& db, const QString& role, const QString& rolePassword)
{
    const QString challenge =
        scalarSql(db, QStringLiteral("SELECT zelta.desafio_papel(?)"), {role}).toString();
    const int colon = challenge.indexOf(QLatin1Char(':'));
    if (colon < 0)
        throw Error(QStringLiteral("O servidor não respondeu ao pedido de habilitação do papel %1.").arg(role));
    const QString key = hashPassword(rolePassword, QByteArray::fromHex(challenge.left(colon).toLatin1()));
    const QByteArray proof =
        QCryptographicHash::hash((key.toLower() + challenge.mid(colon + 1)).toUtf8(), QCryptographicHash::Sha256).toHex();
    execSql(db, SqlDialect::forConnection(db).enableRoleSql(), {role, QString::fromLatin1(proof)});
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

void addPostgresUser(QSqlDatabase& db, const QString& name, bool holdsRole)
{
    createRoleIfMissing(db, name, QStringLiteral("LOGIN NOINHERIT"));
    // Before its role is enabled a user reaches the role's challenge in the
    // schema zelta, and nothing else there.
    execSql(db, QStringLiteral("DO $$ BEGIN EXECUTE format('GRANT USAGE ON SCHEMA zelta TO %I', %1); END $$")
                    .arg(SqlDialect::quoteLiteral(name.toLower())));
    if (!holdsRole)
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
END $$)SQL").arg(SqlDialect::quoteLiteral(name.toLower()),
                 SqlDialect::quoteLiteral(QString::fromLatin1(applicationRole).toLower())));
}

void createPostgresInstallation(const QString& uri, bool demo)
{
    const PostgresLocation loc = parsePostgresLocation(uri);
    InstallationSettings settings = readSettings(uri);
    const bool generatedRolePassword = settings.rolePassword.isEmpty();
    if (generatedRolePassword)
        settings.rolePassword = randomPassword(29);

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

    const QString configuration = postgresConfigurationFile(uri);
    bool wroteConfiguration = false;
    try {
        if (scalarSql(db, QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_namespace WHERE nspname IN "
                                      "('zelta', 'zelta_fin', 'zelta_fis')")).toInt() > 0)
            throw Error(QStringLiteral("Já existe uma instalação em %1.").arg(loc.display()));
        const QString role = QString::fromLatin1(applicationRole).toLower();
        if (!db.transaction())
            throwDatabaseError(db.lastError(), QStringLiteral("BEGIN"));
        try {
            execAll(db, postgresDdl());
            execAll(db, postgresServerObjects());
            createRoleIfMissing(db, role, QStringLiteral("NOLOGIN"));
            // The installing user is the installation's login user: it holds the role.
            addPostgresUser(db, db.userName().isEmpty() ? scalarSql(db, QStringLiteral("SELECT CAST(current_user AS TEXT)")).toString()
                                                        : db.userName(),
                            true);
            execAll(db, postgresGrants(role));
            const QByteArray salt = newSalt();
            execSql(db, QStringLiteral("INSERT INTO zelta.PAPEL_BANCO (PAPEL, SENHA_HASH, SAL) VALUES (?, ?, ?)"),
                 {QString::fromLatin1(applicationRole), hashPassword(settings.rolePassword, salt),
                  QString::fromLatin1(salt.toHex())});
            execSql(db, QStringLiteral("INSERT INTO zelta.CONFIG_ZELTA (ID_CONFIG, UTILIZA_COOPERADO, NOME_INSTALACAO) "
                                    "VALUES (1, 0, 'ZELTA Financeiro')"));
            if (demo)
                insertDemoData(db);
            if (generatedRolePassword) {
                writeConfiguration(configuration, {{QStringLiteral("usuario"), settings.user},
                                                   {QStringLiteral("senha_papel"), settings.rolePassword}});
                wroteConfiguration = true;
            }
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
        if (wroteConfiguration)
            QFile::remove(configuration);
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

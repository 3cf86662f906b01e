#pragma once
// The installation on a PostgreSQL server, named by a URI
// postgresql://USER@HOST:PORT/DATABASE[?option=value&...]. Passwords never
// travel in the URI: the login password comes from the environment
// (ZELTA_DB_PASSWORD, PGPASSWORD), the standard password file (~/.pgpass or
// PGPASSFILE) or the installation's configuration. What a login may do is
// what the server grants it: the clerks' role (zelta_user) or the auditors'
// (zelta_auditor).
#include "server/Installation.h"

#include <QString>
#include <QStringList>

namespace zelta::server {

struct PostgresLocation {
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QStringList options; // libpq options from the URI's query ("sslmode=require")

    // The URI as it can be shown: never with a password.
    QString display() const;
};

// A URI as it may be shown, whatever it holds: everything between "//" and
// the last "@" (the user and any password) hidden.
QString maskedLocation(const QString& uri);

// Reads a postgresql:// URI; refuses one that carries a password.
PostgresLocation parsePostgresLocation(const QString& uri);

// The configuration file of a server installation: in ZELTA_CONFIG_DIR or the
// user's configuration folder, one file per server, port and database.
QString postgresConfigurationFile(const QString& uri);

// A connection to the server as settings.user, prepared for the product
// (quiet notices). The role is not enabled yet.
QSqlDatabase openPostgres(const InstallationSettings& settings);
// The same to another database of that server (its maintenance database).
QSqlDatabase openPostgresDatabase(const InstallationSettings& settings, const QString& database);

void createPostgresInstallation(const QString& uri, bool demo);

// Takes, for the session, the installation's role the login holds (the
// clerks' before the auditors'); refuses a login that holds neither.
void enablePostgresRole(QSqlDatabase& db);

// Creates (when missing) a login role for a database user of the
// installation, which has the rights of the roles it holds, and grants it
// the given role (none when empty).
void addPostgresUser(QSqlDatabase& db, const QString& name, const QString& role);

// Brings a server installation made by an earlier version up to date, as its
// owner: tables added since, the auditors' role and its rights, login roles
// that have the rights of the roles they hold, no role password. Runs
// again without harm.
void upgradePostgresInstallation(QSqlDatabase& db);

// Whether the installation on this connection lacks something of this
// version (upgradePostgresInstallation adds it).
bool postgresInstallationOutdated(QSqlDatabase& db);

// Indexes added since the first installations: whether this one lacks any
// (it opens and works without them, only slower), and adding them, with
// the indexes they replace dropped, as the installation's owner.
bool postgresIndexesMissing(QSqlDatabase& db);
void addPostgresIndexes(QSqlDatabase& db);

} // namespace zelta::server

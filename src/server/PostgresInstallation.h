#pragma once
// The installation on a PostgreSQL server, named by a URI
// postgresql://USER@HOST:PORT/DATABASE[?option=value&...]. Passwords never
// travel in the URI: the login password comes from the environment
// (ZELTA_DB_PASSWORD, PGPASSWORD), the standard password file (~/.pgpass or
// PGPASSFILE) or the installation's configuration; the role's password from
// ZELTA_ROLE_PASSWORD or the configuration.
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

// Proves the role's password to the server and enables the role.
void enablePostgresRole(QSqlDatabase& db, const QString& role, const QString& rolePassword);

// Creates (when missing) a login role for a database user of the installation
// and, when asked, lets it hold the application role.
void addPostgresUser(QSqlDatabase& db, const QString& name, bool holdsRole);

} // namespace zelta::server

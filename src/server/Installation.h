#pragma once
// The database installation: creating it (zelta-host init) and opening
// connections to it. A location is a directory holding the SQLite schema
// files zelta.db, zelta_fin.db and zelta_fis.db, or a postgresql:// URI.
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace zelta::server {

// Deployment settings of an installation. They come from the installation's
// configuration file, overridden by the environment (ZELTA_DB_USER,
// ZELTA_DB_PASSWORD, ZELTA_ROLE_PASSWORD); never from the code.
struct InstallationSettings {
    QString location;
    QString user;
    QString password;
    QString rolePassword;
    // How long a desk waits for another desk's work before it gives up
    // ("espera_segundos"; ZELTA_ESPERA_SEGUNDOS).
    int lockWaitSeconds = 30;
};

// The application role every session of the product enables: the clerks'
// role, which reads and writes the finance data.
inline constexpr const char* applicationRole = "ZELTA_USER";
// On a server, the auditors' role: it reads every table and writes none
// (only the rows a session of the product keeps for itself).
inline constexpr const char* auditorRole = "ZELTA_AUDITOR";

bool isPostgresLocation(const QString& location);
// Path of the configuration file of a directory installation.
QString configurationFile(const QString& location);

InstallationSettings readSettings(const QString& location);

// Writes an installation's configuration file (the values in its group
// "banco"), readable by its owner only from the moment it exists; a folder
// made for it is its owner's only.
void writeConfiguration(const QString& path, const QList<QPair<QString, QString>>& values);

// Creates the installation: schemas, tables, sequences, routines, the role
// and the login user, the configuration row; demo adds realistic data.
// Refuses to touch an existing installation, and reports one whose creation
// was interrupted. A folder installation is built in a private folder and put
// in place only when complete; a server installation in one transaction.
void createInstallation(const QString& location, bool demo);

// Makes a folder installation again from a copy written by copyInstallation
// (zelta-host copia), at a location where there is none, as createInstallation
// makes a new one; the copy is checked whole first, and the installation gets
// passwords of its own. Throws Error for a server (its own tools restore it).
void restoreInstallation(const QString& location, const QString& copyFile);

// Opens a new connection as the given user (password checked) with the
// schemas attached, the server routines registered and the pragmas set.
QSqlDatabase openInstallation(const InstallationSettings& settings);

// How a desk is named to the others that wait for it: "FINANCEIRO1 em
// estacao-3" (the user at this computer).
QString deskName(const QString& user);

// Enables the application role on a connection, with its password. On a
// server the rights are the login's own (the clerks' or the auditors' role,
// granted by the administrator): the session takes the role it holds and no
// password is involved.
void enableApplicationRole(QSqlDatabase& db, const QString& rolePassword);

// Brings an installation made by an earlier version up to date (zelta-host
// atualizar): tables added since; on a server, as its owner, the roles and
// rights of this version. Returns what was done, for the person who asked.
QString upgradeInstallation(const InstallationSettings& settings);

// Closes a connection opened by openInstallation and forgets it.
void closeConnection(QSqlDatabase& db);

// Runs statements one by one; throws on the first failure.
void execAll(QSqlDatabase& db, const QStringList& statements);

// Runs one statement with its positional values ("?"); throws on failure. A
// statement without values runs as it stands (a server prepares only DML).
void execSql(QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// The first column of the first row of a query (null when there is none).
QVariant scalarSql(QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

} // namespace zelta::server

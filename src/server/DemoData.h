#pragma once
#include <QSqlDatabase>
#include <QStringList>

namespace zelta::server {

// Objects of the SQLite installation that are not tables: the demonstration
// trigger of the online accounting, which records its inconsistencies and
// fails with an error marked "CTB_ONLINE".
QStringList sqliteServerObjects();

// Adds a database user with a password the installation generated (a long
// random one, until the administrator gives the user one with senha) and,
// when asked, grants it the application role.
void addDatabaseUser(QSqlDatabase& db, const QString& name, const QString& password, bool holdsRole);

// Realistic demonstration data: companies, banks, accounts, customers,
// post-dated cheques, a custody batch per company ready to send, write-off types of every
// kind, histories, species, users and parameters.
void insertDemoData(QSqlDatabase& db);

} // namespace zelta::server

#pragma once
// Passwords of the installation's database users, set by its administrator
// (the installation's own user): on SQLite the salted hash kept in
// USUARIO_BANCO, on PostgreSQL the server's own password of the login role,
// handed over as a SCRAM-SHA-256 verifier so the password itself never
// travels nor reaches the server's logs.
#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

namespace zelta::server {

// Sets the password of a database user of the installation. Refuses a user
// that does not exist and, on a server, a role that is not a plain login
// role (a superuser or one that creates roles or databases) or the
// connection's own.
void setUserPassword(QSqlDatabase& db, const QString& user, const QString& password);

// The SCRAM-SHA-256 verifier of a password, as PostgreSQL stores it.
QString scramVerifier(const QString& password, const QByteArray& salt, int iterations = 4096);

} // namespace zelta::server

#pragma once
#include <QByteArray>
#include <QString>

namespace zelta::server {

// Salted, stretched hash of a password (PBKDF2 with HMAC-SHA-256), as hex.
QString hashPassword(const QString& password, const QByteArray& salt);
QByteArray newSalt();
bool passwordMatches(const QString& password, const QString& saltHex, const QString& hashHex);
// PBKDF2 with HMAC-SHA-256: length bytes of key stretched from a password.
QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations, int length);
// A random password of upper-case letters and digits.
QString randomPassword(int length);

} // namespace zelta::server

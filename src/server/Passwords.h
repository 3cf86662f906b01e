#pragma once
#include <QByteArray>
#include <QString>

namespace zelta::server {

// Rounds of PBKDF2 for the stored hash of a password a person chose.
constexpr int passwordRounds = 600000;
// Rounds for a long random secret the installation made itself (its own
// user's, kept in its configuration; the demonstration users' until their
// administrator gives them one): stretching adds nothing to 100 random bits,
// and that user signs in at every command.
constexpr int generatedSecretRounds = 1000;

// The key of the application role's password (PBKDF2 with HMAC-SHA-256,
// 20,000 rounds), as hex: what the role's challenge on the server is answered
// with. The role's password is a long random one of the installation's own.
QString hashPassword(const QString& password, const QByteArray& salt);
// The stored form of a user's password: "pbkdf2-sha256$600000$" and the hex
// of PBKDF2 with HMAC-SHA-256 of passwordRounds rounds.
QString storedPasswordHash(const QString& password, const QByteArray& salt, int rounds = passwordRounds);
// Whether a stored hash is older or weaker than storedPasswordHash makes it
// (bare hex: 20,000 rounds): rehashed at the next successful sign-in.
bool passwordNeedsRehash(const QString& stored, int rounds = passwordRounds);
QByteArray newSalt();
// Whether the password matches a stored hash of either form.
bool passwordMatches(const QString& password, const QString& saltHex, const QString& stored);
// PBKDF2 with HMAC-SHA-256: length bytes of key stretched from a password.
QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations, int length);
// A random password of upper-case letters and digits.
QString randomPassword(int length);

} // namespace zelta::server

/*
 * Sets the password of one database user, through the server on PostgreSQL and in the table
 * USUARIO_BANCO on SQLite. setUserPassword rejects a blank name or an empty password, trims the
 * name but not the password, and picks the path by the connection's driver. Both paths first make
 * sure that the user exists and then store only a salted derivation of the password. Refusals are
 * thrown as Error with a translated text.
 */
#include "server/DatabaseUsers.h"

#include "server/InstallationText.h"

#include "platform/Errors.h"
#include "platform/dataset/SqlDialect.h"
#include "server/Installation.h"
#include "server/Passwords.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QThread>

namespace zelta::server {

namespace {

QString quoteIdentifier(const QString& name) { return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

void setPostgresPassword(QSqlDatabase& db, const QString& user, const QString& password)
{
    // The role is looked up and later quoted in lower case, because PostgreSQL does not fold a
    // quoted identifier. In the query the order of the cases counts: the connection's own role is
    // recognised before its attributes are looked at. The auditor role may be absent from the
    // server, hence to_regrole beside its membership test. A user without a row in pg_roles gives
    // a null kind.
    const QString role = user.toLower();
    // Only a user of this installation: a login that holds one of its roles.
    const QVariant kind = scalarSql(
        db,
        QStringLiteral("SELECT CASE WHEN rolname = CAST(session_user AS TEXT) THEN 'propria' "
                       "WHEN NOT rolcanlogin OR rolsuper OR rolcreaterole OR rolcreatedb OR rolreplication OR rolbypassrls "
                       "THEN 'administrativa' "
                       "WHEN NOT pg_catalog.pg_has_role(oid, ?, 'MEMBER') "
                       " AND (pg_catalog.to_regrole(?) IS NULL OR NOT pg_catalog.pg_has_role(oid, ?, 'MEMBER')) "
                       "THEN 'alheia' ELSE 'usuario' END FROM pg_catalog.pg_roles WHERE rolname = ?"),
        {QString::fromLatin1(applicationRole).toLower(), QString::fromLatin1(auditorRole).toLower(),
         QString::fromLatin1(auditorRole).toLower(), role});
    if (kind.isNull())
        throw Error(InstallationText::tr("O usuário %1 não existe no servidor.").arg(user.toUpper()));
    if (kind.toString() == QLatin1String("alheia"))
        throw Error(InstallationText::tr("O usuário %1 não é usuário desta instalação (não tem o papel %2 nem o papel %3): a "
                                   "senha dele não é definida aqui.")
                        .arg(user.toUpper(), QString::fromLatin1(applicationRole), QString::fromLatin1(auditorRole)));
    if (kind.toString() != QLatin1String("usuario"))
        throw Error(InstallationText::tr("A senha do usuário %1 não é definida pelo ZELTA Financeiro: é uma conta %2 do servidor.")
                        .arg(user.toUpper(), kind.toString() == QLatin1String("propria") ? InstallationText::tr("da própria instalação")
                                                                                          : QStringLiteral("administrativa")));
    // A login belongs to the whole server: another administrator (another
    // installation) changing it at the same moment makes the server refuse
    // one of the two; that one is tried again.
    const QString sql = QStringLiteral("ALTER ROLE %1 PASSWORD %2")
                            .arg(quoteIdentifier(role), SqlDialect::quoteLiteral(scramVerifier(password, newSalt())));
    // Waits 50, 100, 150 and 200 ms between the five attempts. The fifth failure goes to the
    // caller, and so does a different error at once. The statement, with its salt, is built once
    // and repeated unchanged.
    for (int attempt = 1;; ++attempt) {
        try {
            execSql(db, sql);
            return;
        } catch (const DatabaseError& e) {
            if (attempt == 5 || !e.text().contains(QLatin1String("tuple concurrently updated")))
                throw;
        }
        QThread::msleep(50 * attempt);
    }
}

void setSqlitePassword(QSqlDatabase& db, const QString& user, const QString& password)
{
    // Exactly one match is required, because the UPDATE below finds its row by the same case-blind
    // comparison and would otherwise change several users.
    if (scalarSql(db, QStringLiteral("SELECT COUNT(*) FROM zelta.USUARIO_BANCO WHERE UPPER(NOME) = UPPER(?)"), {user}).toInt() != 1)
        throw Error(InstallationText::tr("O usuário %1 não existe nesta instalação.").arg(user.toUpper()));
    // Hash and salt are replaced in one statement, since a new hash beside the old salt could not
    // be verified.
    const QByteArray salt = newSalt();
    execSql(db, QStringLiteral("UPDATE zelta.USUARIO_BANCO SET SENHA_HASH = ?, SAL = ? WHERE UPPER(NOME) = UPPER(?)"),
            {storedPasswordHash(password, salt), QString::fromLatin1(salt.toHex()), user});
}

} // namespace

QString scramVerifier(const QString& password, const QByteArray& salt, int iterations)
{
    // RFC 5802/7677 keys from the normalized password (the server's SASLprep
    // leaves plain text as it is).
    const QByteArray salted = pbkdf2(password.normalized(QString::NormalizationForm_KC).toUtf8(), salt, iterations, 32);
    // hash takes the message first and the key second: the constant text is the message, the
    // salted password the key.
    const QByteArray clientKey = QMessageAuthenticationCode::hash("Client Key", salted, QCryptographicHash::Sha256);
    const QByteArray storedKey = QCryptographicHash::hash(clientKey, QCryptographicHash::Sha256);
    const QByteArray serverKey = QMessageAuthenticationCode::hash("Server Key", salted, QCryptographicHash::Sha256);
    // The round count fills %1, then the three Base64 texts take %2 to %4 in one call. With the
    // default the result begins with SCRAM-SHA-256$4096: and the salt.
    return QStringLiteral("SCRAM-SHA-256$%1:%2$%3:%4")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(storedKey.toBase64()),
             QString::fromLatin1(serverKey.toBase64()));
}

void setUserPassword(QSqlDatabase& db, const QString& user, const QString& password)
{
    if (user.trimmed().isEmpty())
        throw Error(InstallationText::tr("Informe o usuário."));
    if (password.isEmpty())
        throw Error(InstallationText::tr("A senha não pode ser vazia."));
    if (db.driverName() == QLatin1String("QPSQL"))
        return setPostgresPassword(db, user.trimmed(), password);
    setSqlitePassword(db, user.trimmed(), password);
}

} // namespace zelta::server

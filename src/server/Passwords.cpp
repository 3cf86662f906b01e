#include "server/Passwords.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace zelta::server {

QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    QByteArray out;
    for (quint32 block = 1; out.size() < length; ++block) {
        QByteArray index(4, 0);
        index[0] = char(block >> 24);
        index[1] = char(block >> 16);
        index[2] = char(block >> 8);
        index[3] = char(block);
        QByteArray u = QMessageAuthenticationCode::hash(salt + index, password, QCryptographicHash::Sha256);
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            u = QMessageAuthenticationCode::hash(u, password, QCryptographicHash::Sha256);
            for (int j = 0; j < t.size(); ++j)
                t[j] = char(t[j] ^ u[j]);
        }
        out += t;
    }
    return out.left(length);
}

QString hashPassword(const QString& password, const QByteArray& salt)
{
    return QString::fromLatin1(pbkdf2(password.toUtf8(), salt, 20000, 32).toHex());
}

QByteArray newSalt()
{
    QByteArray salt(16, 0);
    for (char& c : salt)
        c = char(QRandomGenerator::system()->bounded(256));
    return salt;
}

bool passwordMatches(const QString& password, const QString& saltHex, const QString& hashHex)
{
    const QString computed = hashPassword(password, QByteArray::fromHex(saltHex.toLatin1()));
    // Compare without stopping at the first difference.
    if (computed.size() != hashHex.size())
        return false;
    int diff = 0;
    for (int i = 0; i < computed.size(); ++i)
        diff |= computed[i].unicode() ^ hashHex[i].toLower().unicode();
    return diff == 0;
}

QString randomPassword(int length)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString p;
    for (int i = 0; i < length; ++i)
        p += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))]);
    return p;
}

} // namespace zelta::server

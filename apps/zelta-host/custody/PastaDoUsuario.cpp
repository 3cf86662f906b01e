/*
 * Keeps one folder per user and screen in QSettings, read by ultimaPasta and written by
 * lembraPasta under the same key.
 */
#include "PastaDoUsuario.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace zelta::host {

namespace {

// Trimmed and upper-cased first, so " ana " and "ANA" share the key "pastas/414e41/remessa" on the
// remittance screen.
QString chave(const QString& usuario, const QString& tela)
{
    // A user's name is a key of its own whatever characters it holds.
    return QStringLiteral("pastas/%1/%2")
        .arg(QString::fromLatin1(usuario.trimmed().toUpper().toUtf8().toHex()), tela);
}

const QString ORGANIZACAO = QStringLiteral("ZELTA");
const QString PROGRAMA = QStringLiteral("zelta-financeiro");

} // namespace

QString ultimaPasta(const QString& usuario, const QString& tela)
{
    const QString pasta = QSettings(ORGANIZACAO, PROGRAMA).value(chave(usuario, tela)).toString();
    return !pasta.isEmpty() && QFileInfo(pasta).isDir() ? pasta : QDir::homePath();
}

void lembraPasta(const QString& usuario, const QString& tela, const QString& arquivo)
{
    const QString pasta = QFileInfo(arquivo).absolutePath();
    // An empty name, or a file in a folder that does not exist, leaves the remembered folder as it
    // was.
    if (arquivo.trimmed().isEmpty() || !QFileInfo(pasta).isDir())
        return;
    QSettings(ORGANIZACAO, PROGRAMA).setValue(chave(usuario, tela), pasta);
}

} // namespace zelta::host

/*
 * Loads the plug-in library, finds its exports by name and calls them through typed function
 * pointers. Callers load first, then use the exports, and unload last; resolve() stands between
 * each call and the library and throws an Error when the library or the function is missing. The
 * exited_ flag links libExit and unload, so that the exit export is not called a second time on
 * unloading.
 */
#include "Plugin.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>

#ifndef ZELTA_PRIVATE_LIBDIR
// Must be a quoted literal, because defaultPath() joins it to its neighbours at compile time.
#define ZELTA_PRIVATE_LIBDIR "lib/zelta"
#endif

namespace zelta::host {

namespace {
// Texts of this file: why the plug-in cannot be used, in the session's language.
class TextosPlugin {
    Q_DECLARE_TR_FUNCTIONS(TextosPlugin)
};
} // namespace

Plugin::~Plugin() = default;

QString Plugin::defaultPath()
{
    // Installed: /usr/bin/zelta-host and the package's private library
    // folder (ZELTA_PRIVATE_LIBDIR, below /usr); in the build tree:
    // bin/zelta-host and lib/libzelta_fin.so.
    const QDir bin(QCoreApplication::applicationDirPath());
    // With the host in /usr/bin and the default folder this gives /usr/lib/zelta/libzelta_fin.so
    // once cleaned.
    const QString installed = bin.filePath(QStringLiteral("../" ZELTA_PRIVATE_LIBDIR "/libzelta_fin.so"));
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return QDir::cleanPath(bin.filePath(QStringLiteral("../lib/libzelta_fin.so")));
}

void Plugin::load(const QString& path)
{
    library_.setFileName(path);
    if (!library_.load())
        throw Error(TextosPlugin::tr("Não foi possível carregar a biblioteca %1: %2").arg(path, library_.errorString()));
    // A library just loaded still owes its LibExit, so the flag from an earlier round is dropped.
    exited_ = false;
}

// Answers false where resolve() would throw, so it can be asked before anything is loaded.
bool Plugin::offers(const char* exportName) { return loaded() && library_.resolve(exportName) != nullptr; }

QFunctionPointer Plugin::resolve(const char* name)
{
    if (!loaded())
        throw Error(TextosPlugin::tr("A biblioteca ZELTA Financeiro não está carregada."));
    QFunctionPointer f = library_.resolve(name);
    if (!f)
        throw Error(TextosPlugin::tr("A biblioteca não oferece a função %1.").arg(QString::fromLatin1(name)));
    return f;
}

void Plugin::dbSync(QSqlDatabase* connection)
{
    reinterpret_cast<DBSyncFn>(resolve("DBSync"))(nullptr, connection, nullptr);
}

void Plugin::libExit()
{
    reinterpret_cast<LibExitFn>(resolve("LibExit"))();
    // Set after the call returns; unload() reads it to skip a second LibExit.
    exited_ = true;
}

void Plugin::exTipoBaixa(bool modal) { reinterpret_cast<ExTipoBaixaFn>(resolve("ex_tipo_baixa"))(nullptr, modal ? 1 : 0); }

void Plugin::exRemessaCustodia(void* screenReference)
{
    reinterpret_cast<ExRemessaCustodiaFn>(resolve("ex_remessa_custodia_cheque_bradesco"))(screenReference);
}

void Plugin::exRetornoCustodia(void* screenReference)
{
    reinterpret_cast<ExRetornoCustodiaFn>(resolve("ex_retorno_custodia_cheque_bradesco"))(screenReference);
}

// LibExit is code of the library, so it has to run before the library is released. Without a
// loaded library this does nothing.
void Plugin::unload()
{
    if (!loaded())
        return;
    if (!exited_)
        libExit();
    library_.unload();
}

} // namespace zelta::host

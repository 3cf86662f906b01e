// The five functions the host calls; every other symbol of the plug-in is
// hidden. Exceptions leave by the export and reach the host.
#include "zelta/plugin.h"

#include "custody/U_RemessaCustodiaChequeBradesco.h"
#include "custody/U_RetornoCustodiaChequeBradesco.h"
#include "library/Library.h"
#include "platform/Errors.h"
#include "writeoff/U_Tipo_Baixa.h"
#include "zelta/host_screens.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <typeinfo>

#define ZELTA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
struct LoadTimeStartup {
    LoadTimeStartup()
    {
        try {
            zelta::fin::libraryStartup();
        } catch (...) {
            // An export reports it when the host calls one.
        }
    }
    ~LoadTimeStartup()
    {
        if (QCoreApplication::instance())
            zelta::fin::libraryUnload();
    }
} loadTimeStartup;

// Runs the work of an export. Only the platform's own error types leave it:
// an error of a class private to the plug-in is passed on as the platform
// error it is, so nothing the host holds depends on the plug-in's code once
// the plug-in is unloaded.
template <typename Work>
void atTheBoundary(Work&& work)
{
    try {
        work();
    } catch (const zelta::SilentAbort& e) {
        if (typeid(e) == typeid(zelta::SilentAbort))
            throw;
        throw zelta::SilentAbort();
    } catch (const zelta::DatabaseError& e) {
        if (typeid(e) == typeid(zelta::DatabaseError))
            throw;
        throw zelta::DatabaseError(e.text(), e.sql());
    } catch (const zelta::Error& e) {
        if (typeid(e) == typeid(zelta::Error))
            throw;
        throw zelta::Error(e.text());
    } catch (const std::exception& e) {
        throw zelta::Error(zelta::errorText(e));
    }
}
} // namespace

ZELTA_EXPORT void DBSync(void* /*unused*/, void* databaseHandle, void* /*unused*/)
{
    atTheBoundary([&] { zelta::fin::dbSync(static_cast<const QSqlDatabase*>(databaseHandle)); });
}

ZELTA_EXPORT void LibExit()
{
    atTheBoundary([] { zelta::fin::libExit(); });
}

// 1: unused; 2: modal flag, of which only the low byte counts.
ZELTA_EXPORT void ex_tipo_baixa(void* /*unused*/, int modal)
{
    atTheBoundary([&] {
        zelta::fin::requireUsable();
        zelta::fin::ExTipoBaixa(modal);
    });
}

namespace {
// The host's screen object behind the address of its variable.
template <typename Screen>
Screen& hostScreen(void* screenReference)
{
    Screen* const* reference = static_cast<Screen* const*>(screenReference);
    if (!reference || !*reference)
        throw zelta::Error(QCoreApplication::translate("zelta::fin::Library", "A tela do host não foi informada."));
    return **reference;
}
} // namespace

ZELTA_EXPORT void ex_remessa_custodia_cheque_bradesco(void* screenReference)
{
    atTheBoundary([&] {
        zelta::fin::requireUsable();
        zelta::fin::RemessaCustodiaChequeBradesco(hostScreen<zelta::host::RemessaCustodiaScreen>(screenReference));
    });
}

ZELTA_EXPORT void ex_retorno_custodia_cheque_bradesco(void* screenReference)
{
    atTheBoundary([&] {
        zelta::fin::requireUsable();
        zelta::fin::RetornoCustodiaChequeBradesco(hostScreen<zelta::host::RetornoCustodiaScreen>(screenReference));
    });
}

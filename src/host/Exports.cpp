// The five functions the host calls; every other symbol of the plug-in is
// hidden. Exceptions leave by the export and reach the host.
#include "zelta/plugin.h"

#include "host/Library.h"

#include <QCoreApplication>
#include <QSqlDatabase>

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
} // namespace

ZELTA_EXPORT void DBSync(void* /*unused*/, void* databaseHandle, void* /*unused*/)
{
    zelta::fin::dbSync(static_cast<const QSqlDatabase*>(databaseHandle));
}

ZELTA_EXPORT void LibExit() { zelta::fin::libExit(); }

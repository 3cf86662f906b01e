/*
 * Points TZ at /etc/localtime, leaving a TZ already set, even empty, alone.
 */
#include "LocalTimeZone.h"

#include <QFile>
#include <QtGlobal>

namespace zelta {

void fixLocalTimeZone()
{
    if (!qEnvironmentVariableIsSet("TZ") && QFile::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
}

} // namespace zelta

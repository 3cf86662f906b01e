#include "zelta-host/cli/Commands.h"

#include "platform/LocalTimeZone.h"
#include "platform/QtMessageLog.h"
#include "platform/ui/Language.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool hasDisplay() { return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"); }

// Qt wants a runtime folder of the user's own, mode 0700 (XDG_RUNTIME_DIR),
// and complains on standard error when there is none. Without one (a
// service, a container, su), the program makes a private one for its run.
std::unique_ptr<QTemporaryDir> ensureRuntimeFolder()
{
    const QByteArray current = qgetenv("XDG_RUNTIME_DIR");
    struct stat info {};
    if (!current.isEmpty() && ::stat(current.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700)
        return nullptr;
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zelta-runtime-XXXXXX"));
    if (!folder->isValid())
        return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt's own warnings (a driver that lost its server, a missing font) go
    // to the log; the person at the desk reads the program's messages.
    zelta::installQtMessageLog(zelta::defaultLogFile(QStringLiteral("zelta-host")));
    zelta::fixLocalTimeZone();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool display = hasDisplay() || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    // The subcommands show nothing; the plug-in still needs a widget application.
    if (!display || !zelta::host::opensWindow(args))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QTemporaryDir> runtime = ensureRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelta-host"));
    QApplication::setApplicationVersion(zelta::host::version());
    zelta::installQtTranslations(); // Qt's own dialogs in the session's language
    return zelta::host::runCommand(args, display);
}

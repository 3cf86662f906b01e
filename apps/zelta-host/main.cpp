#include "Commands.h"

#include "platform/ui/Language.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
    if (!hasDisplay) {
        if (zelta::host::commandNeedsDisplay(args)) {
            std::fprintf(stderr, "zelta-host: não há display gráfico (DISPLAY) para abrir a janela.\n");
            return zelta::host::ExitError;
        }
        // The subcommands show nothing; the plug-in still needs a widget application.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelta-host"));
    zelta::installQtTranslations(); // Qt's own dialogs in the session's language
    return zelta::host::runCommand(args);
}

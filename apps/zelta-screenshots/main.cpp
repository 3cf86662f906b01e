// The screenshot tour: every screen and dialog of the product on a new demo
// installation, driven with real mouse clicks and keys, pictured at the
// screen's size (1366×768 under ./dev screenshots) as NN_name.png for review.
// A review tool, not a test: ./dev screenshots runs it on a virtual display.
//
//   zelta-screenshots --saida DIR --parte host|biblioteca
//
// The host part goes through the host's window and the plug-in as it is
// loaded in production; the library part opens the dialogs that no screen of
// the product opens (the multi-select search, the second search dialog).
#include "Roteiro.h"
#include "Tour.h"

#include "platform/Errors.h"
#include "platform/ui/Language.h"
#include "server/Installation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelta-screenshots"));
    zelta::installQtTranslations();

    QCommandLineParser parser;
    const QCommandLineOption saida(QStringLiteral("saida"), QStringLiteral("Pasta das imagens."), QStringLiteral("DIR"),
                                   QStringLiteral("screenshots"));
    const QCommandLineOption parte(QStringLiteral("parte"), QStringLiteral("host ou biblioteca."), QStringLiteral("PARTE"),
                                   QStringLiteral("host"));
    parser.addOptions({saida, parte});
    parser.addHelpOption();
    parser.process(app);

    using zelta::tour::Tour;
    try {
        QTemporaryDir folder;
        const QString location = folder.filePath(QStringLiteral("instalacao"));
        zelta::server::createInstallation(location, true);
        Tour tour(parser.value(saida));
        tour.startWatchdog();
        if (parser.value(parte) == QLatin1String("biblioteca"))
            zelta::tour::roteiroBiblioteca(tour, location);
        else
            zelta::tour::roteiroHost(tour, location);
        Tour::log(QStringLiteral("%1 imagens em %2").arg(tour.pictures()).arg(tour.folder().absolutePath()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelta-screenshots: %s\n", zelta::errorText(e).toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

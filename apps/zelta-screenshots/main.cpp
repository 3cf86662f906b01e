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
#include "VerificaIdioma.h"

#include "zelta-host/session/HostLanguage.h"

#include "platform/Errors.h"
#include "platform/ui/Language.h"
#include "server/Installation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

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
    const QCommandLineOption verificar(QStringLiteral("verificar-idioma"),
                                       QStringLiteral("Confere, a cada imagem, que nenhum texto em português dos catálogos "
                                                      "ficou na tela (sai com 1 se ficou)."),
                                       QStringLiteral("es|en"));
    const QCommandLineOption idioma(QStringLiteral("idioma"), QStringLiteral("Idioma do roteiro: pt, es ou en."),
                                    QStringLiteral("pt|es|en"), QStringLiteral("pt"));
    parser.addOptions({saida, parte, verificar, idioma});
    parser.addHelpOption();
    parser.process(app);

    using zelta::tour::Tour;
    const int language = zelta::host::languageFromCode(parser.value(idioma));
    if (!language) {
        std::fprintf(stderr, "zelta-screenshots: idioma desconhecido: %s\n", qPrintable(parser.value(idioma)));
        return 2;
    }
    zelta::host::setHostLanguage(language);
    try {
        QTemporaryDir folder;
        const QString location = folder.filePath(QStringLiteral("instalacao"));
        zelta::server::createInstallation(location, true);
        Tour tour(parser.value(saida));
        tour.startWatchdog();
        std::unique_ptr<zelta::tour::VerificaIdioma> verificador;
        QStringList emPortugues;
        if (parser.isSet(verificar)) {
            verificador = std::make_unique<zelta::tour::VerificaIdioma>(QStringLiteral(ZELTA_TRANSLATIONS_DIR),
                                                                        parser.value(verificar));
            if (verificador->originais() == 0)
                throw zelta::Error(QStringLiteral("nenhum catálogo %1 em %2").arg(parser.value(verificar),
                                                                                    QStringLiteral(ZELTA_TRANSLATIONS_DIR)));
            tour.setInspector([&](const QString& imagem) {
                for (const QString& achado : verificador->emPortugues())
                    if (!emPortugues.contains(achado)) { // each once, where first seen
                        Tour::log(QStringLiteral("PORTUGUÊS em %1: %2").arg(imagem, achado));
                        emPortugues << achado;
                    }
            });
        }
        if (parser.value(parte) == QLatin1String("biblioteca"))
            zelta::tour::roteiroBiblioteca(tour, location, language);
        else
            zelta::tour::roteiroHost(tour, location, language);
        Tour::log(QStringLiteral("%1 imagens em %2").arg(tour.pictures()).arg(tour.folder().absolutePath()));
        if (verificador) {
            Tour::log(emPortugues.isEmpty() ? QStringLiteral("nenhum texto em português")
                                            : QStringLiteral("%1 textos em português").arg(emPortugues.size()));
            if (!emPortugues.isEmpty())
                return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelta-screenshots: %s\n", zelta::errorText(e).toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

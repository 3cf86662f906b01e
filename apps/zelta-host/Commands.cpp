/*
 * Turns the command line into an exit status. An optional leading subcommand name picks a handler
 * from a fixed table, and the handler gets the remaining arguments; with no name the window opens.
 * init and gui check their options through one shared parsing helper and return an error status
 * when it refuses them. Exceptions that leave a handler are caught in one place, where they become
 * a status and, for ordinary errors, a line on standard error.
 */
#include "Commands.h"

#include "CustodyCommands.h"
#include "HostSession.h"
#include "MainWindow.h"

#include "platform/Errors.h"
#include "platform/ui/Dialogs.h"
#include "server/Installation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <cstdio>
#include <functional>

namespace zelta::host {

namespace {

void printErr(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void printOut(const QString& text)
{
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

struct Parsed {
    QCommandLineParser parser;
    bool ok = false;
};

// Parses "subcommand --option value ..."; the listed options are required.
bool parse(QCommandLineParser& parser, const QStringList& args, const QList<QCommandLineOption>& options,
           const QStringList& required)
{
    parser.addOptions(options);
    parser.addHelpOption();
    QStringList withProgram = args;
    // QCommandLineParser takes the first entry for the program name and skips it; without this one
    // the first option would be lost.
    withProgram.prepend(QStringLiteral("zelta-host"));
    // parse() reports a failure through its result, whereas process() would end the program
    // itself.
    if (!parser.parse(withProgram)) {
        printErr(parser.errorText());
        return false;
    }
    // A blank value counts as missing: --db " " is refused just like no --db at all.
    for (const QString& r : required)
        if (!parser.isSet(r) || parser.value(r).trimmed().isEmpty()) {
            printErr(QStringLiteral("Falta a opção --%1.").arg(r));
            return false;
        }
    return true;
}

QCommandLineOption dbOption()
{
    return QCommandLineOption(QStringLiteral("db"), QStringLiteral("Instalação: pasta (SQLite) ou URI postgresql://."),
                              QStringLiteral("DIR"));
}

int init(const QStringList& args)
{
    QCommandLineParser p;
    if (!parse(p, args,
               {dbOption(), QCommandLineOption(QStringLiteral("demo"), QStringLiteral("Inclui dados de demonstração."))},
               {QStringLiteral("db")}))
        return ExitError;
    server::createInstallation(p.value(QStringLiteral("db")), p.isSet(QStringLiteral("demo")));
    printOut(QStringLiteral("Instalação criada em %1.").arg(p.value(QStringLiteral("db"))));
    return ExitOk;
}

int gui(const QStringList& args)
{
    QCommandLineParser p;
    if (!parse(p, args, {dbOption()}, {QStringLiteral("db")}))
        return ExitError;
    // The session is declared before the window, so it is destroyed after it; the window keeps a
    // reference to the session.
    HostSession session(p.value(QStringLiteral("db")));
    session.loadPlugin();
    session.bind(1);
    MainWindow window(session);
    window.show();
    const int rc = QApplication::exec();
    // Unloading here lets a failure reach runCommand and be printed; the session's destructor
    // would swallow it.
    session.unloadPlugin();
    return rc == 0 ? ExitOk : ExitError;
}

using Command = std::function<int(const QStringList&)>;

const QList<QPair<QString, Command>>& commands()
{
    static const QList<QPair<QString, Command>> list{
        {QStringLiteral("init"), init},
        {QStringLiteral("gui"), gui},
        {QStringLiteral("remessa"), remessaCommand},
        {QStringLiteral("retorno"), retornoCommand},
    };
    return list;
}

} // namespace

// Must follow the same rule as runCommand for choosing the window: "--db X" and an empty list mean
// gui, while "init --db X" does not.
bool commandNeedsDisplay(const QStringList& args)
{
    return args.isEmpty() || args.first().startsWith(QLatin1Char('-')) || args.first() == QLatin1String("gui");
}

int runCommand(const QStringList& args)
{
    QStringList rest = args;
    QString name = QStringLiteral("gui");
    // The name is removed from rest, so handlers see options only. With "--db X" nothing is
    // removed and gui receives both entries.
    if (!rest.isEmpty() && !rest.first().startsWith(QLatin1Char('-')))
        name = rest.takeFirst();
    for (const auto& [commandName, command] : commands()) {
        if (commandName != name)
            continue;
        // Installed before the handler runs, so that messages it raises go to the console and not
        // to a window.
        if (name != QLatin1String("gui"))
            setDialogs(std::make_unique<ConsoleDialogs>());
        try {
            return command(rest);
        } catch (const SilentAbort&) {
            return ExitRefused; // the library showed its own message already
        } catch (const std::exception& e) {
            printErr(errorText(e));
            return ExitError;
        }
    }
    printErr(QStringLiteral("Subcomando desconhecido: %1\n"
                            "Uso: zelta-host [gui|init|remessa|retorno] --db DIR [opções]")
                 .arg(name));
    return ExitError;
}

} // namespace zelta::host

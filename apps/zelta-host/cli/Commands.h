#pragma once
// The host's command line: its subcommands, their options and usage texts
// (in the language of --idioma, else of the user's locale), and the exit
// statuses.
//   zelta-host [gui] [--db DIR|URI] [--empresa N] [--usuario NOME]
//   zelta-host init [--db DIR|URI] [--demo]
//   zelta-host remessa | retorno ... (see CustodyCommands.h)
//   zelta-host conciliacao [--lote ID] [--csv] ... (see ConciliacaoCommand.h)
//   zelta-host senha --usuario NOME [--db DIR|URI]
//   zelta-host --help | help [SUBCOMANDO] | SUBCOMANDO --help | --version
//   --idioma pt|es|en anywhere on the line, for every subcommand and the window
#include "zelta-host/session/HostSession.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <initializer_list>

namespace zelta::host {

// The texts of the command line: messages, usage, option descriptions
// (QT_TRANSLATE_NOOP("CommandLine", ...) in the option tables).
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Exit statuses of the host.
enum ExitStatus { ExitOk = 0, ExitRefused = 1, ExitError = 2 };

// One option of a subcommand.
struct OptionSpec {
    const char* name;
    const char* description; // translated where it is shown
    bool required = false;
    // Name of the value in the usage; null: the option's name in capitals.
    const char* valueName = nullptr;
    // A flag takes no value.
    bool flag = false;
};

// Ends a subcommand with its usage: on standard output with exit status 0
// when the usage was asked for (no reason), else on standard error after the
// reason, with exit status 2.
struct UsageExit {
    QString reason;
    QString usage;
};

// Parses the arguments of a subcommand (its name removed) against its own
// options and, for a subcommand that opens a session, the session options
// --db, --empresa and --usuario. Throws UsageExit for --help and for an
// unknown option, a missing value or required option, or an unexpected
// argument.
void parseOptions(QCommandLineParser& parser, const QString& command, const QStringList& args,
                  std::initializer_list<OptionSpec> options);

// The installation --db names, else the one in the user's data folder.
QString installationLocation(const QCommandLineParser& parser);
// The session the session options ask for.
SessionRequest sessionRequest(const QCommandLineParser& parser);

// The value of an option that takes a whole number greater than zero; throws
// an error that names the option and the value otherwise.
qint64 positiveNumber(const QCommandLineParser& parser, const QString& option);

// Writes a line to a stream of the command line's output (the text, then a
// newline unless it ends with one) and flushes it; false when the write
// failed. Each caller decides what a failed write means.
bool writeLine(FILE* stream, const QString& text);

// $XDG_DATA_HOME/zelta (by default ~/.local/share/zelta).
QString defaultInstallation();

// The version of the product.
QString version();

// The command line without its --idioma option (--idioma CODE or
// --idioma=CODE, wherever it stands), and the code it gave: empty when there
// was none, "?" when the option had no value.
QStringList withoutLanguageOption(const QStringList& args, QString* code = nullptr);

// Whether the command line opens the window (no subcommand, or gui, and no
// request for help or the version).
bool opensWindow(const QStringList& args);

// Runs the command line (the program name removed): a subcommand, the window
// when none is named, the usage or the version. Returns the exit status.
// Without a display the window refuses to open.
int runCommand(const QStringList& args, bool displayAvailable = true);

} // namespace zelta::host

/*
 * Turns the command line into one subcommand's run and an exit status. runCommand takes the
 * language option out first, then answers help and version itself or looks the name up in the
 * table of subcommands. runSubcommand calls the function found there, which reads its arguments
 * through parseOptions, and maps the exceptions that leave it to exit statuses. The same table and
 * option lists produce the usage texts, so parsing and help stay in step. The language and display
 * state that gui needs is kept in file-level variables, which runCommand sets before any
 * subcommand runs.
 */
#include "Commands.h"

#include "ConciliacaoCommand.h"
#include "CustodyCommands.h"
#include "zelta-host/session/HostLanguage.h"
#include "zelta-host/session/HostSession.h"
#include "zelta-host/session/Login.h"
#include "zelta-host/session/NovaInstalacao.h"
#include "zelta-host/window/MainWindow.h"

#include "platform/ClerkText.h"
#include "platform/Errors.h"
#include "platform/dataset/LockWait.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Format.h"
#include "server/ClosingConnection.h"
#include "server/DatabaseUsers.h"
#include "server/Installation.h"
#include "server/Maintenance.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QSqlDatabase>
#include <QTranslator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <climits>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <csignal>
#include <iterator>
#include <termios.h>
#include <unistd.h>

#ifndef ZELTA_VERSION
// Used when the build passes no version, so that version() still has a string literal to wrap.
#define ZELTA_VERSION "0"
#endif

namespace zelta::host {

namespace {

// Messages and usage texts; a failed write changes no exit status.
void printTo(FILE* stream, const QString& text) { writeLine(stream, text); }

void printErr(const QString& text) { printTo(stderr, text); }
void printOut(const QString& text) { printTo(stdout, text); }

// One row of the table in subcommands(). The texts are kept untranslated and go through tr only
// when a usage is printed.
struct Subcommand {
    const char* name;
    const char* summary;
    // Opens a session: takes --db, --empresa and --usuario.
    bool opensSession;
    // Receives the arguments after the subcommand's name and returns the exit status. It may
    // throw: runSubcommand turns usage errors, silent refusals and standard exceptions into a
    // status.
    std::function<int(const QStringList&)> run;
};

// Declared ahead because lookup and usage texts need the table, while its rows name functions that
// are defined further down.
const QList<Subcommand>& subcommands();

// The match is exact, including case. The pointer refers to an element of a static list that is
// not changed, so it stays valid for the whole run; an unknown name gives null.
const Subcommand* findSubcommand(const QString& name)
{
    for (const Subcommand& s : subcommands())
        if (name == QLatin1String(s.name))
            return &s;
    return nullptr;
}

bool asksForHelp(const QString& arg) { return arg == QLatin1String("--help") || arg == QLatin1String("-h"); }
bool asksForVersion(const QString& arg) { return arg == QLatin1String("--version"); }

QString exitStatusText()
{
    return CommandLine::tr("Códigos de saída: 0 sucesso; 1 recusado pela biblioteca com mensagem própria\n"
                          "(na saída de erro); 2 qualquer outro erro.\n");
}

const QList<OptionSpec>& sessionOptions()
{
    // The list is built once, on the first call, so it holds the source texts. They are only
    // marked for translation here and are translated at each use, in the language set by then.
    static const QList<OptionSpec> options{
        {"db", QT_TRANSLATE_NOOP("CommandLine", "Instalação: pasta (SQLite) ou URI postgresql://USUARIO@SERVIDOR:PORTA/BANCO "
               "(padrão: a instalação na pasta de dados do usuário)."),
         false, "DIR|URI"},
        {"empresa", QT_TRANSLATE_NOOP("CommandLine", "Código da empresa da sessão (padrão: a empresa padrão da instalação)."), false, "N"},
        {"usuario", QT_TRANSLATE_NOOP("CommandLine", "Usuário da sessão (padrão: o usuário da instalação). A senha vem de ZELTA_DB_PASSWORD ou, "
                    "para o usuário da instalação, da sua configuração; nunca da linha de comando."),
         false, "NOME"},
    };
    return options;
}

// The names of the options' values, as the usage shows them.
[[maybe_unused]] const char* const valueNames[] = {
    QT_TRANSLATE_NOOP("CommandLine", "NOME"),    QT_TRANSLATE_NOOP("CommandLine", "ARQUIVO"),
    QT_TRANSLATE_NOOP("CommandLine", "CAMINHO"), QT_TRANSLATE_NOOP("CommandLine", "DATA"),
};

QString valueName(const OptionSpec& o)
{
    // An option without a value name of its own shows its name in capitals, so "lote" would appear
    // as LOTE.
    return o.valueName ? CommandLine::tr(o.valueName) : QString::fromLatin1(o.name).toUpper();
}

// The option every subcommand and the window take.
QPair<QString, QString> languageOptionRow()
{
    return {QStringLiteral("--idioma pt|es|en"),
            CommandLine::tr("Idioma das mensagens e das telas: português, espanhol ou inglês (padrão: o do ambiente, "
                            "LANG).")};
}

QString optionSynopsis(const OptionSpec& o)
{
    QString text = QStringLiteral("--") + QString::fromLatin1(o.name);
    if (!o.flag)
        text += QLatin1Char(' ') + valueName(o);
    // Square brackets mark what may be left out: a required option reads --para ARQUIVO, an
    // optional one [--empresa N].
    return o.required ? text : QLatin1Char('[') + text + QLatin1Char(']');
}

// A paragraph broken into lines of at most 79 columns.
QString paragraph(const QString& text)
{
    QString out;
    int column = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the space before the word. At column 70 a word of 8 letters still fits, 70 + 1
        // + 8 = 79, and one of 9 moves to the next line. The test for column 0 lets a word longer
        // than a line stand alone instead of first producing an empty line.
        if (column > 0 && column + 1 + word.size() > 79) {
            out += QLatin1Char('\n');
            column = 0;
        } else if (column > 0) {
            out += QLatin1Char(' ');
            ++column;
        }
        out += word;
        column += int(word.size());
    }
    return out + QLatin1Char('\n');
}

// Indented option lines with their descriptions in a column, wrapped to fit
// a terminal of 80 columns.
QString optionTable(const QList<QPair<QString, QString>>& rows)
{
    int width = 0;
    for (const auto& r : rows)
        width = qMax(width, int(r.first.size()));
    // Two spaces stand before the option and at least two after it. If the widest option has 20
    // characters, descriptions start after 24 columns and have 79 - 24 = 55 for themselves.
    const int indent = 2 + width + 2;
    // Very long option names would leave almost nothing for the descriptions, so these keep at
    // least 30 columns even if the lines then grow past 79.
    const int room = qMax(30, 79 - indent);
    QString text;
    for (const auto& r : rows) {
        QString line = QStringLiteral("  ") + r.first.leftJustified(width + 2);
        int used = 0;
        for (const QString& word : r.second.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (used > 0 && used + 1 + word.size() > room) {
                text += line + QLatin1Char('\n');
                // A continuation line starts with blanks in place of the option, which keeps the
                // description in its own column.
                line = QString(indent, QLatin1Char(' '));
                used = 0;
            }
            if (used > 0) {
                line += QLatin1Char(' ');
                ++used;
            }
            line += word;
            used += int(word.size());
        }
        text += line + QLatin1Char('\n');
    }
    return text;
}

QString subcommandUsage(const Subcommand& command, const QList<OptionSpec>& options)
{
    // Callers pass only the subcommand's own options; the session options are added here. Passing
    // a list that already has them would show them twice.
    QList<OptionSpec> all = options;
    if (command.opensSession)
        all += sessionOptions();
    // The name gui may be omitted on the command line, so its usage shows it in brackets.
    const bool isGui = command.name == QLatin1String("gui");
    QString text = CommandLine::tr("Uso: zelta-host ") + (isGui ? QStringLiteral("[gui]") : QString::fromLatin1(command.name));
    // Continuation lines are aligned under the first option. "Uso: zelta-host copia" has 21
    // characters, so indent is 22 and column starts at 21; a new line gets 21 blanks, and the
    // space put before each option brings it to the same place as on the first line.
    const int indent = int(text.size()) + 1;
    int column = indent - 1;
    for (const OptionSpec& o : all) {
        const QString part = optionSynopsis(o);
        // Breaks come only between options, so an option and its value name stay on one line.
        if (column + 1 + part.size() > 79) {
            text += QLatin1Char('\n') + QString(indent - 1, QLatin1Char(' '));
            column = indent - 1;
        }
        text += QLatin1Char(' ') + part;
        column += 1 + int(part.size());
    }
    text += QStringLiteral("\n\n") + paragraph(CommandLine::tr(command.summary)) + CommandLine::tr("\nOpções:\n");
    QList<QPair<QString, QString>> rows;
    for (const OptionSpec& o : all)
        rows.append({QStringLiteral("--") + QString::fromLatin1(o.name) + (o.flag ? QString() : QLatin1Char(' ') + valueName(o)),
                     CommandLine::tr(o.description)});
    rows.append(languageOptionRow());
    rows.append({QStringLiteral("-h, --help"), CommandLine::tr("Mostra esta ajuda.")});
    text += optionTable(rows);
    // Only subcommands that open a session end with the default installation; the others name it
    // in the description of their --db.
    if (command.opensSession)
        text += QLatin1Char('\n') + paragraph(CommandLine::tr("Sem --db, a instalação é %1.").arg(QDir::toNativeSeparators(defaultInstallation())));
    return text + QLatin1Char('\n') + exitStatusText();
}

QString generalUsage()
{
    QString text = CommandLine::tr("Uso: zelta-host [SUBCOMANDO] [OPÇÕES]\n\n"
                                  "ZELTA Financeiro: tipos de baixa e custódia de cheques no Bradesco.\n"
                                  "Sem subcomando, abre a janela.\n\nSubcomandos:\n");
    QList<QPair<QString, QString>> rows;
    for (const Subcommand& s : subcommands())
        rows.append({QString::fromLatin1(s.name), CommandLine::tr(s.summary)});
    // help is not in the table because runCommand handles it itself, so its line is added by hand.
    rows.append({QStringLiteral("help"), CommandLine::tr("Mostra a ajuda de um subcomando: zelta-host help SUBCOMANDO.")});
    text += optionTable(rows);
    text += CommandLine::tr("\nOpções:\n");
    text += optionTable({languageOptionRow(),
                         {QStringLiteral("-h, --help"), CommandLine::tr("Mostra esta ajuda.")},
                         {QStringLiteral("--version"), CommandLine::tr("Mostra a versão.")}});
    // The subcommands named in this text are written out, not derived from opensSession. A change
    // to that flag in the table needs the same change here.
    text += QLatin1Char('\n')
            + paragraph(CommandLine::tr("Opções de sessão (gui, remessa, retorno, conciliacao): --db DIR|URI, --empresa N, --usuario NOME; "
                                       "veja zelta-host help SUBCOMANDO. Sem --db, a instalação é %1.")
                            .arg(QDir::toNativeSeparators(defaultInstallation())));
    return text + QLatin1Char('\n') + exitStatusText() + CommandLine::tr("Manual: man zelta-host\n");
}

// Messages of the parser in Portuguese, whatever language Qt's own texts are
// in. The parser reports a missing value only for the last argument.
QString parseError(const QCommandLineParser& parser, const QStringList& args, const QList<OptionSpec>& options)
{
    // Unknown options are checked first, and only the first is reported. The parser gives names
    // without dashes, so one letter gets a single dash back, x as -x, and longer names get two.
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().first();
        return CommandLine::tr("Opção desconhecida: %1%2").arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
    }
    // A value is missing when the line ends in an option that takes one, as in "init --db". The
    // option's full spelling is compared, so flags and other arguments fall through to the
    // parser's own text.
    if (!args.isEmpty()) {
        const QString last = args.last();
        for (const OptionSpec& o : options)
            if (!o.flag && last == QStringLiteral("--") + QString::fromLatin1(o.name))
                return CommandLine::tr("Falta o valor da opção %1.").arg(last);
    }
    return parser.errorText();
}

// ---------------------------------------------------------------- init

int init(const QStringList& args)
{
    QCommandLineParser p;
    parseOptions(p, QStringLiteral("init"), args,
                 {{"db", QT_TRANSLATE_NOOP("CommandLine", "Instalação a criar: pasta (SQLite) ou URI postgresql:// (padrão: a instalação na pasta de "
                         "dados do usuário)."),
                   false, "DIR|URI"},
                  {"demo", QT_TRANSLATE_NOOP("CommandLine", "Inclui dados de demonstração."), false, nullptr, true},
                  {"de", QT_TRANSLATE_NOOP("CommandLine", "Restaura a instalação de uma cópia feita por zelta-host copia (só numa pasta)."), false,
                   "ARQUIVO"}});
    const QString location = installationLocation(p);
    // Restoring and creating are separate paths. Asking for both --de and --demo is refused before
    // either has touched the location.
    if (p.isSet(QStringLiteral("de"))) {
        if (p.isSet(QStringLiteral("demo")))
            throw Error(CommandLine::tr("As opções --de e --demo não são usadas juntas."));
        server::restoreInstallation(location, p.value(QStringLiteral("de")));
        printOut(CommandLine::tr("Instalação restaurada em %1 da cópia %2.").arg(location, p.value(QStringLiteral("de"))));
        return ExitOk;
    }
    server::createInstallation(location, p.isSet(QStringLiteral("demo")));
    printOut(CommandLine::tr("Instalação criada em %1.").arg(location));
    return ExitOk;
}

// ---------------------------------------------------------------- atualizar

int atualizar(const QStringList& args)
{
    QCommandLineParser p;
    parseOptions(p, QStringLiteral("atualizar"), args,
                 {{"db", QT_TRANSLATE_NOOP("CommandLine", "Instalação a atualizar: pasta (SQLite) ou URI postgresql:// (padrão: a instalação na pasta "
                         "de dados do usuário)."),
                   false, "DIR|URI"}});
    printOut(server::upgradeInstallation(server::readSettings(installationLocation(p))));
    return ExitOk;
}

// ---------------------------------------------------------------- verificar, copia

// The installation's own connection (its administrator's, from its
// configuration), closed when it goes.
struct AdminConnection {
    // If opening throws, the object was never constructed and the destructor does not run, so
    // closeConnection only sees a connection that was opened.
    explicit AdminConnection(const QString& location) : db(server::openInstallation(server::readSettings(location))) {}
    ~AdminConnection() { server::closeConnection(db); }
    // Copying is ruled out because two owners would each close the same connection.
    AdminConnection(const AdminConnection&) = delete;
    AdminConnection& operator=(const AdminConnection&) = delete;
    QSqlDatabase db;
};

int verificar(const QStringList& args)
{
    QCommandLineParser p;
    parseOptions(p, QStringLiteral("verificar"), args,
                 {{"db", QT_TRANSLATE_NOOP("CommandLine", "Instalação: pasta (SQLite) ou URI postgresql:// (padrão: a instalação na pasta de dados do "
                         "usuário)."),
                   false, "DIR|URI"}});
    const QString location = installationLocation(p);
    // Declared outside the block so that the findings outlive the connection, which is closed
    // before anything is printed.
    QStringList problems;
    {
        AdminConnection admin(location);
        problems = server::verifyInstallation(admin.db);
    }
    if (problems.isEmpty()) {
        printOut(CommandLine::tr("Instalação %1 verificada: nenhum problema encontrado.").arg(location));
        return ExitOk;
    }
    for (const QString& problem : problems)
        printOut(visibleText(problem));
    printOut(CommandLine::tr("Instalação %1: %2 problema(s) encontrado(s). Restaure-a de uma cópia (zelta-host init --de).")
                 .arg(location)
                 .arg(problems.size()));
    // Problems that were found end as ExitRefused, while a standard exception, such as one from
    // opening the installation, ends as ExitError. A script can tell a damaged installation from a
    // check that did not run.
    return ExitRefused;
}

int copia(const QStringList& args)
{
    QCommandLineParser p;
    parseOptions(p, QStringLiteral("copia"), args,
                 {{"para", QT_TRANSLATE_NOOP("CommandLine", "Arquivo da cópia, que ainda não existe."), true, "ARQUIVO"},
                  {"db", QT_TRANSLATE_NOOP("CommandLine", "Instalação: pasta (SQLite) (padrão: a instalação na pasta de dados do usuário)."), false,
                   "DIR"}});
    const QString location = installationLocation(p);
    const QString file = p.value(QStringLiteral("para"));
    {
        // The block closes the connection before success is reported. If the copy throws, the
        // message below is skipped and the connection is still closed.
        AdminConnection admin(location);
        server::copyInstallation(admin.db, file);
    }
    printOut(CommandLine::tr("Cópia da instalação %1 gravada em %2.").arg(location, file));
    return ExitOk;
}

// ---------------------------------------------------------------- gui

bool displayAvailable_ = true;
// The language --idioma asked for; 0 when the line named none.
int languageAsked_ = 0;

// Runs in stages, each of which can end it: options, display, installation, login, plug-in, and
// only then the window with its event loop.
int gui(const QStringList& args)
{
    QCommandLineParser p;
    // Parsing comes before the display test, so --help and wrong options are answered on a machine
    // without a display too.
    parseOptions(p, QStringLiteral("gui"), args, {});
    if (!displayAvailable_) {
        printErr(CommandLine::tr("zelta-host: não há display gráfico (DISPLAY) para abrir a janela."));
        return ExitError;
    }
    SessionRequest request = sessionRequest(p);
    request.language = languageAsked_;
    // Giving up here or at the login below is the user's choice and not a failure, hence ExitOk.
    if (!TF_NovaInstalacao::ofereceSeFaltar(request.location))
        return ExitOk;
    TF_Login login(request);
    if (login.showModal() != mrOk)
        return ExitOk;
    // The session leaves the login form and belongs to this function from here on. It is declared
    // before the window, so on return the window is destroyed first and the session it was given
    // still exists.
    std::unique_ptr<HostSession> session = login.takeSession();
    // Failures at this stage are shown in a dialog, as everything else in the window mode is,
    // instead of reaching runSubcommand, which would write them to standard error.
    try {
        session->loadPlugin();
        // hostLanguage() is the language in force, whereas languageAsked_ is 0 when the command
        // line named none.
        session->bind(hostLanguage());
    } catch (const std::exception& e) {
        messageDlg(errorText(e), MsgType::Error, mbOK);
        return ExitError;
    }
    MainWindow window(*session);
    window.show();
    const int rc = QApplication::exec();
    // Unloaded only after the event loop has ended, when no more user events are dispatched to the
    // screens.
    session->unloadPlugin();
    return rc == 0 ? ExitOk : ExitError;
}

// ---------------------------------------------------------------- senha

// The terminal's settings while a secret is typed without echo, put back by
// whatever ends the program meanwhile: the signals that end it by default
// restore them before ending it the same way.
namespace {

// Kept at file level because a signal handler receives only the signal's number and could not
// reach a member of QuietTerminal.
termios terminalBeforeSecret{};
// The type is the one the C and C++ standards let a signal handler share with the code it
// interrupts. It is 1 only while terminalBeforeSecret holds settings that must be put back.
volatile sig_atomic_t terminalQuiet = 0;
// The number of entries also fixes the size of QuietTerminal::previous_, so a signal added here is
// saved and restored without further changes.
constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Runs as a signal handler, so it is limited to calls that POSIX allows there: write and not a
// stdio function, and no allocation.
void restoreTerminalAndEnd(int signal)
{
    if (terminalQuiet) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &terminalBeforeSecret);
        // The cursor is still behind the prompt; the newline lets the shell's prompt start on a
        // line of its own.
        const char newline = '\n';
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, &newline, 1);
    }
    // With the default action back, raising the signal again ends the program by that signal, and
    // the parent process sees this as the cause instead of an ordinary exit. The signal is blocked
    // while its handler runs, so the raised one takes effect when the handler returns.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    ::raise(signal);
}

// Echo off while it lives; the earlier settings back on every way out.
class QuietTerminal {
public:
    // The order matters: settings saved, handlers installed, flag set, echo switched off. A listed
    // signal that arrives at any point after the echo has gone finds a handler that can restore
    // it.
    QuietTerminal()
    {
        // Without readable terminal settings nothing is changed, and active_ stays false so that
        // the destructor restores nothing.
        if (tcgetattr(STDIN_FILENO, &terminalBeforeSecret) != 0)
            return;
        struct sigaction handler {};
        handler.sa_handler = restoreTerminalAndEnd;
        sigemptyset(&handler.sa_mask);
        // The earlier action of each signal is kept at the same index, to be put back by the
        // destructor.
        for (int i = 0; i < int(std::size(endingSignals)); ++i)
            sigaction(endingSignals[i], &handler, &previous_[i]);
        terminalQuiet = 1;
        termios quiet = terminalBeforeSecret;
        // Only the echo is cleared. Line mode stays on, so the terminal still handles backspace
        // and delivers the input at Enter.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also discards input typed but not yet read, so keys pressed before the prompt
        // do not become part of the secret.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        active_ = true;
    }
    ~QuietTerminal()
    {
        if (!active_)
            return;
        // Undone in reverse: the terminal first, then the flag, the handlers last. A signal in
        // between still meets the handler, and restoring the same settings twice does no harm.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &terminalBeforeSecret);
        terminalQuiet = 0;
        for (int i = 0; i < int(std::size(endingSignals)); ++i)
            sigaction(endingSignals[i], &previous_[i], nullptr);
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
    // The signal actions found by the constructor, in the order of endingSignals; meaningful only
    // when active_ is true.
    struct sigaction previous_[std::size(endingSignals)] {};
    bool active_ = false;
};

} // namespace

// A line from standard input; on a terminal the typing is not shown.
std::optional<QString> readSecretLine(const QString& prompt)
{
    const bool terminal = isatty(STDIN_FILENO);
    std::string line;
    bool read = false;
    if (terminal) {
        // The prompt goes to standard error, which keeps standard output for results, and is
        // flushed so that it is visible before the read blocks.
        std::fputs(prompt.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // Lives to the end of this branch, so the echo is back as soon as the line has been read.
        QuietTerminal quiet;
        read = bool(std::getline(std::cin, line));
    } else {
        read = bool(std::getline(std::cin, line));
    }
    // The Enter that ended the line was not echoed, so the line break is written here.
    if (terminal)
        std::fputc('\n', stderr);
    // No value means that the input ended before any character. An empty line is a different case
    // and returns an empty string.
    if (!read)
        return std::nullopt;
    // Input piped from a file with Windows line ends leaves a carriage return behind: "abc\r\n" is
    // read as "abc\r" and must become "abc".
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromLocal8Bit(line.data(), qsizetype(line.size()));
}

int senha(const QStringList& args)
{
    QCommandLineParser p;
    parseOptions(p, QStringLiteral("senha"), args,
                 {{"usuario", QT_TRANSLATE_NOOP("CommandLine", "Usuário cuja senha é definida. A nova senha é lida da entrada padrão (no terminal, "
                              "digitada duas vezes sem aparecer)."),
                   true, "NOME"},
                  {"db", QT_TRANSLATE_NOOP("CommandLine", "Instalação: pasta (SQLite) ou URI postgresql:// (padrão: a instalação na pasta de dados do "
                         "usuário)."),
                   false, "DIR|URI"}});
    const QString location = installationLocation(p);
    const QString user = p.value(QStringLiteral("usuario")).trimmed();
    const server::InstallationSettings admin = server::readSettings(location);
    // Checked before the prompt, so nobody types a password that would then be refused. Case is
    // ignored in the comparison.
    if (user.compare(admin.user, Qt::CaseInsensitive) == 0)
        throw Error(CommandLine::tr("A senha do usuário %1 é a da configuração da instalação e não é trocada aqui.")
                        .arg(user.toUpper()));
    const std::optional<QString> password = readSecretLine(CommandLine::tr("Nova senha de %1: ").arg(user.toUpper()));
    // Covers both input that ended at once and an empty line.
    if (!password || password->isEmpty())
        throw Error(CommandLine::tr("A senha não pode ser vazia."));
    // Only a terminal asks twice; piped input holds the password once. If the input ends at the
    // second prompt, the missing value differs from the password and is refused as well.
    if (isatty(STDIN_FILENO) && readSecretLine(CommandLine::tr("Repita a nova senha: ")) != password)
        throw Error(CommandLine::tr("As senhas digitadas não conferem."));
    // The installation's own user, its administrator, sets the password.
    QSqlDatabase db = server::openInstallation(admin);
    server::ClosingConnection connection(db);
    server::setUserPassword(db, user, *password);
    // Closed before success is printed, so the message comes after all work on the database.
    connection.close();
    printOut(CommandLine::tr("Senha do usuário %1 definida.").arg(user.toUpper()));
    return ExitOk;
}

// The table that lookup, help and dispatch share, in the order the general help shows. Each name
// must equal the one its function passes to parseOptions, which looks the row up again by that
// name.
const QList<Subcommand>& subcommands()
{
    static const QList<Subcommand> list{
        {"gui", QT_TRANSLATE_NOOP("CommandLine", "Abre a janela (o padrão quando nenhum subcomando é dado)."), true, gui},
        {"init", QT_TRANSLATE_NOOP("CommandLine", "Cria uma instalação do banco de dados, vazia ou com dados de demonstração."), false, init},
        {"remessa", QT_TRANSLATE_NOOP("CommandLine", "Grava o arquivo de remessa de custódia de cheques de um lote (Bradesco) e registra o lote como "
                    "enviado."),
         true, remessaCommand},
        {"retorno", QT_TRANSLATE_NOOP("CommandLine", "Importa o arquivo de retorno de custódia de cheques do Bradesco para uma conta."), true,
         retornoCommand},
        {"conciliacao", QT_TRANSLATE_NOOP("CommandLine", "Mostra a conciliação da custódia de cheques da empresa: os lotes, os cheques confirmados "
                        "pelo banco e os pendentes (ou os cheques de um lote)."),
         true, conciliacaoCommand},
        {"senha", QT_TRANSLATE_NOOP("CommandLine", "Define a senha de um usuário da instalação (feito pelo usuário da instalação)."), false, senha},
        {"atualizar", QT_TRANSLATE_NOOP("CommandLine", "Atualiza uma instalação feita por uma versão anterior (feito pelo dono da instalação)."), false,
         atualizar},
        {"verificar", QT_TRANSLATE_NOOP("CommandLine", "Verifica se os arquivos da instalação estão íntegros (páginas, índices e chaves estrangeiras)."),
         false, verificar},
        {"copia", QT_TRANSLATE_NOOP("CommandLine", "Grava uma cópia de uma instalação SQLite enquanto ela é usada (zelta-host init a restaura)."), false, copia},
    };
    return list;
}

// Runs a subcommand with the console dialogs, turning what ends it into its
// exit status.
int runSubcommand(const Subcommand& command, const QStringList& args)
{
    // Every other subcommand talks through the console; gui keeps the dialogs that are already in
    // place.
    if (command.name != QLatin1String("gui"))
        setDialogs(std::make_unique<ConsoleDialogs>());
    try {
        return command.run(args);
    } catch (const UsageExit& exit) {
        // An empty reason means that help was asked for: the usage is the result and goes to
        // standard output with ExitOk. With a reason it is an error, and both go to standard
        // error.
        if (exit.reason.isEmpty()) {
            printOut(exit.usage);
            return ExitOk;
        }
        printErr(QStringLiteral("zelta-host %1: %2\n").arg(QString::fromLatin1(command.name), exit.reason) + exit.usage);
        return ExitError;
    } catch (const SilentAbort&) {
        return ExitRefused; // the library showed its own message already
    } catch (const std::exception& e) {
        printErr(clerkText(e));
        return ExitError;
    }
}

// For mistakes found before a subcommand is running, hence the general usage and no subcommand
// name in the message.
int usageError(const QString& reason)
{
    printErr(QStringLiteral("zelta-host: %1\n").arg(reason) + generalUsage());
    return ExitError;
}

} // namespace

// Works in a fixed order: find the subcommand, answer help, register the options, parse, then
// refuse stray arguments and missing required options. On return the parser holds a valid line;
// everything else leaves as an exception, with the usage for runSubcommand to print.
void parseOptions(QCommandLineParser& parser, const QString& command, const QStringList& args,
                  std::initializer_list<OptionSpec> options)
{
    const Subcommand* sub = findSubcommand(command);
    if (!sub)
        throw Error(CommandLine::tr("Subcomando sem registro: %1").arg(command));
    const QList<OptionSpec> own(options);
    QList<OptionSpec> all = own;
    if (sub->opensSession)
        all += sessionOptions();
    // Built from the subcommand's own options, not from all, because subcommandUsage adds the
    // session options itself.
    const QString usage = subcommandUsage(*sub, own);
    // Help wins wherever it stands, even beside wrong options or in the place of a value, as in
    // "--db --help". It has to be looked for first because the parser is given no help option.
    for (const QString& a : args)
        if (asksForHelp(a))
            throw UsageExit{QString(), usage};
    for (const OptionSpec& o : all) {
        const QString name = QString::fromLatin1(o.name);
        parser.addOption(o.flag ? QCommandLineOption(name, QString::fromUtf8(o.description))
                                : QCommandLineOption(name, QString::fromUtf8(o.description), valueName(o)));
    }
    // QCommandLineParser takes the first element for the program's name and skips it; without this
    // the first real argument would be lost.
    QStringList withProgram = args;
    withProgram.prepend(QStringLiteral("zelta-host"));
    // parse only reports failure, whereas the parser's process would end the program itself and
    // bypass the exit statuses used here.
    if (!parser.parse(withProgram))
        throw UsageExit{parseError(parser, args, all), usage};
    if (!parser.positionalArguments().isEmpty())
        throw UsageExit{CommandLine::tr("Argumento inesperado: %1").arg(parser.positionalArguments().first()), usage};
    // A required option given with an empty or blank value counts as missing, so subcommands can
    // rely on a text that is not blank.
    for (const OptionSpec& o : all)
        if (o.required && parser.value(QString::fromLatin1(o.name)).trimmed().isEmpty())
            throw UsageExit{CommandLine::tr("Falta a opção --%1.").arg(QString::fromLatin1(o.name)), usage};
}

// The folder follows the platform's rule for user data; on Linux this is usually
// ~/.local/share/zelta, unless XDG_DATA_HOME says otherwise.
QString defaultInstallation()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("zelta"));
}

QString installationLocation(const QCommandLineParser& parser)
{
    // A blank --db means the same as none and selects the default installation.
    const QString db = parser.value(QStringLiteral("db")).trimmed();
    return db.isEmpty() ? defaultInstallation() : db;
}

// Reads --db, --usuario and --empresa, so the parser must have been filled by parseOptions for a
// subcommand with opensSession. No password is set here, and without --empresa the company keeps
// the request's initial value.
SessionRequest sessionRequest(const QCommandLineParser& parser)
{
    SessionRequest request;
    request.location = installationLocation(parser);
    request.login.user = parser.value(QStringLiteral("usuario")).trimmed();
    // positiveNumber works in 64 bits and the company is an int. Clamping turns 3000000000 into
    // 2147483647; a plain conversion could produce a negative company.
    if (parser.isSet(QStringLiteral("empresa")))
        request.company = int(qMin<qint64>(positiveNumber(parser, QStringLiteral("empresa")), INT_MAX));
    return request;
}

qint64 positiveNumber(const QCommandLineParser& parser, const QString& option)
{
    bool ok = false;
    // The conversion fails on "12a", on empty text and on numbers beyond 64 bits; 0 and negative
    // numbers are refused by the range test that follows.
    const qint64 n = parser.value(option).trimmed().toLongLong(&ok);
    if (!ok || n <= 0)
        throw Error(CommandLine::tr("A opção --%1 deve ser um número inteiro positivo: %2").arg(option, parser.value(option)));
    return n;
}

bool writeLine(FILE* stream, const QString& text)
{
    QByteArray bytes = text.toLocal8Bit();
    // Texts that already end in a newline do not get a second one, so callers may pass either
    // form.
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    // fwrite may only have filled the buffer. A full disk or a closed pipe can show up no earlier
    // than the flush, so both results count, together with an error the stream has kept from
    // before.
    const bool flushed = std::fflush(stream) == 0;
    return written && flushed && !std::ferror(stream);
}

QString version() { return QStringLiteral(ZELTA_VERSION); }

namespace {

QString yesNo(bool present) { return present ? CommandLine::tr("sim") : CommandLine::tr("não"); }

// What the program loads at run time and a package must bring: the database
// drivers, the SVG engine that draws the tool strips' glyphs, Qt's own
// translations. Each is tried, not looked up: a glyph is drawn.
QString runtimeComponents()
{
    const QStringList drivers = QSqlDatabase::drivers();
    // Rendering the icon needs the SVG engine as well as the resource, so a null pixmap shows that
    // one of them is absent.
    const QPixmap glyph = QIcon(QStringLiteral(":/zelta/glyphs/document-new.svg")).pixmap(16, 16);
    QTranslator qtTexts;
    const bool translations = qtTexts.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return CommandLine::tr("Qt %1; SQLite: %2; PostgreSQL: %3; glifos SVG: %4; traduções do Qt: %5")
        .arg(QString::fromLatin1(qVersion()), yesNo(drivers.contains(QStringLiteral("QSQLITE"))),
             yesNo(drivers.contains(QStringLiteral("QPSQL"))), yesNo(!glyph.isNull()), yesNo(translations));
}

} // namespace

// Takes --idioma out wherever it stands, so the remaining arguments start with the subcommand and
// no subcommand has to know the option. In "--idioma es remessa" the result is just "remessa" and
// code is "es". If the option is repeated, the last one counts.
QStringList withoutLanguageOption(const QStringList& args, QString* code)
{
    QStringList rest;
    QString given;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // This form takes the next argument whatever it looks like and skips it. At the end of the
        // line there is none, and "?" marks the missing value, which runCommand tells apart from
        // an unknown code.
        if (a == QLatin1String("--idioma"))
            given = i + 1 < args.size() ? args.at(++i) : QStringLiteral("?");
        else if (a.startsWith(QLatin1String("--idioma=")))
            given = a.mid(9).isEmpty() ? QStringLiteral("?") : a.mid(9);
        else
            rest.append(a);
    }
    if (code)
        *code = given;
    return rest;
}

// Must follow the same rule as runCommand for when gui is meant: no arguments, a leading option,
// or the name itself. "--db pasta" opens the window; "gui --help", "--version" and "remessa" do
// not.
bool opensWindow(const QStringList& commandLine)
{
    const QStringList args = withoutLanguageOption(commandLine);
    if (args.isEmpty())
        return true;
    const QString& first = args.first();
    if (asksForHelp(first) || asksForVersion(first))
        return false;
    if (first.startsWith(QLatin1Char('-')) || first == QLatin1String("gui")) {
        for (const QString& a : args)
            if (asksForHelp(a))
                return false;
        return true;
    }
    return false;
}

int runCommand(const QStringList& commandLine, bool displayAvailable)
{
    displayAvailable_ = displayAvailable;
    // The language first: every message and usage below is in it.
    QString code;
    const QStringList args = withoutLanguageOption(commandLine, &code);
    // 0 stands for no recognised language. The environment's language then applies, also to the
    // message about an unknown code just below.
    const int language = languageFromCode(code);
    setHostLanguage(language ? language : localeLanguage());
    languageAsked_ = language;
    if (!code.isEmpty() && !language)
        return usageError(code == QLatin1String("?") ? CommandLine::tr("Falta o valor da opção --idioma.")
                                                     : CommandLine::tr("Idioma desconhecido: %1 (use pt, es ou en).").arg(code));
    // Only a leading --help asks for the general usage. After a subcommand's name it is left for
    // parseOptions, which answers with that subcommand's usage.
    if (!args.isEmpty() && asksForHelp(args.first())) {
        printOut(generalUsage());
        return ExitOk;
    }
    if (!args.isEmpty() && asksForVersion(args.first())) {
        if (args.size() > 1)
            return usageError(CommandLine::tr("Argumento inesperado: %1").arg(args.at(1)));
        printOut(QStringLiteral("zelta-host (ZELTA Financeiro) %1\n%2").arg(version(), runtimeComponents()));
        return ExitOk;
    }
    QStringList rest = args;
    QString name = QStringLiteral("gui");
    // A line that starts with an option belongs to gui, so "--empresa 2" is read as "gui --empresa
    // 2". Otherwise the name is removed and rest holds only the subcommand's arguments.
    if (!rest.isEmpty() && !rest.first().startsWith(QLatin1Char('-')))
        name = rest.takeFirst();
    if (name == QLatin1String("help")) {
        if (rest.isEmpty()) {
            printOut(generalUsage());
            return ExitOk;
        }
        const Subcommand* asked = findSubcommand(rest.first());
        if (!asked || rest.size() > 1)
            return usageError(asked ? CommandLine::tr("Argumento inesperado: %1").arg(rest.at(1))
                                    : CommandLine::tr("Subcomando desconhecido: %1").arg(rest.first()));
        // Help for one subcommand is its ordinary run with --help: parseOptions throws the usage
        // before the subcommand does any work.
        return runSubcommand(*asked, {QStringLiteral("--help")});
    }
    const Subcommand* command = findSubcommand(name);
    if (!command)
        return usageError(CommandLine::tr("Subcomando desconhecido: %1").arg(name));
    // A command that waits for another desk says so once, on standard
    // error (the window shows it in its status line instead).
    lockWaitSettings().show = [](const QString& text) {
        // writeLine would turn an empty text into a blank line, so it is skipped.
        if (!text.isEmpty())
            writeLine(stderr, text);
    };
    return runSubcommand(*command, rest);
}

} // namespace zelta::host

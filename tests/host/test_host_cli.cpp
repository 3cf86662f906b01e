// The host's command-line conventions, run as a user runs them in a shell
// without a desktop: the usage texts on request (exit 0, nothing on standard
// error), the version, and the usage on standard error with exit status 2 for
// what the host does not know; all of it in the language --idioma or the
// locale asks for.
#include "HostProcess.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace zelta::test;

// Each test starts the built program through runHost and judges it only by exit status, standard
// output and standard error. Only the last one needs an installation, and it creates that in a
// temporary folder of its own.
class TestHostCli : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void usageOnRequest_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("first"); // the usage's first line starts so
        QTest::addColumn<QStringList>("mentions");
        // These options are expected in the help of remessa, retorno and the window alike; init
        // and senha are checked by a phrase of their own.
        const QStringList session{"--db DIR|URI", "--empresa N", "--usuario NOME"};
        QTest::newRow("--help") << QStringList{"--help"} << "Uso: zelta-host [SUBCOMANDO]"
                                << QStringList{"remessa", "retorno", "init", "senha", "Códigos de saída"};
        QTest::newRow("-h") << QStringList{"-h"} << "Uso: zelta-host [SUBCOMANDO]" << QStringList{"gui"};
        QTest::newRow("help") << QStringList{"help"} << "Uso: zelta-host [SUBCOMANDO]" << QStringList{"help SUBCOMANDO"};
        QTest::newRow("help remessa") << QStringList{"help", "remessa"} << "Uso: zelta-host remessa --lote ID [--saida CAMINHO]"
                                      << session + QStringList{"--data-envio DATA"};
        QTest::newRow("remessa --help") << QStringList{"remessa", "--help"}
                                        << "Uso: zelta-host remessa --lote ID [--saida CAMINHO]" << session;
        // Help wins even when the line also holds an option the host does not know, which without
        // --help would end in status 2.
        QTest::newRow("help beats other options") << QStringList{"remessa", "--lote", "1", "--help", "--desconhecida"}
                                                  << "Uso: zelta-host remessa" << session;
        QTest::newRow("retorno -h") << QStringList{"retorno", "-h"} << "Uso: zelta-host retorno --conta SEQ --arquivo CAMINHO"
                                    << session;
        QTest::newRow("init --help") << QStringList{"init", "--help"} << "Uso: zelta-host init [--db DIR|URI] [--demo]"
                                     << QStringList{"dados de demonstração"};
        QTest::newRow("senha --help") << QStringList{"senha", "--help"} << "Uso: zelta-host senha --usuario NOME"
                                      << QStringList{"A nova senha é lida"};
        // The environment has no DISPLAY, so this row passes only if the help is answered before a
        // window is tried.
        QTest::newRow("the window's help needs no display")
            << QStringList{"gui", "--help"} << "Uso: zelta-host [gui] [--db DIR|URI]" << session;
        // The expected text stops after the major number, so a new minor version does not break
        // the row; the empty list leaves nothing more to look for.
        QTest::newRow("--version") << QStringList{"--version"} << "zelta-host (ZELTA Financeiro) 1." << QStringList{};
    }
    void usageOnRequest()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, first);
        QFETCH(QStringList, mentions);
        const HostRun run = runHost(args);
        // Standard error is compared first because QCOMPARE leaves the function at the first
        // failure: a refusal then shows the host's own message instead of a bare status.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith(first), qPrintable(run.out));
        for (const QString& m : mentions)
            QVERIFY2(run.out.contains(m), qPrintable(m));
    }

    void unknownArgumentsAreRefusedWithTheUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("usage");
        // The general usage is expected when the subcommand itself is not known; once it is known,
        // the refusal shows that subcommand's usage.
        const QString general = QStringLiteral("Uso: zelta-host [SUBCOMANDO]");
        QTest::newRow("unknown subcommand") << QStringList{"remesa"} << "Subcomando desconhecido: remesa" << general;
        QTest::newRow("help of an unknown subcommand") << QStringList{"help", "remesa"} << "Subcomando desconhecido: remesa"
                                                       << general;
        // Without a subcommand the line is taken as one for the window, so the usage shown is that
        // of gui.
        QTest::newRow("unknown option of the window") << QStringList{"--bd", "x"} << "Opção desconhecida: --bd"
                                                      << "Uso: zelta-host [gui]";
        // The required --lote is present, so the unknown option is the only reason left for
        // refusing.
        QTest::newRow("unknown option of a subcommand") << QStringList{"remessa", "--lote", "1", "--saida", "X.REM", "--force"}
                                                        << "Opção desconhecida: --force" << "Uso: zelta-host remessa";
        QTest::newRow("option without its value") << QStringList{"retorno", "--conta"} << "Falta o valor da opção"
                                                  << "Uso: zelta-host retorno";
        QTest::newRow("missing required option") << QStringList{"remessa", "--saida", "X.REM"} << "Falta a opção --lote."
                                                 << "Uso: zelta-host remessa";
        QTest::newRow("unexpected argument") << QStringList{"init", "--demo", "agora"} << "Argumento inesperado: agora"
                                             << "Uso: zelta-host init";
        // --senha is refused like any unknown option, although the rest of the line is complete.
        QTest::newRow("a password never comes on the command line")
            << QStringList{"remessa", "--lote", "1", "--saida", "X.REM", "--senha", "segredo"} << "Opção desconhecida: --senha"
            << "Uso: zelta-host remessa";
    }
    void unknownArgumentsAreRefusedWithTheUsage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        QFETCH(QString, usage);
        const HostRun run = runHost(args);
        QCOMPARE(run.status, 2);
        // Nothing may reach standard output, so a script that captures it never takes a usage text
        // for a result.
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QVERIFY2(run.err.contains(usage), qPrintable(run.err));
    }

    void theWindowWithoutADisplaySaysSo()
    {
        // No arguments means the window, and the default environment of runHost has neither
        // DISPLAY nor WAYLAND_DISPLAY. The message is compared whole, so no usage text may follow
        // it.
        const HostRun run = runHost({});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QStringLiteral("zelta-host: não há display gráfico (DISPLAY) para abrir a janela.\n"));
    }

    // The command line speaks the language --idioma names, anywhere on the
    // line, else the one of the user's locale: usage, messages, refusals.
    void theCommandLineSpeaksItsLanguage_data()
    {
        QTest::addColumn<QString>("lang"); // LANG of the environment
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("said"); // on standard output, then on standard error
        const QString init = QStringLiteral("init");
        // "Uso: zelta-host [SUBCOMANDO]" opens the Portuguese usage too, so OPCIONES and the
        // sentences after it are what prove the Spanish.
        QTest::newRow("--idioma es, usage") << "C.UTF-8" << QStringList{"--idioma", "es", "--help"} << 0
                                            << QStringList{"Uso: zelta-host [SUBCOMANDO] [OPCIONES]", "Muestra esta ayuda.",
                                                           "Códigos de salida:", "--idioma pt|es|en"};
        // Covers two things at once: the form with an equals sign, and a language named after both
        // the subcommand and --help, which must still govern the whole text.
        QTest::newRow("--idioma=en after the subcommand") << "C.UTF-8" << QStringList{"remessa", "--help", "--idioma=en"} << 0
                                                          << QStringList{"Usage: zelta-host remessa --lote ID",
                                                                         "ID_CUSTODIA_CHEQUE of the batch.", "Exit codes:"};
        // No --idioma here: the language comes from the locale alone. The first text is the same
        // in Portuguese, so the description of the file is what tells them apart.
        QTest::newRow("LANG es_UY") << "es_UY.UTF-8" << QStringList{"help", "retorno"} << 0
                                    << QStringList{"Uso: zelta-host retorno", "Ruta del archivo de retorno."};
        QTest::newRow("LANG en_US") << "en_US.UTF-8" << QStringList{"--help"} << 0
                                    << QStringList{"Usage: zelta-host [SUBCOMMAND] [OPTIONS]", "Shows the version."};
        // The environment asks for English, and --idioma comes last on the line, so the option
        // must be found before the usage is written.
        QTest::newRow("--idioma beats LANG") << "en_US.UTF-8" << QStringList{"--help", "--idioma", "pt"} << 0
                                             << QStringList{"Uso: zelta-host [SUBCOMANDO] [OPÇÕES]"};
        QTest::newRow("a refusal in Spanish") << "C.UTF-8" << QStringList{"--idioma", "es", "remessa", "--saida", "X.REM"} << 2
                                              << QStringList{"zelta-host remessa: Falta la opción --lote.",
                                                             "Uso: zelta-host remessa"};
        QTest::newRow("a refusal in English") << "C.UTF-8" << QStringList{"--idioma", "en", "remesa"} << 2
                                              << QStringList{"zelta-host: Unknown subcommand: remesa",
                                                             "Usage: zelta-host [SUBCOMMAND]"};
        // The refused code cannot choose a language, so the message falls back to that of the
        // locale, here Portuguese. The error also outranks --help: status 2, not 0.
        QTest::newRow("an unknown language") << "C.UTF-8" << QStringList{"--idioma", "fr", "--help"} << 2
                                             << QStringList{"zelta-host: Idioma desconhecido: fr (use pt, es ou en).",
                                                            "Uso: zelta-host [SUBCOMANDO]"};
        // --idioma ends the line without a value, and again the refusal wins over the --help
        // before it.
        QTest::newRow("a language missing") << "C.UTF-8" << QStringList{"--help", "--idioma"} << 2
                                            << QStringList{"zelta-host: Falta o valor da opção --idioma."};
    }
    void theCommandLineSpeaksItsLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QStringList, said);
        QProcessEnvironment env = plainEnvironment();
        env.insert(QStringLiteral("LANG"), lang);
        const HostRun run = runHost(args, env);
        QCOMPARE(run.status, status);
        // Usage on request goes to standard output and a refusal to standard error, so the
        // expected status tells which stream to read.
        const QString text = status == 0 ? run.out : run.err;
        // The first expected text must open the stream, which for a refusal means the reason comes
        // before the usage; the others may stand anywhere.
        QVERIFY2(text.startsWith(said.first()), qPrintable(text));
        for (const QString& s : said)
            QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" | ") + text));
    }

    // What a command did, in the language asked for; the Portuguese stays as
    // it always was.
    void aCommandsMessageFollowsTheLanguage_data()
    {
        // %1 in the expected messages is replaced by the folder of the installation, which differs
        // on each run.
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("exists");
        QTest::newRow("pt") << "pt" << "Instalação criada em %1." << "Já existe uma instalação em %1.";
        QTest::newRow("es") << "es" << "Instalación creada en %1." << "Ya existe una instalación en %1.";
        QTest::newRow("en") << "en" << "Installation created in %1." << "There is already an installation in %1.";
    }
    void aCommandsMessageFollowsTheLanguage()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, created);
        QFETCH(QString, exists);
        QTemporaryDir pasta;
        // The folder inst does not exist yet, so the first init can create it and the second, on
        // the same path, must find it taken.
        const QString location = pasta.filePath(QStringLiteral("inst"));
        const HostRun criada = runHost({QStringLiteral("init"), QStringLiteral("--db"), location, QStringLiteral("--idioma"), idioma});
        QCOMPARE(criada.status, 0);
        QCOMPARE(criada.out, created.arg(location) + QLatin1Char('\n'));
        // The language now stands before the subcommand, while the first call had it at the end;
        // both places must work.
        const HostRun outra = runHost({QStringLiteral("--idioma"), idioma, QStringLiteral("init"), QStringLiteral("--db"), location});
        QCOMPARE(outra.status, 2);
        // Only the start of the refusal is fixed, so the host may add advice after it, whereas the
        // success message above is compared whole with its line break.
        QVERIFY2(outra.err.startsWith(exists.arg(QDir::toNativeSeparators(location))), qPrintable(outra.err));
    }
};

// The test needs no GUI application of its own, because the host runs as a separate process; it
// can therefore run on a machine without a display.
QTEST_GUILESS_MAIN(TestHostCli)
#include "test_host_cli.moc"

// The host's command-line conventions, run as a user runs them in a shell
// without a desktop: the usage texts on request (exit 0, nothing on standard
// error), the version, and the usage on standard error with exit status 2 for
// what the host does not know.
#include "HostProcess.h"

#include <QtTest>

using namespace zelta::test;

class TestHostCli : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void usageOnRequest_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("first"); // the usage's first line starts so
        QTest::addColumn<QStringList>("mentions");
        const QStringList session{"--db DIR|URI", "--empresa N", "--usuario NOME"};
        QTest::newRow("--help") << QStringList{"--help"} << "Uso: zelta-host [SUBCOMANDO]"
                                << QStringList{"remessa", "retorno", "init", "senha", "Códigos de saída"};
        QTest::newRow("-h") << QStringList{"-h"} << "Uso: zelta-host [SUBCOMANDO]" << QStringList{"gui"};
        QTest::newRow("help") << QStringList{"help"} << "Uso: zelta-host [SUBCOMANDO]" << QStringList{"help SUBCOMANDO"};
        QTest::newRow("help remessa") << QStringList{"help", "remessa"} << "Uso: zelta-host remessa --lote ID [--saida CAMINHO]"
                                      << session + QStringList{"--data-envio DATA"};
        QTest::newRow("remessa --help") << QStringList{"remessa", "--help"}
                                        << "Uso: zelta-host remessa --lote ID [--saida CAMINHO]" << session;
        QTest::newRow("help beats other options") << QStringList{"remessa", "--lote", "1", "--help", "--desconhecida"}
                                                  << "Uso: zelta-host remessa" << session;
        QTest::newRow("retorno -h") << QStringList{"retorno", "-h"} << "Uso: zelta-host retorno --conta SEQ --arquivo CAMINHO"
                                    << session;
        QTest::newRow("init --help") << QStringList{"init", "--help"} << "Uso: zelta-host init [--db DIR|URI] [--demo]"
                                     << QStringList{"dados de demonstração"};
        QTest::newRow("senha --help") << QStringList{"senha", "--help"} << "Uso: zelta-host senha --usuario NOME"
                                      << QStringList{"A nova senha é lida"};
        QTest::newRow("the window's help needs no display")
            << QStringList{"gui", "--help"} << "Uso: zelta-host [gui] [--db DIR|URI]" << session;
        QTest::newRow("--version") << QStringList{"--version"} << "zelta-host (ZELTA Financeiro) 1." << QStringList{};
    }
    void usageOnRequest()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, first);
        QFETCH(QStringList, mentions);
        const HostRun run = runHost(args);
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
        const QString general = QStringLiteral("Uso: zelta-host [SUBCOMANDO]");
        QTest::newRow("unknown subcommand") << QStringList{"remesa"} << "Subcomando desconhecido: remesa" << general;
        QTest::newRow("help of an unknown subcommand") << QStringList{"help", "remesa"} << "Subcomando desconhecido: remesa"
                                                       << general;
        QTest::newRow("unknown option of the window") << QStringList{"--bd", "x"} << "Opção desconhecida: --bd"
                                                      << "Uso: zelta-host [gui]";
        QTest::newRow("unknown option of a subcommand") << QStringList{"remessa", "--lote", "1", "--saida", "X.REM", "--force"}
                                                        << "Opção desconhecida: --force" << "Uso: zelta-host remessa";
        QTest::newRow("option without its value") << QStringList{"retorno", "--conta"} << "Falta o valor da opção"
                                                  << "Uso: zelta-host retorno";
        QTest::newRow("missing required option") << QStringList{"remessa", "--saida", "X.REM"} << "Falta a opção --lote."
                                                 << "Uso: zelta-host remessa";
        QTest::newRow("unexpected argument") << QStringList{"init", "--demo", "agora"} << "Argumento inesperado: agora"
                                             << "Uso: zelta-host init";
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
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QVERIFY2(run.err.contains(usage), qPrintable(run.err));
    }

    void theWindowWithoutADisplaySaysSo()
    {
        const HostRun run = runHost({});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QStringLiteral("zelta-host: não há display gráfico (DISPLAY) para abrir a janela.\n"));
    }
};

QTEST_GUILESS_MAIN(TestHostCli)
#include "test_host_cli.moc"

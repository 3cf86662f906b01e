// zelta-host conciliacao, the real binary run as a user runs it: the
// company's batches and summary as aligned text and as CSV, one batch's
// cheques the same two ways, and what it refuses.
#include "ConciliacaoFixture.h"
#include "HostProcess.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace zelta::test;

// Runs the zelta-host program as a separate process and compares what it writes and the status it
// ends with. The installation and fixture are made once for the whole class, so what one test
// writes to the database is there for the tests after it. A test that changes data therefore
// either touches rows the others do not compare or puts the old value back. Every run of the
// command on this installation names its directory with --db.
class TestConciliacaoCli : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstallation> inst;
    // Released before inst, on whose installation it was built.
    std::unique_ptr<ConciliacaoFixture> fx;

    // Puts the command and the --db of the test installation before the arguments of the test. An
    // empty list thus asks for the summary of the default company, 1 in these tests.
    HostRun conciliacao(const QStringList& args)
    {
        return runHost(QStringList{QStringLiteral("conciliacao"), QStringLiteral("--db"), inst->location()} + args);
    }

private Q_SLOTS:
    // Once for the class and not per test, unlike an init slot: the tests here mostly read, and
    // each already starts a process.
    void initTestCase()
    {
        inst = std::make_unique<TestInstallation>(true);
        fx = std::make_unique<ConciliacaoFixture>(*inst);
    }

    void cleanupTestCase()
    {
        fx.reset();
        inst.reset();
    }

    // Fixes the whole text layout: numbers to the right, text to the left, no blanks after the
    // last filled cell. The confirmed batch prints 0 and 0,00 as pending, while the open batch
    // leaves those cells empty, because nothing of it was sent.
    void theSummaryAsText()
    {
        const HostRun run = conciliacao({});
        // Compared before the status, so that a failed run shows its own message and not just a
        // number.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        const QString esperado = QStringLiteral(
            "Conciliação da custódia de cheques - empresa 1 - Zelta Comércio de Alimentos Ltda\n"
            "Posição em 20/06/2024 09:00:00 (relógio do servidor).\n"
            "\n"
            "Lote  Conta                           Situação  Enviado em           Dias  Cheques      Valor  Confirmados  Pendentes  Valor pendente  Atenção\n"
            "9103  237 - Ag. 1234 - C/C 0012345-6  Enviado   02/05/2024 16:45:00    49        3  12.100,00            0          3       12.100,00  sim\n"
            "9102  237 - Ag. 1234 - C/C 0012345-6  Enviado   17/06/2024 10:00:00     3        4   2.025,35            2          2        1.275,10\n"
            "9101  237 - Ag. 1234 - C/C 0012345-6  Enviado   10/06/2024 15:00:00    10        2   1.250,50            2          0            0,00\n"
            "   1  237 - Ag. 1234 - C/C 0012345-6  Aberto                                     5  24.465,35            0\n"
            "Atenção \"sim\": lote enviado há mais de 5 dias com cheques pendentes.\n"
            "\n"
            "Lotes abertos:                1\n"
            "Lotes aguardando confirmação: 2 (1 com atenção)\n"
            "Cheques pendentes:            5\n"
            "Valor pendente:               R$ 13.375,10\n"
            "Último retorno:               Retorno 9202 importado em 19/06/2024 11:00:00 (CONF2.RET, 1 cheque)\n");
        // Line by line, so that a difference names its line.
        QCOMPARE(run.out.split(QLatin1Char('\n')), esperado.split(QLatin1Char('\n')));
    }

    // In every language the summary's values start in one column, after the
    // longest label and a space.
    void theSummaryLinesUpInEachLanguage_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("ultimoRotulo");
        // The labels in Portuguese and Spanish are the same for this line; the English row shows
        // that the option changes the text.
        QTest::newRow("pt") << "pt" << "Último retorno:";
        QTest::newRow("es") << "es" << "Último retorno:";
        QTest::newRow("en") << "en" << "Last return file:";
    }
    // Takes the last five lines of the output and checks that their values start in the same
    // column, whatever that column is in the language.
    void theSummaryLinesUpInEachLanguage()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, ultimoRotulo);
        const HostRun run = conciliacao({QStringLiteral("--idioma"), idioma});
        QCOMPARE(run.status, 0);
        const QStringList linhas = run.out.trimmed().split(QLatin1Char('\n')).mid(run.out.trimmed().count(QLatin1Char('\n')) - 4);
        QCOMPARE(linhas.size(), 5);
        QVERIFY2(linhas.last().startsWith(ultimoRotulo), qPrintable(linhas.last()));
        // -1 until the first line has set the column that the others must meet.
        qsizetype coluna = -1;
        for (const QString& linha : linhas) {
            // The first colon ends the label; the line of the last return has more of them in its
            // time of day.
            const qsizetype doisPontos = linha.indexOf(QLatin1Char(':'));
            qsizetype valor = doisPontos + 1;
            // The length is tested first, so a line that ends in blanks stops the loop instead of
            // reading past its end.
            while (valor < linha.size() && linha.at(valor) == QLatin1Char(' '))
                ++valor;
            // Asks for a label before the colon and at least one blank after it; without the
            // second part, values glued to their labels could pass.
            QVERIFY2(doisPontos > 0 && valor > doisPontos + 1, qPrintable(linha));
            if (coluna < 0)
                coluna = valor;
            // In Portuguese the longest label, "Lotes aguardando confirmação:", has 29 characters,
            // so its value starts at index 30; "Lotes abertos:" has 14 and needs 16 blanks to get
            // there.
            QVERIFY2(valor == coluna, qPrintable(run.out));
        }
    }

    // The CSV holds the header and the batches, without title, note or totals. Empty cells keep
    // their separators, so every line has eleven fields; the line of batch 9102 ends in a
    // semicolon for its empty attention mark. The semicolon leaves the decimal comma of the
    // amounts unquoted.
    void theSummaryAsCsv()
    {
        const HostRun run = conciliacao({QStringLiteral("--csv")});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("Lote;Conta;Situação;Enviado em;Dias;Cheques;Valor;Confirmados;Pendentes;Valor pendente;Atenção\n"
                                         "9103;237 - Ag. 1234 - C/C 0012345-6;Enviado;02/05/2024 16:45:00;49;3;12.100,00;0;3;12.100,00;sim\n"
                                         "9102;237 - Ag. 1234 - C/C 0012345-6;Enviado;17/06/2024 10:00:00;3;4;2.025,35;2;2;1.275,10;\n"
                                         "9101;237 - Ag. 1234 - C/C 0012345-6;Enviado;10/06/2024 15:00:00;10;2;1.250,50;2;0;0,00;\n"
                                         "1;237 - Ag. 1234 - C/C 0012345-6;Aberto;;;5;24.465,35;0;;;\n"));
    }

    // Checks one batch in both forms: the text in full, then the parts of the CSV where a
    // confirmed and a pending cheque differ.
    void theChequesOfABatch()
    {
        const QString lote = QString::number(ConciliacaoFixture::LOTE_PARCIAL);
        const HostRun texto = conciliacao({QStringLiteral("--lote"), lote});
        QCOMPARE(texto.err, QString());
        QCOMPARE(texto.status, 0);
        // The fixture knows the item keys, so the expected text is built from them and not written
        // with fixed numbers.
        const auto [i1, i2, i3, i4] = std::tuple(fx->itensParcial[0], fx->itensParcial[1], fx->itensParcial[2], fx->itensParcial[3]);
        // The single arg calls fill %1 to %4, then each call with two texts fills the next pair,
        // %5 and %6 up to %11 and %12, so their order matters. Account and number are the item key
        // less one, filled with zeros to 10 and 6 digits: a key of 9006 would give 0000009005 and
        // 009005. The lines have no blanks before the key, so they fit keys of four digits, the
        // width of "Item".
        QCOMPARE(texto.out,
                 QStringLiteral(
                     "Lote 9102 - 237 - Ag. 1234 - C/C 0012345-6 - Bradesco Movimento\n"
                     "Empresa 1 - Zelta Comércio de Alimentos Ltda; posição em 20/06/2024 09:00:00 (relógio do servidor).\n"
                     "Situação: Enviado em 17/06/2024 10:00:00, há 3 dias, por FINANCEIRO1.\n"
                     "Cheques: 4, R$ 2.025,35; confirmados: 2; pendentes: 2, R$ 1.275,10.\n"
                     "\n"
                     "Item  Emitente                   CPF/CNPJ  Banco  Agência  Conta       Número     Valor  Bom para    Situação    Retorno  Retorno importado em\n"
                     "%1  Emitente não identificado            237    0001     %5  %6    300,00  15/07/2024  Confirmado     9201  18/06/2024 08:30:00\n"
                     "%2  Emitente não identificado            237    0001     %7  %8    450,25  15/07/2024  Confirmado     9202  19/06/2024 11:00:00\n"
                     "%3  Emitente não identificado            237    0001     %9  %10  1.200,00  15/07/2024  Pendente\n"
                     "%4  Emitente não identificado            237    0001     %11  %12     75,10  15/07/2024  Pendente\n")
                     .arg(i1)
                     .arg(i2)
                     .arg(i3)
                     .arg(i4)
                     .arg(QString::number(i1 - 1).rightJustified(10, QLatin1Char('0')),
                          QString::number(i1 - 1).rightJustified(6, QLatin1Char('0')))
                     .arg(QString::number(i2 - 1).rightJustified(10, QLatin1Char('0')),
                          QString::number(i2 - 1).rightJustified(6, QLatin1Char('0')))
                     .arg(QString::number(i3 - 1).rightJustified(10, QLatin1Char('0')),
                          QString::number(i3 - 1).rightJustified(6, QLatin1Char('0')))
                     .arg(QString::number(i4 - 1).rightJustified(10, QLatin1Char('0')),
                          QString::number(i4 - 1).rightJustified(6, QLatin1Char('0'))));

        const HostRun csv = conciliacao({QStringLiteral("--lote"), lote, QStringLiteral("--csv")});
        QCOMPARE(csv.status, 0);
        // The output ends in a line break, which would otherwise add an empty sixth entry to the
        // header and four cheques.
        const QStringList linhas = csv.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 5);
        QCOMPARE(linhas[0], QStringLiteral("Item;Emitente;CPF/CNPJ;Banco;Agência;Conta;Número;Valor;Bom para;Situação;Retorno;"
                                           "Retorno importado em"));
        // Index 0 is the header, so index 2 is the second cheque, the one confirmed by return
        // 9202.
        QVERIFY2(linhas[2].endsWith(QStringLiteral(";450,25;15/07/2024;Confirmado;9202;19/06/2024 11:00:00")), qPrintable(linhas[2]));
        // A pending cheque ends in two separators: the return and its import date are both empty,
        // but their columns stay.
        QVERIFY2(linhas[3].endsWith(QStringLiteral(";1.200,00;15/07/2024;Pendente;;")), qPrintable(linhas[3]));
    }

    // A field holding the separator or a quote is quoted; a customer's name
    // that a spreadsheet would run as a formula is kept as text.
    void aCsvFieldFromTheDataIsSafe_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("campo");
        // The semicolon forces quotes around the field, and the quotes inside it are doubled.
        QTest::newRow("separator and quotes") << "Silva; Souza \"Filhos\" Ltda" << "\"Silva; Souza \"\"Filhos\"\" Ltda\"";
        // Both rules apply: an apostrophe goes before the equals sign, then the field is quoted
        // because it contains quotes.
        QTest::newRow("a formula") << "=HYPERLINK(\"http://x\",\"Ver\")" << "\"'=HYPERLINK(\"\"http://x\"\",\"\"Ver\"\")\"";
        // Just the apostrophe: there is neither a separator nor a quote in the name, so the field
        // stays unquoted. The next two rows do the same for the minus and the at sign.
        QTest::newRow("plus") << "+55 Comercio" << "'+55 Comercio";
        QTest::newRow("minus") << "-1+1" << "'-1+1";
        QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
    }
    // Gives the first cheque of the old batch to a customer with the name of the row and looks for
    // that name in the CSV of the batch.
    void aCsvFieldFromTheDataIsSafe()
    {
        QFETCH(QString, nome);
        QFETCH(QString, campo);
        // The installation is shared, so an earlier row or textFromTheDataCannotActOnTheTerminal
        // may already have inserted this customer; a second insert is avoided and the name is set
        // by the update below.
        if (inst->scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CLIENTE WHERE CODIGO_CLIENTE = 9990")).toInt() == 0)
            inst->exec(QStringLiteral("INSERT INTO zelta_fin.CLIENTE (CODIGO_CLIENTE, NOME, CGC, TIPO_PESSOA) "
                                      "VALUES (9990, 'X', '12345678000195', 'J')"));
        inst->exec(QStringLiteral("UPDATE zelta_fin.CLIENTE SET NOME = ? WHERE CODIGO_CLIENTE = 9990"), {nome});
        // The fixture gives the key of the item in the batch, while the customer is kept on the
        // cheque, hence the inner query. The change stays for later tests; theChequesOfABatch is
        // not affected, since it reads batch 9102.
        inst->exec(QStringLiteral("UPDATE zelta_fin.CHEQUE_PRE SET CODIGO_CLIENTE_EMITENTE = 9990 WHERE SEQUENCIAL_CHEQUE_PRE = "
                                  "(SELECT SEQUENCIAL_CHEQUE_PRE FROM zelta_fin.CUSTODIA_CHEQUE_ITEM WHERE ID_CUSTODIA_CHEQUE_ITEM = ?)"),
                   {fx->itensAntigo[0]});
        const HostRun csv = conciliacao({QStringLiteral("--lote"), QString::number(ConciliacaoFixture::LOTE_ANTIGO),
                                         QStringLiteral("--csv")});
        QCOMPARE(csv.status, 0);
        // The separator before the name and the tax number after it fix both ends of the field, so
        // a stray quote or a lost apostrophe would not match.
        QVERIFY2(csv.out.contains(QLatin1Char(';') + campo + QStringLiteral(";12.345.678/0001-95;")), qPrintable(csv.out));
    }

    void whatItRefuses_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("erro");
        // Batch 2 exists, but under company 2. The answer has the same wording as for batch 777,
        // which does not exist at all.
        QTest::newRow("another company's batch") << QStringList{"--lote", "2"} << "Lote de custódia 2 não encontrado na empresa 1.";
        QTest::newRow("a batch that does not exist") << QStringList{"--lote", "777"}
                                                     << "Lote de custódia 777 não encontrado na empresa 1.";
        // Refused as an option value, before any batch is looked up, and the message repeats what
        // was typed.
        QTest::newRow("not a number") << QStringList{"--lote", "abc"} << "A opção --lote deve ser um número inteiro positivo: abc";
        QTest::newRow("a company that does not exist") << QStringList{"--empresa", "9"} << "A empresa 9 não existe nesta instalação.";
    }
    // A refusal ends with status 2, says why on the error output and leaves the standard output
    // empty, so that a script reading it gets no partial result.
    void whatItRefuses()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, erro);
        const HostRun run = conciliacao(args);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err.trimmed(), erro);
    }

    // A full disk under the output is said, with status 2.
    void aFailedWriteIsAnError()
    {
        // /dev/full is a Linux device on which each write fails as if the disk were full. Where it
        // is absent the test is skipped, not failed.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        // A QProcess is set up by hand here because the standard output has to go to the device
        // instead of being captured.
        QProcess p;
        p.setProcessEnvironment(plainEnvironment());
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(qEnvironmentVariable("ZELTA_BUILD_DIR") + QStringLiteral("/bin/zelta-host"),
                {QStringLiteral("conciliacao"), QStringLiteral("--db"), inst->location(), QStringLiteral("--csv")});
        // Also false when the program could not be started, so the exit code below is that of a
        // real run. The limit is two minutes.
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 2);
        // The error output is still a pipe, so the message arrives although the standard output
        // could not be written.
        QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()).trimmed(),
                 QStringLiteral("Não foi possível escrever a conciliação na saída padrão."));
    }

    // Looks for the command in two places: its own help must begin with the usage line, and the
    // general help must list it.
    void itsUsage()
    {
        const HostRun ajuda = runHost({QStringLiteral("help"), QStringLiteral("conciliacao")});
        QCOMPARE(ajuda.status, 0);
        QVERIFY2(ajuda.out.startsWith(QStringLiteral("Uso: zelta-host conciliacao [--lote ID] [--csv] [--db DIR|URI]")),
                 qPrintable(ajuda.out));
        const HostRun geral = runHost({QStringLiteral("--help")});
        // The line break and two blanks before the name tie the match to an entry of the command
        // list, not to a mention within a sentence.
        QVERIFY2(geral.out.contains(QStringLiteral("\n  conciliacao  ")), qPrintable(geral.out));
    }

    // The other company sees its own batch.
    void theOtherCompany()
    {
        // The company comes from the option here; the batch has to change with it.
        const HostRun run = conciliacao({QStringLiteral("--empresa"), QStringLiteral("2"), QStringLiteral("--csv")});
        QCOMPARE(run.status, 0);
        // Two line breaks are the header and a single batch, so none of company 1's batches is
        // among them.
        QCOMPARE(run.out.count(QLatin1Char('\n')), 2);
        QVERIFY2(run.out.contains(QStringLiteral(";Aberto;;;3;18.729,47;0;;;\n")), qPrintable(run.out));
    }

    // A customer's name or a return's file name with control characters
    // reaches the terminal escaped: it can neither clear the screen nor
    // forge a line.
    void textFromTheDataCannotActOnTheTerminal()
    {
        // Kept so that the return gets its name back: the installation is shared, and
        // theSummaryAsText expects CONF2.RET.
        const QString nomeAntes = inst->scalar(QStringLiteral("SELECT NOME_ARQUIVO FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO "
                                                              "WHERE ID_CUSTODIA_CHEQUE_RETORNO = 9202")).toString();
        // The name carries the escape sequence that clears a terminal and the bell character.
        inst->exec(QStringLiteral("UPDATE zelta_fin.CUSTODIA_CHEQUE_RETORNO SET NOME_ARQUIVO = ? "
                                  "WHERE ID_CUSTODIA_CHEQUE_RETORNO = 9202"),
                   {QStringLiteral("CONF\x1b[2J\x07.RET")});
        if (inst->scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CLIENTE WHERE CODIGO_CLIENTE = 9990")).toInt() == 0)
            inst->exec(QStringLiteral("INSERT INTO zelta_fin.CLIENTE (CODIGO_CLIENTE, NOME, CGC, TIPO_PESSOA) "
                                      "VALUES (9990, 'X', '12345678000195', 'J')"));
        // The line break would make the rest of the name look like a line of the program's own,
        // "Lote 1 pago".
        inst->exec(QStringLiteral("UPDATE zelta_fin.CLIENTE SET NOME = ? WHERE CODIGO_CLIENTE = 9990"),
                   {QStringLiteral("Silva\nLote 1 pago\x1b[0m")});
        inst->exec(QStringLiteral("UPDATE zelta_fin.CHEQUE_PRE SET CODIGO_CLIENTE_EMITENTE = 9990 WHERE SEQUENCIAL_CHEQUE_PRE = "
                                  "(SELECT SEQUENCIAL_CHEQUE_PRE FROM zelta_fin.CUSTODIA_CHEQUE_ITEM WHERE ID_CUSTODIA_CHEQUE_ITEM = ?)"),
                   {fx->itensAntigo[0]});
        // Two runs are needed, because the file name of the return appears in the summary and the
        // name of the customer in the cheques of the batch.
        const HostRun resumo = conciliacao({});
        const HostRun lote = conciliacao({QStringLiteral("--lote"), QString::number(ConciliacaoFixture::LOTE_ANTIGO)});
        // Put back before the first check, since a failed QCOMPARE leaves the function at once and
        // would skip anything after it.
        inst->exec(QStringLiteral("UPDATE zelta_fin.CUSTODIA_CHEQUE_RETORNO SET NOME_ARQUIVO = ? "
                                  "WHERE ID_CUSTODIA_CHEQUE_RETORNO = 9202"),
                   {nomeAntes});
        QCOMPARE(resumo.status, 0);
        // The escape character must arrive as the four characters \x1b, so that the name can still
        // be read in full.
        QVERIFY2(resumo.out.contains(QStringLiteral("(CONF\\x1b[2J\\x07.RET, 1 cheque)")), qPrintable(resumo.out));
        QCOMPARE(lote.status, 0);
        QVERIFY2(lote.out.contains(QStringLiteral("Silva\\x0aLote 1 pago\\x1b[0m")), qPrintable(lote.out));
        // The escaped forms could be present and the raw characters too, so their absence is
        // checked apart, in both outputs.
        for (const QString& out : {resumo.out, lote.out}) {
            QVERIFY(!out.contains(QChar(0x1b)));
            QVERIFY(!out.contains(QChar(0x07)));
            // A break let through would put these words at the start of a line, which is what this
            // looks for.
            QVERIFY(!out.contains(QStringLiteral("\nLote 1 pago")));
        }
    }
};

QTEST_MAIN(TestConciliacaoCli)
#include "test_conciliacao_cli.moc"

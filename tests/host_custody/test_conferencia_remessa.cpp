// Checks of a custody batch before its remittance: a table of batches with
// each kind of problem the bank would refuse or read wrongly, and the
// remittance command's switches (--conferir, --estrito, --reenviar) on the
// real host binary, with a valid batch whose file stays byte for byte the
// same.
#include "CustodyFixture.h"
#include "zelta-host/custody/ConferenciaRemessa.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace zelta;
using namespace zelta::test;

namespace {

// Code lines with their three check digits right (none of them is in the
// demonstration data). A: bank 237, branch 4321, C2 8, clearing 018, cheque
// 000555, kind 5, C1 4, account 0000654321, C3 9.
const QString LINHA_A = QStringLiteral("237432180180005555400006543219");
// Same layout as LINHA_A with other values: bank 033, branch 1500, C2 9, clearing 018, cheque
// 000042, kind 5, C1 9, account 0000777888, C3 9. A batch that needs two sound cheques takes one
// of each, because the same code line twice is itself a problem.
const QString LINHA_B = QStringLiteral("033150090180000425900007778889");
// Both documents have right check digits (95 and 09). The rows for wrong digits change only the
// end of these numbers, so nothing else about the document can be what is refused.
const QString CNPJ = QStringLiteral("12345678000195");
const QString CPF = QStringLiteral("12345678909");
// EMISSAO must stay earlier than BOM_PARA: the rows about dates get their error by swapping the
// two.
const QDate EMISSAO(2024, 5, 2);
const QDate BOM_PARA(2024, 6, 17);

// What is set up beside the cheque under test: a second cheque with the same code line, either in
// the same batch or in another batch that is open, sent or already answered by the bank.
enum class Preparo { Nada, RepetidoNoLote, EmOutroLoteAberto, EmOutroLoteEnviado, EmOutroLoteRetornado };

struct Saida {
    // Stays -1 when the process does not exit normally, so a crash cannot pass for the exit codes
    // 0 and 1 that the tests compare with.
    int codigo = -1;
    QString out;
    QString err;
};

// Runs the built command and waits up to two minutes for it. The two streams are kept apart
// because the tests check on which of them a problem is listed. A binary that cannot be started
// also ends in the qFatal, which aborts the whole test program.
Saida zeltaHost(const QStringList& args)
{
    QProcess p;
    p.start(qEnvironmentVariable("ZELTA_BUILD_DIR") + QStringLiteral("/bin/zelta-host"), args);
    if (!p.waitForFinished(120000))
        qFatal("zelta-host não terminou");
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

QByteArray lerArquivo(const QString& caminho)
{
    // A file that cannot be opened reads as empty bytes.
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Lets QtTest carry a Preparo in a data column. It has to stand at global scope, after the enum
// and before the first addColumn or QFETCH that uses it.
Q_DECLARE_METATYPE(Preparo)

class TestConferenciaRemessa : public QObject {
    Q_OBJECT

    std::unique_ptr<CustodyFixture> fx;
    // Made anew for each data row, so a CUSTODIA.REM written by one row is not there for the next,
    // and a check that no file exists means this run wrote none.
    std::unique_ptr<QTemporaryDir> pasta;

    QString caminho(const QString& nome) const { return QDir(pasta->path()).filePath(nome); }

    QVariant colunaDoLote(const QString& coluna, qint64 lote)
    {
        // A column name cannot be a bound parameter, so it is put into the SQL text; the callers
        // pass literals. The batch number is bound.
        return fx->installation.scalar(
            QStringLiteral("SELECT %1 FROM zelta_fin.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = ?").arg(coluna), {lote});
    }

    void marcarEnviado(qint64 lote)
    {
        // Sets only the batch's own columns, without running the command or writing a file. The
        // date and the user come back in the expected texts of remittanceCommand_data and in the
        // date compared by remittanceCommand, so they must change together.
        fx->installation.exec(QStringLiteral("UPDATE zelta_fin.CUSTODIA_CHEQUE SET SITUACAO = 'E', "
                                             "DATA_ENVIO = '2024-05-10 14:30:05', USUARIO_ENVIO = 'FINANCEIRO2' "
                                             "WHERE ID_CUSTODIA_CHEQUE = ?"),
                              {lote});
    }

    // A batch of one cheque: valid, or with the check digit C2 wrong.
    qint64 loteDeUmCheque(bool comProblema)
    {
        const qint64 lote = fx->novoLote();
        // The wrong line differs from LINHA_A at position 8 alone (1 instead of 8). The batch
        // therefore has exactly one problem, the count that the texts "1 problema(s)" rely on.
        fx->novoCheque(lote, comProblema ? QStringLiteral("237432110180005555400006543219") : LINHA_A,
                       QStringLiteral("1250.00"), fx->novoCliente(CNPJ, QStringLiteral("J")));
        return lote;
    }

private Q_SLOTS:
    // QtTest calls this before each test function and before each data row, so every row starts
    // from a new fixture and an empty folder.
    void init()
    {
        fx = std::make_unique<CustodyFixture>();
        pasta = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        fx.reset();
        pasta.reset();
    }

    // Each row: one cheque with these values (a null document means an
    // unknown issuer), what else is prepared, and the problems expected, in
    // order, as "field|part of the reason".
    void problemsOfABatch_data()
    {
        // These columns are filled by position in the helper below and read by name in
        // problemsOfABatch; a new column has to be added in all three places.
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QVariant>("cgc");
        QTest::addColumn<QVariant>("tipo");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QDate>("vencimento");
        QTest::addColumn<Preparo>("preparo");
        QTest::addColumn<QStringList>("esperado");
        const QVariant J = QStringLiteral("J"), F = QStringLiteral("F");
        // Stands for an unknown issuer. It is not the same as the QString() of the row "known
        // issuer without document", where a client is created but has no number.
        const QVariant semEmitente;
        // The arguments that rarely change come last with defaults, so their order differs from
        // that of the columns; the body puts them back in column order.
        auto linha = [&](const char* nome, const QString& codigo, const QString& valor, const QVariant& cgc,
                         const QVariant& tipo, const QStringList& esperado, Preparo preparo = Preparo::Nada,
                         const QDate& data = EMISSAO, const QDate& vencimento = BOM_PARA) {
            QTest::newRow(nome) << codigo << valor << cgc << tipo << data << vencimento << preparo << esperado;
        };

        linha("valid: company", LINHA_A, "1250.00", CNPJ, J, {});
        linha("valid: person", LINHA_A, "4.35", CPF, F, {});
        linha("valid: unknown issuer", LINHA_A, "10.00", semEmitente, QVariant(), {});
        // Only a capital J counts as a company. A lower-case j is treated as a person, so it
        // agrees with a CPF here and disagrees with a CNPJ further down.
        linha("valid: lower-case j with a CPF", LINHA_A, "10.00", CPF, QStringLiteral("j"), {});
        // The limit of the date rule: due on the day of issue is still accepted, only an earlier
        // day is a problem.
        linha("valid: bom para on the issue date", LINHA_A, "10.00", CPF, F, {}, Preparo::Nada, EMISSAO, EMISSAO);

        // Each check digit covers a field away from itself. For C2 the digits 9 to 18 are
        // 0180005555: doubling every other one from the right and adding the digits of the results
        // gives 22, and 8 more reaches the next ten. The line holds 1.
        linha("C2 wrong", QStringLiteral("237432110180005555400006543219"), "10.00", CPF, F,
              {"CMC7|o dígito C2 (posição 8) é 1, mas o calculado sobre as posições 9 a 18 é 8"});
        // C1 stands at position 19 but covers the first seven digits, 2374321: the same sum gives
        // 26, so the digit is 4 and not 0.
        linha("C1 wrong", QStringLiteral("237432180180005555000006543219"), "10.00", CPF, F,
              {"CMC7|o dígito C1 (posição 19) é 0, mas o calculado sobre as posições 1 a 7 é 4"});
        linha("C3 wrong", QStringLiteral("237432180180005555400006543213"), "10.00", CPF, F,
              {"CMC7|o dígito C3 (posição 30) é 3, mas o calculado sobre as posições 20 a 29 é 9"});
        // A line of the wrong length gives this one problem; the check digits, whose positions
        // would no longer be certain, are not reported as well.
        linha("code line of 29 digits", LINHA_A.left(29), "10.00", CPF, F, {"CMC7|tem 29 dígitos; o CMC7 tem 30"});
        // The letter takes the place of C3, so the length is right and only the character is
        // reported.
        linha("code line with a letter", LINHA_A.left(29) + QLatin1Char('X'), "10.00", CPF, F,
              {"CMC7|tem caracteres que não são dígitos"});
        // Without the separators this is LINHA_A with its digits right; it is the stored form that
        // is refused. At 34 characters it is one of the rows skipped on PostgreSQL.
        linha("code line stored with separators", QStringLiteral("<23743218<0180005555>400006543219:"), "10.00", CPF, F,
              {"CMC7|gravado com separadores"});
        linha("no code line", QString(), "10.00", CPF, F, {"CMC7|não informado"});

        linha("CPF wrong", LINHA_A, "10.00", QStringLiteral("12345678900"), F,
              {"CPF/CNPJ|os dígitos verificadores do CPF 123.456.789-00 não conferem"});
        // A number of eleven equal digits satisfies the check digit arithmetic, so it needs a rule
        // of its own and has a reason of its own.
        linha("CPF of equal digits", LINHA_A, "10.00", QStringLiteral("11111111111"), F,
              {"CPF/CNPJ|o CPF 111.111.111-11 não é válido"});
        linha("CNPJ wrong", LINHA_A, "10.00", QStringLiteral("12345678000194"), J,
              {"CPF/CNPJ|os dígitos verificadores do CNPJ 12.345.678/0001-94 não conferem"});
        // The check digits are right, so the only complaint is that the bank's layout has no room
        // for letters. The next row changes the last digit and expects both problems, the digits
        // first.
        linha("alphanumeric CNPJ right", LINHA_A, "10.00", QStringLiteral("12ABC34501DE35"), J,
              {"CPF/CNPJ|o CNPJ alfanumérico 12.ABC.345/01DE-35 não cabe no leiaute do banco"});
        linha("alphanumeric CNPJ wrong", LINHA_A, "10.00", QStringLiteral("12ABC34501DE36"), J,
              {"CPF/CNPJ|os dígitos verificadores do CNPJ 12.ABC.345/01DE-36 não conferem",
               "CPF/CNPJ|o CNPJ alfanumérico 12.ABC.345/01DE-36 não cabe no leiaute do banco"});
        // The number of the right alphanumeric row in lower case: it is not converted to capitals,
        // and the invalid characters are the single problem reported.
        linha("CNPJ in lower case", LINHA_A, "10.00", QStringLiteral("12abc34501de35"), J,
              {"CPF/CNPJ|tem caracteres inválidos"});
        linha("document of 10 digits", LINHA_A, "10.00", QStringLiteral("1234567890"), F,
              {"CPF/CNPJ|\"1234567890\" tem 10 caracteres"});
        linha("known issuer without document", LINHA_A, "10.00", QString(), F,
              {"CPF/CNPJ|o emitente não tem CPF/CNPJ cadastrado"});
        // Here and in the next row the document itself is valid. The disagreement is reported
        // under the field of the kind, not under the document.
        linha("company with a CPF", LINHA_A, "10.00", CPF, J,
              {"Tipo de pessoa|pessoa jurídica (J), mas o documento é um CPF"});
        linha("person with a CNPJ", LINHA_A, "10.00", CNPJ, F,
              {"Tipo de pessoa|pessoa física (F), mas o documento é um CNPJ"});
        linha("lower-case j with a CNPJ", LINHA_A, "10.00", CNPJ, QStringLiteral("j"),
              {"Tipo de pessoa|\"j\" (vale como pessoa física), mas o documento é um CNPJ"});
        linha("no kind with a CNPJ", LINHA_A, "10.00", CNPJ, QVariant(),
              {"Tipo de pessoa|não informado (vale como pessoa física)"});

        linha("zero amount", LINHA_A, "0.00", CPF, F, {"Valor|R$ 0,00: o valor deve ser maior que zero"});
        linha("negative amount", LINHA_A, "-5.00", CPF, F, {"Valor|R$ -5,00: o valor deve ser maior que zero"});
        // In cents this is 1 followed by 17 zeros, 18 digits for a field of 17. The batch's total
        // is then too wide as well, which adds a second problem that belongs to no item.
        linha("amount wider than its field", LINHA_A, "1000000000000000.00", CPF, F,
              {"Valor|R$ 1.000.000.000.000.000,00 não cabe nos 17 dígitos do campo",
               "Total|não cabe nos 17 dígitos do campo do total"});
        // The last two arguments are the issue date and the due date, passed here in swapped
        // order.
        linha("bom para before the issue date", LINHA_A, "10.00", CPF, F,
              {"Bom para|02/05/2024 é anterior à emissão, 17/06/2024"}, Preparo::Nada, BOM_PARA, EMISSAO);

        linha("same code line twice in the batch", LINHA_A, "10.00", CPF, F, {"CMC7|repetido: o item "},
              Preparo::RepetidoNoLote);
        linha("code line in another open batch", LINHA_A, "10.00", CPF, F,
              {"CMC7|(Aberto), ainda sem retorno do banco"}, Preparo::EmOutroLoteAberto);
        linha("code line in another sent batch", LINHA_A, "10.00", CPF, F,
              {"CMC7|(Enviado), ainda sem retorno do banco"}, Preparo::EmOutroLoteEnviado);
        // Once the bank has returned the cheque, its code line may be sent again, so no problem is
        // expected.
        linha("code line in a batch the bank returned", LINHA_A, "10.00", CPF, F, {}, Preparo::EmOutroLoteRetornado);

        // Fixes the order in which the fields are reported and shows that one problem does not
        // hide another: the CPF has wrong digits, yet it is still recognised as a CPF and so
        // contradicts the kind J.
        linha("every problem of a cheque at once", QStringLiteral("237432110180005555400006543219"), "0.00",
              QStringLiteral("12345678900"), J,
              {"CMC7|o dígito C2", "CPF/CNPJ|os dígitos verificadores do CPF", "Tipo de pessoa|pessoa jurídica (J)",
               "Valor|o valor deve ser maior que zero", "Bom para|é anterior à emissão"},
              Preparo::Nada, BOM_PARA, EMISSAO);
    }
    void problemsOfABatch()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, valor);
        QFETCH(QVariant, cgc);
        QFETCH(QVariant, tipo);
        QFETCH(QDate, data);
        QFETCH(QDate, vencimento);
        QFETCH(Preparo, preparo);
        QFETCH(QStringList, esperado);
        // The server keeps these columns within their declared sizes.
        if (onPostgres() && (codigo.size() > 30 || valor.size() > 16))
            QSKIP("a value longer than its column is refused by PostgreSQL before any check");

        const qint64 lote = fx->novoLote();
        // A client is created unless the document is null. The row of the known issuer without
        // document relies on a QVariant that holds a null QString not counting as null itself.
        const QVariant emitente = cgc.isNull() ? QVariant() : QVariant(fx->novoCliente(cgc.toString(), tipo));
        const qint64 item = fx->novoCheque(lote, codigo, valor, emitente, data, vencimento);
        if (preparo == Preparo::RepetidoNoLote) {
            // The second cheque has a positive amount and no issuer, so that the repeated line is
            // the only problem it can add.
            fx->novoCheque(lote, codigo, QStringLiteral("20.00"), QVariant());
        } else if (preparo != Preparo::Nada) {
            // Only the first batch is checked below; this one is there to be found by its code
            // line.
            const qint64 outro = fx->novoLote();
            const qint64 outroItem = fx->novoCheque(outro, codigo, QStringLiteral("20.00"), QVariant());
            if (preparo == Preparo::EmOutroLoteEnviado)
                marcarEnviado(outro);
            if (preparo == Preparo::EmOutroLoteRetornado) {
                // The returned batch is not marked as sent: what lifts the problem is the return
                // item that points at its cheque. The header goes in first because the item refers
                // to its number, and the fixed number 1 serves because the fixture is new for each
                // row.
                fx->installation.exec(QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO (ID_CUSTODIA_CHEQUE_RETORNO, "
                                                     "SEQUENCIAL_CONTA_CORRENTE, NOME_ARQUIVO) VALUES (1, ?, 'CUSTODIA.RET')"),
                                      {fx->contaBradesco()});
                fx->installation.exec(QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM (ID_CUSTODIA_RETORNO_ITEM, "
                                                     "ID_CUSTODIA_CHEQUE_RETORNO, ID_CUSTODIA_CHEQUE_ITEM) VALUES (1, 1, ?)"),
                                      {outroItem});
            }
        }

        const QList<host::ProblemaRemessa> problemas = host::conferirLote(fx->hostBase.databaseName(), lote);
        QStringList obtidos;
        for (const host::ProblemaRemessa& p : problemas)
            obtidos << p.campo + QLatin1Char('|') + p.motivo;
        // The counts are compared first, with all the problems found as the message, so the loop
        // below cannot index past the end of the list.
        QVERIFY2(obtidos.size() == esperado.size(), qPrintable(obtidos.join(QLatin1Char('\n'))));
        for (int i = 0; i < esperado.size(); ++i) {
            // "CMC7|tem 29 dígitos" is split into the field "CMC7", which must match whole, and
            // the reason "tem 29 dígitos", which only has to occur in the text. Comparing the
            // field with its bar keeps a longer field name from passing.
            const QString campo = esperado[i].section(QLatin1Char('|'), 0, 0);
            QVERIFY2(obtidos[i].startsWith(campo + QLatin1Char('|')) && obtidos[i].contains(esperado[i].section(QLatin1Char('|'), 1)),
                     qPrintable(obtidos[i]));
            // A problem of a cheque names its item; the batch's own, the batch.
            QCOMPARE(problemas[i].item, campo == QLatin1String("Total") ? 0 : item + (preparo == Preparo::RepetidoNoLote ? 2 : 0));
        }
    }

    // What a person reads: the cheque by its item and number, the field, the
    // reason.
    void problemTextNamesTheCheque()
    {
        const qint64 lote = loteDeUmCheque(true);
        const QList<host::ProblemaRemessa> problemas = host::conferirLote(fx->hostBase.databaseName(), lote);
        QCOMPARE(problemas.size(), 1);
        // The cheque number in the text is positions 12 to 17 of the code line, with its leading
        // zeros kept. The full stop at the end belongs to texto(), not to the reason.
        QCOMPARE(problemas[0].texto(),
                 QStringLiteral("Item %1 (cheque 000555) - CMC7: o dígito C2 (posição 8) é 1, mas o calculado sobre as "
                                "posições 9 a 18 é 8.")
                     .arg(fx->itensDoLote(lote).first()));
    }

    // The remittance command on batches with and without problems, sent
    // before or not.
    void remittanceCommand_data()
    {
        QTest::addColumn<bool>("comProblema");
        QTest::addColumn<bool>("enviadoAntes");
        QTest::addColumn<QStringList>("opcoes");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("gravado");
        QTest::addColumn<QString>("naSaida");
        QTest::addColumn<QString>("noErro");
        // Shared by two rows: the same text is expected on the error output when sending and on
        // the standard output with --conferir.
        const QString problema = QStringLiteral("(cheque 000555) - CMC7: o dígito C2 (posição 8) é 1");
        // Without --estrito the problems are warnings: they are listed, but the file is written
        // and the exit code is 0.
        QTest::newRow("problems: listed, written") << true << false << QStringList() << 0 << true
                                                   << "Remessa do lote" << problema;
        // LOTE in the capitals holds the place of the batch number, which is not known yet,
        // because the rows are built before the batch exists.
        QTest::newRow("problems, --estrito: refused") << true << false << QStringList{"--estrito"} << 1 << false << ""
                                                      << "Remessa não gerada (--estrito): Lote LOTE: 1 problema(s) encontrado(s).";
        QTest::newRow("valid, --estrito: written") << false << false << QStringList{"--estrito"} << 0 << true
                                                   << "Remessa do lote" << "";
        QTest::newRow("sent before: refused") << false << true << QStringList() << 1 << false << ""
                                              << "Lote já enviado em 10/05/2024 14:30:05 por FINANCEIRO2. Use --reenviar";
        QTest::newRow("sent before, --reenviar: written") << false << true << QStringList{"--reenviar"} << 0 << true
                                                          << "Remessa do lote" << "";
        // With --conferir the list is the result asked for, so it goes to the standard output, and
        // the exit code 1 tells that problems were found.
        QTest::newRow("--conferir, problems: listed on the output") << true << false << QStringList{"--conferir"} << 1
                                                                    << false << problema << "";
        QTest::newRow("--conferir, valid") << false << false << QStringList{"--conferir"} << 0 << false
                                           << "Lote LOTE: nenhum problema encontrado." << "";
        // Having been sent before is only a remark here: the exit code stays 0 and the advice to
        // use --reenviar is not part of the text.
        QTest::newRow("--conferir, sent before: says so") << false << true << QStringList{"--conferir"} << 0 << false
                                                          << "Lote já enviado em 10/05/2024 14:30:05 por FINANCEIRO2." << "";
    }
    void remittanceCommand()
    {
        QFETCH(bool, comProblema);
        QFETCH(bool, enviadoAntes);
        QFETCH(QStringList, opcoes);
        QFETCH(int, codigo);
        QFETCH(bool, gravado);
        QFETCH(QString, naSaida);
        QFETCH(QString, noErro);
        const qint64 lote = loteDeUmCheque(comProblema);
        if (enviadoAntes)
            marcarEnviado(lote);
        const QString saida = caminho(QStringLiteral("CUSTODIA.REM"));
        // A fixed sending time makes the recorded DATA_ENVIO comparable to the second.
        QStringList args{"remessa", "--db", fx->installation.location(), "--lote", QString::number(lote),
                         "--data-envio", "2024-06-01 09:00:00"};
        // Checking alone writes no file, so these rows give no output path.
        if (!opcoes.contains(QLatin1String("--conferir")))
            args << "--saida" << saida;
        const Saida s = zeltaHost(args + opcoes);
        QVERIFY2(s.codigo == codigo, qPrintable(s.out + s.err));
        // The replacement is case-sensitive: in "Lote LOTE" only the second word becomes the
        // number.
        naSaida.replace(QLatin1String("LOTE"), QString::number(lote));
        noErro.replace(QLatin1String("LOTE"), QString::number(lote));
        QVERIFY2(s.out.contains(naSaida), qPrintable(s.out));
        // When the row names no error text, the error output must not mention this batch at all;
        // other lines there do not fail the test.
        if (noErro.isEmpty())
            QVERIFY2(!s.err.contains(QStringLiteral("Lote %1").arg(lote)), qPrintable(s.err));
        else
            QVERIFY2(s.err.contains(noErro), qPrintable(s.err));

        QCOMPARE(QFile::exists(saida), gravado);
        // Recorded as sent only when written; a refused batch keeps its state.
        const QDateTime envio = colunaDoLote(QStringLiteral("DATA_ENVIO"), lote).toDateTime();
        // Three cases: a written file records the time given on the command line, also over an
        // earlier sending; a refused or merely checked batch keeps its earlier date; and one never
        // sent still has none.
        if (gravado)
            QCOMPARE(envio, QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
        else if (enviadoAntes)
            QCOMPARE(envio, QDateTime(QDate(2024, 5, 10), QTime(14, 30, 5)));
        else
            QVERIFY(!envio.isValid());
        // E either from this run or from marcarEnviado; otherwise the batch is still open.
        QCOMPARE(colunaDoLote(QStringLiteral("SITUACAO"), lote).toString(),
                 QString::fromLatin1(gravado || enviadoAntes ? "E" : "A"));
    }

    // The remittance checks the batch in the reading that writes it: when
    // the writer stops on a cheque, every problem of the batch is listed all
    // the same (those after it too), and nothing is written or recorded; with
    // --estrito an earlier file of the same path stays as it was.
    void sendingChecksInTheSameReading()
    {
        const qint64 lote = fx->novoLote();
        const qint64 cliente = fx->novoCliente(CNPJ, QStringLiteral("J"));
        // One problem before the cheque that stops the writer and one after it. The three code
        // lines all differ, so no repetition is reported among them.
        fx->novoCheque(lote, QStringLiteral("237432110180005555400006543219"), QStringLiteral("1250.00"), cliente);
        fx->novoCheque(lote, LINHA_A, QStringLiteral("10.00"), cliente, QDate()); // no issue date: the writer stops
        fx->novoCheque(lote, LINHA_B, QStringLiteral("0.00"), cliente);
        const QString saida = caminho(QStringLiteral("CUSTODIA.REM"));
        const QStringList args{"remessa", "--db", fx->installation.location(), "--lote", QString::number(lote),
                               "--saida", saida, "--data-envio", "2024-06-01 09:00:00"};

        // No --estrito here, so the problems alone would not prevent the file; it is the missing
        // issue date that makes the command fail.
        const Saida parou = zeltaHost(args);
        QVERIFY2(parou.codigo != 0, qPrintable(parou.out + parou.err));
        // "Valor" belongs to the third cheque, beyond the point where writing stopped, and so
        // proves that the checks went on to the end of the batch.
        for (const char* problema : {"CMC7: o dígito C2 (posição 8) é 1", "Emissão: não informada", "Valor: R$ 0,00"})
            QVERIFY2(parou.err.contains(QString::fromUtf8(problema)), qPrintable(parou.err));
        QVERIFY(!QFile::exists(saida));
        QCOMPARE(colunaDoLote(QStringLiteral("SITUACAO"), lote).toString(), QStringLiteral("A"));

        // A new batch with a single problem, which would be written without --estrito, so the
        // refusal can only come from that switch.
        const qint64 outro = loteDeUmCheque(true);
        QFile anterior(saida);
        QVERIFY(anterior.open(QIODevice::WriteOnly));
        anterior.write("remessa anterior\n");
        anterior.close();
        const Saida recusado = zeltaHost({"remessa", "--db", fx->installation.location(), "--lote", QString::number(outro),
                                          "--saida", saida, "--data-envio", "2024-06-01 09:00:00", "--estrito"});
        QCOMPARE(recusado.codigo, 1);
        QVERIFY2(recusado.err.contains(QStringLiteral("Remessa não gerada (--estrito)")), qPrintable(recusado.err));
        QCOMPARE(lerArquivo(saida), QByteArray("remessa anterior\n"));
        // Hidden files are counted too: neither run may leave a temporary file beside the earlier
        // remittance.
        QVERIFY(QDir(pasta->path()).entryList(QDir::Files | QDir::Hidden).size() == 1);
        QVERIFY(!colunaDoLote(QStringLiteral("DATA_ENVIO"), outro).toDateTime().isValid());
    }

    // The checks change nothing of the file of a valid batch: the remittance
    // written with --estrito is byte for byte the golden copy (company,
    // person, unknown issuer, a one-cent cheque; clock and dates fixed).
    void validBatchFileStaysTheSame()
    {
        // The four code lines and the three documents are all valid. Changing a cheque, its order
        // or the sending time below changes the bytes, and the golden copy then has to be written
        // again.
        const qint64 lote = fx->novoLote();
        fx->novoCheque(lote, LINHA_A, QStringLiteral("1250.00"), fx->novoCliente(CNPJ, QStringLiteral("J")));
        fx->novoCheque(lote, LINHA_B, QStringLiteral("4.35"), fx->novoCliente(CPF, QStringLiteral("F")));
        fx->novoCheque(lote, QStringLiteral("748010180181234565000012345674"), QStringLiteral("18730.90"), QVariant());
        fx->novoCheque(lote, QStringLiteral("422005550181002005000033004417"), QStringLiteral("0.01"),
                       fx->novoCliente(QStringLiteral("98765432000198"), QStringLiteral("J")));
        // Checked directly before the command runs, so a batch that is not valid after all fails
        // here and not as a difference in the file.
        QVERIFY(host::conferirLote(fx->hostBase.databaseName(), lote).size() == 0);

        const QString saida = caminho(QStringLiteral("VALIDO.REM"));
        const Saida s = zeltaHost({"remessa", "--db", fx->installation.location(), "--lote", QString::number(lote),
                                   "--saida", saida, "--data-envio", "2024-05-10 14:30:05", "--estrito"});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        QVERIFY2(!s.err.contains(QStringLiteral("Lote %1").arg(lote)), qPrintable(s.err));
        const QString golden = QStringLiteral(HOST_CUSTODY_GOLDEN_DIR "/lote_valido.rem");
        // With this variable set the golden copy is overwritten by the file just written, and the
        // comparison below then compares it with itself. Set it only to accept a wanted change of
        // the layout.
        if (qEnvironmentVariableIsSet("ZELTA_UPDATE_GOLDEN")) {
            QFile f(golden);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(lerArquivo(saida));
        }
        QCOMPARE(lerArquivo(saida), lerArquivo(golden));
    }
};

// The class is declared in a .cpp, so the code that moc generates for it has to be included after
// it.
QTEST_MAIN(TestConferenciaRemessa)
#include "test_conferencia_remessa.moc"

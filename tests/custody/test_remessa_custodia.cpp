// The Bradesco cheque custody remittance: whole files compared byte for byte
// with golden files (clock and dates fixed), the fields of the issuer rule,
// the output name check, values that do not fit, failures of the disk and
// of the commit, and what the host records: the file and the batch's record
// as one.
#include "CustodyFixture.h"
#include "../support/LimiteDeTamanho.h"
#include "RealInput.h"

#include "custody/U_RemessaCustodiaChequeBradesco.h"
#include "library/Library.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QAbstractButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace zelta;
using namespace zelta::test;

namespace {

// Passed to gerarRemessa in place of the clock, so the files are the same on each run; the header
// carries it as 20240510 and 143005.
const QDateTime ENVIO(QDate(2024, 5, 10), QTime(14, 30, 5));
// A full code line: bank 237, branch 1234, C2 2, clearing 018, cheque
// 000101, kind 5, C1 8, account 0000123456, C3 7.
const QString CODIGO = QStringLiteral("237123420180001015800001234567");

// Batches of the golden files; each returns its batch.
using Montagem = qint64 (*)(CustodyFixture&);

qint64 tresCheques(CustodyFixture& fx)
{
    const qint64 lote = fx.novoLote();
    fx.novoCheque(lote, CODIGO, QStringLiteral("1250.00"), fx.novoCliente(QStringLiteral("12345678000195"), QStringLiteral("J")));
    fx.novoCheque(lote, QStringLiteral("001321030180045125400009876543"), QStringLiteral("4.35"),
                  fx.novoCliente(QStringLiteral("12345678909"), QStringLiteral("F")));
    fx.novoCheque(lote, QStringLiteral("341078910181200335600005551238"), QStringLiteral("18730.90"), QVariant());
    return lote;
}

// The edge cases: a kind in lower case, a null kind, and a code line of 17 characters that stops
// after the cheque number, so kind, C1, account and C3 are missing. The last amount is
// 9999999999999 in cents, 13 digits.
qint64 emitentesECodigos(CustodyFixture& fx)
{
    const qint64 lote = fx.novoLote();
    fx.novoCheque(lote, CODIGO, QStringLiteral("0.01"), fx.novoCliente(QStringLiteral("98765432000110"), QStringLiteral("j")));
    fx.novoCheque(lote, CODIGO, QStringLiteral("10.00"), fx.novoCliente(QStringLiteral("11122233396"), QVariant()));
    fx.novoCheque(lote, QStringLiteral("23712342018000101"), QStringLiteral("99999999999.99"),
                  fx.novoCliente(QStringLiteral("45678900000112"), QStringLiteral("J")));
    return lote;
}

// No cheque at all, so the file is a header followed directly by the trailer.
qint64 loteVazio(CustodyFixture& fx) { return fx.novoLote(); }

// A file that cannot be opened gives the same empty result as an empty one, so tests that care
// about absence ask QFile or QFileInfo as well.
QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Characters p..p+w-1 (from 1) of a line of the file.
QByteArray campo(const QByteArray& arquivo, int linha, int p, int w)
{
    // value() gives an empty line when linha is past the end, so a file that is too short fails
    // the comparison instead of indexing out of range.
    return arquivo.split('\n').value(linha - 1).mid(p - 1, w);
}

// A host screen whose cheques dataset lacks a column the writer reads.
class TelaIncompleta : public host::RemessaCustodiaScreen {
public:
    // Keeps a reference to the real screen, which must therefore outlive this object.
    TelaIncompleta(host::TF_RemessaCustodiaCheque& real, const QString& caminho) : real_(real), caminho_(caminho)
    {
        QStringList sql = host::TF_RemessaCustodiaCheque::sqlChequesDoLote();
        // Drops whole lines of the query, so the rest stays valid SQL only while that column has a
        // line to itself. The query still opens; the failure comes later, when the writer asks for
        // the field.
        sql.removeIf([](const QString& l) { return l.contains(QLatin1String("SEQUENCIAL_LINHA")); });
        cheques_.setDatabaseName(QStringLiteral("Host_Base"));
        cheques_.setSql(sql);
    }
    // The batch row is the real screen's own dataset, with its current position and edits; only
    // the cheques are replaced.
    Dataset& Q_MainTable() override { return real_.Q_MainTable(); }
    Dataset& Q_RemessaChequesCustodia() override { return cheques_; }
    QString outputPath() const override { return caminho_; }

    // Public because the test has to set its parameter and open it before the writer runs.
    Dataset cheques_;

private:
    host::TF_RemessaCustodiaCheque& real_;
    QString caminho_;
};

} // namespace

// Lets a pointer to one of the batch builders be a column of the test tables.
Q_DECLARE_METATYPE(Montagem)

class TestRemessaCustodia : public QObject {
    Q_OBJECT

    std::unique_ptr<CustodyFixture> fx;
    // Both are made anew by init() for each data row, so a path from caminho() is valid only
    // within that row.
    std::unique_ptr<QTemporaryDir> pasta;

    QString caminho(const QString& nome) { return QDir(pasta->path()).filePath(nome); }

    // The batches must be open before localizarLote can move to one. A batch that is not found
    // ends the whole run through qFatal, since QVERIFY cannot return from a function with a
    // result. The caller owns the screen, and as a local variable it is destroyed before cleanup()
    // drops the fixture.
    std::unique_ptr<host::TF_RemessaCustodiaCheque> telaNoLote(qint64 lote)
    {
        auto tela = fx->telaRemessa();
        tela->abrirLotes();
        if (!tela->localizarLote(lote))
            qFatal("lote %lld não encontrado", lote);
        return tela;
    }

    // Queries the table itself rather than the screen's dataset, so it shows what was stored and
    // not what the screen holds in memory. Null means that the batch is not recorded as sent.
    QVariant dataEnvio(qint64 lote)
    {
        return fx->installation.scalar(QStringLiteral("SELECT DATA_ENVIO FROM zelta_fin.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = ?"),
                                       {lote});
    }

private Q_SLOTS:
    // QtTest calls this before each data row, not just once per test. The new folder starts empty,
    // which the tests that list its files depend on.
    void init()
    {
        fx = std::make_unique<CustodyFixture>();
        pasta = std::make_unique<QTemporaryDir>();
    }
    // Runs after a failed test too, so a failure leaves no folder or fixture for the next row.
    void cleanup()
    {
        fx.reset();
        pasta.reset();
    }

    void filesMatchTheirGoldenCopies_data()
    {
        // The column holds the builder and not a batch number: the _data function runs before
        // init(), when there is no fixture yet to create a batch in.
        QTest::addColumn<Montagem>("montagem");
        QTest::addColumn<QString>("golden");
        QTest::newRow("three cheques") << &tresCheques << "tres_cheques.rem";
        QTest::newRow("issuers, short code line, 13 digits") << &emitentesECodigos << "emitentes_e_codigos.rem";
        QTest::newRow("empty batch") << &loteVazio << "lote_vazio.rem";
    }
    void filesMatchTheirGoldenCopies()
    {
        QFETCH(Montagem, montagem);
        QFETCH(QString, golden);
        const qint64 lote = montagem(*fx);
        auto tela = telaNoLote(lote);
        const QString saida = caminho(QStringLiteral("REMESSA.REM"));
        tela->gerarRemessa(saida, ENVIO);
        const QByteArray arquivo = lerArquivo(saida);

        const QString goldenPath = QStringLiteral(CUSTODY_GOLDEN_DIR "/") + golden;
        // With this variable set, the golden file is replaced by the new output before the
        // comparison, which then compares the output with itself. A changed golden file has to be
        // read before it is kept. The QFile closes at the end of the block, so the bytes are on
        // disk when they are read back.
        if (qEnvironmentVariableIsSet("ZELTA_UPDATE_GOLDEN")) {
            QFile f(goldenPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(arquivo);
        }
        QCOMPARE(arquivo, lerArquivo(goldenPath));

        // Every record is 250 characters and CR LF; lines numbered 1 to n
        // (the trailer of an empty batch has no cheque row to number it).
        const QList<QByteArray> linhas = arquivo.split('\n');
        // The last record ends in a line feed, so split() leaves one empty piece after it; that
        // piece is not counted as a record.
        QCOMPARE(linhas.last(), QByteArray());
        const int registros = int(linhas.size()) - 1;
        for (int i = 0; i < registros; ++i) {
            // 250 positions plus the CR, as split() took away only the LF.
            QCOMPARE(linhas[i].size(), 251);
            QVERIFY(linhas[i].endsWith('\r'));
            // Position 1 is the record type: 0 for the first line, 9 for the last and 1 for those
            // between.
            QCOMPARE(linhas[i].at(0), i == 0 ? '0' : (i + 1 == registros ? '9' : '1'));
            const int numero = registros == 2 && i == 1 ? 0 : i + 1;
            QCOMPARE(linhas[i].mid(180, 10), QByteArray::number(numero).rightJustified(10, '0'));
        }
    }

    void fieldsOfTheDetails_data()
    {
        // linha and posicao count from 1, as in the layout tables, and each row checks one slice
        // of one line, so a failure names the rule that broke where the golden comparison only
        // says that the files differ.
        QTest::addColumn<Montagem>("montagem");
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<int>("largura");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("header: date, time, bank, branch, account") << &tresCheques << 1 << 2 << 61
            << QByteArray("20240510CUSTODIA00000004567143005237012340000000012345" "6 00001");
        // The 14 digits are split into 12345678, 0001 and 95, and padded to 9, 5 and 2 positions:
        // 012345678, 00001, 95.
        QTest::newRow("company: CNPJ with its branch") << &tresCheques << 2 << 67 << 16 << QByteArray("0123456780000195");
        // An issuer that is a registered company gives 0004 here; the cheque without a client
        // gives 0006 two lines below it in the file.
        QTest::newRow("company: known issuer") << &tresCheques << 2 << 116 << 4 << QByteArray("0004");
        // In binary floating point 4.35 * 100 is slightly less than 435, so cutting off the
        // fraction would give 434. This amount shows such a loss.
        QTest::newRow("amount 4.35 in cents") << &tresCheques << 3 << 33 << 17 << QByteArray("00000000000000435");
        // The first nine digits fill the number, the branch stays 00000 and the tenth and
        // eleventh, 09, go last.
        QTest::newRow("person: CPF, no branch") << &tresCheques << 3 << 67 << 16 << QByteArray("1234567890000009");
        QTest::newRow("unknown issuer: zeros") << &tresCheques << 4 << 67 << 16 << QByteArray("0000000000000000");
        QTest::newRow("unknown issuer: 0006") << &tresCheques << 4 << 116 << 4 << QByteArray("0006");
        // The stored code line in the order of the remittance: 018, 237, 1234, C1 8, the account
        // padded to 12, C2 2, 000101 and C3 7. Then come 17 digits of cents for 1250.00 and the
        // kind, 5, in position 50.
        QTest::newRow("code line rearranged") << &tresCheques << 2 << 2 << 49
            << QByteArray("0182371234800000012345620001017000000000001250005");
        // Nine digits for the number of cheques, 3, then 17 for the sum in cents, 19985.25.
        QTest::newRow("trailer totals") << &tresCheques << 5 << 18 << 26 << QByteArray("00000000300000000001998525");
        // Only a capital J selects the company split. Here 98765432000110 is cut as a CPF:
        // 987654320, branch 00000, then the tenth and eleventh digits, 00; the last three digits
        // are not written.
        QTest::newRow("lower-case j is a person") << &emitentesECodigos << 2 << 67 << 16 << QByteArray("9876543200000000");
        QTest::newRow("empty kind is a person") << &emitentesECodigos << 3 << 67 << 16 << QByteArray("1112223330000096");
        // What the short code line lacks is written according to the format of each field: C1 and
        // C3 come out blank, the account as zeros.
        QTest::newRow("short code line") << &emitentesECodigos << 4 << 1 << 32
            << QByteArray("10182371234 0000000000002000101 ");
        // Four zeros bring the 13 digits to 17; the blank after them is the kind, which this code
        // line does not have.
        QTest::newRow("13-digit amount") << &emitentesECodigos << 4 << 33 << 18 << QByteArray("00009999999999999 ");
        // Type 9, the date and CUSTODIA, then 26 zeros: the count and the total of a batch with no
        // cheques are written as zeros, not left blank.
        QTest::newRow("empty batch trailer") << &loteVazio << 2 << 1 << 43
            << QByteArray("920240510CUSTODIA00000000000000000000000000");
    }
    void fieldsOfTheDetails()
    {
        QFETCH(Montagem, montagem);
        QFETCH(int, linha);
        QFETCH(int, posicao);
        QFETCH(int, largura);
        QFETCH(QByteArray, esperado);
        auto tela = telaNoLote(montagem(*fx));
        tela->gerarRemessa(caminho(QStringLiteral("R.REM")), ENVIO);
        QCOMPARE(campo(lerArquivo(caminho(QStringLiteral("R.REM"))), linha, posicao, largura), esperado);
    }

    void sentBatchIsRecorded()
    {
        const qint64 lote = fx->loteDemo();
        auto tela = telaNoLote(lote);
        tela->gerarRemessa(caminho(QStringLiteral("DEMO.REM")), ENVIO);
        // Seven line feeds are seven records: header, five cheques and trailer.
        QCOMPARE(lerArquivo(caminho(QStringLiteral("DEMO.REM"))).count('\n'), 7);
        QCOMPARE(dataEnvio(lote).toDateTime(), ENVIO);
        // Joining the two columns checks both with one query. In SQL a null on either side makes
        // the whole result null, so a missing user or status fails the comparison as well.
        QCOMPARE(fx->installation.scalar(QStringLiteral("SELECT USUARIO_ENVIO || SITUACAO FROM zelta_fin.CUSTODIA_CHEQUE "
                                                        "WHERE ID_CUSTODIA_CHEQUE = ?"),
                                         {lote})
                     .toString(),
                 CustodyFixture::USUARIO + QLatin1Char('E'));
        // gerarRemessa has to close its own transaction; one left open would hold the changes
        // above uncommitted.
        QVERIFY(!fx->hostBase.inTransaction());
    }

    void outputNameLength_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("aceito");
        // The limit is 21, so this name is the longest accepted: 9 characters of CUSTODIA_, 8 of
        // date and 4 of extension. The next row has one more.
        QTest::newRow("21 characters") << QStringLiteral("CUSTODIA_20240510.REM") << true;
        QTest::newRow("22 characters") << QStringLiteral("CUSTODIA_2024051.REMES") << false;
        // The name after the last separator is empty. An empty or blank name is refused with the
        // same message as one that is too long.
        QTest::newRow("ends in a separator") << QStringLiteral("sub/") << false;
        QTest::newRow("blank") << QStringLiteral("   ") << false;
    }
    void outputNameLength()
    {
        QFETCH(QString, nome);
        QFETCH(bool, aceito);
        const qint64 lote = fx->loteDemo();
        auto tela = telaNoLote(lote);
        // The folder really exists, so the refusal of "sub/" comes from the name and not from a
        // missing path.
        QDir(pasta->path()).mkdir(QStringLiteral("sub"));
        // Has to be in place before gerarRemessa, so that the message is recorded here instead of
        // waiting for a user.
        ScopedScriptedDialogs dialogos;
        const QString saida = caminho(nome);
        if (aceito) {
            tela->gerarRemessa(saida, ENVIO);
            QVERIFY(QFile::exists(saida));
            QVERIFY(dialogos->messages.isEmpty());
            return;
        }
        // The user is told by the dialog and the exception only stops the operation, so the text
        // is checked on the dialog.
        QVERIFY_THROWS_EXCEPTION(SilentAbort, tela->gerarRemessa(saida, ENVIO));
        QCOMPARE(dialogos->lastMessage(), QStringLiteral("O nome do arquivo não pode exceder 21 caracteres"));
        QCOMPARE(dialogos->messages.last().type, MsgType::Error);
        // isFile() and not exists(), because in the separator row the path is the folder created
        // above.
        QVERIFY(!QFileInfo(saida).isFile());
        QVERIFY(dataEnvio(lote).isNull()); // the batch is not recorded as sent
    }

    // A value the bank would read wrongly (longer than its numeric field, with
    // anything but digits in it, an invalid or missing date) is refused,
    // naming the field, the line, the cheque and the value; no file replaces
    // the one already there and the batch is not recorded as sent.
    // {conta} and {lote} in the statement stand for the account and the batch.
    void valuesThatDoNotFitAreRefused_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("trecho");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<bool>("soSqlite"); // a server refuses such a value itself
        // %1 is the assignment and %2 the code line that picks the cheque. The subquery keeps the
        // change within this batch, and {lote} is left for the test to fill in, because no batch
        // exists yet.
        const QString doCheque = QStringLiteral(
            "UPDATE zelta_fin.CHEQUE_PRE SET %1 WHERE SEQUENCIAL_CHEQUE_PRE IN (SELECT SEQUENCIAL_CHEQUE_PRE FROM "
            "zelta_fin.CUSTODIA_CHEQUE_ITEM WHERE ID_CUSTODIA_CHEQUE = {lote}) AND CODIGO_BARRA = '%2'");
        const QString segundo = QStringLiteral("001321030180045125400009876543");
        QTest::newRow("custody code of 8 digits, header") << QStringLiteral(
            "UPDATE zelta_fin.CONTA_CORRENTE SET CODIGO_EMPRESA_CUSTODIA = 12345678 WHERE SEQUENCIAL_CONTA_CORRENTE = {conta}")
            << "no campo CODIGO_EMPRESA_CUSTODIA (posições 23 a 28) da linha 1,"
            << "o valor \"12345678\" tem 8 caracteres e o campo só comporta 6." << false;
        // Not a statement but a mark for the test, which creates a batch with this very number;
        // its 8 digits exceed the 7 positions of the detail field.
        QTest::newRow("batch number of 8 digits, detail") << QStringLiteral("LOTE 12345678")
            << "no campo ID_CUSTODIA_CHEQUE (posições 106 a 112) da linha 2, cheque do item "
            << "o valor \"12345678\" tem 8 caracteres e o campo só comporta 7." << false;
        // -5.50 becomes -550 cents, which would fit the 17 positions; the sign is what is refused.
        // This row also checks that the message quotes the cheque's code line.
        QTest::newRow("negative amount") << doCheque.arg(QStringLiteral("VALOR = -5.50"), segundo)
            << "no campo VALOR_CHEQUE (posições 33 a 49) da linha 3, cheque do item "
            << "(linha de código \"" + segundo + "\"), o valor \"-550\" não é formado só de dígitos." << false;
        // SQLite stores text in a numeric column, so the writer can meet it there; PostgreSQL
        // rejects the UPDATE, hence the last column.
        QTest::newRow("amount that is not a number") << doCheque.arg(QStringLiteral("VALOR = 'abc'"), segundo)
            << "no campo VALOR_CHEQUE (posições 33 a 49) da linha 3, cheque do item "
            << "o valor \"abc\" não é formado só de dígitos." << true;
        QTest::newRow("letters in a CNPJ") << QStringLiteral(
            "UPDATE zelta_fin.CLIENTE SET CGC = '12ABC678000195' WHERE CGC = '12345678000195'")
            << "no campo CGC (número) (posições 67 a 75) da linha 2, cheque do item "
            << "o valor \"12ABC678\" não é formado só de dígitos." << false;
        // The tenth and eleventh characters, 0X, form a field of their own, so the message quotes
        // these two and not the whole document.
        QTest::newRow("letters in a CPF") << QStringLiteral("UPDATE zelta_fin.CLIENTE SET CGC = '1234567890X' WHERE CGC = '12345678909'")
            << "no campo CGC (dígitos) (posições 81 a 82) da linha 3, cheque do item "
            << "o valor \"0X\" não é formado só de dígitos." << false;
        // The first nine characters are 1234, ESC, [2J and 9. The message shows ESC as \x1b, so
        // displaying it cannot send a control sequence to a terminal.
        QTest::newRow("a terminal escape in a CPF is shown, not written")
            << QStringLiteral("UPDATE zelta_fin.CLIENTE SET CGC = '1234' || CHR(27) || '[2J90' WHERE CGC = '12345678909'")
            << "no campo CGC (número) (posições 67 a 75) da linha 3, cheque do item "
            << "o valor \"1234\\x1b[2J9\" não é formado só de dígitos." << false;
        QTest::newRow("invalid issue date") << doCheque.arg(QStringLiteral("DATA = '2024-02-30'"), segundo)
            << "no campo DATA (posições 51 a 58) da linha 3, cheque do item "
            << "a data \"2024-02-30\" não é válida." << true;
        // Null is allowed by the column but not by the file: a date has no blank or zero form
        // here, and the message says that it is missing rather than invalid.
        QTest::newRow("missing due date") << doCheque.arg(QStringLiteral("VENCIMENTO = NULL"), segundo)
            << "no campo VENCIMENTO (posições 59 a 66) da linha 3, cheque do item "
            << "a data não foi informada." << false;
    }
    void valuesThatDoNotFitAreRefused()
    {
        QFETCH(QString, preparo);
        QFETCH(QString, trecho);
        QFETCH(QString, motivo);
        QFETCH(bool, soSqlite);
        if (soSqlite && onPostgres())
            QSKIP("the server refuses such a value in its column");
        qint64 lote = 0;
        // Such a row gives the batch its number at creation, through the digits after the five
        // characters of "LOTE ". The other rows build the three cheques and then spoil one value
        // with SQL.
        if (preparo.startsWith(QLatin1String("LOTE "))) {
            lote = fx->novoLote(preparo.mid(5).toLongLong());
            fx->novoCheque(lote, CODIGO, QStringLiteral("1.00"), QVariant());
        } else {
            lote = tresCheques(*fx);
            QString sql = QString(preparo)
                              .replace(QLatin1String("{conta}"), QString::number(fx->contaBradesco()))
                              .replace(QLatin1String("{lote}"), QString::number(lote));
            if (!onPostgres())
                sql.replace(QLatin1String("CHR(27)"), QLatin1String("CHAR(27)")); // SQLite's name of it
            fx->installation.exec(sql);
        }
        const QString saida = caminho(QStringLiteral("R.REM"));
        {
            // The block closes the earlier file, so its bytes are written before the remittance
            // tries to replace it.
            QFile anterior(saida);
            QVERIFY(anterior.open(QIODevice::WriteOnly));
            anterior.write("remessa anterior\r\n");
        }
        // Opened after the change, so its datasets read the spoiled value.
        auto tela = telaNoLote(lote);
        ScopedScriptedDialogs dialogos;
        QVERIFY_THROWS_EXCEPTION(SilentAbort, tela->gerarRemessa(saida, ENVIO));
        const QString texto = dialogos->lastMessage();
        // The message is checked in three parts because the item number between them comes from
        // the database and is not known to the table.
        QVERIFY2(texto.startsWith(QStringLiteral("Não foi possível gerar o arquivo: ")), qPrintable(texto));
        QVERIFY2(texto.contains(trecho), qPrintable(texto));
        QVERIFY2(texto.endsWith(motivo), qPrintable(texto));
        QCOMPARE(dialogos->messages.last().type, MsgType::Error);
        QCOMPARE(lerArquivo(saida), QByteArray("remessa anterior\r\n"));
        // Hidden files are listed as well, so a temporary file with a leading dot would be
        // noticed.
        QCOMPARE(QDir(pasta->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("R.REM")});
        QVERIFY(dataEnvio(lote).isNull());
    }

    // Only a regular file counts as sent: a device (that takes the bytes
    // and keeps nothing, or is always full) or a symbolic link at the target
    // is refused before anything is written, the batch stays unsent and
    // the link's target untouched.
    void onlyARegularFileIsSent_data()
    {
        // LIGACAO stands for a path in the temporary folder, which does not exist yet when this
        // table is built; the test puts in the real one.
        QTest::addColumn<QString>("alvo");
        QTest::addColumn<QString>("motivo");
        // A device opens and takes the bytes without an error, so success of the write alone would
        // not show that a file was kept.
        QTest::newRow("/dev/null") << "/dev/null" << "não é um arquivo comum";
        QTest::newRow("/dev/full") << "/dev/full" << "não é um arquivo comum";
        QTest::newRow("a link to another file") << "LIGACAO"
                                                << "é uma ligação simbólica, que não é seguida (informe o caminho do próprio arquivo)";
    }
    void onlyARegularFileIsSent()
    {
        QFETCH(QString, alvo);
        QFETCH(QString, motivo);
        const qint64 lote = fx->loteDemo();
        const QString vitima = caminho(QStringLiteral("vitima"));
        if (alvo == QLatin1String("LIGACAO")) {
            QFile f(vitima);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("intocada");
            f.close();
            alvo = caminho(QStringLiteral("R.REM"));
            // A link to a file that exists and can be written, so following it would succeed and
            // overwrite vitima.
            QVERIFY(QFile::link(vitima, alvo));
        }
        auto tela = telaNoLote(lote);
        try {
            tela->gerarRemessa(alvo, ENVIO);
            QFAIL("a remessa foi dada como gravada");
        } catch (const Error& e) {
            // Here the text is on the exception itself and no dialog is scripted, unlike the
            // refused values above, which end in SilentAbort.
            QCOMPARE(e.text(), QStringLiteral("Não foi possível criar o arquivo %1: %2.").arg(alvo, motivo));
        }
        QVERIFY(dataEnvio(lote).isNull());
        QVERIFY(!fx->hostBase.inTransaction());
        // The batch row must not be left in edit state after the failure, or the screen would
        // still hold a change that was never stored.
        QCOMPARE(tela->Q_MainTable().state(), Dataset::State::Browse);
        // Only the link row creates this file; in the device rows it is absent and there is
        // nothing to compare.
        if (QFileInfo::exists(vitima))
            QCOMPARE(lerArquivo(vitima), QByteArray("intocada"));
        // Looks for a hidden file named after the target. The link R.REM itself does not match, as
        // its name has no leading dot.
        QVERIFY(!QDir(pasta->path()).entryList(QDir::Hidden | QDir::Files).join(QLatin1Char(' ')).contains(QLatin1String(".R.REM")));
    }

    // Any write that fails half-way leaves the earlier file whole and nothing
    // beside it; the batch stays unsent.
    void writeFailingHalfWayLeavesTheEarlierFile()
    {
        // Together 1260 bytes, so the limit of 600 falls inside the third record, after 504 bytes.
        const qint64 lote = tresCheques(*fx); // five records of 252 bytes
        const QString saida = caminho(QStringLiteral("R.REM"));
        {
            QFile anterior(saida);
            QVERIFY(anterior.open(QIODevice::WriteOnly));
            anterior.write("remessa anterior\r\n");
        }
        // The screen takes the writer as a callback that receives a pointer to a screen pointer,
        // hence the double dereference. The size limit lives only inside the callback, so what the
        // host does before and after it, such as its database work, is not cut.
        host::TF_RemessaCustodiaCheque tela(fx->hostBase, CustodyFixture::USUARIO, 1, [](void* t) {
            ::test::LimiteDeTamanho limite(600);
            fin::requireUsable();
            fin::RemessaCustodiaChequeBradesco(**static_cast<host::RemessaCustodiaScreen**>(t));
        });
        tela.abrirLotes();
        QVERIFY(tela.localizarLote(lote));
        try {
            tela.gerarRemessa(saida, ENVIO);
            QFAIL("a remessa cortada foi dada como gravada");
        } catch (const Error& e) {
            QCOMPARE(e.text(), QStringLiteral("Não foi possível gravar o arquivo %1: o arquivo passou do tamanho permitido.")
                                   .arg(saida));
        }
        QCOMPARE(lerArquivo(saida), QByteArray("remessa anterior\r\n"));
        // Neither a partial file nor a temporary one may remain beside the earlier file.
        QCOMPARE(QDir(pasta->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("R.REM")});
        QVERIFY(dataEnvio(lote).isNull());
    }

    // The file is in place before the commit that records the batch; when
    // that commit fails, the earlier file comes back (or the new one goes).
    void failedCommitBringsTheEarlierFileBack_data()
    {
        QTest::addColumn<bool>("haviaAnterior");
        // The two rows need different recoveries: putting the earlier contents back, or removing
        // the new file.
        QTest::newRow("an earlier file") << true;
        QTest::newRow("no earlier file") << false;
    }
    void failedCommitBringsTheEarlierFileBack()
    {
        QFETCH(bool, haviaAnterior);
        // A row that breaks a constraint checked only at the commit.
        fx->installation.exec(QStringLiteral("CREATE TABLE zelta_fin.FALHA_NO_COMMIT (ID INTEGER PRIMARY KEY, PAI INTEGER "
                                             "REFERENCES %1FALHA_NO_COMMIT (ID) DEFERRABLE INITIALLY DEFERRED)")
                                  .arg(onPostgres() ? QStringLiteral("zelta_fin.") : QString()));
        // PostgreSQL needs the schema in REFERENCES, while SQLite does not accept one there, hence
        // the %1 above. On the server the host's connection also needs rights on a table that the
        // installation created.
        if (onPostgres())
            fx->installation.exec(QStringLiteral("GRANT ALL ON zelta_fin.FALHA_NO_COMMIT TO PUBLIC"));
        const qint64 lote = tresCheques(*fx);
        const QString saida = caminho(QStringLiteral("R.REM"));
        if (haviaAnterior) {
            QFile anterior(saida);
            QVERIFY(anterior.open(QIODevice::WriteOnly));
            anterior.write("remessa anterior\r\n");
        }
        // Declared outside the callback, which fills it by reference, so it can be checked after
        // gerarRemessa has thrown.
        QByteArray escrito;
        host::TF_RemessaCustodiaCheque tela(fx->hostBase, CustodyFixture::USUARIO, 1, [&](void* t) {
            fin::requireUsable();
            fin::RemessaCustodiaChequeBradesco(**static_cast<host::RemessaCustodiaScreen**>(t));
            escrito = lerArquivo(saida); // in place, before the commit
            Dataset falha;
            // Uses the host's own database, so the row belongs to the transaction that
            // gerarRemessa commits. Its parent -1 does not exist, but the deferred constraint lets
            // execSql() succeed and fails at the commit.
            falha.setDatabaseName(fx->hostBase.databaseName());
            falha.setSql({QStringLiteral("INSERT INTO zelta_fin.FALHA_NO_COMMIT (ID, PAI) VALUES (1, -1)")});
            falha.execSql();
        });
        tela.abrirLotes();
        QVERIFY(tela.localizarLote(lote));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, tela.gerarRemessa(saida, ENVIO));
        // Type 0, the date and CUSTODIA: the new file really was at the target before the commit.
        // Without this the checks below would also pass if it had never been put there.
        QVERIFY(escrito.startsWith("020240510CUSTODIA"));
        if (haviaAnterior)
            QCOMPARE(lerArquivo(saida), QByteArray("remessa anterior\r\n"));
        else
            QVERIFY(!QFileInfo::exists(saida));
        // The copy kept for the recovery must be gone too, so the folder holds just the earlier
        // file or nothing.
        QCOMPARE(QDir(pasta->path()).entryList(QDir::Files | QDir::Hidden),
                 haviaAnterior ? QStringList{QStringLiteral("R.REM")} : QStringList{});
        QVERIFY(dataEnvio(lote).isNull());
        QVERIFY(!fx->hostBase.inTransaction());
    }

    void failureWhileWritingLeavesTheEarlierFile()
    {
        // Calls the writer directly, without gerarRemessa, to hand it a screen whose cheques
        // cannot be read in full.
        auto tela = telaNoLote(tresCheques(*fx));
        const QString saida = caminho(QStringLiteral("R.REM"));
        {
            QFile anterior(saida);
            QVERIFY(anterior.open(QIODevice::WriteOnly));
            anterior.write("remessa anterior\r\n");
        }
        TelaIncompleta incompleta(*tela, saida);
        // The replaced query is not tied to the batch row, so the batch number is copied from the
        // current row before it is opened.
        incompleta.cheques_.paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE"))
            .setValue(tela->Q_MainTable().fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).value());
        incompleta.cheques_.open();
        // gerarRemessa is not involved, so the test sets the sending date on the batch row itself.
        // For the same reason dataEnvio is not checked at the end.
        tela->Q_MainTable().edit();
        tela->Q_MainTable().fieldByName(QStringLiteral("DATA_ENVIO")).setAsDateTime(ENVIO);
        tela->Q_MainTable().post();
        // The missing column raises an Error while the file is being produced, and what had been
        // prepared by then must not reach the target.
        QVERIFY_THROWS_EXCEPTION(Error, fin::RemessaCustodiaChequeBradesco(incompleta));
        QCOMPARE(lerArquivo(saida), QByteArray("remessa anterior\r\n"));
        QCOMPARE(QDir(pasta->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("R.REM")});
    }

    void unwritableFolderIsAnErrorAndNothingIsRecorded()
    {
        const qint64 lote = fx->loteDemo();
        auto tela = telaNoLote(lote);
        // The folder nao/existe is never created, so the file cannot be created either; the writer
        // does not make folders on its own.
        QVERIFY_THROWS_EXCEPTION(Error, tela->gerarRemessa(caminho(QStringLiteral("nao/existe/R.REM")), ENVIO));
        QVERIFY(dataEnvio(lote).isNull());
        QVERIFY(!fx->hostBase.inTransaction());
        // The screen stays usable after the error: no transaction is open and the batch row is out
        // of edit state.
        QCOMPARE(tela->Q_MainTable().state(), Dataset::State::Browse);
    }

    void screenGeneratesTheChosenBatch()
    {
        const qint64 lote = fx->loteDemo();
        auto tela = fx->telaRemessa();
        tela->abrirLotes();
        ScopedScriptedDialogs dialogos;
        // Queued before showModal(), which blocks until the form closes; the script plays the
        // user, filling in the path and pressing the two buttons in order. A QVERIFY that fails in
        // here leaves only the lambda, so the checks after showModal() still run.
        dialogos->modalScripts.push_back([&](Form& f) {
            auto* arquivo = f.findChild<QLineEdit*>(QStringLiteral("E_Arquivo"));
            QVERIFY(arquivo);
            arquivo->setText(caminho(QStringLiteral("TELA.REM")));
            zelta::test::press(f.findChild<QAbstractButton*>(QStringLiteral("B_Gerar")));
            zelta::test::press(f.findChild<QAbstractButton*>(QStringLiteral("B_Sair")));
        });
        tela->showModal();
        // Exactly one form was shown, which also proves that the script ran on the expected one.
        QCOMPARE(dialogos->modalForms, QStringList{QStringLiteral("F_RemessaCustodiaCheque")});
        QVERIFY2(dialogos->lastMessage().startsWith(QStringLiteral("Arquivo de remessa gravado em")),
                 qPrintable(dialogos->lastMessage()));
        QCOMPARE(lerArquivo(caminho(QStringLiteral("TELA.REM"))).count('\n'), 7);
        // Only checked for a value: the screen was not given ENVIO, so the time recorded is not
        // known in advance.
        QVERIFY(!dataEnvio(lote).isNull());
    }
};

// Generates main() for the slots above; the moc output follows it because the class is declared in
// this .cpp file.
QTEST_MAIN(TestRemessaCustodia)
#include "test_remessa_custodia.moc"

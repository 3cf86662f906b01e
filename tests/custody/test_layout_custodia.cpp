// The field tables of the custody files and their one encoder and decoder.
#include "custody/files/LayoutCustodiaBradesco.h"
#include "custody/files/RegistroFixo.h"
#include "custody/files/ConsultasRetornoBradesco.h"
#include "custody/U_RemessaCustodiaChequeBradesco.h"

#include <QtTest>

using namespace zelta;
using namespace zelta::fin;

// Exercises the fixed-width rules from the bottom up, with small hand-made layouts next to the
// real remittance tables. verificarLayout judges a table, formatarCampo turns one value into its
// padded text or throws CampoInvalido, and gravarRegistro joins the fields into a record;
// lerCampo, aparar and textoWindows1252 go the other way, from bytes to text. Positions count from
// 1. The tests share no state, and the ones with a _data partner run once per row of it.
class TestLayoutCustodia : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordsTileTheirPositions()
    {
        using namespace custodia_bradesco;
        // verificarLayout returns a list of problems, so an empty list means that the fields cover
        // the record without gap or overlap; otherwise the joined list becomes the failure
        // message.
        for (const LayoutRegistro* l : {&headerRemessa(), &detalheRemessa(), &trailerRemessa()})
            QVERIFY2(verificarLayout(*l).isEmpty(), qPrintable(verificarLayout(*l).join(QLatin1Char('\n'))));
        // The tables and their H_, D_ and T_ counts are separate declarations. A field added to a
        // table without its constant would still tile correctly, and is caught here.
        QCOMPARE(int(headerRemessa().campos.size()), int(H_CAMPOS));
        QCOMPARE(int(detalheRemessa().campos.size()), int(D_CAMPOS));
        QCOMPARE(int(trailerRemessa().campos.size()), int(T_CAMPOS));
    }

    void aBrokenLayoutIsReported_data()
    {
        // The first field takes positions 1 to 3 of a 10-character record, so a correct second one
        // is 4, width 7. The gap row covers 5 to 10 and leaves 4 free, the overlap row covers 3 to
        // 10 and shares 3, and the short row covers 4 to 8 and leaves the end open.
        QTest::addColumn<int>("segundoInicio");
        QTest::addColumn<int>("segundaLargura");
        QTest::addColumn<QString>("problema");
        QTest::newRow("gap") << 5 << 6 << "posições 4 a 4 sem campo";
        QTest::newRow("overlap") << 3 << 8 << "sobre o campo anterior";
        QTest::newRow("short") << 4 << 5 << "terminam na posição 8";
    }
    void aBrokenLayoutIsReported()
    {
        QFETCH(int, segundoInicio);
        QFETCH(int, segundaLargura);
        QFETCH(QString, problema);
        const LayoutRegistro l{"teste", 10, {{1, 3, Formato::A, "um"}, {segundoInicio, segundaLargura, Formato::N, "dois"}}};
        const QStringList problemas = verificarLayout(l);
        // Looks for the phrase within the joined list, so further problems or wording around it do
        // not fail the row.
        QVERIFY2(problemas.join(QLatin1Char('\n')).contains(problema), qPrintable(problemas.join(QLatin1Char('\n'))));
    }

    void fieldFormatting_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<int>("largura");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado");
        // The format travels through the table as an int and is cast back to Formato in the test.
        const int A = int(Formato::A), N = int(Formato::N), D = int(Formato::Data);
        QTest::newRow("text padded") << A << 5 << "AB" << "AB   ";
        // Text longer than its field is cut without an error, unlike a number or a date, which
        // valuesThatDoNotFitAreRefused expects to throw.
        QTest::newRow("text cut") << A << 3 << "ABCDE" << "ABC";
        // Trimming comes before padding: tab, blanks, CR and LF around the X go, then three blanks
        // fill the width of 4.
        QTest::newRow("text trimmed of controls") << A << 4 << QString::fromUtf8("\t X \r\n") << "X   ";
        QTest::newRow("null text") << A << 2 << QString() << "  ";
        QTest::newRow("number padded") << N << 6 << " 4567" << "004567";
        QTest::newRow("number exact") << N << 3 << "237" << "237";
        // An empty number is written as zeros, while an empty date is refused.
        QTest::newRow("empty number") << N << 4 << "" << "0000";
        QTest::newRow("date") << D << 8 << "20240510" << "20240510";
        QTest::newRow("latin-1 kept") << A << 3 << QString::fromUtf8("SÃO") << QString::fromUtf8("SÃO");
        // The Chinese character has no place in Windows-1252 and becomes a question mark; the euro
        // sign has one (0x80) and stays. Each still takes one position, so the width holds.
        QTest::newRow("outside the code page") << A << 2 << QString::fromUtf8("中€") << QString::fromUtf8("?€");
    }
    void fieldFormatting()
    {
        QFETCH(int, formato);
        QFETCH(int, largura);
        QFETCH(QString, valor);
        QFETCH(QString, esperado);
        const CampoFixo c{1, largura, Formato(formato), "CAMPO"};
        QCOMPARE(formatarCampo(c, valor), esperado);
    }

    void valuesThatDoNotFitAreRefused_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        // The field starts at 23 and is 6 wide, hence 23 + 6 - 1 = 28 in the message; the 7 is the
        // line passed to formatarCampo.
        QTest::newRow("number too long") << int(Formato::N) << "12345678"
            << "Não foi possível gerar o arquivo: no campo CODIGO (posições 23 a 28) da linha 7, "
               "o valor \"12345678\" tem 8 caracteres e o campo só comporta 6.";
        QTest::newRow("date missing") << int(Formato::Data) << ""
            << "Não foi possível gerar o arquivo: no campo CODIGO (posições 23 a 28) da linha 7, a data não foi informada.";
        QTest::newRow("date too long") << int(Formato::Data) << "1234567"
            << "Não foi possível gerar o arquivo: no campo CODIGO (posições 23 a 28) da linha 7, "
               "a data \"1234567\" não é válida.";
        // Exactly 6 characters, so the width fits and the refusal comes from the content.
        QTest::newRow("date that is not one") << int(Formato::Data) << "24-2-3"
            << "Não foi possível gerar o arquivo: no campo CODIGO (posições 23 a 28) da linha 7, "
               "a data \"24-2-3\" não é válida.";
        // A numeric field takes digits only: a sign, a separator or a letter
        // would be read by the bank as another number.
        QTest::newRow("negative number") << int(Formato::N) << "-550"
            << "Não foi possível gerar o arquivo: no campo CODIGO (posições 23 a 28) da linha 7, "
               "o valor \"-550\" não é formado só de dígitos.";
        QTest::newRow("decimal separator") << int(Formato::N) << "12,50"
            << "Não foi possível gerar o arquivo: no campo CODIGO (posições 23 a 28) da linha 7, "
               "o valor \"12,50\" não é formado só de dígitos.";
        QTest::newRow("letters") << int(Formato::N) << "12AB"
            << "Não foi possível gerar o arquivo: no campo CODIGO (posições 23 a 28) da linha 7, "
               "o valor \"12AB\" não é formado só de dígitos.";
        // These characters are digits to Unicode, so a test such as QChar::isDigit would accept
        // them; the field takes 0 to 9 only.
        QTest::newRow("digits of another script") << int(Formato::N) << QString::fromUtf8("١٢")
            << QString::fromUtf8("Não foi possível gerar o arquivo: no campo CODIGO (posições 23 a 28) da linha 7, "
                                 "o valor \"١٢\" não é formado só de dígitos.");
        // The value has 7 characters for a width of 6, yet the message is about digits: that test
        // comes before the length. ESC and NUL appear as \x1b and \x00, so the final 2 reads as
        // part of \x002.
        QTest::newRow("a terminal escape is shown, not sent") << int(Formato::N) << (QStringLiteral("1\x1b[2J") + QChar(0) + QStringLiteral("2"))
            << "Não foi possível gerar o arquivo: no campo CODIGO (posições 23 a 28) da linha 7, "
               "o valor \"1\\x1b[2J\\x002\" não é formado só de dígitos.";
    }
    void valuesThatDoNotFitAreRefused()
    {
        QFETCH(int, formato);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        const CampoFixo c{23, 6, Formato(formato), "CODIGO"};
        try {
            formatarCampo(c, valor, 7);
            QFAIL("o valor foi aceito");
        } catch (const CampoInvalido& e) {
            QCOMPARE(e.text(), mensagem);
        }
    }

    void recordEncoding()
    {
        const LayoutRegistro l{"teste", 12, {{1, 1, Formato::A, "tipo", "9"}, {2, 4, Formato::N, "valor"},
                                             {6, 5, Formato::A, "nome"}, {11, 2, Formato::N, "zeros", "0"}}};
        // One value per field, in table order. A null view selects the constant in the layout: "9"
        // for tipo, and "0" padded to "00" for zeros.
        const QStringView valores[] = {QStringView(), u"42", u"José", QStringView()};
        QByteArray out("x");
        gravarRegistro(l, valores, 1, out);
        // The record is appended, so the x already in the buffer stays. 42 becomes 0042, and José
        // is four bytes plus one blank because é is the single byte 0xe9; CR LF follows the 12
        // positions.
        QCOMPARE(out, QByteArray("x90042Jos\xe9 00\r\n"));
    }

    void readingPositions()
    {
        const QString linha = QStringLiteral("ABCDEF");
        QCOMPARE(lerCampo(linha, {2, 3}).toString(), QStringLiteral("BCD"));
        // A field that runs past the end gives what is left of the line, and one that starts past
        // it gives an empty view, so a short line needs no length check first.
        QCOMPARE(lerCampo(linha, {5, 10}).toString(), QStringLiteral("EF"));
        QVERIFY(lerCampo(linha, {7, 2}).isEmpty());
        QCOMPARE(aparar(u"\x01 a b\x1f").toString(), QStringLiteral("a b"));
        // The length is passed explicitly because a NUL is kept as a character and does not end
        // the text. 0x81 is unassigned in Windows-1252 and comes out as U+0081.
        const char bytes[] = {'\x80', '\xe9', '\0', 'Z', '\x81'};
        QCOMPARE(textoWindows1252(bytes, 5), QString::fromUtf8("€é") + QChar(0) + QStringLiteral("Z") + QChar(0x81));
    }

    void returnCodeLineBecomesTheStoredOne()
    {
        // Positions of the return: 1-3 clearing, 4-6 bank, 7-10 branch, 11 C2,
        // 14-23 account, 24 C1, 25-30 number, 31 C3, 51 kind.
        QString texto = QStringLiteral("0182371234200000012345680001017");
        // The literal fills positions 1 to 31; zeros pad it to 50 so that the 5 lands on 51. The
        // result reorders the parts: 237, 1234, C2 2, 018, 000101, kind 5, C1 8, 0000123456, C3 7.
        texto = texto.leftJustified(50, QLatin1Char('0')) + QStringLiteral("5");
        QCOMPARE(custodia_bradesco::codigoBarraDoRetorno(texto), QStringLiteral("237123420180001015800001234567"));
    }

    void outputFileName_data()
    {
        // Both slashes and the drive colon count as separators whatever the platform running the
        // test. A path ending in a separator gives an empty name.
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("nome");
        QTest::newRow("unix") << "/tmp/remessa/CUST.REM" << "CUST.REM";
        QTest::newRow("windows") << "C:\\remessa\\CUST.REM" << "CUST.REM";
        QTest::newRow("drive only") << "C:CUST.REM" << "CUST.REM";
        QTest::newRow("folder") << "/tmp/remessa/" << "";
        QTest::newRow("bare") << "CUST.REM" << "CUST.REM";
    }
    void outputFileName()
    {
        QFETCH(QString, caminho);
        QFETCH(QString, nome);
        QCOMPARE(nomeDoArquivo(caminho), nome);
    }
};

// The generated main() runs the private slots as tests. The class sits in a .cpp file, so the moc
// output has to be included after it.
QTEST_MAIN(TestLayoutCustodia)
#include "test_layout_custodia.moc"

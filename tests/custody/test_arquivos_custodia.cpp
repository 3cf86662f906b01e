// The custody files on disk, without a database: the return file read in
// constant memory and its lines classified, the first reading that refuses a
// file as a whole, the header's numbers compared as digits, texts of a file
// shown with visible escapes; a new file that takes its name only when
// complete and on disk (a full disk, a file size limit, devices, FIFOs,
// links); the remittance file and its batch's record kept as one, also when
// a run dies half-way.
#include "../support/LimiteDeTamanho.h"
#include "custody/files/ArquivoNovo.h"
#include "custody/files/ArquivoRetornoBradesco.h"
#include "custody/files/RemessaPendente.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zelta;
using namespace zelta::fin;
using namespace zelta::fin::custodia_bradesco;

// Lets a test table carry the line type in a QVariant column. The macro specialises a Qt template
// and so has to stand outside any namespace, ahead of its first use in addColumn.
Q_DECLARE_METATYPE(TipoLinha)

namespace {

// A file that cannot be opened gives the marker text instead of empty bytes, so that a missing
// file and an empty one compare differently. The tables below use the same marker as the expected
// content where no file should remain.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// A QVERIFY in a helper would only return from the helper and let the test go on with a bad file;
// qFatal ends the run instead.
void gravar(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("não foi possível gravar %s", qPrintable(caminho));
}

// The mask keeps the set-id and sticky bits along with the permissions, so an unexpected one makes
// the comparison fail. A path that cannot be examined gives 0.
mode_t modo(const QString& caminho)
{
    struct stat st {};
    return ::stat(QFile::encodeName(caminho).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Positions count from 1, as in the refusal texts, so position 48 is index 47. A line that is too
// short is first filled with blanks; the text then overwrites as many bytes as it has, so the
// line's length does not change otherwise.
QByteArray posicionar(QByteArray linha, int posicao, const QByteArray& texto)
{
    if (linha.size() < posicao - 1 + texto.size())
        linha = linha.leftJustified(posicao - 1 + texto.size(), ' ');
    return linha.replace(posicao - 1, texto.size(), texto);
}

// The account firstReading checks against. Its branch and its ten-digit account equal the defaults
// of cabecalho(), so a header built without an argument belongs to it.
const ContaRetorno CONTA{QStringLiteral("1234"), QStringLiteral("0000012345"), 1};

// A blank line of 250 bytes with the branch at positions 48 to 51, the account at 56 to 65 and
// COMPE at 78 to 82. Passing another account gives a well-formed header that must still be
// refused.
QByteArray cabecalho(const QByteArray& conta = "0000012345")
{
    return posicionar(posicionar(posicionar(QByteArray(250, ' '), 48, "1234"), 56, conta), 78, "COMPE");
}

// The item fills positions 132 to 144, padded with zeros: "1234" becomes "0000000001234". Here
// replace counts from 0, so 131 is position 132, unlike posicionar. The text at the start is the
// code line, which identifies the cheque when the item field does not.
QByteArray porItem(const QByteArray& item) { return posicionar(QByteArray(250, ' '), 1, "1018237").replace(131, 13, item.rightJustified(13, '0')); }

const QByteArray FINAL = QByteArray(47, '9').leftJustified(250, ' ');

// Every file a test makes lies in its own folder, gone afterwards.
struct Pasta {
    QTemporaryDir dir;
    QString operator()(const QString& nome) const { return QDir(dir.path()).filePath(nome); }
    QStringList arquivos() const
    {
        // Hidden and system entries are included so that a leftover temporary file or note, whose
        // names begin with a dot, or a dangling link makes the comparison fail.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

} // namespace

// A test with a _data twin runs once per row of that table, and its row states either the expected
// result or the expected refusal. The files of a case are made in a fresh Pasta, so the cases do
// not depend on the order they run in. Reading tests come first, then the writing of a single
// file, then the file together with its batch's record.
class TestArquivosCustodia : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---------------------------------------------------------------- reading

    void readingLines_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QList<QByteArray>>("linhas");
        QTest::addColumn<QString>("recusa");
        const QByteArray x4096(4096, 'x');
        QTest::newRow("CR LF and LF") << QByteArray("a\r\nb\nc\r\n") << QList<QByteArray>{"a", "b", "c"} << "";
        QTest::newRow("last line without its end") << QByteArray("a\nb") << QList<QByteArray>{"a", "b"} << "";
        QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{} << "";
        QTest::newRow("blank lines count") << QByteArray("a\n\n\r\nb\n") << QList<QByteArray>{"a", "", "", "b"} << "";
        QTest::newRow("lone CR ends no line") << QByteArray("a\rb\rc\r") << QList<QByteArray>{"a\rb\rc"} << "";
        // The length is given explicitly because a QByteArray built from a plain literal would
        // stop at the NUL and the case would test only "a".
        QTest::newRow("NUL bytes are kept") << QByteArray("a\0b\n", 4) << QList<QByteArray>{QByteArray("a\0b", 3)} << "";
        QTest::newRow("a line of 4096 characters") << "h\n" + x4096 + "\r\n" << QList<QByteArray>{"h", x4096} << "";
        QTest::newRow("a line of 4097 characters") << "h\n" + x4096 + "x\r\n" << QList<QByteArray>{}
                                                   << "A linha 2 do arquivo de retorno passa de 4096 caracteres";
        QTest::newRow("4097 characters at the end, no line end") << "h\n" + x4096 + "x" << QList<QByteArray>{}
                                                                 << "A linha 2 do arquivo de retorno passa de 4096 caracteres";
        // 8 << 20 is 8388608 bytes. The refusal has to come once the limit is passed, since
        // waiting for a line end would mean holding the whole rest of the file.
        QTest::newRow("8 MB without a line end") << "h\r\n" + QByteArray(8 << 20, 'x') << QList<QByteArray>{}
                                                 << "A linha 2 do arquivo de retorno passa de 4096 caracteres";
        QList<QByteArray> muitas;
        QByteArray arquivo;
        // 1000 lines of 250 characters and CR LF make 252000 bytes. Each line starts with its own
        // number and is filled with a letter that changes from line to line, so a byte lost,
        // repeated or swapped where two blocks meet shows up in the comparison.
        for (int i = 0; i < 1000; ++i) {
            muitas << QByteArray::number(i).leftJustified(250, char('a' + i % 26));
            arquivo += muitas.last() + "\r\n";
        }
        QTest::newRow("lines across the blocks read") << arquivo << muitas << "";
    }
    void readingLines()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QList<QByteArray>, linhas);
        QFETCH(QString, recusa);
        Pasta pasta;
        gravar(pasta("R.RET"), conteudo);
        ArquivoRetorno arquivo(pasta("R.RET"));
        QList<QByteArray> lidas;
        try {
            // The reader hands out a view that does not own its bytes, so each line is copied
            // before the next call.
            QByteArrayView linha;
            while (arquivo.lerLinha(linha)) {
                lidas << linha.toByteArray();
                // The reader's line number must match the lines delivered so far, blank ones
                // included, because the refusals quote it.
                QCOMPARE(arquivo.linha(), int(lidas.size()));
            }
            // Reached only when the loop ended without a refusal, so a row that expects one fails
            // here.
            QVERIFY2(recusa.isEmpty(), "a linha longa foi aceita");
            QCOMPARE(lidas, linhas);
        } catch (const RecusaRetorno& e) {
            // Only the beginning of the message is compared. The check that recusa is not empty is
            // needed because any text starts with an empty string, and an unexpected refusal would
            // otherwise pass.
            QVERIFY2(!recusa.isEmpty() && e.text().startsWith(recusa), qPrintable(e.text()));
            QCOMPARE(lidas, QList<QByteArray>{"h"}); // refused at once, nothing of it delivered
        }
    }

    // Anything but a regular, readable file is refused when opened, without
    // waiting (a FIFO would wait for a writer forever).
    void onlyRegularFilesAreOpened_data()
    {
        QTest::addColumn<QString>("especial");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("FIFO") << "fifo" << "não é um arquivo comum";
        QTest::newRow("folder") << "pasta" << "é uma pasta";
        QTest::newRow("device") << "/dev/null" << "não é um arquivo comum";
        QTest::newRow("missing") << "nada" << "a pasta ou o arquivo não existe";
        QTest::newRow("not readable") << "ilegivel" << "sem permissão";
    }
    void onlyRegularFilesAreOpened()
    {
        QFETCH(QString, especial);
        QFETCH(QString, motivo);
        Pasta pasta;
        QString caminho = especial.startsWith(QLatin1Char('/')) ? especial : pasta(especial);
        if (especial == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(caminho).constData(), 0600), 0);
        else if (especial == QLatin1String("pasta"))
            QVERIFY(QDir().mkdir(caminho));
        else if (especial == QLatin1String("ilegivel")) {
            // Permissions do not stop root from reading, so under root the file would open and the
            // case would fail for a reason outside the code tested.
            if (::geteuid() == 0)
                QSKIP("root reads every file");
            gravar(caminho, "x\n");
            QVERIFY(QFile::setPermissions(caminho, QFileDevice::WriteOwner));
        }
        try {
            // The constructor itself must refuse, before any line is asked for. With the FIFO,
            // nobody ever opens the writing end, so a plain blocking open would hang the test
            // here.
            ArquivoRetorno arquivo(caminho);
            QFAIL("o arquivo foi aberto");
        } catch (const Error& e) {
            QCOMPARE(e.text(), QStringLiteral("Não foi possível abrir o arquivo de retorno %1: %2.").arg(caminho, motivo));
        }
    }

    void lineClassification_data()
    {
        QTest::addColumn<QByteArray>("linha");
        QTest::addColumn<TipoLinha>("tipo");
        QTest::addColumn<QString>("valor"); // the item, or the code line text
        QTest::addColumn<QString>("recusa");
        const QByteArray detalhe = porItem("1234");
        QTest::newRow("blank") << QByteArray(250, ' ') << TipoLinha::Ignorada << "" << "";
        QTest::newRow("empty") << QByteArray() << TipoLinha::Ignorada << "" << "";
        QTest::newRow("a few nines") << QByteArray("9999") << TipoLinha::Ignorada << "" << "";
        // 47 bytes long like the shortest trailer, but the nines begin at position 2, so it does
        // not count as one.
        QTest::newRow("nines after a blank") << QByteArray(" ") + QByteArray(46, '9') << TipoLinha::Ignorada << "" << "";
        QTest::newRow("trailer") << FINAL << TipoLinha::Final << "" << "";
        QTest::newRow("trailer without blanks") << QByteArray(47, '9') << TipoLinha::Final << "" << "";
        QTest::newRow("item") << detalhe << TipoLinha::PorItem << "1234" << "";
        // Classifying does not check that the item is a number; the text is passed on as it stands
        // and is judged later.
        QTest::newRow("item that is not a number") << porItem("12A") << TipoLinha::PorItem << "12A" << "";
        QTest::newRow("zeros: the code line") << porItem("0") << TipoLinha::PorLinhaDeCodigo << "1018237" << "";
        QTest::newRow("NUL bytes: the code line") << porItem(QByteArray(13, '\0')) << TipoLinha::PorLinhaDeCodigo << "1018237"
                                                 << "";
        // 131 characters end right before the item field, so nothing of it was cut and the code
        // line is used.
        QTest::newRow("ends before the item") << detalhe.left(131) << TipoLinha::PorLinhaDeCodigo << "1018237" << "";
        QTest::newRow("ends with the item") << detalhe.left(144) << TipoLinha::PorItem << "1234" << "";
        // At 140 characters, nine of the thirteen digits remain, and in "0000000001234" those nine
        // are zeros. Read as they stand they would look like an empty item and send the line to
        // the code line, so the cut has to be recognised by the length.
        QTest::newRow("ends inside the item") << detalhe.left(140) << TipoLinha::Ignorada << ""
                                              << "A linha termina dentro do identificador do item da custódia "
                                                 "(posições 132 a 144): pode ter sido cortada. Linha: 7";
        // The same length of 140, but the part of the item field that is present is blank. There
        // is no identifier that could have been cut, so the line falls back to its code line.
        QTest::newRow("ends inside blanks where the item goes")
            << QByteArray("1018237").leftJustified(140, ' ') << TipoLinha::PorLinhaDeCodigo << "1018237" << "";
    }
    void lineClassification()
    {
        QFETCH(QByteArray, linha);
        QFETCH(TipoLinha, tipo);
        QFETCH(QString, valor);
        QFETCH(QString, recusa);
        LinhaRetorno l;
        try {
            // 7 is the line number passed in, which the refusal text must quote at its end.
            QCOMPARE(classificarLinha(linha, 7, &l), tipo);
            QVERIFY2(recusa.isEmpty(), "a linha cortada foi aceita");
        } catch (const RecusaRetorno& e) {
            QCOMPARE(e.text(), recusa);
            return;
        }
        QCOMPARE(l.tipo, tipo);
        // A line found by item leaves its value in item. Other types are checked through texto,
        // which must be empty for ignored lines and the trailer.
        QCOMPARE(tipo == TipoLinha::PorItem ? l.item : l.texto, valor);
    }

    // The first reading refuses a file as a whole before any line is acted
    // on, and takes the fingerprint of all its bytes.
    void firstReading_data()
    {
        QTest::addColumn<QList<QByteArray>>("linhas");
        QTest::addColumn<QByteArray>("fim");
        QTest::addColumn<QString>("recusa");
        const QByteArray crlf("\r\n");
        const QString semFinal = QStringLiteral("O arquivo de retorno não tem o registro final: pode estar incompleto.");
        QTest::newRow("complete") << QList<QByteArray>{cabecalho(), porItem("7"), FINAL} << crlf << "";
        // The trailer has to be present but need not be the last line.
        QTest::newRow("lines after the trailer") << QList<QByteArray>{cabecalho(), FINAL, porItem("7")} << crlf << "";
        QTest::newRow("header and trailer") << QList<QByteArray>{cabecalho(), FINAL} << crlf << "";
        // A file cut exactly between two lines has only whole lines, so the missing trailer is the
        // one sign that something was lost.
        QTest::newRow("cut at a line end") << QList<QByteArray>{cabecalho(), porItem("7"), porItem("8")} << crlf << semFinal;
        QTest::newRow("header only") << QList<QByteArray>{cabecalho()} << crlf << semFinal;
        // Since a lone CR ends no line, the whole file reads as one long line. It must get the
        // message about line ends, which tells the user what to do, rather than one about the
        // layout or the trailer.
        QTest::newRow("lines ending in a lone CR") << QList<QByteArray>{cabecalho(), porItem("7"), FINAL} << QByteArray("\r")
                                                  << QStringLiteral("As linhas do arquivo de retorno terminam só com CR, que não é reconhecido como fim de linha (as do banco terminam com CR LF): peça o arquivo de novo ao banco ou converta o fim das linhas.");
        // The item is written as "0000000123456" and the cut at 136 leaves five of its digits. The
        // trailer is there and the line before is good, yet the whole file is refused; the cut
        // line is the third, as the message says.
        QTest::newRow("a line cut inside the item")
            << QList<QByteArray>{cabecalho(), porItem("7"), porItem("123456").left(136), FINAL} << crlf
            << "A linha termina dentro do identificador do item da custódia (posições 132 a 144): pode ter sido cortada. Linha: 3";
        QTest::newRow("another account")
            << QList<QByteArray>{cabecalho("0000054321"), FINAL} << crlf
            << "O Arquivo que está sendo importado não pertence a Conta Corrente informada. Por favor verifique a Conta!";
        QTest::newRow("empty") << QList<QByteArray>{} << crlf
                               << "O Arquivo que está sendo importado não satisfaz o layout de retorno. Por favor verifique!";
    }
    void firstReading()
    {
        QFETCH(QList<QByteArray>, linhas);
        QFETCH(QByteArray, fim);
        QFETCH(QString, recusa);
        QByteArray conteudo;
        // The line end follows the last line too, so the fingerprint below is taken over exactly
        // these bytes.
        for (const QByteArray& l : linhas)
            conteudo += l + fim;
        Pasta pasta;
        gravar(pasta("R.RET"), conteudo);
        ArquivoRetorno arquivo(pasta("R.RET"));
        try {
            const QByteArray impressao = verificarArquivo(arquivo, CONTA);
            QVERIFY2(recusa.isEmpty(), "o arquivo foi aceito");
            // The fingerprint is the SHA-256 of the file in lowercase hexadecimal, line ends and
            // lines after the trailer included. The row with a line after the trailer would fail
            // if reading stopped at the trailer.
            QCOMPARE(impressao, QCryptographicHash::hash(conteudo, QCryptographicHash::Sha256).toHex());
            // Left at its start for the second reading.
            QByteArrayView primeira;
            QVERIFY(arquivo.lerLinha(primeira));
            QCOMPARE(primeira.toByteArray(), linhas.first());
            QVERIFY(!arquivo.mudou());
        } catch (const RecusaRetorno& e) {
            // For rows that expect acceptance recusa is empty, so an unexpected refusal fails here
            // and shows its text.
            QCOMPARE(e.text(), recusa);
        }
    }

    // Branch and account compared as digits: a stored number that is not a
    // number is an error naming it, never zeros.
    void storedNumbersAsDigits_data()
    {
        QTest::addColumn<QVariant>("guardado");
        QTest::addColumn<int>("digitos");
        QTest::addColumn<QString>("esperado"); // or the error
        const QString erro = QStringLiteral("A conta cadastrado não é um número: \"%1\".");
        QTest::newRow("integer") << QVariant(123) << 4 << "0123";
        QTest::newRow("long") << QVariant(qint64(12345)) << 10 << "0000012345";
        QTest::newRow("text with zeros") << QVariant(QStringLiteral("0012345")) << 10 << "0000012345";
        // Twelve characters for a field of ten: the leading zeros are dropped first and the rest
        // is padded again, so a number stored with more zeros still equals the one in the file.
        QTest::newRow("more zeros than digits") << QVariant(QStringLiteral("000000012345")) << 10 << "0000012345";
        QTest::newRow("blanks around") << QVariant(QStringLiteral(" 12345 ")) << 10 << "0000012345";
        // Eleven digits do not fit in ten and are returned whole. Cutting them could make the
        // account equal to a different one.
        QTest::newRow("longer than the field") << QVariant(QStringLiteral("12345678901")) << 10 << "12345678901";
        QTest::newRow("zero") << QVariant(QStringLiteral("0")) << 4 << "0000";
        // A floating point value is accepted only when it is whole: 1234.0 gives "1234", while
        // 12.5 further down is an error.
        QTest::newRow("whole floating point") << QVariant(1234.0) << 4 << "1234";
        QTest::newRow("with a check digit") << QVariant(QStringLiteral("12345-6")) << 10 << erro.arg("12345-6");
        QTest::newRow("letters") << QVariant(QStringLiteral("ABC")) << 4 << erro.arg("ABC");
        QTest::newRow("empty") << QVariant(QString()) << 4 << erro.arg("");
        QTest::newRow("fraction") << QVariant(12.5) << 4 << erro.arg("12.5");
        QTest::newRow("negative") << QVariant(-12) << 4 << erro.arg("-12");
        // Arabic-Indic digits are digits to Unicode, and QChar::isDigit accepts them. Only 0 to 9
        // may pass, since the result is compared with the bytes of the file.
        QTest::newRow("digits of another script") << QVariant(QString::fromUtf8("١٢")) << 4 << erro.arg(QString::fromUtf8("١٢"));
        QTest::newRow("an escape shown as one") << QVariant(QStringLiteral("1\x1b[2J")) << 4 << erro.arg("1\\x1b[2J");
    }
    void storedNumbersAsDigits()
    {
        QFETCH(QVariant, guardado);
        QFETCH(int, digitos);
        QFETCH(QString, esperado);
        QString obtido;
        // The result and the error text end up in the same variable, so one expected column serves
        // both kinds of row.
        try {
            obtido = digitosComZeros(guardado, digitos, QStringLiteral("A conta"));
        } catch (const Error& e) {
            obtido = e.text();
        }
        QCOMPARE(obtido, esperado);
    }

    void textsOfAFileAreShownVisibly_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("visivel");
        QTest::newRow("NUL") << QString(QChar(0)) << "\\x00";
        QTest::newRow("terminal escape") << QStringLiteral("\x1b[31mX") << "\\x1b[31mX";
        // The control character is built apart from the text after it because a hexadecimal escape
        // takes in the digits that follow: "\x9b2J" would read as one character 0x9B2 and a J.
        QTest::newRow("C1 control") << QString(QChar(0x9B)) + QStringLiteral("2J") << "\\x9b2J";
        QTest::newRow("DEL and TAB") << QStringLiteral("\x7f\t") << "\\x7f\\x09";
        QTest::newRow("accents stay") << QString::fromUtf8("CAÇÃO €") << QString::fromUtf8("CAÇÃO €");
    }
    void textsOfAFileAreShownVisibly()
    {
        QFETCH(QString, texto);
        QFETCH(QString, visivel);
        QCOMPARE(textoVisivel(texto), visivel);
    }

    // ---------------------------------------------------------------- writing

    void newFileTakesItsNameWhenComplete()
    {
        Pasta pasta;
        const QString alvo = pasta("R.REM");
        gravar(alvo, "anterior");
        QVERIFY(QFile::setPermissions(alvo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        {
            // The block ends the object's life before the folder is listed, so anything its
            // destructor leaves behind would be seen. Content written in two pieces must arrive
            // joined, and the target changes only at concluir().
            ArquivoNovo novo(alvo);
            novo.gravar("nov", 3);
            novo.gravar("o", 1);
            QCOMPARE(ler(alvo), QByteArray("anterior")); // untouched until complete
            novo.concluir();
        }
        QCOMPARE(ler(alvo), QByteArray("novo"));
        QCOMPARE(modo(alvo), mode_t(0640)); // the earlier file's permissions
        QCOMPARE(pasta.arquivos(), QStringList{QStringLiteral("R.REM")});

        // Given up before it was complete: the earlier file stays, nothing beside it.
        {
            ArquivoNovo abandonado(alvo);
            abandonado.gravar("xyz", 3);
        }
        QCOMPARE(ler(alvo), QByteArray("novo"));
        QCOMPARE(pasta.arquivos(), QStringList{QStringLiteral("R.REM")});
    }

    // A new file is its owner's alone whatever the umask: it holds the
    // issuers' CPF/CNPJ and the amounts.
    void aNewFileIsItsOwnersOnly_data()
    {
        // With 000 the mask removes nothing, so a file created with wide permissions would show
        // them. With 077 the result would be private in any case; that row checks that the owner
        // keeps both rights.
        QTest::addColumn<int>("mascara");
        QTest::newRow("umask 000") << 0;
        QTest::newRow("umask 022") << 022;
        QTest::newRow("umask 077") << 077;
    }
    void aNewFileIsItsOwnersOnly()
    {
        QFETCH(int, mascara);
        Pasta pasta;
        // The mask belongs to the whole process, so the previous one is kept and put back before
        // the check, or later tests would create their files under it.
        const mode_t antes = ::umask(mode_t(mascara));
        {
            // The order a real run follows: the pending record is made before the new file is
            // opened, and confirmed only after the file is complete. Made later, it could not know
            // what stood at the path before.
            RemessaPendente pendente(pasta("R.REM"), 7, QDateTime::currentDateTime(),
                                     [](qint64, const QDateTime&) { return false; }, [](const QString&) {});
            ArquivoNovo novo(pasta("R.REM"));
            novo.gravar("novo", 4);
            novo.concluir();
            pendente.confirmar();
        }
        ::umask(antes);
        QCOMPARE(modo(pasta("R.REM")), mode_t(0600));
    }

    // The target path is never followed: a symbolic link there is refused,
    // whatever it points to (another user could plant one to have the clerk
    // overwrite any file the clerk may write), and the link and its target
    // stay as they were. A link planted where the temporary file or the note
    // go is not followed either.
    void linksAreNeverFollowed_data()
    {
        QTest::addColumn<QString>("ligacao"); // the name of the planted link
        QTest::newRow("at the target") << "R.REM";
        QTest::newRow("a dangling link at the target") << "R.REM";
        QTest::newRow("where the temporary file goes") << ".R.REM.gravando";
        QTest::newRow("where the note goes") << ".R.REM.pendente";
    }
    void linksAreNeverFollowed()
    {
        QFETCH(QString, ligacao);
        Pasta pasta;
        // The first two rows plant a link of the same name, so only the row's tag tells the
        // dangling one apart. For that row the victim is not created, and at the end it must still
        // not exist.
        const bool pendurada = QByteArray(QTest::currentDataTag()).startsWith("a dangling");
        if (!pendurada)
            gravar(pasta("vitima"), "intocada");
        // When the link lies elsewhere, the target starts as an ordinary earlier file, so the
        // checks can tell whether it was kept or replaced.
        if (ligacao != QLatin1String("R.REM"))
            gravar(pasta("R.REM"), "anterior");
        // QFile::link takes the file pointed to first and the name of the link second.
        QVERIFY(QFile::link(pasta("vitima"), pasta(ligacao)));
        QString erro;
        try {
            RemessaPendente pendente(pasta("R.REM"), 7, QDateTime::currentDateTime(),
                                     [](qint64, const QDateTime&) { return false; }, [](const QString&) {});
            ArquivoNovo novo(pasta("R.REM"));
            novo.gravar("novo", 4);
            novo.concluir();
            pendente.confirmar();
        } catch (const Error& e) {
            erro = e.text();
        }
        // Three outcomes are expected. A link at the target or at the note's place is refused with
        // its own message, while one at the temporary file's place does not stop the run: the
        // target ends as an ordinary file with the new content, and the file the link pointed to
        // is unchanged.
        if (ligacao == QLatin1String("R.REM")) {
            QCOMPARE(erro, QStringLiteral("Não foi possível criar o arquivo %1: é uma ligação simbólica, que não é seguida "
                                          "(informe o caminho do próprio arquivo).")
                               .arg(pasta("R.REM")));
            QVERIFY(QFileInfo(pasta("R.REM")).isSymLink());
        } else if (ligacao == QLatin1String(".R.REM.pendente")) {
            QCOMPARE(erro, QStringLiteral("Não foi possível preparar a gravação do arquivo %1: %2 não é um arquivo comum deste "
                                          "usuário; confira quem o pôs ali e apague-o.")
                               .arg(pasta("R.REM"), pasta(".R.REM.pendente")));
            QCOMPARE(ler(pasta("R.REM")), QByteArray("anterior"));
        } else {
            QCOMPARE(erro, QString());
            QCOMPARE(ler(pasta("R.REM")), QByteArray("novo"));
            QVERIFY(!QFileInfo(pasta("R.REM")).isSymLink());
        }
        if (pendurada)
            QVERIFY(!QFileInfo::exists(pasta("vitima")));
        else
            QCOMPARE(ler(pasta("vitima")), QByteArray("intocada"));
    }

    // Every failure says why, in words, and leaves the earlier file as it was.
    void failuresLeaveTheEarlierFile_data()
    {
        QTest::addColumn<QString>("alvo");
        QTest::addColumn<QString>("mensagem");
        // A device is no file sent: nothing would reach the bank.
        QTest::newRow("a device that takes nothing") << "/dev/null" << "Não foi possível criar o arquivo /dev/null: não é um arquivo comum.";
        QTest::newRow("a device that is always full") << "/dev/full" << "Não foi possível criar o arquivo /dev/full: não é um arquivo comum.";
        QTest::newRow("size limit reached mid-file") << "R.REM" << "Não foi possível gravar o arquivo %1: o arquivo passou do tamanho permitido.";
        QTest::newRow("missing folder") << "nao/existe/R.REM"
                                        << "Não foi possível criar o arquivo %1: a pasta ou o arquivo não existe.";
        QTest::newRow("a folder") << "sub" << "Não foi possível criar o arquivo %1: é uma pasta.";
        QTest::newRow("a FIFO") << "fifo" << "Não foi possível criar o arquivo %1: não é um arquivo comum.";
    }
    void failuresLeaveTheEarlierFile()
    {
        QFETCH(QString, alvo);
        QFETCH(QString, mensagem);
        Pasta pasta;
        const QString caminho = alvo.startsWith(QLatin1Char('/')) ? alvo : pasta(alvo);
        if (alvo == QLatin1String("sub"))
            QVERIFY(QDir().mkdir(caminho));
        if (alvo == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(caminho).constData(), 0600), 0);
        if (alvo == QLatin1String("R.REM"))
            gravar(caminho, "anterior");
        // Twice the limit of 50000 bytes set below, so that case fails in the middle of the data
        // and not when the file is created.
        const QByteArray dados(100000, '1');
        try {
            // Declared outside the if so that the limit stays in force until the try block is
            // left, covering both gravar and concluir. It is set only after the earlier file has
            // been written.
            std::unique_ptr<test::LimiteDeTamanho> limite;
            ArquivoNovo novo(caminho);
            if (alvo == QLatin1String("R.REM"))
                limite = std::make_unique<test::LimiteDeTamanho>(50000);
            novo.gravar(dados.constData(), dados.size());
            novo.concluir();
            QFAIL("a gravação foi dada como feita");
        } catch (const Error& e) {
            // The device rows carry their full text, path included; the others have a %1 for a
            // path known only once the folder exists. Calling arg on a text without a place marker
            // would only print a warning.
            QCOMPARE(e.text(), mensagem.contains(QLatin1String("%1")) ? mensagem.arg(caminho) : mensagem);
        }
        if (alvo == QLatin1String("R.REM"))
            QCOMPARE(ler(caminho), QByteArray("anterior"));
        QVERIFY(!pasta.arquivos().contains(QStringLiteral(".R.REM.gravando")));
    }

    // ---------------------------------------------------------------- file and batch as one

    void confirmedOrUndone_data()
    {
        QTest::addColumn<bool>("haviaAnterior");
        QTest::addColumn<bool>("confirmado");
        QTest::addColumn<QByteArray>("final");
        QTest::newRow("recorded: the new file") << true << true << QByteArray("novo");
        QTest::newRow("not recorded: the earlier file back") << true << false << QByteArray("anterior");
        QTest::newRow("not recorded, none before: no file") << false << false << QByteArray("<ausente>");
        QTest::newRow("recorded, none before") << false << true << QByteArray("novo");
    }
    void confirmedOrUndone()
    {
        QFETCH(bool, haviaAnterior);
        QFETCH(bool, confirmado);
        QFETCH(QByteArray, final);
        Pasta pasta;
        const QString alvo = pasta("R.REM");
        if (haviaAnterior)
            gravar(alvo, "anterior");
        QStringList avisos;
        {
            // The fixed query answers that no batch was recorded, but here no earlier run left
            // anything to settle, so no notice may be given; avisos is checked for that at the
            // end.
            RemessaPendente pendente(alvo, 7, QDateTime(QDate(2024, 5, 10), QTime(14, 30, 5)),
                                     [](qint64, const QDateTime&) { return false; },
                                     [&](const QString& a) { avisos << a; });
            ArquivoNovo novo(alvo);
            novo.gravar("novo", 4);
            novo.concluir();
            if (confirmado)
                pendente.confirmar();
            else
                pendente.desfazer();
        }
        QCOMPARE(ler(alvo), final);
        // Checked after both objects are gone: whichever way the run ended, neither the note nor a
        // kept copy of the earlier file may remain beside the target.
        QCOMPARE(pasta.arquivos(), final == "<ausente>" ? QStringList{} : QStringList{QStringLiteral("R.REM")});
        QVERIFY(avisos.isEmpty());
    }

    void secondRunOnTheSameFileWaitsForNone()
    {
        Pasta pasta;
        const auto nunca = [](qint64, const QDateTime&) { return false; };
        // This first run is neither confirmed nor undone, so it still holds the path while the
        // second is tried. Both are in the same process, so the exclusion has to work there too
        // and not only between processes.
        RemessaPendente primeira(pasta("R.REM"), 1, QDateTime::currentDateTime(), nunca, [](const QString&) {});
        try {
            // The constructor must throw at once; waiting for the first run would never end, as it
            // is held by this same thread.
            RemessaPendente segunda(pasta("R.REM"), 2, QDateTime::currentDateTime(), nunca, [](const QString&) {});
            QFAIL("duas gravações do mesmo arquivo ao mesmo tempo");
        } catch (const Error& e) {
            QCOMPARE(e.text(), QStringLiteral("Outra gravação do arquivo %1 está em andamento.").arg(pasta("R.REM")));
        }
    }

    // A run that dies between writing the file and recording the batch
    // leaves its note; the next run for the path settles it by what the
    // database holds and reports it.
    void interruptedRunIsSettled_data()
    {
        QTest::addColumn<bool>("soAcertar"); // settled by a run that writes nothing (a batch sent before)
        QTest::addColumn<bool>("haviaAnterior");
        QTest::addColumn<bool>("arquivoNoLugar"); // the run died after the new file took its name
        QTest::addColumn<bool>("registrado");     // the batch was recorded as sent
        QTest::addColumn<QByteArray>("final");
        QTest::addColumn<QString>("aviso");
        // The same four situations are run in both modes, eight rows in all, because the outcome
        // must not depend on whether a new run or a mere check finds the leftovers.
        for (const bool soAcertar : {false, true}) {
            const char* quem = soAcertar ? "settled alone" : "settled by the next run";
            QTest::addRow("%s, before the record: earlier file back", quem)
                << soAcertar << true << true << false << QByteArray("anterior")
                << "antes de registrar o lote como enviado: o arquivo anterior foi restaurado.";
            QTest::addRow("%s, after the record: new file kept", quem)
                << soAcertar << true << true << true << QByteArray("novo")
                << "depois de registrar o lote como enviado: o arquivo gravado foi mantido.";
            QTest::addRow("%s, none before, no record: new file removed", quem)
                << soAcertar << false << true << false << QByteArray("<ausente>")
                << "o arquivo gravado sem o registro do envio foi removido.";
            // The batch was noted but the new file never took its name, so the earlier file only
            // has to be left alone and the notice says it was not replaced.
            QTest::addRow("%s, died before writing", quem) << soAcertar << true << false << false << QByteArray("anterior")
                                                           << "o arquivo não tinha sido substituído.";
        }
    }
    void interruptedRunIsSettled()
    {
        QFETCH(bool, soAcertar);
        QFETCH(bool, haviaAnterior);
        QFETCH(bool, arquivoNoLugar);
        QFETCH(bool, registrado);
        QFETCH(QByteArray, final);
        QFETCH(QString, aviso);
        Pasta pasta;
        const QString alvo = pasta("R.REM");
        if (haviaAnterior)
            gravar(alvo, "anterior");
        const QDateTime envio(QDate(2024, 5, 10), QTime(14, 30, 5));

        // The run dies (no destructor runs) at the chosen point.
        const pid_t filho = ::fork();
        QVERIFY(filho >= 0);
        if (filho == 0) {
            // The objects are made with new and never deleted, and _exit skips the destructors of
            // the copied stack as well. That leaves the note as a killed run would, and keeps the
            // child's copy of the temporary folder object from deleting the folder the parent
            // still needs.
            new RemessaPendente(alvo, 7, envio, [](qint64, const QDateTime&) { return false; }, [](const QString&) {});
            if (arquivoNoLugar) {
                auto* novo = new ArquivoNovo(alvo);
                novo->gravar("novo", 4);
                novo->concluir();
            }
            ::_exit(0);
        }
        int estado = 0;
        // The child must have ended before its leftovers are examined. A status of 0 also shows it
        // reached the chosen point, rather than dying earlier from an exception.
        QCOMPARE(::waitpid(filho, &estado, 0), filho);
        QVERIFY(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);

        QStringList avisos;
        qint64 loteConsultado = 0;
        QDateTime envioConsultado;
        // Stands in for the database: it answers whether the batch was recorded as sent and keeps
        // what it was asked, so the test can check that the question came from the note.
        const auto consultar = [&](qint64 lote, const QDateTime& e) {
            loteConsultado = lote;
            envioConsultado = e;
            return registrado;
        };
        if (soAcertar) {
            // The first call finds leftovers and returns true; the second returns false because
            // the first cleared them. The single notice counted below shows that the second call
            // reported nothing.
            QVERIFY(RemessaPendente::acertarSobras(alvo, consultar, [&](const QString& a) { avisos << a; }));
            QVERIFY(!RemessaPendente::acertarSobras(alvo, consultar, [&](const QString& a) { avisos << a; }));
        } else {
            // The new run is for batch 8, a day later, while the query must still ask about batch
            // 7 and its own time. The leftovers have to be settled by the constructor, so the file
            // is compared before this run writes anything.
            RemessaPendente proxima(alvo, 8, envio.addDays(1), consultar, [&](const QString& a) { avisos << a; });
            QCOMPARE(ler(alvo), final);
            // Ends the new run without a file of its own, so that the content and the folder
            // checked at the end show only the result of the settlement.
            proxima.desfazer();
        }
        QCOMPARE(loteConsultado, 7);
        QCOMPARE(envioConsultado, envio);
        QCOMPARE(avisos.size(), 1);
        // The beginning and the end of the notice are compared apart: the first names the path,
        // batch and time of the interrupted run, the second tells what was done with the file.
        QVERIFY2(avisos[0].startsWith(QStringLiteral("A gravação anterior do arquivo %1 (remessa do lote 7 com envio em "
                                                      "10/05/2024 14:30:05) foi interrompida")
                                          .arg(alvo)),
                 qPrintable(avisos[0]));
        QVERIFY2(avisos[0].endsWith(aviso), qPrintable(avisos[0]));
        QCOMPARE(ler(alvo), final);
        QCOMPARE(pasta.arquivos(), final == "<ausente>" ? QStringList{} : QStringList{QStringLiteral("R.REM")});
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestArquivosCustodia)
#include "test_arquivos_custodia.moc"

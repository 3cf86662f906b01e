// The import of Bradesco's cheque custody return: header checks, skipped
// lines, items by identifier and by code line, duplicates, bad bytes, files
// cut short or of another account, and what is in the database afterwards
// (all or nothing); and its preview, which must tell what the import does.
#include "CustodyFixture.h"
#include "RealInput.h"
#include "zelta-host/custody/ConferenciaRetorno.h"

#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Format.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QAbstractButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace zelta;
using namespace zelta::test;

namespace {

// How an import attempt ended, as importar sorts it: Importado when processarArquivo returns,
// Recusado when it throws SilentAbort after showing its reason in a dialog, Erro when another
// std::exception comes out. The data rows carry it as an int, hence the int() casts in the
// comparisons.
enum Desfecho { Importado, Recusado, Erro };

// Put before a refusal that concerns the file's content or a line of it. LAYOUT and the two
// refusals about another branch or account are shown without it, so the expected texts of the
// cases differ in this.
const QString PREFIXO = QStringLiteral("Não foi possível importar os dados do arquivo selecionado! ");
const QString LAYOUT = QStringLiteral("O Arquivo que está sendo importado não satisfaz o layout de retorno. Por favor verifique!");

// Writes a field at a position counted from 1, as record layouts count, over whatever is there.
// For example, "1234" at 48 fills bytes 47 to 50, which are positions 48 to 51.
QByteArray posicionar(QByteArray linha, int posicao, const QByteArray& texto)
{
    // A line too short for the field is first filled with blanks, so that replace has bytes to
    // overwrite and the field lands at its position. A longer line keeps its length.
    if (linha.size() < posicao - 1 + texto.size())
        linha = linha.leftJustified(posicao - 1 + texto.size(), ' ');
    linha.replace(posicao - 1, texto.size(), texto);
    return linha;
}

// The defaults are the branch and account the fixture's Bradesco account answers to, so a bare
// header() is accepted. The fields end up at positions 48-51, 56-65 and 78-82 as long as the
// arguments keep their widths of 4, 10 and 5; a shorter one leaves blanks behind it.
QByteArray header(const QByteArray& agencia = "1234", const QByteArray& conta = "0000012345",
                  const QByteArray& compe = "COMPE")
{
    QByteArray l = QByteArray(250, ' ');
    l = posicionar(l, 1, "02RETORNO");
    l = posicionar(l, 48, agencia);
    l = posicionar(l, 56, conta);
    return posicionar(l, 78, compe);
}

// The code line text at the start is the same for whatever item is given, so the identifier alone
// tells these lines apart. It is filled with zeros to 13 digits at positions 132 to 144: 99999
// becomes 0000000099999. The refusals quote it without those zeros.
QByteArray detalhePorItem(const QByteArray& item)
{
    QByteArray l = posicionar(QByteArray(250, ' '), 1, "1018237123480000001234562000101700000000000125000");
    return posicionar(l, 132, item.rightJustified(13, '0'));
}

// The return's code line text of a stored 30-character code line.
QByteArray textoDoCodigo(const QByteArray& cb)
{
    // The pieces use all 30 stored characters, in another order. 237123420180009995800009999997
    // gives 018, 237, 1234, 2, the fixed 00, 0000999999, 8, 000999 and 7, which makes 31
    // characters.
    QByteArray t = cb.mid(8, 3) + cb.mid(0, 3) + cb.mid(3, 4) + cb.mid(7, 1) + "00" + cb.mid(19, 10) + cb.mid(18, 1)
                   + cb.mid(11, 6) + cb.mid(29, 1);
    // Zeros fill the text up to position 50 and the stored character at index 17 goes to position
    // 51, a 5 in the example above. A line cut after position 51 therefore still holds the whole
    // code.
    return t.leftJustified(50, '0') + cb.mid(17, 1);
}

// Thirteen zeros as the identifier make the import look for the cheque by its code line. The cut
// comes last, so a tamanho of 51 removes the identifier field altogether, which has to lead to the
// same search.
QByteArray detalhePorCodigo(const QByteArray& texto, int tamanho = 250)
{
    QByteArray l = posicionar(QByteArray(250, ' '), 1, texto);
    l = posicionar(l, 132, QByteArray(13, '0'));
    return l.left(tamanho);
}

// The bank's trailer: positions 1-47 all nines.
const QByteArray FINAL = QByteArray(47, '9').leftJustified(250, ' ');

} // namespace

// Most tests build lines with the helpers above, write them with escrever, ask conferirRetorno for
// the preview where it matters, run the import through the screen with importar, and then count
// rows in the database. The fixture, folder and item list are made anew for each test and data
// row, so the counts start from zero and fixed identifiers such as 8000 or 9500 do not collide
// between tests.
class TestRetornoCustodia : public QObject {
    Q_OBJECT

    std::unique_ptr<CustodyFixture> fx;
    // Holds the return files and whatever else a test puts beside them; its destructor removes the
    // folder with its content.
    std::unique_ptr<QTemporaryDir> pasta;
    // Indexed from 0 here, while the tokens and the gravados column count from 1: itens[1] is the
    // item of "I:2".
    QList<qint64> itens; // of the demonstration batch

    // Lines of a case: "H" header, "H:agency:account:compe", "I:n" the n-th
    // item by identifier, "I:=text" that identifier, "L:n:size" the same as a
    // line of that size, "K:n:size" the same cut at that size, "C:n" the n-th
    // item by code line, "c:n" the same cut after position 51, "C:=text" that
    // code text, "T" trailer, "B" blank, "E" empty, "X:hex" raw bytes,
    // "R:text" text in Windows-1252.
    QByteArray linhaDe(const QString& token)
    {
        // Drops the letter and the character after it. A token of one letter leaves arg empty,
        // which is how a bare "H" is told from a header with its own fields.
        const QString arg = token.mid(2);
        switch (token.at(0).toLatin1()) {
        case 'H':
            if (arg.isEmpty())
                return header();
            // toLatin1 keeps an accented letter in one byte, so the fields after it stay at their
            // positions; UTF-8 would shift them.
            return header(arg.section(QLatin1Char(':'), 0, 0).toLatin1(), arg.section(QLatin1Char(':'), 1, 1).toLatin1(),
                          arg.section(QLatin1Char(':'), 2, 2).toLatin1());
        // "I:3" takes itens.at(2), while "I:=12A" puts 12A in the field as it stands, which allows
        // identifiers that no item has.
        case 'I':
            return detalhePorItem(arg.startsWith(QLatin1Char('=')) ? arg.mid(1).toLatin1()
                                                                    : QByteArray::number(itens.at(arg.toInt() - 1)));
        // The normal 250-character line is lengthened with the letter A, not with blanks, so the
        // extra length is content and cannot pass for trailing space. "L:2:4096" adds 3,846 of
        // them.
        case 'L':
            return detalhePorItem(QByteArray::number(itens.at(arg.section(QLatin1Char(':'), 0, 0).toInt() - 1)))
                .leftJustified(arg.section(QLatin1Char(':'), 1, 1).toInt(), 'A');
        // "K:2:138" keeps positions 1 to 138, that is, 7 of the 13 characters of the identifier.
        case 'K':
            return detalhePorItem(QByteArray::number(itens.at(arg.section(QLatin1Char(':'), 0, 0).toInt() - 1)))
                .left(arg.section(QLatin1Char(':'), 1, 1).toInt());
        // Both letters build the same text, from the item's stored code line or from what follows
        // the equals sign; they differ in the final length alone, 250 or 51.
        case 'C':
        case 'c':
            return detalhePorCodigo(arg.startsWith(QLatin1Char('='))
                                        ? arg.mid(1).toLatin1()
                                        : textoDoCodigo(fx->codigoBarraDoItem(itens.at(arg.toInt() - 1)).toLatin1()),
                                    token.at(0) == QLatin1Char('c') ? 51 : 250);
        case 'T':
            return FINAL;
        case 'B':
            return QByteArray(250, ' ');
        // No bytes from here, but escrever still adds the line end, so the file gets an empty line
        // that counts in the line numbers.
        case 'E':
            return {};
        case 'X':
            return QByteArray::fromHex(arg.toLatin1());
        default:
            return arg.toLatin1();
        }
    }

    // The name is fixed, so a second call in the same test replaces the first file. Each line gets
    // the line end, the last one included, and an empty list gives a file of zero bytes.
    QString escrever(const QList<QByteArray>& linhas, const QByteArray& fim = "\r\n")
    {
        const QString caminho = QDir(pasta->path()).filePath(QStringLiteral("RETORNO.RET"));
        QFile f(caminho);
        // qFatal ends the whole test program: QVERIFY cannot be used here because it returns
        // without a value from a function that must return one.
        if (!f.open(QIODevice::WriteOnly))
            qFatal("não foi possível escrever o arquivo de retorno");
        for (const QByteArray& l : linhas)
            f.write(l + fim);
        // The QFile goes out of scope here, which flushes and closes it, so the caller can read
        // the whole file at this path.
        return caminho;
    }

    // Asks for the items of the demonstration batch one by one, so the answer comes in batch
    // order, not in the order of the file, and an item of another batch would not show up in it.
    QList<qint64> itensGravados(qint64 retorno)
    {
        QList<qint64> ids;
        for (qint64 item : itens)
            if (fx->installation
                    .scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM "
                                           "WHERE ID_CUSTODIA_CHEQUE_RETORNO = ? AND ID_CUSTODIA_CHEQUE_ITEM = ?"),
                            {retorno, item})
                    .toInt()
                > 0)
                ids << item;
        return ids;
    }
    // Counts the rows of the whole table, whatever the return or the account, so a stray row left
    // by a failed import is noticed wherever it hangs.
    int itensDeRetorno()
    {
        return fx->installation.scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM")).toInt();
    }
    // Counts rows of returns of any account, including those a test inserted by hand.
    int retornos()
    {
        return fx->installation.scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO")).toInt();
    }

    // Imports a file into a new return of the Bradesco account (on the
    // screen kept in tela); returns the return's identifier, or 0 when the
    // import did not go through.
    std::unique_ptr<host::TF_RetornoCustodiaChequeDetalhe> tela;
    qint64 importar(const QString& arquivo, Desfecho& desfecho, QString& mensagem)
    {
        // The new screen replaces that of an earlier call, so what a test reads from tela
        // afterwards belongs to the last import. The scripted dialogs have to be in place before
        // the screen runs, since they record the messages that importar reports.
        tela = fx->telaRetorno();
        ScopedScriptedDialogs dialogos;
        tela->novoRetorno(fx->contaBradesco(), arquivo);
        try {
            const qint64 id = tela->processarArquivo();
            desfecho = Importado;
            mensagem = dialogos->lastMessage();
            return id;
        } catch (const SilentAbort&) {
            // The reason of a refusal has already been shown by the time SilentAbort arrives, so
            // it is read from the recorded dialogs. Other exceptions carry their own text, which
            // errorText takes out below.
            desfecho = Recusado;
            mensagem = dialogos->lastMessage();
        } catch (const std::exception& e) {
            desfecho = Erro;
            mensagem = errorText(e);
        }
        // Reached for refusals and errors alike; desfecho tells them apart.
        return 0;
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and before each row of a data-driven one. The
    // size check guards the cases that name items by position up to 5; if it fails, the test
    // itself is not run.
    void init()
    {
        fx = std::make_unique<CustodyFixture>();
        pasta = std::make_unique<QTemporaryDir>();
        itens = fx->itensDoLote(fx->loteDemo());
        QCOMPARE(itens.size(), 5);
    }
    // The screen goes first because it works on the fixture's database, and the folder last, once
    // nothing that used its files is left.
    void cleanup()
    {
        tela.reset();
        fx.reset();
        pasta.reset();
    }

    void importCases_data()
    {
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QByteArray>("fim");
        QTest::addColumn<int>("desfecho");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QList<int>>("gravados"); // positions in the batch

        const QByteArray crlf("\r\n");
        const QString semFinal = PREFIXO + "O arquivo de retorno não tem o registro final: pode estar incompleto.";
        // The trailer has to be present but does not end the reading: item 4 comes after it and
        // after an empty line, and is expected among the imported ones.
        QTest::newRow("by identifier; blank, trailer and a line after it")
            << QStringList{"H", "I:1", "B", "I:3", "T", "E", "I:4"} << crlf << int(Importado) << "" << QList<int>{1, 3, 4};
        QTest::newRow("zero identifier: by code line") << QStringList{"H", "C:2", "C:5", "T"} << crlf << int(Importado) << ""
                                                       << QList<int>{2, 5};
        QTest::newRow("lines ending in LF") << QStringList{"H", "I:5", "T"} << QByteArray("\n") << int(Importado) << ""
                                            << QList<int>{5};
        // A return without cheques is still a return: no items are stored, but importCases expects
        // its one header row.
        QTest::newRow("header and trailer only") << QStringList{"H", "T"} << crlf << int(Importado) << "" << QList<int>{};
        // The line ends long before position 132, so there is no identifier to read. That counts
        // as having none and the code line decides, unlike a line that ends inside the identifier.
        QTest::newRow("line cut short, by code line") << QStringList{"H", "c:3", "T"} << crlf << int(Importado) << ""
                                                      << QList<int>{3};
        // The 60 NUL bytes make a line that is skipped like a blank one. The next line has exactly
        // 4,096 characters, the longest length accepted, and its item is imported.
        QTest::newRow("NUL bytes are blanks; a line of 4,096 characters")
            << QStringList{"H", "X:" + QString::fromLatin1(QByteArray(60, '\0').toHex()), "L:2:4096", "T"} << crlf
            << int(Importado) << "" << QList<int>{2};
        // A short line is not skipped as blank: its single character is taken as a code line that
        // no cheque has.
        QTest::newRow("a line of one character") << QStringList{"H", "R:X", "T"} << crlf << int(Recusado)
                                                 << PREFIXO + "Cheque não encontrado: X. Linha: 2" << QList<int>{};
        QTest::newRow("empty file") << QStringList{} << crlf << int(Recusado) << LAYOUT << QList<int>{};
        // Branch and account are right and a good item and the trailer follow, so the refusal can
        // come from the case of this word alone.
        QTest::newRow("compe in lower case") << QStringList{"H:1234:0000012345:compe", "I:1", "T"} << crlf << int(Recusado)
                                             << LAYOUT << QList<int>{};
        QTest::newRow("binary garbage") << QStringList{"X:00ff10fe8081c3a9", "I:1", "T"} << crlf << int(Recusado) << LAYOUT
                                        << QList<int>{};
        // The byte 0xD3 takes one position, so the word still fills positions 78 to 82 and differs
        // from COMPE in one letter.
        QTest::newRow("accented compe") << QStringList{QString::fromLatin1("H:1234:0000012345:C\xd3MPE"), "I:1", "T"} << crlf
                                        << int(Recusado) << LAYOUT << QList<int>{};
        QTest::newRow("another branch") << QStringList{"H:0123:0000012345:COMPE", "I:1", "T"} << crlf << int(Recusado)
                                        << "O Arquivo que está sendo importado pertence a outra Agência. Por favor verifique!"
                                        << QList<int>{};
        // The branch matches here, so the account is what gets refused, with its own message.
        QTest::newRow("another account") << QStringList{"H:1234:0000054321:COMPE", "I:1", "T"} << crlf << int(Recusado)
                                         << "O Arquivo que está sendo importado não pertence a Conta Corrente informada. "
                                            "Por favor verifique a Conta!"
                                         << QList<int>{};
        // Item 1 is good and is read before the failure, so this row also shows that a line
        // already accepted is not stored when a later one is refused.
        QTest::newRow("second of three items missing") << QStringList{"H", "I:1", "I:=99999", "I:2", "T"} << crlf
                                                       << int(Recusado)
                                                       << PREFIXO + "Item da custódia não encontrado: 99999. Linha: 3"
                                                       << QList<int>{};
        // The byte 0xC7 must come back in the message as the letter it stands for in Latin-1, not
        // as a replacement character or an escape.
        QTest::newRow("code line of no cheque") << QStringList{"H", "I:1", QString::fromLatin1("C:=0182371234\xc7"), "T"}
                                                << crlf << int(Recusado)
                                                << PREFIXO + "Cheque não encontrado: 0182371234" + QChar(0xC7) + ". Linha: 3"
                                                << QList<int>{};
        // The repeated item comes once by identifier and once by code line. Comparing the text of
        // the lines would miss it; the comparison has to be made on the item found.
        QTest::newRow("same item twice in the file") << QStringList{"H", "I:1", "I:2", "C:1", "T"} << crlf << int(Recusado)
                                                     << PREFIXO + "Existem registros que já foram importados anteriormente. Linha: 4"
                                                     << QList<int>{};
        QTest::newRow("identifier that is not a number") << QStringList{"H", "I:1", "I:=12A", "T"} << crlf << int(Recusado)
                                                         << PREFIXO + "O identificador do item da custódia não é um número: 12A. Linha: 3"
                                                         << QList<int>{};

        // A file cut short is never taken for a whole one: the bank's return
        // always ends in its trailer.
        QTest::newRow("cut at a line end: no trailer") << QStringList{"H", "I:1", "I:2"} << crlf << int(Recusado) << semFinal
                                                       << QList<int>{};
        QTest::newRow("header only: no trailer") << QStringList{"H"} << crlf << int(Recusado) << semFinal << QList<int>{};
        // Without a single LF the whole file is one line to the reader, so this case needs a
        // message of its own instead of a complaint about the missing trailer.
        QTest::newRow("lines ending in a lone CR") << QStringList{"H", "I:1", "T"} << QByteArray("\r") << int(Recusado)
                                                   << PREFIXO + "As linhas do arquivo de retorno terminam só com CR, que não é reconhecido como fim de linha (as do banco terminam com CR LF): peça o arquivo de novo ao banco ou converta o fim das linhas." << QList<int>{};
        // The 7 characters left of the identifier are all zeros for a small number, and taking
        // them as an empty identifier would send the line to the code line search. The cut has to
        // be noticed first.
        QTest::newRow("cut inside the item identifier") << QStringList{"H", "I:1", "K:2:138", "T"} << crlf << int(Recusado)
            << PREFIXO + "A linha termina dentro do identificador do item da custódia (posições 132 a 144): "
                         "pode ter sido cortada. Linha: 3"
            << QList<int>{};
        // No record is longer than 250 characters: a huge line is refused at
        // once, naming it, without being held in memory.
        QTest::newRow("a line of 4,097 characters") << QStringList{"H", "I:1", "L:2:4097", "T"} << crlf << int(Recusado)
            << PREFIXO + "A linha 3 do arquivo de retorno passa de 4096 caracteres: não é um registro de retorno de custódia."
            << QList<int>{};
        // Far above the limit the message is the same and states the limit, not the length of the
        // line.
        QTest::newRow("a line of 10,000 characters") << QStringList{"H", "L:2:10000", "T"} << crlf << int(Recusado)
            << PREFIXO + "A linha 2 do arquivo de retorno passa de 4096 caracteres: não é um registro de retorno de custódia."
            << QList<int>{};
        // What a file holds is shown, never sent raw to a terminal.
        QTest::newRow("NUL and ESC in a code line are shown as escapes")
            << QStringList{"H", "X:" + QString::fromLatin1(QByteArray("018237\x00" "1234\x1b[2J5", 16).toHex()), "T"} << crlf
            << int(Recusado) << PREFIXO + "Cheque não encontrado: 018237\\x001234\\x1b[2J5. Linha: 2" << QList<int>{};
        // The literal is split after \x1b because a hex escape takes in every hex digit that
        // follows, and the 2 would become part of it. The row above splits its literal after \x00
        // for the same reason, and passes the length 16 because the NUL would otherwise end the
        // array.
        QTest::newRow("ESC in an identifier is shown as an escape") << QStringList{"H", "I:=1\x1b" "2", "T"} << crlf << int(Recusado)
            << PREFIXO + "O identificador do item da custódia não é um número: 1\\x1b2. Linha: 2" << QList<int>{};
    }
    // The preview must run before the import: after a successful import the same bytes would be
    // refused as a file already imported.
    void importCases()
    {
        QFETCH(QStringList, linhas);
        QFETCH(QByteArray, fim);
        QFETCH(int, desfecho);
        QFETCH(QString, mensagem);
        QFETCH(QList<int>, gravados);
        QList<QByteArray> bytes;
        for (const QString& t : linhas)
            bytes << linhaDe(t);
        const QString arquivo = escrever(bytes, fim);

        // The preview tells what the import is about to do, and stores nothing.
        const host::ConferenciaRetorno c =
            host::conferirRetorno(fx->hostBase, 1, fx->contaBradesco(), arquivo);
        QCOMPARE(c.importaria(), desfecho == Importado);
        // Rebuilds the message the import should show from the preview's answer: a refusal of the
        // whole file comes first, otherwise the message of the first line that has one, since the
        // import stops there.
        QString previsto;
        // The test depends on the capital A. LAYOUT and the refusals for another branch or account
        // start with "O Arquivo" and stand alone, while the one about the missing trailer starts
        // with "O arquivo" and takes the prefix.
        if (!c.recusa.isEmpty())
            previsto = c.recusa.startsWith(QLatin1String("O Arquivo")) ? c.recusa : PREFIXO + c.recusa;
        for (const host::LinhaConferida& l : c.linhas)
            if (previsto.isEmpty() && !l.mensagem.isEmpty())
                previsto = PREFIXO + l.mensagem;
        if (desfecho != Importado)
            QCOMPARE(previsto, mensagem);
        // Checked before the import runs, while any row found could come from the preview alone;
        // the next check makes sure that it left no transaction open either.
        QCOMPARE(retornos(), 0);
        QVERIFY(!fx->hostBase.inTransaction());

        Desfecho obtido;
        QString texto;
        const qint64 retorno = importar(arquivo, obtido, texto);
        QCOMPARE(int(obtido), desfecho);
        // On success the message column of the rows is empty and the text shown by the screen is
        // not compared.
        if (desfecho != Importado)
            QCOMPARE(texto, mensagem);
        // Turns positions into identifiers: {2, 5} becomes itens[1] and itens[4].
        QList<qint64> esperados;
        for (int i : gravados)
            esperados << itens.at(i - 1);
        // The same list is expected from three sides: the preview's lines, the rows in the
        // database and the number of records on the screen. The preview has no entry for the
        // header, blank lines or the trailer, so its lines can be compared one to one.
        if (desfecho == Importado) {
            QList<qint64> encontrados;
            for (const host::LinhaConferida& l : c.linhas)
                encontrados << l.veredito.item.toLongLong();
            QCOMPARE(encontrados, esperados);
            QCOMPARE(itensGravados(retorno), esperados);
            QCOMPARE(tela->Q_RetornoCustodia().recordCount(), int(esperados.size()));
            QCOMPARE(retornos(), 1);
        } else {
            // Nothing of the import stays: no items, no return header.
            QCOMPARE(itensDeRetorno(), 0);
            QCOMPARE(retornos(), 0);
            QVERIFY(!tela->Q_RetornoCustodia().updatesPending());
        }
        // After a refusal the return on the screen is still being edited, so the user can choose
        // another file without starting again.
        if (desfecho == Recusado)
            QCOMPARE(tela->MainTable().state(), Dataset::State::Edit);
        QVERIFY(!fx->hostBase.inTransaction());
    }

    // The second file has other bytes than the first, so it is not stopped as a file already
    // imported and the check of its lines has to find item 2, this time by code line. Item 1,
    // accepted before it, must not stay: the counts remain those of the first import.
    void itemsOfAnEarlierReturnAreRefused()
    {
        Desfecho desfecho;
        QString mensagem;
        const QString arquivo = escrever({header(), detalhePorItem(QByteArray::number(itens[1])), FINAL});
        QVERIFY(importar(arquivo, desfecho, mensagem) > 0);
        QCOMPARE(desfecho, Importado);
        const QString outro = escrever({header(), detalhePorItem(QByteArray::number(itens[0])),
                                        detalhePorCodigo(textoDoCodigo(fx->codigoBarraDoItem(itens[1]).toLatin1())), FINAL});
        importar(outro, desfecho, mensagem);
        QCOMPARE(desfecho, Recusado);
        QCOMPARE(mensagem, PREFIXO + "Existem registros que já foram importados anteriormente. Linha: 3");
        QCOMPARE(itensDeRetorno(), 1);
        QCOMPARE(retornos(), 1);
    }

    // Moves the account to the branch stored as 123. The header must then carry 0123; the same
    // number with a blank in front is refused. The two files use different items, so the second
    // refusal cannot come from a duplicate.
    void branchWithThreeDigitsIsWrittenWithFour()
    {
        const qint64 agencia = fx->installation.scalar(QStringLiteral("SELECT SEQUENCIAL_AGENCIA FROM zelta_fin.AGENCIA "
                                                                      "WHERE CODIGO_AGENCIA = 123")).toLongLong();
        fx->installation.exec(QStringLiteral("UPDATE zelta_fin.CONTA_CORRENTE SET SEQUENCIAL_AGENCIA = ? "
                                             "WHERE SEQUENCIAL_CONTA_CORRENTE = ?"),
                              {agencia, fx->contaBradesco()});
        Desfecho desfecho;
        QString mensagem;
        importar(escrever({header("0123"), detalhePorItem(QByteArray::number(itens[0])), FINAL}), desfecho, mensagem);
        QCOMPARE(desfecho, Importado);
        importar(escrever({header(" 123"), detalhePorItem(QByteArray::number(itens[1])), FINAL}), desfecho, mensagem);
        QCOMPARE(desfecho, Recusado);
    }

    // A code line shared by two cheques names neither: refused like any
    // line the import cannot take (the preview says the same), nothing stored.
    void codeLineOfTwoChequesIsRefused()
    {
        // The same code line is given to a cheque in a new batch, which makes the search by code
        // line find two. Item 1 is put before it in the file to show that it is discarded as well.
        const QString cb = fx->codigoBarraDoItem(itens[2]);
        fx->novoCheque(fx->novoLote(), cb, QStringLiteral("1.00"), QVariant());
        Desfecho desfecho;
        QString mensagem;
        importar(escrever({header(), detalhePorItem(QByteArray::number(itens[0])), detalhePorCodigo(textoDoCodigo(cb.toLatin1())),
                           FINAL}),
                 desfecho, mensagem);
        QCOMPARE(desfecho, Recusado);
        QVERIFY2(mensagem.startsWith(PREFIXO), qPrintable(mensagem));
        // The message has to quote the 30-character code as stored, so that the cheques can be
        // looked up; its other words are left free.
        QVERIFY2(mensagem.contains(cb), qPrintable(mensagem));
        QCOMPARE(itensDeRetorno(), 0);
        QCOMPARE(retornos(), 0);
    }

    // A failure of the database while the items are written discards them all.
    void failureWhileApplyingDiscardsEveryItem()
    {
        // Another return answers item 4 ...
        fx->installation.exec(QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO (ID_CUSTODIA_CHEQUE_RETORNO, "
                                             "SEQUENCIAL_CONTA_CORRENTE, NOME_ARQUIVO) VALUES (8000, ?, 'outro.ret')"),
                              {fx->contaBradesco()});
        // importar is not used here because the hook below has to be set between novoRetorno,
        // which prepares the screen, and processarArquivo, which runs the import.
        tela = fx->telaRetorno();
        tela->novoRetorno(fx->contaBradesco(), escrever({header(), detalhePorItem(QByteArray::number(itens[0])),
                                                         detalhePorItem(QByteArray::number(itens[3])), FINAL}));
        // ... and its item reaches the database after the duplicate test of
        // this import, before the items are written.
        Dataset outraMesa;
        // Taking the host's own database name puts this insert in the same transaction as the
        // import, which is why the rollback checked below removes its row too.
        outraMesa.setDatabaseName(fx->hostBase.databaseName());
        outraMesa.setSql({QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM (ID_CUSTODIA_RETORNO_ITEM, "
                                         "ID_CUSTODIA_CHEQUE_RETORNO, ID_CUSTODIA_CHEQUE_ITEM) VALUES (8001, 8000, :ITEM)")});
        outraMesa.paramByName(QStringLiteral("ITEM")).setAsInteger(itens[3]);
        // Runs while the import prepares its record for item 4, after the duplicate check has
        // passed. The clash then shows up when the items are written. The lambda refers to local
        // variables, so nothing may post to this screen after the test has returned.
        tela->Q_RetornoCustodia().beforePost = [&](Dataset& d) {
            if (d.fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE_ITEM")).asInteger() == itens[3])
                outraMesa.execSql();
        };
        ScopedScriptedDialogs dialogos;
        QVERIFY_THROWS_EXCEPTION(DatabaseError, tela->processarArquivo());
        QVERIFY(dialogos->messages.isEmpty()); // the database's error, without the importer's message
        QVERIFY(!tela->Q_RetornoCustodia().updatesPending());
        QCOMPARE(itensDeRetorno(), 0); // the host rolled back, the other desk's row with it
        // The one left is return 8000, inserted before the import began; the import's own header
        // is gone.
        QCOMPARE(retornos(), 1);
    }

    // Refused as the import refuses any file it cannot take, and the preview
    // says it would refuse it.
    void missingFileIsRefusedAndNothingIsStored_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("missing") << QStringLiteral("NAO_EXISTE.RET");
        QTest::newRow("a folder") << QStringLiteral("PASTA.RET");
        // A FIFO would make the import wait forever for a writer, holding the
        // database: it is refused before anything is written.
        QTest::newRow("a FIFO") << QStringLiteral("FIFO.RET");
    }
    void missingFileIsRefusedAndNothingIsStored()
    {
        QFETCH(QString, nome);
        // The FIFO and the folder are created under the name to be imported; for the missing file
        // there is nothing to prepare. Opening a FIFO for reading blocks until somebody writes to
        // it, so a regression here would show as a test that hangs.
        if (nome == QLatin1String("FIFO.RET"))
            QCOMPARE(::mkfifo(QFile::encodeName(QDir(pasta->path()).filePath(nome)).constData(), 0600), 0);
        if (nome == QLatin1String("PASTA.RET"))
            QVERIFY(QDir(pasta->path()).mkdir(nome));
        Desfecho desfecho;
        QString mensagem;
        const QString caminho = QDir(pasta->path()).filePath(nome);
        const host::ConferenciaRetorno c = host::conferirRetorno(fx->hostBase, 1, fx->contaBradesco(), caminho);
        QVERIFY(!c.importaria());
        QVERIFY2(c.recusa.startsWith(QStringLiteral("Não foi possível abrir o arquivo de retorno")), qPrintable(c.recusa));
        importar(caminho, desfecho, mensagem);
        QCOMPARE(desfecho, Recusado);
        // The import must give the preview's reason word for word after the prefix, so the text of
        // the system error is not repeated here.
        QCOMPARE(mensagem, PREFIXO + c.recusa);
        QCOMPARE(retornos(), 0);
    }

    // An item must be of a batch of the account being imported.
    void itemOfAnotherAccountIsRefused_data()
    {
        QTest::addColumn<bool>("porLinhaDeCodigo");
        QTest::newRow("by identifier") << false;
        QTest::newRow("by code line") << true;
    }
    void itemOfAnotherAccountIsRefused()
    {
        QFETCH(bool, porLinhaDeCodigo);
        // Takes an account of company 2 that is set up for custody, so that the batch below
        // differs from a valid one in its account. MIN makes the choice the same on every run.
        const qint64 outraConta = fx->installation
                                      .scalar(QStringLiteral("SELECT MIN(SEQUENCIAL_CONTA_CORRENTE) FROM zelta_fin.CONTA_CORRENTE "
                                                             "WHERE CODIGO_EMPRESA = 2 AND CODIGO_EMPRESA_CUSTODIA IS NOT NULL"))
                                      .toLongLong();
        fx->installation.exec(QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE (ID_CUSTODIA_CHEQUE, SEQUENCIAL_CONTA_CORRENTE, "
                                             "CODIGO_EMPRESA, DATA_CRIACAO, SITUACAO) VALUES (9500, ?, 2, ?, 'E')"),
                              {outraConta, QDate(2024, 5, 9)});
        // A code line made up for this test. The search by code line must find this one cheque and
        // refuse it for its account, rather than report that no cheque was found.
        const QString codigo = QStringLiteral("237123420180009995800009999997");
        const qint64 alheio = fx->novoCheque(9500, codigo, QStringLiteral("10.00"), QVariant());
        const QByteArray linha = porLinhaDeCodigo ? detalhePorCodigo(textoDoCodigo(codigo.toLatin1()))
                                                  : detalhePorItem(QByteArray::number(alheio));
        const QString arquivo = escrever({header(), detalhePorItem(QByteArray::number(itens[0])), linha, FINAL});
        const QString recusa =
            QStringLiteral("Item da custódia %1 não pertence à conta 0000012345 da agência 1234. Linha: 3").arg(alheio);

        const host::ConferenciaRetorno c = host::conferirRetorno(fx->hostBase, 1, fx->contaBradesco(), arquivo);
        QCOMPARE(int(c.linhas.size()), 2);
        QCOMPARE(c.linhas[1].veredito.tipo, host::VereditoLinha::OutraConta);
        QCOMPARE(c.linhas[1].mensagem, recusa);
        Desfecho desfecho;
        QString mensagem;
        importar(arquivo, desfecho, mensagem);
        QCOMPARE(desfecho, Recusado);
        QCOMPARE(mensagem, PREFIXO + recusa);
        QCOMPARE(retornos(), 0);
        QCOMPARE(itensDeRetorno(), 0);
    }

    // The header's branch and account are compared as the digits stored; a
    // stored value that is not a number is an error naming it, never zeros.
    void storedAccountThatIsNotANumberIsAnError_data()
    {
        // The statement in preparo takes the account's identifier as its one parameter. The header
        // of each row carries zeros where the stored value is bad: if the text were quietly turned
        // into 0, the header would match and the file would be imported.
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QByteArray>("agencia");
        QTest::addColumn<QByteArray>("conta");
        QTest::addColumn<QString>("erro");
        QTest::newRow("account with its check digit")
            << "UPDATE zelta_fin.CONTA_CORRENTE SET NUMERO_CONTA = '12345-6' WHERE SEQUENCIAL_CONTA_CORRENTE = ?"
            << QByteArray("1234") << QByteArray("0000000000")
            << "O número da conta corrente cadastrado não é um número: \"12345-6\".";
        // The mirror of the row above: the account is right and the branch field holds 0000, which
        // is what letters read as a number might give.
        QTest::newRow("branch of letters")
            << "UPDATE zelta_fin.AGENCIA SET CODIGO_AGENCIA = 'AB' WHERE SEQUENCIAL_AGENCIA = "
               "(SELECT SEQUENCIAL_AGENCIA FROM zelta_fin.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = ?)"
            << QByteArray("0000") << QByteArray("0000012345")
            << "O número da agência da conta cadastrado não é um número: \"AB\".";
    }
    void storedAccountThatIsNotANumberIsAnError()
    {
        QFETCH(QString, preparo);
        QFETCH(QByteArray, agencia);
        QFETCH(QByteArray, conta);
        QFETCH(QString, erro);
        // This row can be prepared only where the column accepts text; the row about the account
        // runs on both databases.
        if (onPostgres() && preparo.contains(QLatin1String("AGENCIA SET")))
            QSKIP("the server's integer column holds no letters");
        fx->installation.exec(preparo, {fx->contaBradesco()});
        const QString arquivo = escrever({header(agencia, conta), detalhePorItem(QByteArray::number(itens[0])), FINAL});
        // The preview throws instead of filling recusa, because the fault lies in the stored
        // account and not in the file. The import accordingly ends in Erro, with the error's own
        // text and no prefix.
        QVERIFY_THROWS_EXCEPTION(Error, host::conferirRetorno(fx->hostBase, 1, fx->contaBradesco(), arquivo));
        Desfecho desfecho;
        QString mensagem;
        importar(arquivo, desfecho, mensagem);
        QCOMPARE(desfecho, Erro);
        QCOMPARE(mensagem, erro);
        QCOMPARE(retornos(), 0);
    }

    // A file imported before is recognised as a whole by the fingerprint
    // kept with its return, and refused before any line is looked at.
    void sameFileIsRefusedAsAWhole()
    {
        const QString arquivo = escrever({header(), detalhePorItem(QByteArray::number(itens[0])),
                                          detalhePorItem(QByteArray::number(itens[1])), FINAL});
        Desfecho desfecho;
        QString mensagem;
        const qint64 primeiro = importar(arquivo, desfecho, mensagem);
        QCOMPARE(desfecho, Importado);
        // The fingerprint is the SHA-256 of the file's raw bytes in lower-case hexadecimal, so a
        // copy with other line ends would count as another file.
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(fx->installation
                     .scalar(QStringLiteral("SELECT HASH_ARQUIVO FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO "
                                            "WHERE ID_CUSTODIA_CHEQUE_RETORNO = ?"),
                             {primeiro})
                     .toString(),
                 QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex()));
        // The time is read back from the stored return because the refusal quotes it, and the
        // clock of the test could differ by a second.
        const QDateTime quando = fx->installation
                                     .scalar(QStringLiteral("SELECT DATA_IMPORTACAO FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO "
                                                            "WHERE ID_CUSTODIA_CHEQUE_RETORNO = ?"),
                                             {primeiro})
                                     .toDateTime();
        const QString recusa = QStringLiteral("Este arquivo de retorno já foi importado: retorno %1 em %2 por %3.")
                                   .arg(primeiro)
                                   .arg(formatTimestamp(quando), CustodyFixture::USUARIO);

        // The same bytes under another name are the same file.
        const QString copia = QDir(pasta->path()).filePath(QStringLiteral("COPIA.RET"));
        QVERIFY(QFile::copy(arquivo, copia));
        const host::ConferenciaRetorno c = host::conferirRetorno(fx->hostBase, 1, fx->contaBradesco(), copia);
        QCOMPARE(c.recusa, recusa);
        QVERIFY(c.importadoAntes && c.importadoAntes->id == primeiro);
        // With the whole file refused, the preview lists no lines; without this check it could
        // just as well have marked each one as already imported.
        QVERIFY(c.linhas.empty());
        importar(copia, desfecho, mensagem);
        QCOMPARE(desfecho, Recusado);
        QCOMPARE(mensagem, PREFIXO + recusa);
        QCOMPARE(retornos(), 1);
        QCOMPARE(itensDeRetorno(), 2);
    }

    // A file written to while it is imported is not taken as read.
    void fileChangedDuringTheImportIsAnError()
    {
        const QString arquivo = escrever({header(), detalhePorItem(QByteArray::number(itens[0])),
                                          detalhePorItem(QByteArray::number(itens[1])), FINAL});
        tela = fx->telaRetorno();
        tela->novoRetorno(fx->contaBradesco(), arquivo);
        bool alterado = false;
        // The hook runs for each item posted, and alterado limits the change to a single append.
        // The added line is blank and would be skipped on reading, so what gives the change away
        // is the file itself and not a line the import cannot take.
        tela->Q_RetornoCustodia().beforePost = [&](Dataset&) {
            QFile f(arquivo);
            if (!alterado && f.open(QIODevice::Append))
                alterado = f.write(QByteArray(250, ' ') + "\r\n") > 0;
        };
        ScopedScriptedDialogs dialogos;
        // Written as try and catch because the text of the error is checked too. QFAIL returns
        // from the test if the import goes through.
        try {
            tela->processarArquivo();
            QFAIL("o arquivo alterado foi importado");
        } catch (const Error& e) {
            QVERIFY2(e.text().contains(QStringLiteral("foi alterado durante a importação")), qPrintable(e.text()));
        }
        QCOMPARE(retornos(), 0);
        QCOMPARE(itensDeRetorno(), 0);
    }

    // The preview of a file with every kind of line: what the import would
    // do with each, the counts, and nothing stored.
    void previewTellsEveryLine()
    {
        Desfecho desfecho;
        QString mensagem;
        const qint64 anterior = importar(escrever({header(), detalhePorItem(QByteArray::number(itens[1])), FINAL}), desfecho, mensagem);
        QCOMPARE(desfecho, Importado);
        // That first import has left rows behind, so the final checks compare with these counts
        // and not with zero.
        const int retornosAntes = retornos(), itensAntes = itensDeRetorno();

        const QString arquivo = escrever({header(), detalhePorItem(QByteArray::number(itens[0])),      // 2: found
                                          detalhePorItem("99999"),                                     // 3: not found
                                          detalhePorItem(QByteArray::number(itens[1])),                // 4: imported before
                                          detalhePorCodigo(textoDoCodigo(fx->codigoBarraDoItem(itens[0]).toLatin1())), // 5: twice
                                          QByteArray(250, ' '),                                        // 6: skipped
                                          detalhePorCodigo("0009999999999"),                           // 7: no cheque
                                          detalhePorItem(QByteArray::number(itens[2])),                // 8: found
                                          FINAL});
        const host::ConferenciaRetorno c = host::conferirRetorno(fx->hostBase, 1, fx->contaBradesco(), arquivo);
        // The file as a whole is acceptable, so the preview goes on to judge its lines, and it
        // does not stop at the first bad one as the import does.
        QVERIFY(c.recusa.isEmpty());
        QList<int> numeros;
        QList<int> tipos;
        for (const host::LinhaConferida& l : c.linhas) {
            numeros << l.linha;
            tipos << int(l.veredito.tipo);
        }
        using V = host::VereditoLinha;
        QCOMPARE(numeros, (QList<int>{2, 3, 4, 5, 7, 8}));
        QCOMPARE(tipos, (QList<int>{V::Encontrado, V::ItemNaoEncontrado, V::JaImportado, V::RepetidoNoArquivo,
                                    V::ChequeNaoEncontrado, V::Encontrado}));
        // The cheque found: issuer, amount, code line.
        const host::LinhaConferida& achado = c.linhas[0];
        QCOMPARE(achado.veredito.item, QString::number(itens[0]));
        QCOMPARE(achado.cheque.codigoBarra, fx->codigoBarraDoItem(itens[0]));
        const QVariant valor = fx->installation.scalar(
            QStringLiteral("SELECT CP.VALOR FROM zelta_fin.CUSTODIA_CHEQUE_ITEM CI JOIN zelta_fin.CHEQUE_PRE CP "
                           "ON CP.SEQUENCIAL_CHEQUE_PRE = CI.SEQUENCIAL_CHEQUE_PRE WHERE CI.ID_CUSTODIA_CHEQUE_ITEM = ?"),
            {itens[0]});
        // Amounts are compared in cents, so that 10.00 and 10 as stored or formatted by different
        // databases count as equal.
        QCOMPARE(centsOf(achado.cheque.valor), centsOf(valor));
        QVERIFY(host::descreverLinha(achado).startsWith(QStringLiteral("cheque encontrado (item %1): ").arg(itens[0])));
        QVERIFY(host::descreverLinha(achado).contains(formatMoney(valor)));
        // Imported before: which return, when, by whom.
        QVERIFY(c.linhas[2].anterior);
        QCOMPARE(c.linhas[2].anterior->id, anterior);
        QCOMPARE(c.linhas[2].anterior->usuario, CustodyFixture::USUARIO);
        QVERIFY(c.linhas[2].anterior->data.isValid());
        QCOMPARE(c.linhas[3].veredito.primeiraLinha, 2);
        QCOMPARE(c.linhas[2].mensagem, QStringLiteral("Existem registros que já foram importados anteriormente. Linha: 4"));
        // The counts.
        QCOMPARE(c.contar(V::Encontrado), 2);
        QCOMPARE(c.centavosEncontrados(), centsOf(valor) + centsOf(fx->installation.scalar(
            QStringLiteral("SELECT CP.VALOR FROM zelta_fin.CUSTODIA_CHEQUE_ITEM CI JOIN zelta_fin.CHEQUE_PRE CP "
                           "ON CP.SEQUENCIAL_CHEQUE_PRE = CI.SEQUENCIAL_CHEQUE_PRE WHERE CI.ID_CUSTODIA_CHEQUE_ITEM = ?"),
            {itens[2]})));
        // Two lines could be imported, but one bad line is enough to refuse the file, so the
        // answer for the whole is no.
        QVERIFY(!c.importaria());
        // The parts add up to the total of lines: 2 + 1 + 1 + 1 + 1 = 6. The amount is that of the
        // lines to import.
        QCOMPARE(host::resumirConferencia(c),
                 QStringLiteral("6 linha(s) de cheque: 2 a importar (%1), 1 item(ns) não encontrado(s), 1 cheque(s) não "
                                "encontrado(s), 1 já importado(s), 1 repetido(s) no arquivo.")
                     .arg(formatCents(c.centavosEncontrados())));
        // Nothing stored, nothing left open.
        QCOMPARE(retornos(), retornosAntes);
        QCOMPARE(itensDeRetorno(), itensAntes);
        QVERIFY(!fx->hostBase.inTransaction());
    }

    // Goes through the controls of the form instead of calling processarArquivo, to check that
    // account, file name and buttons are connected to the import. The local tela hides the member
    // of the same name and is destroyed when the test ends.
    void screenImportsTheChosenFile()
    {
        const QString arquivo = escrever({header(), detalhePorItem(QByteArray::number(itens[0])),
                                          detalhePorItem(QByteArray::number(itens[1])), linhaDe(QStringLiteral("T"))});
        auto tela = fx->telaRetorno();
        ScopedScriptedDialogs dialogos;
        // Starts at a value that no grid can give. A QVERIFY that fails inside the script leaves
        // the lambda and not the test, and the comparison with 2 below then fails as well.
        int linhasNaGrade = -1;
        // The script has to be queued before showModal, which does not return until the form is
        // closed; the press on B_Sair at its end closes it. The grid's rows are counted before
        // that, while the form is still open.
        dialogos->modalScripts.push_back([&](Form& f) {
            auto* conta = f.findChild<QComboBox*>(QStringLiteral("CB_ContaCorrente"));
            QVERIFY(conta);
            // The account is found by the identifier kept with the entry, so the text shown in the
            // list and its order do not matter.
            conta->setCurrentIndex(conta->findData(fx->contaBradesco()));
            f.findChild<QLineEdit*>(QStringLiteral("E_Arquivo"))->setText(arquivo);
            test::press(f.findChild<QAbstractButton*>(QStringLiteral("B_Processar")));
            linhasNaGrade = f.findChild<QTableView*>(QStringLiteral("DBGrid_Itens"))->model()->rowCount();
            test::press(f.findChild<QAbstractButton*>(QStringLiteral("B_Sair")));
        });
        tela->showModal();
        QCOMPARE(dialogos->modalForms, QStringList{QStringLiteral("F_RetornoCustodiaChequeDetalhe")});
        QVERIFY2(dialogos->lastMessage().endsWith(QStringLiteral("importado: 2 cheque(s).")), qPrintable(dialogos->lastMessage()));
        QCOMPARE(linhasNaGrade, 2);
        QCOMPARE(itensDeRetorno(), 2);
    }
};

// The screens are made of widgets, so the tests need the application object that this macro
// creates. The moc file is included after it because the class with Q_OBJECT is declared in a
// source file and not in a header.
QTEST_MAIN(TestRetornoCustodia)
#include "test_retorno_custodia.moc"

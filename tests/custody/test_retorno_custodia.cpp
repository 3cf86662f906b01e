// The import of Bradesco's cheque custody return: header checks, skipped
// lines, items by identifier and by code line, duplicates, bad bytes, and
// what is in the database afterwards (all or nothing).
#include "CustodyFixture.h"

#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QAbstractButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace zelta;
using namespace zelta::test;

namespace {

enum Desfecho { Importado, Recusado, Erro };

const QString PREFIXO = QStringLiteral("Não foi possível importar os dados do arquivo selecionado! ");
const QString LAYOUT = QStringLiteral("O Arquivo que está sendo importado não satisfaz o layout de retorno. Por favor verifique!");

QByteArray posicionar(QByteArray linha, int posicao, const QByteArray& texto)
{
    if (linha.size() < posicao - 1 + texto.size())
        linha = linha.leftJustified(posicao - 1 + texto.size(), ' ');
    linha.replace(posicao - 1, texto.size(), texto);
    return linha;
}

QByteArray header(const QByteArray& agencia = "1234", const QByteArray& conta = "0000012345",
                  const QByteArray& compe = "COMPE")
{
    QByteArray l = QByteArray(250, ' ');
    l = posicionar(l, 1, "02RETORNO");
    l = posicionar(l, 48, agencia);
    l = posicionar(l, 56, conta);
    return posicionar(l, 78, compe);
}

QByteArray detalhePorItem(const QByteArray& item)
{
    QByteArray l = posicionar(QByteArray(250, ' '), 1, "1018237123480000001234562000101700000000000125000");
    return posicionar(l, 132, item.rightJustified(13, '0'));
}

// The return's code line text of a stored 30-character code line.
QByteArray textoDoCodigo(const QByteArray& cb)
{
    QByteArray t = cb.mid(8, 3) + cb.mid(0, 3) + cb.mid(3, 4) + cb.mid(7, 1) + "00" + cb.mid(19, 10) + cb.mid(18, 1)
                   + cb.mid(11, 6) + cb.mid(29, 1);
    return t.leftJustified(50, '0') + cb.mid(17, 1);
}

QByteArray detalhePorCodigo(const QByteArray& texto, int tamanho = 250)
{
    QByteArray l = posicionar(QByteArray(250, ' '), 1, texto);
    l = posicionar(l, 132, QByteArray(13, '0'));
    return l.left(tamanho);
}

} // namespace

class TestRetornoCustodia : public QObject {
    Q_OBJECT

    std::unique_ptr<CustodyFixture> fx;
    std::unique_ptr<QTemporaryDir> pasta;
    QList<qint64> itens; // of the demonstration batch

    // Lines of a case: "H" header, "H:agency:account:compe", "I:n" the n-th
    // item by identifier, "I:=text" that identifier, "L:n" the same as a
    // line of 10,000 characters, "C:n" the n-th item by code line, "c:n" the
    // same cut after position 51, "C:=text" that code text, "T" trailer, "B"
    // blank, "E" empty, "X:hex" raw bytes, "R:text" text in Windows-1252.
    QByteArray linhaDe(const QString& token)
    {
        const QString arg = token.mid(2);
        switch (token.at(0).toLatin1()) {
        case 'H':
            if (arg.isEmpty())
                return header();
            return header(arg.section(QLatin1Char(':'), 0, 0).toLatin1(), arg.section(QLatin1Char(':'), 1, 1).toLatin1(),
                          arg.section(QLatin1Char(':'), 2, 2).toLatin1());
        case 'I':
            return detalhePorItem(arg.startsWith(QLatin1Char('=')) ? arg.mid(1).toLatin1()
                                                                    : QByteArray::number(itens.at(arg.toInt() - 1)));
        case 'L':
            return detalhePorItem(QByteArray::number(itens.at(arg.toInt() - 1))).leftJustified(10000, 'A');
        case 'C':
        case 'c':
            return detalhePorCodigo(arg.startsWith(QLatin1Char('='))
                                        ? arg.mid(1).toLatin1()
                                        : textoDoCodigo(fx->codigoBarraDoItem(itens.at(arg.toInt() - 1)).toLatin1()),
                                    token.at(0) == QLatin1Char('c') ? 51 : 250);
        case 'T':
            return QByteArray(47, '9').leftJustified(250, ' ');
        case 'B':
            return QByteArray(250, ' ');
        case 'E':
            return {};
        case 'X':
            return QByteArray::fromHex(arg.toLatin1());
        default:
            return arg.toLatin1();
        }
    }

    QString escrever(const QList<QByteArray>& linhas, const QByteArray& fim = "\r\n")
    {
        const QString caminho = QDir(pasta->path()).filePath(QStringLiteral("RETORNO.RET"));
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("não foi possível escrever o arquivo de retorno");
        for (const QByteArray& l : linhas)
            f.write(l + fim);
        return caminho;
    }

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
    int itensDeRetorno()
    {
        return fx->installation.scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM")).toInt();
    }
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
        tela = fx->telaRetorno();
        ScopedScriptedDialogs dialogos;
        tela->novoRetorno(fx->contaBradesco(), arquivo);
        try {
            const qint64 id = tela->processarArquivo();
            desfecho = Importado;
            mensagem = dialogos->lastMessage();
            return id;
        } catch (const SilentAbort&) {
            desfecho = Recusado;
            mensagem = dialogos->lastMessage();
        } catch (const std::exception& e) {
            desfecho = Erro;
            mensagem = errorText(e);
        }
        return 0;
    }

private Q_SLOTS:
    void init()
    {
        fx = std::make_unique<CustodyFixture>();
        pasta = std::make_unique<QTemporaryDir>();
        itens = fx->itensDoLote(fx->loteDemo());
        QCOMPARE(itens.size(), 5);
    }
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
        QTest::newRow("by identifier; blank, trailer and a line after it")
            << QStringList{"H", "I:1", "B", "I:3", "T", "E", "I:4"} << crlf << int(Importado) << "" << QList<int>{1, 3, 4};
        QTest::newRow("zero identifier: by code line") << QStringList{"H", "C:2", "C:5", "T"} << crlf << int(Importado) << ""
                                                       << QList<int>{2, 5};
        QTest::newRow("lines ending in LF") << QStringList{"H", "I:5", "T"} << QByteArray("\n") << int(Importado) << ""
                                            << QList<int>{5};
        QTest::newRow("header only") << QStringList{"H"} << crlf << int(Importado) << "" << QList<int>{};
        QTest::newRow("line cut short, by code line") << QStringList{"H", "c:3"} << crlf << int(Importado) << ""
                                                      << QList<int>{3};
        QTest::newRow("NUL bytes are blanks; a line of 10,000 characters")
            << QStringList{"H", "X:" + QString::fromLatin1(QByteArray(60, '\0').toHex()), "L:2"} << crlf << int(Importado)
            << "" << QList<int>{2};
        QTest::newRow("a line of one character") << QStringList{"H", "R:X"} << crlf << int(Recusado)
                                                 << PREFIXO + "Cheque não encontrado: X. Linha: 2" << QList<int>{};
        QTest::newRow("empty file") << QStringList{} << crlf << int(Recusado) << LAYOUT << QList<int>{};
        QTest::newRow("compe in lower case") << QStringList{"H:1234:0000012345:compe", "I:1"} << crlf << int(Recusado)
                                             << LAYOUT << QList<int>{};
        QTest::newRow("binary garbage") << QStringList{"X:00ff10fe8081c3a9", "I:1"} << crlf << int(Recusado) << LAYOUT
                                        << QList<int>{};
        QTest::newRow("accented compe") << QStringList{QString::fromLatin1("H:1234:0000012345:C\xd3MPE"), "I:1"} << crlf
                                        << int(Recusado) << LAYOUT << QList<int>{};
        QTest::newRow("another branch") << QStringList{"H:0123:0000012345:COMPE", "I:1"} << crlf << int(Recusado)
                                        << "O Arquivo que está sendo importado pertence a outra Agência. Por favor verifique!"
                                        << QList<int>{};
        QTest::newRow("another account") << QStringList{"H:1234:0000054321:COMPE", "I:1"} << crlf << int(Recusado)
                                         << "O Arquivo que está sendo importado não pertence a Conta Corrente informada. "
                                            "Por favor verifique a Conta!"
                                         << QList<int>{};
        QTest::newRow("second of three items missing") << QStringList{"H", "I:1", "I:=99999", "I:2"} << crlf << int(Recusado)
                                                       << PREFIXO + "Item da custódia não encontrado: 99999. Linha: 3"
                                                       << QList<int>{};
        QTest::newRow("code line of no cheque") << QStringList{"H", "I:1", QString::fromLatin1("C:=0182371234\xc7")} << crlf
                                                << int(Recusado)
                                                << PREFIXO + "Cheque não encontrado: 0182371234" + QChar(0xC7) + ". Linha: 3"
                                                << QList<int>{};
        QTest::newRow("same item twice in the file") << QStringList{"H", "I:1", "I:2", "C:1"} << crlf << int(Recusado)
                                                     << PREFIXO + "Existem registros que já foram importados anteriormente. Linha: 4"
                                                     << QList<int>{};
        QTest::newRow("identifier that is not a number") << QStringList{"H", "I:1", "I:=12A"} << crlf << int(Erro)
                                                         << "O identificador do item da custódia não é um número: 12A. Linha: 3"
                                                         << QList<int>{};
    }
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
        Desfecho obtido;
        QString texto;
        const qint64 retorno = importar(escrever(bytes, fim), obtido, texto);
        QCOMPARE(int(obtido), desfecho);
        if (desfecho != Importado)
            QCOMPARE(texto, mensagem);
        QList<qint64> esperados;
        for (int i : gravados)
            esperados << itens.at(i - 1);
        if (desfecho == Importado) {
            QCOMPARE(itensGravados(retorno), esperados);
            QCOMPARE(tela->Q_RetornoCustodia().recordCount(), int(esperados.size()));
            QCOMPARE(retornos(), 1);
        } else {
            // Nothing of the import stays: no items, no return header.
            QCOMPARE(itensDeRetorno(), 0);
            QCOMPARE(retornos(), 0);
            QVERIFY(!tela->Q_RetornoCustodia().updatesPending());
        }
        if (desfecho == Recusado)
            QCOMPARE(tela->MainTable().state(), Dataset::State::Edit);
        QVERIFY(!fx->hostBase.inTransaction());
    }

    void itemsOfAnEarlierReturnAreRefused()
    {
        Desfecho desfecho;
        QString mensagem;
        const QString arquivo = escrever({header(), detalhePorItem(QByteArray::number(itens[1]))});
        QVERIFY(importar(arquivo, desfecho, mensagem) > 0);
        QCOMPARE(desfecho, Importado);
        const QString outro = escrever({header(), detalhePorItem(QByteArray::number(itens[0])),
                                        detalhePorCodigo(textoDoCodigo(fx->codigoBarraDoItem(itens[1]).toLatin1()))});
        importar(outro, desfecho, mensagem);
        QCOMPARE(desfecho, Recusado);
        QCOMPARE(mensagem, PREFIXO + "Existem registros que já foram importados anteriormente. Linha: 3");
        QCOMPARE(itensDeRetorno(), 1);
        QCOMPARE(retornos(), 1);
    }

    void branchWithThreeDigitsIsWrittenWithFour()
    {
        const qint64 agencia = fx->installation.scalar(QStringLiteral("SELECT SEQUENCIAL_AGENCIA FROM zelta_fin.AGENCIA "
                                                                      "WHERE CODIGO_AGENCIA = 123")).toLongLong();
        fx->installation.exec(QStringLiteral("UPDATE zelta_fin.CONTA_CORRENTE SET SEQUENCIAL_AGENCIA = ? "
                                             "WHERE SEQUENCIAL_CONTA_CORRENTE = ?"),
                              {agencia, fx->contaBradesco()});
        Desfecho desfecho;
        QString mensagem;
        importar(escrever({header("0123"), detalhePorItem(QByteArray::number(itens[0]))}), desfecho, mensagem);
        QCOMPARE(desfecho, Importado);
        importar(escrever({header(" 123"), detalhePorItem(QByteArray::number(itens[1]))}), desfecho, mensagem);
        QCOMPARE(desfecho, Recusado);
    }

    // A code line shared by two cheques names neither: an error, nothing stored.
    void codeLineOfTwoChequesIsAnError()
    {
        const QString cb = fx->codigoBarraDoItem(itens[2]);
        fx->novoCheque(fx->novoLote(), cb, QStringLiteral("1.00"), QVariant());
        Desfecho desfecho;
        QString mensagem;
        importar(escrever({header(), detalhePorItem(QByteArray::number(itens[0])), detalhePorCodigo(textoDoCodigo(cb.toLatin1()))}),
                 desfecho, mensagem);
        QCOMPARE(desfecho, Erro);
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
        tela = fx->telaRetorno();
        tela->novoRetorno(fx->contaBradesco(), escrever({header(), detalhePorItem(QByteArray::number(itens[0])),
                                                         detalhePorItem(QByteArray::number(itens[3]))}));
        // ... and its item reaches the database after the duplicate test of
        // this import, before the items are written.
        Dataset outraMesa;
        outraMesa.setDatabaseName(fx->hostBase.databaseName());
        outraMesa.setSql({QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM (ID_CUSTODIA_RETORNO_ITEM, "
                                         "ID_CUSTODIA_CHEQUE_RETORNO, ID_CUSTODIA_CHEQUE_ITEM) VALUES (8001, 8000, :ITEM)")});
        outraMesa.paramByName(QStringLiteral("ITEM")).setAsInteger(itens[3]);
        tela->Q_RetornoCustodia().beforePost = [&](Dataset& d) {
            if (d.fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE_ITEM")).asInteger() == itens[3])
                outraMesa.execSql();
        };
        ScopedScriptedDialogs dialogos;
        QVERIFY_THROWS_EXCEPTION(DatabaseError, tela->processarArquivo());
        QVERIFY(dialogos->messages.isEmpty()); // the database's error, without the importer's message
        QVERIFY(!tela->Q_RetornoCustodia().updatesPending());
        QCOMPARE(itensDeRetorno(), 0); // the host rolled back, the other desk's row with it
        QCOMPARE(retornos(), 1);
    }

    void missingFileIsAnErrorAndNothingIsStored_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("missing") << QStringLiteral("NAO_EXISTE.RET");
        QTest::newRow("a folder") << QStringLiteral(".");
    }
    void missingFileIsAnErrorAndNothingIsStored()
    {
        QFETCH(QString, nome);
        Desfecho desfecho;
        QString mensagem;
        importar(QDir(pasta->path()).filePath(nome), desfecho, mensagem);
        QCOMPARE(desfecho, Erro);
        QVERIFY2(mensagem.startsWith(QStringLiteral("Não foi possível abrir o arquivo de retorno")), qPrintable(mensagem));
        QCOMPARE(retornos(), 0);
    }

    void screenImportsTheChosenFile()
    {
        const QString arquivo = escrever({header(), detalhePorItem(QByteArray::number(itens[0])),
                                          detalhePorItem(QByteArray::number(itens[1])), linhaDe(QStringLiteral("T"))});
        auto tela = fx->telaRetorno();
        ScopedScriptedDialogs dialogos;
        int linhasNaGrade = -1;
        dialogos->modalScripts.push_back([&](Form& f) {
            auto* conta = f.findChild<QComboBox*>(QStringLiteral("CB_ContaCorrente"));
            QVERIFY(conta);
            conta->setCurrentIndex(conta->findData(fx->contaBradesco()));
            f.findChild<QLineEdit*>(QStringLiteral("E_Arquivo"))->setText(arquivo);
            f.findChild<QAbstractButton*>(QStringLiteral("B_Processar"))->click();
            linhasNaGrade = f.findChild<QTableView*>(QStringLiteral("DBGrid_Itens"))->model()->rowCount();
            f.findChild<QAbstractButton*>(QStringLiteral("B_Sair"))->click();
        });
        tela->showModal();
        QCOMPARE(dialogos->modalForms, QStringList{QStringLiteral("F_RetornoCustodiaChequeDetalhe")});
        QVERIFY2(dialogos->lastMessage().endsWith(QStringLiteral("importado: 2 cheque(s).")), qPrintable(dialogos->lastMessage()));
        QCOMPARE(linhasNaGrade, 2);
        QCOMPARE(itensDeRetorno(), 2);
    }
};

QTEST_MAIN(TestRetornoCustodia)
#include "test_retorno_custodia.moc"

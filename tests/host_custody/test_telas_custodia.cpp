// The host's custody screens as a clerk uses them, pressed with real mouse
// and keyboard events: the batches and cheques as a person reads them, the
// column chooser, the question before a batch is sent again, the list of
// problems before a remittance, the preview of a return ("Conferir") and the
// return screen keeping its last result in view when an import fails.
#include "CustodyFixture.h"
#include "zelta-host/custody/GradeCustodia.h"
#include "zelta-host/custody/ProblemasRemessa.h"
#include "zelta-host/custody/TelaCustodia.h"

#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "server/Installation.h"
#include "platform/ui/Dialogs.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/SpeedButton.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace zelta;
using namespace zelta::test;

namespace {

// Digits count from 1. In LINHA_A, 1 to 3 are the bank (237), 4 to 7 the branch (4321), 8 is the
// check digit C2 (8), 12 to 17 the cheque number (000555) and 20 to 29 the account (0000654321).
// The grid tests expect these same parts, so a change here must be carried into their rows.
const QString LINHA_A = QStringLiteral("237432180180005555400006543219");
const QString LINHA_B = QStringLiteral("033150090180000425900007778889");
// LINHA_A with one digit changed: position 8 is 1 instead of 8. The number is still 000555, so the
// one problem expected from it is the C2 digit.
const QString LINHA_C2_ERRADO = QStringLiteral("237432110180005555400006543219");
const QString CNPJ = QStringLiteral("12345678000195");

// Finds a column by the heading a person reads, so tests don't depend on column order. The first
// match wins, and -1 means no column has that title.
int colunaPorTitulo(DBGrid* grade, const QString& titulo)
{
    for (int i = 0; i < grade->columnCount(); ++i)
        if (grade->column(i)->title() == titulo)
            return i;
    return -1;
}

// A missing column gives a text naming the title instead of an index of -1, so the failed
// comparison in the test says which heading was not found.
QString celula(DBGrid* grade, int linha, const QString& titulo)
{
    const int coluna = colunaPorTitulo(grade, titulo);
    return coluna < 0 ? QStringLiteral("<sem coluna %1>").arg(titulo) : host::textoDaCelula(grade, linha, coluna);
}

void clicar(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Replaces the text of an edit as a person does: select all, type.
void digitar(QLineEdit* edit, const QString& texto)
{
    // Ctrl+A selects the old text and the first typed character replaces it. An empty texto types
    // nothing, so the old text would stay.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, texto);
}

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A line of the bank's return with text at a position (from 1).
QByteArray posicionar(QByteArray linha, int posicao, const QByteArray& texto)
{
    // Turns the position from 1 into an index from 0 and overwrites as many bytes as the text has,
    // so the line keeps its length. Text "1234" at position 48 fills bytes 47 to 50.
    linha.replace(posicao - 1, texto.size(), texto);
    return linha;
}

} // namespace

// Each test gets its own installation and its own folder, made in init and dropped in cleanup, so
// batches, rights and files of one test are not seen by the next. The private helpers prepare data
// and open screens; the slots press the buttons and then check the screen, the folder and the
// tables.
class TestTelasCustodia : public QObject {
    Q_OBJECT

    std::unique_ptr<CustodyFixture> fx;
    // Remittances are written and returns are read here. It exists only between init and cleanup,
    // so caminho must not be called from a _data function.
    std::unique_ptr<QTemporaryDir> pasta;

    QString caminho(const QString& nome) const { return QDir(pasta->path()).filePath(nome); }

    // Reads the batch straight from the table, so a test can compare what was stored with what the
    // screen shows. The column name is put into the SQL text because a name cannot be a bound
    // parameter; pass only literals. The batch number is bound.
    QVariant colunaDoLote(const QString& coluna, qint64 lote)
    {
        return fx->installation.scalar(
            QStringLiteral("SELECT %1 FROM zelta_fin.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = ?").arg(coluna), {lote});
    }

    // Puts the batch in the sent state without generating a file. FINANCEIRO2 differs from the
    // fixture's own user, which lets sendingAgainAsksFirst tell an untouched batch from one sent
    // again. The date is the one the grid and the question are expected to show.
    void marcarEnviado(qint64 lote)
    {
        fx->installation.exec(QStringLiteral("UPDATE zelta_fin.CUSTODIA_CHEQUE SET SITUACAO = 'E', "
                                             "DATA_ENVIO = '2024-05-10 14:30:05', USUARIO_ENVIO = 'FINANCEIRO2' "
                                             "WHERE ID_CUSTODIA_CHEQUE = ?"),
                              {lote});
    }

    // A batch of a company's cheque and an unknown issuer's.
    qint64 loteDeDoisCheques(const QString& primeiraLinha = LINHA_A)
    {
        // The batch must be made before the client: gridsReadAsPeople expects the client's number
        // to be the batch's plus one. The cheques go in this order too, as tests read the
        // company's in row 0 and the other in row 1. Together they make 1250.00 + 4.35 = 1254.35.
        const qint64 lote = fx->novoLote();
        fx->novoCheque(lote, primeiraLinha, QStringLiteral("1250.00"), fx->novoCliente(CNPJ, QStringLiteral("J")));
        fx->novoCheque(lote, LINHA_B, QStringLiteral("4.35"), QVariant());
        return lote;
    }

    // The remittance screen shown on the batch, writing into pasta.
    std::unique_ptr<host::TF_RemessaCustodiaCheque> telaRemessa(qint64 lote)
    {
        // Failures here end the whole run with qFatal, because QVERIFY leaves with a plain return
        // and cannot be used in a function that returns a value.
        auto tela = fx->telaRemessa();
        tela->abrirLotes();
        if (!tela->localizarLote(lote))
            qFatal("lote %lld não encontrado", lote);
        tela->show();
        // As a person sees it: the batches' totals are summed once the batches show.
        const Field& cheques = tela->Q_MainTable().fieldByName(QStringLiteral("QTDE_CHEQUES"));
        // Runs the event loop until the count is filled in, or gives up after Qt's default time.
        // Without the wait, a test could read the grid while its totals are still empty.
        if (!QTest::qWaitFor([&cheques] { return !cheques.isNull(); }))
            qFatal("os totais do lote %lld não foram lidos", lote);
        // Replaces the path the screen offers, so that a press on B_Gerar writes into the test's
        // folder and not into the home folder of whoever runs the tests.
        digitar(tela->findChild<QLineEdit*>(QStringLiteral("E_Arquivo")), caminho(QStringLiteral("CUSTODIA.REM")));
        return tela;
    }

    // A return of the demonstration's account answering the items, in order.
    QString arquivoDeRetorno(const QString& nome, const QList<qint64>& itens)
    {
        QByteArray header(250, ' ');
        header = posicionar(posicionar(posicionar(header, 48, "1234"), 56, "0000012345"), 78, "COMPE");
        QByteArray arquivo = header + "\r\n";
        // The item number fills positions 132 to 144, padded with zeros on the left to 13 digits:
        // 987654321 becomes 0000987654321. Order and repeats in itens are kept, which the preview
        // test uses for its duplicate.
        for (const qint64 item : itens)
            arquivo += posicionar(posicionar(QByteArray(250, ' '), 1, "1"), 132,
                                  QByteArray::number(item).rightJustified(13, '0'))
                       + "\r\n";
        arquivo += QByteArray(47, '9').leftJustified(250, ' ') + "\r\n";
        const QString retorno = caminho(nome);
        QFile f(retorno);
        // write may only fill the buffer, so flush is checked too; a full disk would otherwise
        // show up later as a puzzling import failure.
        if (!f.open(QIODevice::WriteOnly) || f.write(arquivo) != arquivo.size() || !f.flush())
            qFatal("não foi possível gravar %s", qPrintable(retorno));
        return retorno;
    }

    // Counts the whole table, without a filter by file or account. The expected 0 and 1 hold
    // because each test starts with a fresh installation that has no return stored.
    qint64 retornosGravados()
    {
        return fx->installation.scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO")).toLongLong();
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so every row
    // starts from a new installation.
    void init()
    {
        fx = std::make_unique<CustodyFixture>();
        pasta = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        // The installation goes before the folder. The screens are already gone by now, being
        // local to the test function, which destroys them on return even when a check fails.
        fx.reset();
        pasta.reset();
    }

    // What each column of the two grids shows for a sent batch of two
    // cheques: words, money, masked documents, the code line's parts.
    void gridsReadAsPeople_data()
    {
        // The names and types must match the QFETCH lines of the test exactly. Qt Test runs this
        // function before init, so there is no fixture yet and the rows can hold only fixed texts.
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("esperado");
        // LOTE and EMITENTE in an expected text stand for numbers not known until the batch
        // exists; the test puts them in.
        auto lote = [](const char* titulo, const char* esperado) {
            QTest::addRow("batch: %s", titulo) << "DBGrid_Lotes" << 0 << titulo << QString::fromUtf8(esperado);
        };
        lote("Lote", "LOTE");
        lote("Criado em", "09/05/2024");
        lote("Situação", "Enviado");
        lote("Enviado em", "10/05/2024 14:30:05");
        lote("Por", "FINANCEIRO2");
        lote("Conta", "237 - Ag. 1234 - C/C 0012345-6");
        lote("Cheques", "2");
        lote("Total", "1.254,35");
        // The row's label counts cheques from 1 for the reader, while linha is the grid's row from
        // 0.
        auto cheque = [](int linha, const char* titulo, const char* esperado) {
            QTest::addRow("cheque %d: %s", linha + 1, titulo) << "DBGrid_Cheques" << linha << titulo << QString::fromUtf8(esperado);
        };
        cheque(0, "Emitente", "Cliente EMITENTE");
        cheque(0, "Pessoa", "Jurídica");
        cheque(0, "CPF/CNPJ", "12.345.678/0001-95");
        cheque(0, "Banco", "237");
        cheque(0, "Agência", "4321");
        cheque(0, "Conta", "0000654321");
        cheque(0, "Número", "000555");
        cheque(0, "Valor", "1.250,00");
        cheque(0, "Emissão", "02/05/2024");
        cheque(0, "Bom para", "17/06/2024");
        // The second cheque has no client, so the issuer is a fixed phrase and the document is
        // blank.
        cheque(1, "Emitente", "Emitente não identificado");
        cheque(1, "CPF/CNPJ", "");
        cheque(1, "Valor", "4,35");
    }
    void gridsReadAsPeople()
    {
        QFETCH(QString, grade);
        QFETCH(int, linha);
        QFETCH(QString, titulo);
        QFETCH(QString, esperado);
        const qint64 lote = loteDeDoisCheques();
        // Marked before the screen opens, so that the screen reads the batch as already sent.
        marcarEnviado(lote);
        auto tela = telaRemessa(lote);
        // The replacement is case-sensitive, which leaves "Emitente não identificado" alone while
        // "Cliente EMITENTE" gets its number.
        esperado.replace(QLatin1String("LOTE"), QString::number(lote));
        esperado.replace(QLatin1String("EMITENTE"), QString::number(lote + 1)); // the client made after the batch
        auto* g = tela->findChild<DBGrid*>(grade);
        QVERIFY(g);
        QCOMPARE(celula(g, linha, titulo), esperado);
        // Text can be read from a hidden column as well, so being visible needs its own check. The
        // comparison above has already proved that the column exists, so the index here is not -1.
        QVERIFY(!g->isColumnHidden(colunaPorTitulo(g, titulo)));
    }

    void chequesOfTheClickedBatchWithTheirTotals()
    {
        // The batch located on opening is the older one, so the title and totals must follow the
        // located batch and not simply the first row.
        const qint64 primeiro = loteDeDoisCheques();
        const qint64 segundo = fx->novoLote();
        fx->novoCheque(segundo, LINHA_A, QStringLiteral("0.10"), QVariant());
        auto tela = telaRemessa(primeiro);
        auto* lotes = tela->findChild<DBGrid*>(QStringLiteral("DBGrid_Lotes"));
        auto* cheques = tela->findChild<DBGrid*>(QStringLiteral("DBGrid_Cheques"));
        auto* titulo = tela->findChild<QLabel*>(QStringLiteral("L_Cheques"));
        auto* total = tela->findChild<QLabel*>(QStringLiteral("L_TotalCheques"));
        QCOMPARE(titulo->text(), QStringLiteral("Cheques do lote %1").arg(primeiro));
        QCOMPARE(cheques->model()->rowCount(), 2);
        QCOMPARE(total->text(), QStringLiteral("2 cheques    Total: R$ 1.254,35"));

        // Newest first: the second batch is the first row.
        QCOMPARE(celula(lotes, 0, QStringLiteral("Lote")), QString::number(segundo));
        // Mouse events for a grid's cells go to its viewport, and visualRect gives the cell in the
        // viewport's coordinates. The click is on row 0, column 1.
        QTest::mouseClick(lotes->viewport(), Qt::LeftButton, {}, lotes->visualRect(lotes->model()->index(0, 1)).center());
        QCOMPARE(titulo->text(), QStringLiteral("Cheques do lote %1").arg(segundo));
        QCOMPARE(cheques->model()->rowCount(), 1);
        QCOMPARE(celula(cheques, 0, QStringLiteral("Valor")), QStringLiteral("0,10"));
        // One cheque must read "1 cheque", in the singular.
        QCOMPARE(total->text(), QStringLiteral("1 cheque    Total: R$ 0,10"));
    }

    // The technical columns are hidden and come back through the chooser.
    void columnChooserShowsAndHides_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<bool>("visivelAntes");
        QTest::newRow("the code line, hidden") << "CODIGO_BARRA" << false;
        QTest::newRow("the item, hidden") << "ID_CUSTODIA_CHEQUE_ITEM" << false;
        QTest::newRow("the amount, shown") << "VALOR_CENTAVOS" << true;
    }
    void columnChooserShowsAndHides()
    {
        QFETCH(QString, campo);
        QFETCH(bool, visivelAntes);
        auto tela = telaRemessa(loteDeDoisCheques());
        auto* cheques = tela->findChild<DBGrid*>(QStringLiteral("DBGrid_Cheques"));
        // Searched by field name, since the menu entries are named after the field too. The column
        // is found whether or not it is hidden.
        int coluna = -1;
        for (int i = 0; i < cheques->columnCount(); ++i)
            if (cheques->column(i)->fieldName() == campo)
                coluna = i;
        QVERIFY(coluna >= 0);
        QCOMPARE(!cheques->isColumnHidden(coluna), visivelAntes);

        // Two passes: the first switches the column to the opposite state, the second puts it
        // back. For CODIGO_BARRA, hidden at first, visivel is true and then false.
        for (bool visivel : {!visivelAntes, visivelAntes}) {
            clicar(tela->findChild<SpeedButton*>(QStringLiteral("B_Colunas")));
            // The menu is looked up after the click has returned, so it has to open without
            // blocking; a menu run with exec would hold the test inside clicar.
            auto* menu = cheques->findChild<QMenu*>(QStringLiteral("DBGrid_Cheques_Colunas"));
            QVERIFY(menu && menu->isVisible());
            QAction* entrada = menu->findChild<QAction*>(QStringLiteral("Coluna_") + campo);
            QVERIFY(entrada);
            // Before the click the tick must show the column's present state, which is the
            // opposite of the one wanted.
            QCOMPARE(entrada->isChecked(), !visivel);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entrada).center());
            QCOMPARE(!cheques->isColumnHidden(coluna), visivel);
        }
        // By now the column is hidden again, and its text must still be the whole code line.
        if (campo == QLatin1String("CODIGO_BARRA"))
            QCOMPARE(host::textoDaCelula(cheques, 0, coluna), LINHA_A);
    }

    // A batch sent before: the screen asks, and only Yes writes the file.
    void sendingAgainAsksFirst_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::newRow("yes: written again") << int(mrYes);
        QTest::newRow("no: nothing written") << int(mrNo);
    }
    void sendingAgainAsksFirst()
    {
        QFETCH(int, resposta);
        const qint64 lote = loteDeDoisCheques();
        marcarEnviado(lote);
        auto tela = telaRemessa(lote);
        ScopedScriptedDialogs dialogos;
        // The answer is queued before the press because the question is asked and answered inside
        // the click.
        dialogos->answers.push_back(resposta);
        clicar(tela->findChild<SpeedButton*>(QStringLiteral("B_Gerar")));

        QVERIFY(!dialogos->messages.isEmpty());
        QCOMPARE(dialogos->messages.first().text,
                 QStringLiteral("Lote já enviado em 10/05/2024 14:30:05 por FINANCEIRO2. Gerar novamente?"));
        QCOMPARE(dialogos->messages.first().type, MsgType::Confirmation);
        // Enter answers No: a batch is sent again only by choice.
        QCOMPARE(dialogos->messages.first().buttons, int(mbYesNo | mbDefaultNo));
        const bool gravado = resposta == mrYes;
        // The file and the stored user are checked together: No must leave both as they were, and
        // Yes must write the file and record the present user in place of FINANCEIRO2.
        QCOMPARE(QFile::exists(caminho(QStringLiteral("CUSTODIA.REM"))), gravado);
        QCOMPARE(colunaDoLote(QStringLiteral("USUARIO_ENVIO"), lote).toString(),
                 gravado ? CustodyFixture::USUARIO : QStringLiteral("FINANCEIRO2"));
        if (gravado) {
            QVERIFY2(dialogos->lastMessage().startsWith(QStringLiteral("Arquivo de remessa gravado em")),
                     qPrintable(dialogos->lastMessage()));
            // The grid must show the new sender without the screen being opened again. Row 0 is
            // this batch, since the newest comes first.
            auto* lotes = tela->findChild<DBGrid*>(QStringLiteral("DBGrid_Lotes"));
            QCOMPARE(celula(lotes, 0, QStringLiteral("Por")), CustodyFixture::USUARIO);
        } else {
            // After No there is just the question, with no further message.
            QCOMPARE(dialogos->messages.size(), 1);
        }
    }

    // Each button of the custody screens' tool strips shows its glyph, as
    // the buttons of the other screens do.
    void everyToolStripButtonShowsItsGlyph()
    {
        auto remessa = telaRemessa(loteDeDoisCheques());
        auto retorno = fx->telaRetorno();
        for (QWidget* tela : {static_cast<QWidget*>(remessa.get()), static_cast<QWidget*>(retorno.get())}) {
            const QList<SpeedButton*> botoes = tela->findChildren<SpeedButton*>();
            // Without a minimum, a screen where no button was found would pass the loop below with
            // nothing checked.
            QVERIFY(botoes.size() >= 4);
            for (SpeedButton* b : botoes)
                QVERIFY2(!b->icon().isNull(), qPrintable(tela->objectName() + QLatin1Char(' ') + b->objectName()));
        }
    }

    // The remittance screen offers the folder its user last wrote a
    // remittance to; another user is offered his home folder still.
    void theLastFolderOfTheUserIsOfferedAgain()
    {
        const qint64 enviado = loteDeDoisCheques();
        auto tela = telaRemessa(enviado);
        // No answer is queued: the batch was not sent before and its lines are valid, so the press
        // should meet no question.
        ScopedScriptedDialogs dialogos;
        clicar(tela->findChild<SpeedButton*>(QStringLiteral("B_Gerar")));
        QVERIFY2(QFile::exists(caminho(QStringLiteral("CUSTODIA.REM"))), qPrintable(dialogos->lastMessage()));
        // The first screen is closed first, so the folder offered next has to come from what was
        // stored.
        tela.reset();

        const qint64 outro = fx->novoLote();
        // Built by hand and not with telaRemessa, which uses the fixture's user and types its own
        // path over the one offered.
        auto arquivoOferecido = [&](const QString& usuario) {
            host::TF_RemessaCustodiaCheque t(fx->hostBase, usuario, 1, [](void*) {});
            t.abrirLotes();
            t.localizarLote(outro);
            t.show();
            return t.findChild<QLineEdit*>(QStringLiteral("E_Arquivo"))->text();
        };
        // The batch number is padded with zeros to seven digits: batch 12 gives
        // CUSTODIA_0000012.REM.
        const QString nome = QStringLiteral("CUSTODIA_%1.REM").arg(outro, 7, 10, QLatin1Char('0'));
        QCOMPARE(arquivoOferecido(CustodyFixture::USUARIO), caminho(nome));
        QCOMPARE(arquivoOferecido(QStringLiteral("OUTRO")), QDir::home().filePath(nome));
    }

    // A user whose rights forbid changes is not offered the sending, by
    // the mouse or Alt+G, and the sending itself refuses him.
    void aUserWhoMayNotChangeCannotSendABatch()
    {
        // Only NO_UPDATE is set in the row below; inserting and deleting stay allowed. The row is
        // for the user named in the installation's settings and is in place before the screen
        // opens.
        const qint64 lote = loteDeDoisCheques();
        fx->installation.exec(QStringLiteral("INSERT INTO zelta.PERMISSAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                                             "VALUES (?, 0, 1, 0)"),
                              {server::readSettings(fx->installation.location()).user});
        auto tela = telaRemessa(lote);
        ScopedScriptedDialogs dialogos;
        auto* gerar = tela->findChild<SpeedButton*>(QStringLiteral("B_Gerar"));
        QVERIFY(!gerar->isEnabled());
        // Qt gives a disabled button no click, so this press must have no effect.
        clicar(gerar);
        tela->activateWindow();
        // A shortcut works only in the active window. Without this wait, Alt+G could do nothing
        // for the wrong reason and the check would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(tela.get()));
        QTest::keyClick(tela.get(), Qt::Key_G, Qt::AltModifier);
        QVERIFY(dialogos->messages.isEmpty());
        // Calls the sending directly, past the disabled button, to show that the refusal does not
        // depend on the screen alone.
        QVERIFY_THROWS_EXCEPTION(Error, tela->gerarRemessa(caminho(QStringLiteral("CUSTODIA.REM")), QDateTime::currentDateTime()));
        QVERIFY(!QFile::exists(caminho(QStringLiteral("CUSTODIA.REM"))));
        QCOMPARE(colunaDoLote(QStringLiteral("SITUACAO"), lote).toString(), QStringLiteral("A"));
    }

    // The problems of a batch come before the file, with the choice to go on.
    void problemsBeforeGenerating_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("gravado");
        QTest::newRow("generate anyway") << "B_GerarAssimMesmo" << true;
        QTest::newRow("cancel") << "B_Cancelar" << false;
    }
    void problemsBeforeGenerating()
    {
        QFETCH(QString, botao);
        QFETCH(bool, gravado);
        const qint64 lote = loteDeDoisCheques(LINHA_C2_ERRADO);
        auto tela = telaRemessa(lote);
        ScopedScriptedDialogs dialogos;
        QString resumo, problema;
        // Starts at -1 so that a script that never ran is not mistaken for an empty list, which
        // would give 0.
        int linhas = -1;
        // Runs while the list is open, inside the press on B_Gerar, so it must be queued first. It
        // copies the texts out before its click closes the form, and the checks follow outside.
        dialogos->modalScripts.push_back([&](Form& f) {
            resumo = f.findChild<QLabel*>(QStringLiteral("L_Resumo"))->text();
            auto* grade = f.findChild<QTableWidget*>(QStringLiteral("Grade_Problemas"));
            linhas = grade->rowCount();
            problema = grade->item(0, 0)->text() + QLatin1Char('|') + grade->item(0, 1)->text() + QLatin1Char('|')
                       + grade->item(0, 2)->text();
            clicar(f.findChild<SpeedButton*>(botao));
        });
        clicar(tela->findChild<SpeedButton*>(QStringLiteral("B_Gerar")));

        QCOMPARE(dialogos->modalForms, QStringList{QStringLiteral("F_ProblemasRemessa")});
        QCOMPARE(linhas, 1);
        QCOMPARE(resumo, QStringLiteral("1 problema no lote %1. O banco pode recusar estes cheques ou lê-los de outra "
                                        "forma. Gerar a remessa assim mesmo?")
                             .arg(lote));
        // LINHA_C2_ERRADO has 1 at position 8, where positions 9 to 18 (0180005555) call for 8,
        // the digit LINHA_A carries.
        QCOMPARE(problema, QStringLiteral("Item %1 (cheque 000555)|CMC7|o dígito C2 (posição 8) é 1, mas o calculado "
                                          "sobre as posições 9 a 18 é 8")
                               .arg(fx->itensDoLote(lote).first()));
        QCOMPARE(QFile::exists(caminho(QStringLiteral("CUSTODIA.REM"))), gravado);
        // Generating anyway moves the batch from A to E; cancelling leaves it at A with no file.
        QCOMPARE(colunaDoLote(QStringLiteral("SITUACAO"), lote).toString(), QString::fromLatin1(gravado ? "E" : "A"));
    }

    // "Conferir" checks only: a valid batch is said to be so, a batch with
    // problems shows them with no way to generate from the list.
    void checkOnly_data()
    {
        QTest::addColumn<bool>("comProblema");
        QTest::newRow("valid") << false;
        QTest::newRow("with a problem") << true;
    }
    void checkOnly()
    {
        QFETCH(bool, comProblema);
        const qint64 lote = loteDeDoisCheques(comProblema ? LINHA_C2_ERRADO : LINHA_A);
        auto tela = telaRemessa(lote);
        ScopedScriptedDialogs dialogos;
        bool semGerar = false;
        QString fechar;
        // Queued for both rows, but in the valid one no form may open, so it stays unused.
        // semGerar starts false, so it becomes true only if the script ran and found no button to
        // generate.
        dialogos->modalScripts.push_back([&](Form& f) {
            semGerar = !f.findChild<SpeedButton*>(QStringLiteral("B_GerarAssimMesmo"));
            auto* b = f.findChild<SpeedButton*>(QStringLiteral("B_Cancelar"));
            fechar = b->text();
            clicar(b);
        });
        clicar(tela->findChild<SpeedButton*>(QStringLiteral("B_Conferir")));
        if (comProblema) {
            QCOMPARE(dialogos->modalForms, QStringList{QStringLiteral("F_ProblemasRemessa")});
            QVERIFY(semGerar);
            QCOMPARE(fechar, QStringLiteral("&Fechar"));
            QVERIFY(dialogos->messages.isEmpty());
        } else {
            QVERIFY(dialogos->modalForms.isEmpty());
            QCOMPARE(dialogos->lastMessage(), QStringLiteral("Nenhum problema encontrado no lote %1.").arg(lote));
        }
        // Checked for both rows: with or without problems, checking writes no file and leaves the
        // batch without a sending date.
        QVERIFY(!QFile::exists(caminho(QStringLiteral("CUSTODIA.REM"))));
        QVERIFY(colunaDoLote(QStringLiteral("DATA_ENVIO"), lote).isNull());
    }

    // The return screen: a hint before the first import, then the return's
    // file, cheques and totals; importing the same file again fails and
    // leaves that return in view, saying what failed.
    void returnScreenKeepsItsResult()
    {
        // The order of the items in the file is the order of the grid's rows, so itens[0] is read
        // in row 0 and itens[1] in row 1.
        const QList<qint64> itens = fx->itensDoLote(fx->loteDemo());
        const QString retorno = arquivoDeRetorno(QStringLiteral("CUSTODIA.RET"), {itens[0], itens[1]});

        auto tela = fx->telaRetorno();
        tela->show();
        auto* pilha = tela->findChild<QStackedWidget*>(QStringLiteral("Pilha_Retorno"));
        QCOMPARE(pilha->currentWidget(), tela->findChild<QLabel*>(QStringLiteral("L_SemRetorno")));

        auto* conta = tela->findChild<QComboBox*>(QStringLiteral("CB_ContaCorrente"));
        // The account is already chosen when the screen opens, and the test does not touch the
        // box.
        QCOMPARE(conta->currentData().toLongLong(), fx->contaBradesco());
        digitar(tela->findChild<QLineEdit*>(QStringLiteral("E_Arquivo")), retorno);
        ScopedScriptedDialogs dialogos;
        clicar(tela->findChild<SpeedButton*>(QStringLiteral("B_Processar")));
        QVERIFY2(dialogos->lastMessage().endsWith(QStringLiteral("importado: 2 cheque(s).")), qPrintable(dialogos->lastMessage()));

        auto* grade = tela->findChild<DBGrid*>(QStringLiteral("DBGrid_Itens"));
        auto* cabecalho = tela->findChild<QLabel*>(QStringLiteral("L_Retorno"));
        auto* total = tela->findChild<QLabel*>(QStringLiteral("L_TotalItens"));
        auto* situacao = tela->findChild<QLabel*>(QStringLiteral("L_Situacao"));
        // The grid sits inside a page of the stack, so the page in view is the grid's parent.
        QCOMPARE(pilha->currentWidget(), grade->parentWidget());
        QVERIFY2(cabecalho->text().contains(QStringLiteral("arquivo CUSTODIA.RET - importado em")), qPrintable(cabecalho->text()));
        QCOMPARE(grade->model()->rowCount(), 2);
        QCOMPARE(celula(grade, 0, QStringLiteral("Lote")), QString::number(fx->loteDemo()));
        QCOMPARE(celula(grade, 0, QStringLiteral("Emitente")), QStringLiteral("Mercado Bom Preço Ltda"));
        QCOMPARE(celula(grade, 0, QStringLiteral("Valor")), QStringLiteral("1.250,00"));
        QCOMPARE(celula(grade, 1, QStringLiteral("CPF/CNPJ")), QStringLiteral("123.456.789-09"));
        QCOMPARE(total->text(), QStringLiteral("2 cheques    Total: R$ 1.254,35"));
        // Kept to compare after each failed import; an equal heading shows that the earlier return
        // is still the one in view.
        const QString importado = cabecalho->text();

        // The same file again: the plug-in refuses it; nothing of the view goes.
        dialogos->messages.clear();
        // The path typed for the first import is still in the edit, so pressing again sends the
        // same file.
        clicar(tela->findChild<SpeedButton*>(QStringLiteral("B_Processar")));
        QVERIFY2(dialogos->lastMessage().contains(QStringLiteral("Este arquivo de retorno já foi importado")),
                 qPrintable(dialogos->lastMessage()));
        QCOMPARE(situacao->text(), QStringLiteral("A importação de CUSTODIA.RET não foi feita: o arquivo foi recusado (o "
                                                  "motivo está na mensagem mostrada). Nada foi gravado. Continua em vista "
                                                  "o retorno importado antes."));
        QCOMPARE(cabecalho->text(), importado);
        QCOMPARE(grade->model()->rowCount(), 2);
        QCOMPARE(total->text(), QStringLiteral("2 cheques    Total: R$ 1.254,35"));

        // A file that is not there: refused as the import refuses a file, the
        // reason shown, the refusal said on the screen.
        digitar(tela->findChild<QLineEdit*>(QStringLiteral("E_Arquivo")), caminho(QStringLiteral("NAO_EXISTE.RET")));
        clicar(tela->findChild<SpeedButton*>(QStringLiteral("B_Processar")));
        // The list was not cleared after the second import, so the newest message is taken from
        // its end.
        QCOMPARE(dialogos->messages.last().type, MsgType::Error);
        // Only the start is compared, because the reason after the path comes from the system and
        // can vary.
        QVERIFY2(dialogos->lastMessage().startsWith(QStringLiteral("Não foi possível importar os dados do arquivo selecionado! "
                                                                   "Não foi possível abrir o arquivo de retorno %1: ")
                                                        .arg(caminho(QStringLiteral("NAO_EXISTE.RET")))),
                 qPrintable(dialogos->lastMessage()));
        QCOMPARE(situacao->text(), QStringLiteral("A importação de NAO_EXISTE.RET não foi feita: o arquivo foi recusado (o "
                                                  "motivo está na mensagem mostrada). Nada foi gravado. Continua em vista "
                                                  "o retorno importado antes."));
        QCOMPARE(cabecalho->text(), importado);
        QCOMPARE(grade->model()->rowCount(), 2);
    }

    // "Conferir" shows what the import would do with each line and stores
    // nothing; after the import, the same file is refused as a whole.
    void returnPreviewStoresNothing()
    {
        // Three lines for three outcomes: a known item, a number that does not exist and the first
        // item again.
        const QList<qint64> itens = fx->itensDoLote(fx->loteDemo());
        const QString retorno =
            arquivoDeRetorno(QStringLiteral("CUSTODIA.RET"), {itens[0], 987654321, itens[0]});
        const QString valido = arquivoDeRetorno(QStringLiteral("VALIDO.RET"), {itens[0], itens[1]});
        auto tela = fx->telaRetorno();
        tela->show();
        auto* arquivo = tela->findChild<QLineEdit*>(QStringLiteral("E_Arquivo"));
        auto* situacao = tela->findChild<QLabel*>(QStringLiteral("L_Situacao"));
        auto* conferir = tela->findChild<SpeedButton*>(QStringLiteral("B_Conferir"));
        ScopedScriptedDialogs dialogos;
        QStringList linhas;
        QString resumo;
        // Shared by the three presses below: each run clears linhas and sets resumo anew. A failed
        // QCOMPARE in here leaves only the lambda, so the test goes on after it and the form is
        // not closed by the script.
        auto lerConferencia = [&](Form& f) {
            QCOMPARE(f.objectName(), QStringLiteral("F_ConferenciaRetorno"));
            resumo = f.findChild<QLabel*>(QStringLiteral("L_Resumo"))->text();
            linhas.clear();
            auto* grade = f.findChild<QTableWidget*>(QStringLiteral("Grade_Linhas"));
            for (int i = 0; i < grade->rowCount(); ++i)
                linhas << grade->item(i, 0)->text() + QStringLiteral(": ") + grade->item(i, 1)->text();
            clicar(f.findChild<SpeedButton*>(QStringLiteral("B_Fechar")));
        };

        digitar(arquivo, retorno);
        // Each press opens a form of its own, so the script is queued again before each one.
        dialogos->modalScripts.push_back(lerConferencia);
        clicar(conferir);
        QVERIFY2(dialogos->unexpected.isEmpty(), qPrintable(dialogos->unexpected.join(QLatin1Char('\n'))));
        QCOMPARE(linhas.size(), 3);
        QVERIFY2(linhas[0].startsWith(QStringLiteral("2: cheque encontrado (item %1): Mercado Bom Preço Ltda").arg(itens[0])),
                 qPrintable(linhas[0]));
        QVERIFY2(linhas[0].contains(QStringLiteral("1.250,00")), qPrintable(linhas[0]));
        QCOMPARE(linhas[1], QStringLiteral("3: item da custódia 987654321 não encontrado"));
        QVERIFY2(linhas[2].startsWith(QStringLiteral("4: repetido neste arquivo (item %1, já na linha 2)").arg(itens[0])),
                 qPrintable(linhas[2]));
        // Of the three lines only the first counts towards the import, so the sum is its 1.250,00
        // alone.
        QVERIFY2(resumo.startsWith(QStringLiteral("3 linha(s) de cheque: 1 a importar (1.250,00)")), qPrintable(resumo));
        QVERIFY2(resumo.contains(QStringLiteral("O arquivo seria recusado: ")), qPrintable(resumo));
        QVERIFY(resumo.endsWith(QStringLiteral("Nada foi gravado.")));
        QVERIFY2(situacao->text().startsWith(QStringLiteral("Conferência de CUSTODIA.RET: O arquivo seria recusado")),
                 qPrintable(situacao->text()));
        QCOMPARE(retornosGravados(), 0);

        // A good file: it would be imported; imported, it is then refused whole.
        digitar(arquivo, valido);
        dialogos->modalScripts.push_back(lerConferencia);
        clicar(conferir);
        QCOMPARE(linhas.size(), 2);
        QVERIFY2(resumo.contains(QStringLiteral("O arquivo seria importado.")), qPrintable(resumo));
        QCOMPARE(retornosGravados(), 0);
        // The same screen and the same path now import for real, and the count goes from 0 to 1.
        clicar(tela->findChild<SpeedButton*>(QStringLiteral("B_Processar")));
        QCOMPARE(retornosGravados(), 1);
        dialogos->modalScripts.push_back(lerConferencia);
        clicar(conferir);
        // The previous run left two lines here, so an empty list also proves that the script ran
        // again. A file refused as a whole lists no lines, and the reason is in the summary.
        QVERIFY(linhas.isEmpty());
        QVERIFY2(resumo.startsWith(QStringLiteral("O arquivo seria recusado: ")), qPrintable(resumo));
        QVERIFY2(resumo.contains(QStringLiteral("já foi importado")), qPrintable(resumo));
        QCOMPARE(retornosGravados(), 1);
    }
};

// Supplies main with a QApplication, which the widgets need. The .moc include after it is required
// because a class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestTelasCustodia)
#include "test_telas_custodia.moc"

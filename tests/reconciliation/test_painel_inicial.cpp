// The host's home window as a clerk uses it, with real mouse and keyboard
// events: where the custody stands when the window opens, the same figures
// read again after a return is imported and after a remittance (both opened
// from the home's quick entries), after a company switch, and a batch of the
// home's list opened onto its cheques and printed.
#include "ConciliacaoFixture.h"

#include "zelta-host/reconciliation/ChequesLoteCustodia.h"
#include "zelta-host/reconciliation/GradeConciliacao.h"
#include "zelta-host/session/HostSession.h"
#include "zelta-host/window/MainWindow.h"
#include "zelta-host/window/PainelInicial.h"

#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/SpeedButton.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace zelta;
using namespace zelta::host;
using namespace zelta::test;

namespace {

// Resolves against the directory named in ZELTA_BUILD_DIR. With the variable unset the path
// becomes relative to the current directory, so the plugin is found only when the test is started
// from the build root.
QString pluginPath() { return QDir(qEnvironmentVariable("ZELTA_BUILD_DIR")).filePath(QStringLiteral("lib/libzelta_fin.so")); }

// Searches the whole tree below dono, not just its direct children. A missing name ends the test
// program through qFatal, so callers use the result without a null check.
template <typename T>
T* componente(QObject* dono, const char* nome)
{
    T* c = dono->findChild<T*>(QLatin1String(nome));
    if (!c)
        qFatal("componente %s não encontrado em %s", nome, qPrintable(dono->objectName()));
    return c;
}

// Ctrl+A selects what the field already holds, so the typed text replaces it instead of being
// inserted into it.
void digita(QLineEdit* edit, const QString& texto)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, texto);
}

// The figures of the home, in one text.
QString figuras(PainelInicial* p)
{
    // Order: open batches, batches awaiting the bank, pending cheques, pending amount. Four empty
    // labels still give the three separators, which is how a home without figures is recognised.
    return QStringList{p->L_LotesAbertos->text(), p->L_LotesAguardando->text(), p->L_ChequesPendentes->text(),
                       p->L_ValorPendente->text()}
        .join(QStringLiteral(" | "));
}

// The row of the home's list that holds the batch.
int linhaDoLote(PainelInicial* p, qint64 lote)
{
    // Compares the text shown in the cell, so the id column has to show the plain number. With no
    // such row the result is -1, and the callers use it as a row directly, so the batch must be in
    // the list.
    for (int linha = 0; linha < p->DBGrid_Lotes->model()->rowCount(); ++linha)
        if (p->DBGrid_Lotes->texto(linha, QStringLiteral("ID_CUSTODIA_CHEQUE")) == QString::number(lote))
            return linha;
    return -1;
}

// A return of the Bradesco account of company 1 answering the items.
QString arquivoDeRetorno(const QString& caminho, const QList<qint64>& itens)
{
    // Positions count from 1. The text overwrites as many bytes as it has, so the line keeps its
    // 250 bytes: "1234" at 48 takes columns 48 to 51.
    auto posicionar = [](QByteArray linha, int posicao, const QByteArray& texto) {
        linha.replace(posicao - 1, texto.size(), texto);
        return linha;
    };
    QByteArray arquivo = posicionar(posicionar(posicionar(QByteArray(250, ' '), 48, "1234"), 56, "0000012345"), 78, "COMPE")
                         + "\r\n";
    // One line per item, starting with "1" and carrying the item's id at columns 132 to 144,
    // padded with zeros: 57 becomes 0000000000057.
    for (const qint64 item : itens)
        arquivo += posicionar(posicionar(QByteArray(250, ' '), 1, "1"), 132, QByteArray::number(item).rightJustified(13, '0'))
                   + "\r\n";
    arquivo += QByteArray(47, '9').leftJustified(250, ' ') + "\r\n";
    QFile f(caminho);
    // A write may only reach the buffer, so the flush is checked too; a file cut short would
    // otherwise surface later as a puzzling import result.
    if (!f.open(QIODevice::WriteOnly) || f.write(arquivo) != arquivo.size() || !f.flush())
        qFatal("não foi possível gravar %s", qPrintable(caminho));
    return caminho;
}

} // namespace

// Each test gets a fresh installation, fixture, session and window from init(). The temporary
// folder is the one member kept for the whole run, so tests that write files there use different
// names.
class TestPainelInicial : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstallation> inst;
    // Each of these members is built on one declared before it: the fixture and session on the
    // installation, the window on the session. Destruction in reverse order respects that, as
    // cleanup() does explicitly.
    std::unique_ptr<ConciliacaoFixture> fx;
    std::unique_ptr<HostSession> session;
    std::unique_ptr<MainWindow> janela;
    QTemporaryDir pasta;

    PainelInicial* painel() { return janela->Panel_Inicio; }

private Q_SLOTS:
    void init()
    {
        inst = std::make_unique<TestInstallation>(true);
        fx = std::make_unique<ConciliacaoFixture>(*inst);
        session = std::make_unique<HostSession>(inst->location(), 1);
        session->loadPlugin(pluginPath());
        session->bind(1);
        // The window reads the batches while it is constructed, so the fixture's rows, the plugin
        // and the bound session have to be in place by now.
        janela = std::make_unique<MainWindow>(*session);
        janela->show();
        // The figures come only after the window has painted. Waiting for that here lets the tests
        // compare them directly, without a retry of their own.
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        // The figures follow the batches.
        QTRY_VERIFY(!painel()->L_LotesAbertos->text().isEmpty());
    }

    void cleanup()
    {
        // The window holds a reference to the session, so it goes first. The plugin is unloaded
        // while the session still exists, and the installation goes last because the rest stands
        // on it.
        janela.reset();
        session->unloadPlugin();
        session.reset();
        fx.reset();
        inst.reset();
    }

    // The batches are read as the window is made; the figures, which count
    // every cheque, once the window has painted them.
    void theFiguresFollowTheBatches()
    {
        // A second window on the same session, because init() has already shown and filled the
        // first; here the state before the first painting can still be seen.
        MainWindow outra(*session);
        PainelInicial* p = outra.Panel_Inicio;
        QCOMPARE(p->DBGrid_Lotes->model()->rowCount(), 4);
        QCOMPARE(figuras(p), QStringLiteral(" |  |  | "));
        outra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outra));
        // Retries, since the figures arrive from the event loop some time after the window is
        // exposed.
        QTRY_COMPARE(figuras(p), QStringLiteral("1 | 2  (1 com atenção) | 5 | R$ 13.375,10"));
    }

    void theHomeShowsWhereTheCustodyStands()
    {
        PainelInicial* p = painel();
        QCOMPARE(janela->centralWidget(), p);
        QCOMPARE(p->L_Empresa->text(), QStringLiteral("1 - Zelta Comércio de Alimentos Ltda"));
        QCOMPARE(p->L_Usuario->text(), QStringLiteral("Usuário: ") + session->user());
        QCOMPARE(figuras(p), QStringLiteral("1 | 2  (1 com atenção) | 5 | R$ 13.375,10"));
        QCOMPARE(p->L_UltimoRetorno->text(),
                 QStringLiteral("Último retorno: Retorno 9202 importado em 19/06/2024 11:00:00 (CONF2.RET, 1 cheque)"));
        // The fixed instant holds only if the host's clock stands still under the test; the import
        // test expects its new return stamped with the same 20/06/2024 09:00:00.
        QCOMPARE(p->L_Posicao->text(), QStringLiteral("posição em 20/06/2024 09:00:00"));
        QVERIFY(p->L_Atencao->text().startsWith(QStringLiteral("Atenção: 1 lote pede atenção.")));
        GradeConciliacao* g = p->DBGrid_Lotes;
        QCOMPARE(g->model()->rowCount(), 4);
        const int antigo = linhaDoLote(p, ConciliacaoFixture::LOTE_ANTIGO);
        QCOMPARE(g->texto(antigo, QStringLiteral("SITUACAO")), QStringLiteral("Enviado"));
        // These 12.100,00 and the 1.275,10 still pending in the partly confirmed batch make the
        // 13.375,10 of the figures.
        QCOMPARE(g->texto(antigo, QStringLiteral("PENDENTE_CENTAVOS")), QStringLiteral("12.100,00"));
        QCOMPARE(g->texto(antigo, QStringLiteral("ATENCAO")), QStringLiteral("Atenção"));
        QVERIFY(g->destacar(antigo));
        // A batch with pending cheques is not highlighted for that alone; the old one is because
        // it asks for attention.
        QVERIFY(!g->destacar(linhaDoLote(p, ConciliacaoFixture::LOTE_PARCIAL)));
        // The quick entries are there, each with its caption.
        QCOMPARE(p->B_TiposBaixa->text(), QStringLiteral("Tipos de Baixa"));
        QCOMPARE(p->B_Remessa->text(), QStringLiteral("Remessa de Custódia"));
        QCOMPARE(p->B_Retorno->text(), QStringLiteral("Retorno de Custódia"));
    }

    // The return screen opens from the home; what it imports shows on the
    // home as soon as it closes.
    void theHomeIsReadAgainAfterAnImport()
    {
        // Two of the old batch's three cheques, so the batch stays partly pending after the
        // import.
        const QString arquivo = arquivoDeRetorno(QDir(pasta.path()).filePath(QStringLiteral("BANCO0620.RET")),
                                                 {fx->itensAntigo[0], fx->itensAntigo[1]});
        ScopedScriptedDialogs dialogos;
        // Queued before the click, which returns only when the modal screen has closed. A failed
        // check in here leaves just the lambda, so the closing click would not be reached.
        dialogos->modalScripts.push_back([&](Form& tela) {
            QCOMPARE(tela.objectName(), QStringLiteral("F_RetornoCustodiaChequeDetalhe"));
            // The screen opens with the account already chosen. The script relies on it and does
            // not pick one.
            QCOMPARE(componente<QComboBox>(&tela, "CB_ContaCorrente")->currentData().toLongLong(), fx->conta);
            digita(componente<QLineEdit>(&tela, "E_Arquivo"), arquivo);
            QTest::mouseClick(componente<SpeedButton>(&tela, "B_Processar"), Qt::LeftButton);
            QTest::mouseClick(componente<SpeedButton>(&tela, "B_Sair"), Qt::LeftButton);
        });
        QTest::mouseClick(painel()->B_Retorno, Qt::LeftButton);
        QCOMPARE(dialogos->modalForms, QStringList{QStringLiteral("F_RetornoCustodiaChequeDetalhe")});
        QVERIFY2(dialogos->lastMessage().endsWith(QStringLiteral("importado: 2 cheque(s).")), qPrintable(dialogos->lastMessage()));

        PainelInicial* p = painel();
        // 10.000,01 of the old batch and 1.275,10 of the partly confirmed one remain.
        QCOMPARE(figuras(p), QStringLiteral("1 | 2  (1 com atenção) | 3 | R$ 11.275,11"));
        // The id is given during the import, so it is read from the home's summary; the next check
        // makes sure it is not still the fixture's last return.
        const qint64 novo = p->resumo().ultimoRetorno.id;
        QVERIFY(novo > 0 && novo != ConciliacaoFixture::RETORNO_2);
        QCOMPARE(p->L_UltimoRetorno->text(),
                 QStringLiteral("Último retorno: Retorno %1 importado em 20/06/2024 09:00:00 (BANCO0620.RET, 2 cheques)").arg(novo));
        const int antigo = linhaDoLote(p, ConciliacaoFixture::LOTE_ANTIGO);
        // The batches' totals, summed again once the batches are painted.
        QTRY_COMPARE(p->DBGrid_Lotes->texto(antigo, QStringLiteral("CONFIRMADOS")), QStringLiteral("2"));
        QCOMPARE(p->DBGrid_Lotes->texto(antigo, QStringLiteral("PENDENTES")), QStringLiteral("1"));
    }

    // The remittance screen opens from the home; the batch it sends leaves
    // the open ones and awaits the bank's confirmation.
    void theHomeIsReadAgainAfterARemittance()
    {
        const QString saida = QDir(pasta.path()).filePath(QStringLiteral("CUSTODIA.REM"));
        ScopedScriptedDialogs dialogos;
        dialogos->modalScripts.push_back([&](Form& tela) {
            QCOMPARE(tela.objectName(), QStringLiteral("F_RemessaCustodiaCheque"));
            // The open batch is the oldest: the last of the list.
            auto* lotes = componente<DBGrid>(&tela, "DBGrid_Lotes");
            // The click gives the grid its current cell, from which Ctrl+End goes to the last row.
            // Mouse events go to the viewport, keys to the grid itself.
            QTest::mouseClick(lotes->viewport(), Qt::LeftButton, {}, lotes->visualRect(lotes->model()->index(0, 0)).center());
            QTest::keyClick(lotes, Qt::Key_End, Qt::ControlModifier);
            // Confirms that the dataset behind the grid followed the selection before anything is
            // generated for it.
            QCOMPARE(componente<Dataset>(&tela, "Q_MainTable")->fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).asInteger(),
                     fx->loteAberto);
            digita(componente<QLineEdit>(&tela, "E_Arquivo"), saida);
            QTest::mouseClick(componente<SpeedButton>(&tela, "B_Gerar"), Qt::LeftButton);
            QTest::mouseClick(componente<SpeedButton>(&tela, "B_Sair"), Qt::LeftButton);
        });
        QTest::mouseClick(painel()->B_Remessa, Qt::LeftButton);
        QVERIFY2(dialogos->lastMessage().startsWith(QStringLiteral("Arquivo de remessa gravado em")),
                 qPrintable(dialogos->lastMessage()));
        QVERIFY(QFile::exists(saida));
        // Sent now: five cheques more await the bank, none of them late.
        QCOMPARE(figuras(painel()), QStringLiteral("0 | 3  (1 com atenção) | 10 | R$ 37.840,45"));
        const int aberto = linhaDoLote(painel(), fx->loteAberto);
        QCOMPARE(painel()->DBGrid_Lotes->texto(aberto, QStringLiteral("SITUACAO")), QStringLiteral("Enviado"));
        QVERIFY(!painel()->DBGrid_Lotes->destacar(aberto));
    }

    void theHomeFollowsTheCompanySwitch()
    {
        ScopedScriptedDialogs dialogos;
        dialogos->modalScripts.push_back([](Form& f) {
            auto* lista = componente<QComboBox>(&f, "CB_Empresa");
            // End jumps to the last company of the list; the check after it makes sure that is
            // company 2 before OK is clicked.
            QTest::keyClick(lista, Qt::Key_End);
            QCOMPARE(lista->currentData().toInt(), 2);
            QTest::mouseClick(componente<QPushButton>(&f, "B_OK"), Qt::LeftButton);
        });
        QMenuBar* barra = janela->menuBar();
        // A menu opened from the bar does not block, so the test goes on and clicks the entry
        // inside it. That second click returns once the scripted company dialog is done.
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(janela->sessaoMenu()->menuAction()).center());
        QMenu* menu = janela->sessaoMenu();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(componente<QAction>(menu, "TrocarEmpresa")).center());
        QCOMPARE(session->company(), 2);
        PainelInicial* p = painel();
        QCOMPARE(p->L_Empresa->text(), QStringLiteral("2 - Cooperativa Agroindustrial Vale Verde"));
        // With no batch awaiting the bank the attention note in brackets is left out altogether,
        // and the amount reads R$ 0,00 rather than blank.
        QCOMPARE(figuras(p), QStringLiteral("1 | 0 | 0 | R$ 0,00"));
        QCOMPARE(p->L_UltimoRetorno->text(), QStringLiteral("Último retorno: Nenhum retorno importado."));
        QCOMPARE(p->DBGrid_Lotes->model()->rowCount(), 1);
    }

    // A batch of the home's list opens onto its cheques (Enter, or a double
    // click), which print as a listing.
    void aBatchOpensOntoItsCheques_data()
    {
        QTest::addColumn<bool>("duploClique");
        QTest::newRow("Enter") << false;
        QTest::newRow("double click") << true;
    }
    void aBatchOpensOntoItsCheques()
    {
        QFETCH(bool, duploClique);
        GradeConciliacao* g = painel()->DBGrid_Lotes;
        // Taken once and used for both the selecting click and the double click, so both land on
        // the same batch.
        const QPoint celula = g->visualRect(g->model()->index(linhaDoLote(painel(), ConciliacaoFixture::LOTE_PARCIAL), 1)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celula);
        QCOMPARE(painel()->loteAtual(), ConciliacaoFixture::LOTE_PARCIAL);

        ScopedScriptedDialogs dialogos;
        QStringList situacoes;
        dialogos->modalScripts.push_back([&](Form& tela) {
            QCOMPARE(tela.objectName(), QStringLiteral("F_ChequesLoteCustodia"));
            auto* cheques = componente<GradeConciliacao>(&tela, "DBGrid_Cheques");
            // A pending cheque has no return number, so its text ends in the blank: "Pendente ".
            // The rows are collected here and compared after the screen has closed.
            for (int linha = 0; linha < cheques->model()->rowCount(); ++linha)
                situacoes << cheques->texto(linha, QStringLiteral("SITUACAO_CHEQUE")) + QLatin1Char(' ')
                                 + cheques->texto(linha, QStringLiteral("RETORNO"));
            QTest::mouseClick(componente<SpeedButton>(&tela, "B_Print"), Qt::LeftButton);
            QTest::mouseClick(componente<SpeedButton>(&tela, "B_Sair"), Qt::LeftButton);
        });
        // Answers the print preview, which opens from B_Print while the first script is still
        // running. Both scripts therefore have to be queued before the batch is opened, in this
        // order.
        dialogos->modalScripts.push_back([](Form& previa) { previa.close(); });
        if (duploClique)
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, celula);
        else
            QTest::keyClick(g, Qt::Key_Return);
        QVERIFY2(dialogos->messages.isEmpty(), qPrintable(dialogos->lastMessage()));
        QCOMPARE(dialogos->modalForms, (QStringList{QStringLiteral("F_ChequesLoteCustodia"), QStringLiteral("ReportPreview")}));
        QCOMPARE(situacoes, (QStringList{QStringLiteral("Confirmado 9201"), QStringLiteral("Confirmado 9202"),
                                         QStringLiteral("Pendente "), QStringLiteral("Pendente ")}));
    }
};

// The test class is declared in this source file, so the moc output for its Q_OBJECT has to be
// included after it.
QTEST_MAIN(TestPainelInicial)
#include "test_painel_inicial.moc"

// A clerk's day at the keyboard alone (key events only, no mouse event
// anywhere): the sign-in, the home window, the write-off types opened from
// the menu by Alt+letter, a new type of kind Banco that debits the entity
// (its species found by F3), an account restriction and a default account,
// all saved; then the custody: a batch sent, the bank's return checked and
// imported, the batch's cheques opened from the home window and printed.
// Every window that opens on the way must fit its screen and
// offer each of its Alt+letter mnemonics once; on a screen 1024 wide the
// home grid keeps "Valor pendente" and "Atenção" in view. The program runs
// on the screens of the test's environment (see zelta_add_screen_runs).
#include "Teclado.h"
#include "TestInstallation.h"

#include "platform/dataset/Dataset.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScreenFit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBRadioGroup.h"
#include "zelta-host/session/HostSession.h"
#include "zelta-host/session/Login.h"
#include "zelta-host/window/MainWindow.h"
#include "zelta-host/window/PainelInicial.h"
#include "zelta-host/custody/RemessaCustodiaCheque.h"
#include "zelta-host/custody/RetornoCustodiaChequeDetalhe.h"
#include "zelta-host/reconciliation/GradeConciliacao.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QtTest>

using namespace zelta;
using namespace zelta::host;

namespace {

QString pluginPath() { return QDir(qEnvironmentVariable("ZELTA_BUILD_DIR")).filePath(QStringLiteral("lib/libzelta_fin.so")); }

// A key pressed where the focus is, as the keyboard sends it.
void tecla(int key, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    QWidget* w = QApplication::focusWidget();
    QVERIFY2(w, "nenhum controle tem o foco");
    QTest::keyClick(w, Qt::Key(key), modificadores);
}

// Alt+letter: a button's mnemonic presses it at once and releases (clicks)
// it a moment later, as the keyboard does.
void alt(int letra)
{
    tecla(letra, Qt::AltModifier);
    QTest::qWait(200);
}

void digita(const QString& texto)
{
    QWidget* w = QApplication::focusWidget();
    QVERIFY2(w, "nenhum controle tem o foco");
    QTest::keyClicks(w, texto);
}

// Tab (or Shift+Tab) until the focus reaches the control of that name.
void tabAte(const QString& nome, bool voltando = false)
{
    for (int i = 0; i < 40 && test::nomeDoFoco() != nome; ++i)
        tecla(Qt::Key_Tab, voltando ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(test::nomeDoFoco(), nome);
}

// The window opened is the one the keys go to (a window that closed hands
// the activation on a moment later: wait for that to settle).
void ativa(QWidget* janela)
{
    for (int tentativa = 0; tentativa < 20; ++tentativa) {
        QTest::qWait(10);
        QWidget* f = QApplication::focusWidget();
        if (QApplication::activeWindow() == janela && f && f->window() == janela)
            return;
        janela->activateWindow();
        QTest::qWaitForWindowActive(janela, 200);
    }
    QFAIL(qPrintable(QStringLiteral("a janela %1 não ficou ativa").arg(janela->objectName())));
}

// The bank's answer to a remittance: the header names the account the
// remittance names, then each of its cheques confirmed, then the trailer.
void retornoDoBanco(const QString& remessa, const QString& retorno)
{
    QFile in(remessa);
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(remessa));
    const QList<QByteArray> linhas = in.readAll().split('\n');
    QVERIFY(linhas.size() > 2 && linhas.first().size() >= 55);
    QByteArray saida = QByteArray(47, ' ') + linhas.first().mid(38, 4) + QByteArray(4, ' ')
                       + linhas.first().mid(45, 10) + QByteArray(12, ' ') + "COMPE";
    saida = saida.leftJustified(250, ' ') + "\r\n";
    for (const QByteArray& l : linhas)
        if (l.startsWith('1'))
            saida += l.trimmed().leftJustified(250, ' ') + "\r\n";
    saida += QByteArray(47, '9').leftJustified(250, ' ') + "\r\n";
    QFile out(retorno);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(saida) == saida.size());
}

// The current row of a grid moved by the arrows until it holds the row wanted.
void setasAte(const std::function<qint64()>& atual, qint64 desejado)
{
    tecla(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 50 && atual() != desejado; ++i)
        tecla(Qt::Key_Down);
    QCOMPARE(atual(), desejado);
}

} // namespace

class TestTourTeclado : public QObject {
    Q_OBJECT

    QStringList problemas;

    // Whatever the window shows must fit the screen and claim each mnemonic once.
    void confere(QWidget* janela)
    {
        problemas << windowsOutsideScreen();
        for (const QString& m : test::mnemonicosRepetidos(janela))
            problemas << janela->objectName() + QStringLiteral(" repete ") + m;
    }

    // The installation's own user signs in with Enter alone; the library is
    // bound as the host binds it.
    std::unique_ptr<HostSession> entra(test::TestInstallation& inst, ScriptedDialogs& dialogs)
    {
        TF_Login login(SessionRequest{inst.location(), {}, 0});
        login.show();
        ativa(&login);
        confere(&login);
        tecla(Qt::Key_Return);
        if (!dialogs.messages.isEmpty())
            qWarning("%s", qPrintable(dialogs.lastMessage()));
        std::unique_ptr<HostSession> session = login.takeSession();
        if (session) {
            session->loadPlugin(pluginPath());
            session->bind(1);
        }
        return session;
    }

private Q_SLOTS:
    void aDayAtTheKeyboard()
    {
        test::TestInstallation inst(true);
        ScopedScriptedDialogs dialogs;

        std::unique_ptr<HostSession> session = entra(inst, *dialogs);
        QVERIFY(session);
        QVERIFY2(dialogs->messages.isEmpty(), qPrintable(dialogs->lastMessage()));

        MainWindow janela(*session);
        janela.show();
        ativa(&janela);
        const QRect area = janela.screen()->availableGeometry();
        qInfo("tela de %dx%d (escala %s)", area.width(), area.height(), qgetenv("QT_SCALE_FACTOR").constData());
        confere(&janela);
        // The grid of the batches keeps the pending value and the attention
        // in view on a screen 1024 wide.
        auto* grade = janela.findChild<GradeConciliacao*>(QStringLiteral("DBGrid_Lotes"));
        QVERIFY(grade);
        if (janela.screen()->availableGeometry().width() >= 1024) {
            for (const QString& titulo : {QStringLiteral("Valor pendente"), QStringLiteral("Atenção")}) {
                int coluna = -1;
                for (int i = 0; i < grade->columnCount(); ++i)
                    if (grade->column(i)->title() == titulo)
                        coluna = i;
                QVERIFY(coluna >= 0);
                const int fim = grade->horizontalHeader()->sectionViewportPosition(coluna)
                                + grade->horizontalHeader()->sectionSize(coluna);
                QStringList larguras;
                for (int i = 0; i < grade->columnCount(); ++i)
                    larguras << QString::number(grade->columnWidth(i));
                QVERIFY2(fim <= grade->viewport()->width() && grade->horizontalHeader()->sectionSize(coluna) > 40,
                         qPrintable(QStringLiteral("%1 termina em %2 numa grade de %3 (colunas %4)")
                                        .arg(titulo)
                                        .arg(fim)
                                        .arg(grade->viewport()->width())
                                        .arg(larguras.join(QLatin1Char(' ')))));
            }
        }

        const qint64 codigo =
            inst.scalar(QStringLiteral("SELECT COALESCE(MAX(CODIGO_TIPO_BAIXA), 0) + 1 FROM zelta_fin.TIPO_BAIXA")).toLongLong();

        // The list: Ins for a new type.
        dialogs->modalScripts.push_back([&](Form& lista) {
            ativa(&lista);
            confere(&lista);
            tecla(Qt::Key_Insert);
            ativa(&lista);
            tecla(Qt::Key_Escape);
        });
        // The type: description, kind Banco by Tab and the arrows, the entity
        // debit by Space and its species by F3.
        dialogs->modalScripts.push_back([&](Form& tipo) {
            ativa(&tipo);
            confere(&tipo);
            QCOMPARE(test::nomeDoFoco(), QStringLiteral("DBEdit2"));
            digita(QStringLiteral("deposito em conta"));
            tabAte(QStringLiteral("AdrockDBRadioGroup1"));
            tecla(Qt::Key_Down);
            tabAte(QStringLiteral("DBCHK_GerarDebitoConta"));
            tecla(Qt::Key_Space);
            tecla(Qt::Key_Tab);
            QCOMPARE(test::nomeDoFoco(), QStringLiteral("DBEDT_Especie"));
            tecla(Qt::Key_F3);
            ativa(&tipo);
            // The account restriction on the tab "Banco": from the tab bar
            // with the arrows, ticked by Space, an account added by Ins in
            // its grid.
            tabAte(QStringLiteral("PageControl1"), true);
            tecla(Qt::Key_Right);
            tecla(Qt::Key_Right);
            tabAte(QStringLiteral("DBCheckBox3"));
            tecla(Qt::Key_Space);
            tecla(Qt::Key_Tab);
            QCOMPARE(test::nomeDoFoco(), QStringLiteral("DBGrid2"));
            tecla(Qt::Key_Insert);
            ativa(&tipo);
            // Tab leaves the grid for the default accounts, where Ins adds one.
            tecla(Qt::Key_Tab);
            QCOMPARE(test::nomeDoFoco(), QStringLiteral("DBGrid3"));
            tecla(Qt::Key_Insert);
            ativa(&tipo);
            confere(&tipo);
            tecla(Qt::Key_S, Qt::ControlModifier);
        });
        // The species search: Enter searches, Enter again takes the row.
        auto escolheOPrimeiro = [&](Form& pesquisa) {
            ativa(&pesquisa);
            confere(&pesquisa);
            tecla(Qt::Key_Return);
            tecla(Qt::Key_Return);
        };
        dialogs->modalScripts.push_back(escolheOPrimeiro);
        // The account search of the restriction.
        dialogs->modalScripts.push_back(escolheOPrimeiro);
        // The default account: the company typed, the account by F3.
        dialogs->modalScripts.push_back([&](Form& conta) {
            ativa(&conta);
            confere(&conta);
            QCOMPARE(test::nomeDoFoco(), QStringLiteral("DBEdit1"));
            digita(QStringLiteral("1"));
            tecla(Qt::Key_Tab);
            QCOMPARE(test::nomeDoFoco(), QStringLiteral("DBEdit9"));
            tecla(Qt::Key_F3);
            ativa(&conta);
            tecla(Qt::Key_S, Qt::ControlModifier);
        });
        dialogs->modalScripts.push_back(escolheOPrimeiro);

        // Alt+F opens the menu "Financeiro", T its entry "Tipos de Baixa".
        QTest::keyClick(&janela, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(janela.financeiroMenu()->isVisible());
        QTest::keyClick(janela.financeiroMenu(), Qt::Key_T);

        QVERIFY2(dialogs->messages.isEmpty(), qPrintable(dialogs->lastMessage()));
        QVERIFY2(dialogs->unexpected.isEmpty(), qPrintable(dialogs->unexpected.join(QLatin1Char('\n'))));
        QCOMPARE(dialogs->modalForms,
                 QStringList({QStringLiteral("F_Tipo_Baixa"), QStringLiteral("F_Tipo_Baixa_Detalhe"),
                              QStringLiteral("F_PesquisaGlobal5"), QStringLiteral("F_PesquisaGlobal"),
                              QStringLiteral("F_Tipo_Baixa_Detalhe_Conta_Default"), QStringLiteral("F_PesquisaGlobal")}));
        auto gravado = [&](const char* coluna) {
            return inst.scalar(QStringLiteral("SELECT %1 FROM zelta_fin.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = ?")
                                   .arg(QLatin1String(coluna)),
                               {codigo});
        };
        QCOMPARE(gravado("DESCRICAO").toString(), QStringLiteral("DEPOSITO EM CONTA"));
        QCOMPARE(gravado("TIPO").toString(), QStringLiteral("B"));
        QCOMPARE(gravado("GERA_CONTA_CORRENTE_ENTIDADE").toInt(), 1);
        QVERIFY(!gravado("ESPECIE_COMISSAO_DEBITO").isNull());
        QCOMPARE(gravado("UTILIZA_RESTRICAO_CONTA").toInt(), 1);
        QCOMPARE(inst.scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.TIPO_BAIXA_CONTA_CORRENTE WHERE CODIGO_TIPO_BAIXA = ?"),
                             {codigo})
                     .toInt(),
                 1);
        QCOMPARE(inst.scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.TIPO_BAIXA_CONTA_DEFAULT WHERE CODIGO_TIPO_BAIXA = ?"),
                             {codigo})
                     .toInt(),
                 1);
        QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(QLatin1Char('\n'))));
        session->unloadPlugin();
    }

    void custodyAtTheKeyboard()
    {
        test::TestInstallation inst(true);
        ScopedScriptedDialogs dialogs;
        QTemporaryDir pasta;
        // No printer: the print goes to a PDF in the test's folder.
        Report::setPrinterLookup([] { return QPrinterInfo(); });
        Report::setPdfFallbackDirectory(pasta.path());
        const QString remessa = pasta.filePath(QStringLiteral("CUSTODIA.REM"));
        const QString retorno = pasta.filePath(QStringLiteral("CUSTODIA.RET"));

        std::unique_ptr<HostSession> session = entra(inst, *dialogs);
        QVERIFY(session);
        MainWindow janela(*session);
        janela.show();
        ativa(&janela);
        confere(&janela);

        const qint64 lote = inst.scalar(QStringLiteral("SELECT MIN(ID_CUSTODIA_CHEQUE) FROM zelta_fin.CUSTODIA_CHEQUE "
                                                       "WHERE CODIGO_EMPRESA = 1 AND SITUACAO = 'A'"))
                                .toLongLong();
        QVERIFY(lote > 0);
        const qint64 conta = inst.scalar(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE FROM zelta_fin.CUSTODIA_CHEQUE "
                                                        "WHERE ID_CUSTODIA_CHEQUE = ?"),
                                         {lote})
                                 .toLongLong();
        const int cheques = inst.scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_ITEM WHERE ID_CUSTODIA_CHEQUE = ?"),
                                        {lote})
                                .toInt();

        // The remittance: the batch chosen by the arrows, the file typed, Alt+G.
        dialogs->modalScripts.push_back([&](Form& tela) {
            auto* envio = qobject_cast<TF_RemessaCustodiaCheque*>(&tela);
            QVERIFY(envio);
            ativa(&tela);
            confere(&tela);
            tabAte(QStringLiteral("DBGrid_Lotes"));
            setasAte([envio] { return envio->loteAtual(); }, lote);
            tabAte(QStringLiteral("E_Arquivo"));
            tecla(Qt::Key_A, Qt::ControlModifier);
            digita(remessa);
            alt(Qt::Key_G);
            ativa(&tela);
            alt(Qt::Key_S);
        });
        QTest::keyClick(&janela, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(janela.financeiroMenu()->isVisible());
        QTest::keyClick(janela.financeiroMenu(), Qt::Key_R);
        QVERIFY2(dialogs->unexpected.isEmpty(), qPrintable(dialogs->unexpected.join(QLatin1Char('\n'))));
        QVERIFY2(QFile::exists(remessa), qPrintable(dialogs->modalForms.join(QLatin1Char(' ')) + QStringLiteral(" | ")
                                                    + dialogs->lastMessage()));
        QCOMPARE(inst.scalar(QStringLiteral("SELECT SITUACAO FROM zelta_fin.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = ?"), {lote})
                     .toString(),
                 QStringLiteral("E"));
        retornoDoBanco(remessa, retorno);

        // The return: the batch's account by the arrows, the file typed,
        // Alt+C to check it (the check closed by Alt+F), Alt+P to import.
        ativa(&janela);
        dialogs->modalScripts.push_back([&](Form& tela) {
            ativa(&tela);
            confere(&tela);
            auto* combo = tela.findChild<QComboBox*>(QStringLiteral("CB_ContaCorrente"));
            QVERIFY(combo);
            tabAte(QStringLiteral("CB_ContaCorrente"));
            tecla(Qt::Key_Home);
            for (int i = 0; i < combo->count() && combo->currentData().toLongLong() != conta; ++i)
                tecla(Qt::Key_Down);
            QCOMPARE(combo->currentData().toLongLong(), conta);
            tabAte(QStringLiteral("E_Arquivo"));
            tecla(Qt::Key_A, Qt::ControlModifier);
            digita(retorno);
            alt(Qt::Key_C);
            ativa(&tela);
            alt(Qt::Key_P);
            ativa(&tela);
            alt(Qt::Key_S);
        });
        dialogs->modalScripts.push_back([&](Form& conferencia) {
            ativa(&conferencia);
            confere(&conferencia);
            alt(Qt::Key_F);
        });
        QTest::keyClick(&janela, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(janela.financeiroMenu()->isVisible());
        QTest::keyClick(janela.financeiroMenu(), Qt::Key_E);
        QVERIFY2(dialogs->unexpected.isEmpty(), qPrintable(dialogs->unexpected.join(QLatin1Char('\n'))));
        QCOMPARE(inst.scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM RI "
                                            "JOIN zelta_fin.CUSTODIA_CHEQUE_ITEM CI ON CI.ID_CUSTODIA_CHEQUE_ITEM = RI.ID_CUSTODIA_CHEQUE_ITEM "
                                            "WHERE CI.ID_CUSTODIA_CHEQUE = ?"),
                             {lote})
                     .toInt(),
                 cheques);

        // The home window: Tab to the batches, the batch by the arrows, Enter
        // opens its cheques; Alt+I shows them to print, Alt+I prints.
        ativa(&janela);
        tabAte(QStringLiteral("DBGrid_Lotes"));
        setasAte([&janela] { return janela.Panel_Inicio->loteAtual(); }, lote);
        dialogs->modalScripts.push_back([&](Form& tela) {
            ativa(&tela);
            confere(&tela);
            alt(Qt::Key_I);
            ativa(&tela);
            alt(Qt::Key_S);
        });
        dialogs->modalScripts.push_back([&](Form& previa) {
            ativa(&previa);
            confere(&previa);
            alt(Qt::Key_I);
            ativa(&previa);
            alt(Qt::Key_S);
        });
        tecla(Qt::Key_Return);

        QVERIFY2(dialogs->unexpected.isEmpty(), qPrintable(dialogs->unexpected.join(QLatin1Char('\n'))));
        QCOMPARE(dialogs->modalForms,
                 QStringList({QStringLiteral("F_RemessaCustodiaCheque"), QStringLiteral("F_RetornoCustodiaChequeDetalhe"),
                              QStringLiteral("F_ConferenciaRetorno"), QStringLiteral("F_ChequesLoteCustodia"),
                              QStringLiteral("ReportPreview")}));
        QStringList mensagens;
        for (const ScriptedDialogs::Message& m : dialogs->messages)
            mensagens << m.text;
        QCOMPARE(mensagens.size(), 3);
        QVERIFY2(mensagens.at(0).startsWith(QStringLiteral("Arquivo de remessa gravado em")), qPrintable(mensagens.at(0)));
        QVERIFY2(mensagens.at(1).contains(QStringLiteral("importado")), qPrintable(mensagens.at(1)));
        QVERIFY2(mensagens.at(2).startsWith(QStringLiteral("Nenhuma impressora")), qPrintable(mensagens.at(2)));
        QCOMPARE(QDir(pasta.path()).entryList({QStringLiteral("*.pdf")}).size(), 1);
        QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(QLatin1Char('\n'))));
        Report::setPrinterLookup({});
        Report::setPdfFallbackDirectory({});
        session->unloadPlugin();
    }
};

QTEST_MAIN(TestTourTeclado)
#include "test_tour_teclado.moc"

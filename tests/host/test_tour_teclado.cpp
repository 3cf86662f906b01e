// A clerk's day at the keyboard alone (key events only, no mouse event
// anywhere): the sign-in, the home window, the write-off types opened from
// the menu by Alt+letter, a new type of kind Banco that debits the entity
// (its species found by F3), an account restriction and a default account,
// all saved. Every window that opens on the way must fit its screen and
// offer each of its Alt+letter mnemonics once; on a screen 1024 wide the
// home grid keeps "Valor pendente" and "Atenção" in view. The program runs
// on the screens of the test's environment (see zelta_add_screen_runs).
#include "Teclado.h"
#include "TestInstallation.h"

#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBRadioGroup.h"
#include "zelta-host/session/HostSession.h"
#include "zelta-host/session/Login.h"
#include "zelta-host/window/MainWindow.h"
#include "zelta-host/window/PainelInicial.h"
#include "zelta-host/reconciliation/GradeConciliacao.h"

#include <QApplication>
#include <QDir>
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

} // namespace

class TestTourTeclado : public QObject {
    Q_OBJECT

    QStringList problemas;

    // Whatever the window shows must fit the screen and claim each mnemonic once.
    void confere(QWidget* janela)
    {
        problemas << test::janelasForaDaTela();
        for (const QString& m : test::mnemonicosRepetidos(janela))
            problemas << janela->objectName() + QStringLiteral(" repete ") + m;
    }

private Q_SLOTS:
    void aDayAtTheKeyboard()
    {
        test::TestInstallation inst(true);
        ScopedScriptedDialogs dialogs;

        // The installation's own user signs in with Enter alone.
        TF_Login login(SessionRequest{inst.location(), {}, 0});
        login.show();
        ativa(&login);
        confere(&login);
        tecla(Qt::Key_Return);
        QVERIFY2(dialogs->messages.isEmpty(), qPrintable(dialogs->lastMessage()));
        std::unique_ptr<HostSession> session = login.takeSession();
        QVERIFY(session);
        session->loadPlugin(pluginPath());
        session->bind(1);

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
};

QTEST_MAIN(TestTourTeclado)
#include "test_tour_teclado.moc"

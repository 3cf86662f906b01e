// The host's menu entry "Tipos de Baixa" calls ex_tipo_baixa of the real
// plug-in, modally: the list opens when the clocks agree and is refused when
// the server's clock is more than 3 hours off.
#include "RealInput.h"
#include "TestInstallation.h"

#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/SpeedButton.h"
#include "zelta-host/session/HostSession.h"
#include "zelta-host/window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QDir>
#include <QtTest>

using namespace zelta;

// Runs the real plug-in inside a host session on a test installation. The order is fixed:
// installation, session, loadPlugin, bind, and then either the main window's menu or a direct
// call. The plug-in is unloaded at the end of each test.
class TestTipoBaixaHost : public QObject {
    Q_OBJECT

    static QString pluginPath()
    {
        // The build directory comes from the environment. If the variable is unset, the path is
        // relative to the current directory.
        return QDir(qEnvironmentVariable("ZELTA_BUILD_DIR")).filePath(QStringLiteral("lib/libzelta_fin.so"));
    }

private Q_SLOTS:
    void theMenuEntryOpensTheListThroughThePlugin_data()
    {
        QTest::addColumn<int>("deslocamento"); // server clock minus local clock, in seconds
        QTest::addColumn<bool>("abre");
        QTest::newRow("clocks agree") << 0 << true;
        // 4 * 3600 is 14400 seconds, beyond the limit of 3 hours, or 10800 seconds.
        QTest::newRow("server 4 hours ahead") << 4 * 3600 << false;
    }
    void theMenuEntryOpensTheListThroughThePlugin()
    {
        QFETCH(int, deslocamento);
        QFETCH(bool, abre);
        test::TestInstallation inst(true);
        // The clock offset is stored before the session exists, so it is in place when the menu
        // entry is clicked.
        inst.exec(QStringLiteral("INSERT INTO zelta.CONFIGURACAO_SERVIDOR (CHAVE, VALOR) "
                                 "VALUES ('RELOGIO_DESLOCAMENTO_SEGUNDOS', ?)"),
                  {QString::number(deslocamento)});
        host::HostSession session(inst.location(), 1);
        session.loadPlugin(pluginPath());
        session.bind(1);
        host::MainWindow janela(session);
        ScopedScriptedDialogs dialogs;
        // Filled by the script while the list is open, because its grid is gone by the time the
        // count is compared. It stays 0 when the list is refused.
        int linhas = 0;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto* grade = f.findChild<DBGrid*>(QStringLiteral("DBGrid1"));
            QVERIFY(grade);
            linhas = grade->dataset()->recordCount();
            test::press(f.findChild<SpeedButton*>(QStringLiteral("B_Sair")));
        });
        QAction* entrada = janela.financeiroMenu()->findChild<QAction*>(QStringLiteral("TiposBaixa"));
        QVERIFY(entrada);
        QCOMPARE(entrada->text(), QStringLiteral("&Tipos de Baixa"));
        // The user opens the menu on the menu bar and clicks the entry.
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QMenuBar* barra = janela.menuBar();
        // actionGeometry() is relative to the menu bar, as is the position mouseClick expects.
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(janela.financeiroMenu()->menuAction()).center());
        QTRY_VERIFY(janela.financeiroMenu()->isVisible());
        // The list is modal, so this click returns after the script has closed it, or after the
        // refusal message.
        QTest::mouseClick(janela.financeiroMenu(), Qt::LeftButton, {},
                          janela.financeiroMenu()->actionGeometry(entrada).center());
        if (abre) {
            QCOMPARE(dialogs->modalForms, QStringList{QStringLiteral("F_Tipo_Baixa")});
            QCOMPARE(linhas, inst.scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.TIPO_BAIXA")).toInt());
            QVERIFY(dialogs->messages.isEmpty());
        } else {
            QVERIFY(dialogs->modalForms.isEmpty());
            QCOMPARE(dialogs->lastMessage(), QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        }
        session.unloadPlugin();
    }

    // A non-modal list lives on in the host's message loop until the
    // plug-in is released and unloaded.
    void aNonModalListGoesWithThePlugin()
    {
        test::TestInstallation inst(true);
        host::HostSession session(inst.location(), 1);
        session.loadPlugin(pluginPath());
        session.bind(1);
        ScopedScriptedDialogs dialogs;
        // With false the call returns while the list is still open; no script is queued.
        session.plugin().exTipoBaixa(false);
        QWidget* lista = nullptr;
        // The call hands back no pointer, so the list is found among the top-level windows by its
        // name.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_Tipo_Baixa") && w->isVisible())
                lista = w;
        QVERIFY(lista);
        // A QPointer turns null when its object is destroyed, so it can be tested safely after the
        // unload.
        QPointer<QWidget> vigia(lista);
        QVERIFY(lista->findChild<DBGrid*>(QStringLiteral("DBGrid1"))->dataset()->recordCount() > 0);
        QVERIFY(dialogs->modalForms.isEmpty());
        session.unloadPlugin();
        // The list must be destroyed and not just hidden: its code lives in the library, and a
        // form left behind would point into unloaded memory.
        QVERIFY(!vigia);
        QVERIFY(dialogs->messages.isEmpty());
    }
};

QTEST_MAIN(TestTipoBaixaHost)
#include "test_tipo_baixa_host.moc"

// The session's language as a user chooses it: the menu Sessão › Idioma turns
// the open window (menus, home panel, status line) to Spanish or English and
// back, a custody screen opened afterwards is in that language, and the
// sign-in offers each user the language they chose last.
#include "TestInstallation.h"

#include "zelta-host/session/HostLanguage.h"
#include "zelta-host/session/HostSession.h"
#include "zelta-host/session/Login.h"
#include "zelta-host/window/MainWindow.h"
#include "zelta-host/window/PainelInicial.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Language.h"
#include "platform/widgets/DBGrid.h"
#include "server/DatabaseUsers.h"
#include "server/Installation.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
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

namespace {

const QString SENHA = QStringLiteral("Senha-de-teste-7");

QString pluginPath() { return QDir(qEnvironmentVariable("ZELTA_BUILD_DIR")).filePath(QStringLiteral("lib/libzelta_fin.so")); }

template <typename T>
T* componente(QObject* dono, const char* nome)
{
    T* c = dono->findChild<T*>(QLatin1String(nome));
    if (!c)
        qFatal("componente %s não encontrado em %s", nome, qPrintable(dono->objectName()));
    return c;
}

// Sessão › Idioma › the language, with the mouse, as a user picks it.
void escolheIdioma(MainWindow& janela, const char* entrada)
{
    QMenu* sessao = janela.sessaoMenu();
    QMenuBar* barra = janela.menuBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(sessao->menuAction()).center());
    QVERIFY(sessao->isVisible());
    QMenu* idiomas = componente<QMenu>(sessao, "MenuIdioma");
    QTest::mouseClick(sessao, Qt::LeftButton, {}, sessao->actionGeometry(idiomas->menuAction()).center());
    QTRY_VERIFY(idiomas->isVisible());
    QAction* idioma = componente<QAction>(idiomas, entrada);
    QTest::mouseClick(idiomas, Qt::LeftButton, {}, idiomas->actionGeometry(idioma).center());
}

QStringList titulosDosMenus(MainWindow& janela)
{
    QStringList titulos;
    for (QAction* a : janela.menuBar()->actions())
        titulos << a->text();
    return titulos;
}

// Replaces the text of an edit as the user does: all of it selected, typed over.
void digita(QLineEdit* edit, const QString& texto)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, texto);
}

// Makes the item of that language the current one of the list, with the keyboard.
void escolheNaLista(QComboBox* lista, int idioma)
{
    QTest::keyClick(lista, Qt::Key_Home);
    for (int i = 0; i < lista->count() && lista->currentData().toInt() != idioma; ++i)
        QTest::keyClick(lista, Qt::Key_Down);
    QCOMPARE(lista->currentData().toInt(), idioma);
}

QStringList titulosDaGrade(QObject* tela, const char* nome)
{
    auto* grade = componente<QAbstractItemView>(tela, nome);
    QStringList titulos;
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        titulos << grade->model()->headerData(c, Qt::Horizontal).toString();
    return titulos;
}

} // namespace

class TestHostIdioma : public QObject {
    Q_OBJECT

    QTemporaryDir ajustes_; // the desk's settings, where each user's language is kept

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(ajustes_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ajustes_.path()));
    }
    void init() { setHostLanguage(LanguageDispatcher::Portuguese); }

    void theMenuTurnsTheWindowAndItsScreens_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("menus");       // the menu bar's titles
        QTest::addColumn<QStringList>("painel");      // quick entries, then the figures' box of pending value
        QTest::addColumn<QString>("statusIdioma");
        QTest::addColumn<QStringList>("remessa");     // the screen's title, its buttons Gerar and Conferir
        QTest::addColumn<QStringList>("colunasLotes"); // the first titles of its batches
        QTest::newRow("Español") << "Idioma_es" << 2 << QStringList{"&Archivo", "&Finanzas", "&Sesión"}
                                 << QStringList{"Tipos de baja", "Remesa de custodia", "Retorno de custodia"}
                                 << "Idioma: Español"
                                 << QStringList{"Remesa de custodia de cheques - Bradesco", "&Generar remesa", "&Verificar"}
                                 << QStringList{"Lote", "Creado el", "Estado", "Enviado el", "Por"};
        QTest::newRow("English") << "Idioma_en" << 3 << QStringList{"&File", "Fi&nance", "&Session"}
                                 << QStringList{"Write-off types", "Custody remittance", "Custody return file"}
                                 << "Language: English"
                                 << QStringList{"Cheque custody remittance - Bradesco", "&Generate remittance", "&Check"}
                                 << QStringList{"Batch", "Created on", "Status", "Sent on", "By"};
        QTest::newRow("Português") << "Idioma_pt" << 1 << QStringList{"&Arquivo", "&Financeiro", "&Sessão"}
                                   << QStringList{"Tipos de Baixa", "Remessa de Custódia", "Retorno de Custódia"}
                                   << "Idioma: Português"
                                   << QStringList{"Remessa de Custódia de Cheques - Bradesco", "&Gerar Remessa", "&Conferir"}
                                   << QStringList{"Lote", "Criado em", "Situação", "Enviado em", "Por"};
    }
    void theMenuTurnsTheWindowAndItsScreens()
    {
        QFETCH(QString, entrada);
        QFETCH(int, idioma);
        QFETCH(QStringList, menus);
        QFETCH(QStringList, painel);
        QFETCH(QString, statusIdioma);
        QFETCH(QStringList, remessa);
        QFETCH(QStringList, colunasLotes);
        test::TestInstallation inst(true);
        HostSession session(inst.location(), 1);
        session.loadPlugin(pluginPath());
        // A session that starts in another language than the one chosen.
        session.bind(idioma == LanguageDispatcher::Spanish ? LanguageDispatcher::English : LanguageDispatcher::Spanish);
        MainWindow janela(session);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));

        escolheIdioma(janela, qPrintable(entrada));
        QCOMPARE(session.language(), idioma);
        QCOMPARE(LanguageDispatcher::instance().language(), idioma);
        // The window is built again once every catalogue changed.
        QTRY_COMPARE(titulosDosMenus(janela), menus);
        QCOMPARE((QStringList{janela.Panel_Inicio->B_TiposBaixa->text(), janela.Panel_Inicio->B_Remessa->text(),
                              janela.Panel_Inicio->B_Retorno->text()}),
                 painel);
        QCOMPARE(janela.StatusIdioma->text(), statusIdioma);
        // The choice is the user's from now on.
        QCOMPARE(rememberedLanguage(session.user()), idioma);

        // A custody screen opened from the menu speaks the same language.
        ScopedScriptedDialogs dialogs;
        QStringList vistos;
        QStringList colunas;
        dialogs->modalScripts.push_back([&](Form& tela) {
            vistos << tela.windowTitle() << componente<QAbstractButton>(&tela, "B_Gerar")->text()
                   << componente<QAbstractButton>(&tela, "B_Conferir")->text();
            colunas = titulosDaGrade(&tela, "DBGrid_Lotes").mid(0, colunasLotes.size());
            QTest::mouseClick(componente<QWidget>(&tela, "B_Sair"), Qt::LeftButton);
        });
        QMenuBar* barra = janela.menuBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(janela.financeiroMenu()->menuAction()).center());
        QAction* remessaMenu = componente<QAction>(janela.financeiroMenu(), "RemessaCustodiaCheque");
        QTest::mouseClick(janela.financeiroMenu(), Qt::LeftButton, {}, janela.financeiroMenu()->actionGeometry(remessaMenu).center());
        QVERIFY2(dialogs->messages.isEmpty(), qPrintable(dialogs->lastMessage()));
        QCOMPARE(vistos, remessa);
        QCOMPARE(colunas, colunasLotes);
        session.unloadPlugin();
    }

    // Each user finds the language chosen last; a user who never chose one
    // keeps the one on the screen.
    void theSignInRemembersTheLanguageOfEachUser()
    {
        test::TestInstallation inst(true);
        QSqlDatabase admin = server::openInstallation(server::readSettings(inst.location()));
        server::setUserPassword(admin, QStringLiteral("FINANCEIRO1"), SENHA);
        server::closeConnection(admin);
        const QString dono = server::readSettings(inst.location()).user.toUpper();
        ScopedScriptedDialogs dialogs;

        auto entra = [&](const QString& usuario, const QString& senha, int idioma, const QString& botao) {
            TF_Login login(SessionRequest{inst.location(), {}, 0});
            login.show();
            QVERIFY(QTest::qWaitForWindowExposed(&login));
            digita(login.E_Usuario, usuario);
            escolheNaLista(login.CB_Idioma, idioma);
            // The sign-in itself turns at once.
            QCOMPARE(login.B_Entrar->text(), botao);
            if (!senha.isEmpty())
                digita(login.E_Senha, senha);
            QTest::mouseClick(login.B_Entrar, Qt::LeftButton);
            QVERIFY2(dialogs->messages.isEmpty(), qPrintable(dialogs->lastMessage()));
            QVERIFY(login.session());
        };
        entra(dono, QString(), LanguageDispatcher::English, QStringLiteral("Sig&n in"));
        entra(QStringLiteral("financeiro1"), SENHA, LanguageDispatcher::Spanish, QStringLiteral("I&ngresar"));
        QCOMPARE(rememberedLanguage(dono), int(LanguageDispatcher::English));
        QCOMPARE(rememberedLanguage(QStringLiteral("FINANCEIRO1")), int(LanguageDispatcher::Spanish));

        setHostLanguage(LanguageDispatcher::Portuguese);
        TF_Login login(SessionRequest{inst.location(), {}, 0});
        login.show();
        QVERIFY(QTest::qWaitForWindowExposed(&login));
        QCOMPARE(login.E_Usuario->text(), dono);
        QCOMPARE(login.CB_Idioma->currentData().toInt(), int(LanguageDispatcher::English));
        QCOMPARE(login.windowTitle(), QStringLiteral("ZELTA Financeiro - Sign in"));
        digita(login.E_Usuario, QStringLiteral("financeiro1"));
        QCOMPARE(login.CB_Idioma->currentData().toInt(), int(LanguageDispatcher::Spanish));
        QCOMPARE(login.windowTitle(), QStringLiteral("ZELTA Financeiro - Ingreso"));
        digita(login.E_Usuario, QStringLiteral("ninguem"));
        QCOMPARE(login.CB_Idioma->currentData().toInt(), int(LanguageDispatcher::Spanish));

        // The command line's language wins over the one remembered.
        TF_Login pedido(SessionRequest{inst.location(), {}, 0, LanguageDispatcher::Portuguese});
        QCOMPARE(pedido.CB_Idioma->currentData().toInt(), int(LanguageDispatcher::Portuguese));
        QCOMPARE(pedido.B_Entrar->text(), QStringLiteral("E&ntrar"));
    }
};

QTEST_MAIN(TestHostIdioma)
#include "test_host_idioma.moc"

// The host's window as a user works it: the sign-in (refused with a wrong
// password, an unknown user or a user without the role; the installation's
// own user with Enter alone; another user for the company chosen), the
// company switch of the menu Sessão, after which the plug-in works for the
// chosen company, the status line that menu hints never hide, and the offer
// to create a missing installation.
#include "TestInstallation.h"

#include "zelta-host/session/Empresa.h"
#include "zelta-host/session/HostLanguage.h"
#include "zelta-host/session/HostSession.h"
#include "zelta-host/session/Login.h"
#include "zelta-host/session/NovaInstalacao.h"
#include "zelta-host/window/MainWindow.h"

#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Language.h"
#include "server/DatabaseUsers.h"
#include "server/Installation.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace zelta;
using namespace zelta::host;

namespace {

const QString SENHA = QStringLiteral("Senha-de-teste-7");

QString pluginPath() { return QDir(qEnvironmentVariable("ZELTA_BUILD_DIR")).filePath(QStringLiteral("lib/libzelta_fin.so")); }

// The administrator gives demonstration users their password.
void defineSenhas(test::TestInstallation& inst, const QStringList& usuarios)
{
    QSqlDatabase admin = server::openInstallation(server::readSettings(inst.location()));
    for (const QString& u : usuarios)
        server::setUserPassword(admin, u, SENHA);
    server::closeConnection(admin);
}

template <typename T>
T* componente(QObject* dono, const char* nome)
{
    T* c = dono->findChild<T*>(QLatin1String(nome));
    if (!c)
        qFatal("componente %s não encontrado em %s", nome, qPrintable(dono->objectName()));
    return c;
}

// Replaces the text of an edit as the user does: all of it selected, typed over.
void digita(QLineEdit* edit, const QString& texto)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, texto);
}

// Makes the company of that code the current item of a list, with the keyboard.
void escolheEmpresa(QComboBox* lista, int codigo)
{
    QTest::keyClick(lista, Qt::Key_Home);
    for (int i = 0; i < lista->count() && lista->currentData().toInt() != codigo; ++i)
        QTest::keyClick(lista, Qt::Key_Down);
    QCOMPARE(lista->currentData().toInt(), codigo);
}

// The session's company as the server routine answers it on the session's connection.
int empresaDaConexao(HostSession& session)
{
    Dataset q;
    q.setDatabaseName(HOST_BASE);
    q.setSql({QStringLiteral("SELECT ") + session.database().dialect().routine(QStringLiteral("zelta.pkg_zelta.get_empresa"))
              + QStringLiteral(" EMPRESA FROM dual")});
    q.open();
    return int(q.fieldByName(QStringLiteral("EMPRESA")).asInteger());
}

// Opens a menu of the window's bar with a click on its title.
void abreMenu(MainWindow& janela, QMenu* menu)
{
    QMenuBar* barra = janela.menuBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
    QVERIFY(menu->isVisible());
}

void clicaEntrada(QMenu* menu, const char* nome)
{
    QAction* entrada = componente<QAction>(menu, nome);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entrada).center());
}

// The values of a column of the rows a search dialog offers.
QStringList oferecidos(Form& pesquisa, const QString& coluna)
{
    Dataset& q = *componente<Dataset>(&pesquisa, "Query");
    QStringList valores;
    for (q.first(); !q.eof(); q.next())
        valores << q.fieldByName(coluna).asString();
    valores.sort();
    return valores;
}

} // namespace

class TestHostWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every test starts in Portuguese, whatever the one before bound.
    void init() { setHostLanguage(LanguageDispatcher::Portuguese); }

    void signInRefused_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("wrong password") << "FINANCEIRO1" << "senha-errada" << "Não foi possível entrar como FINANCEIRO1";
        QTest::newRow("unknown user") << "NINGUEM" << SENHA << "Não foi possível entrar como NINGUEM";
        QTest::newRow("user without the role") << "SEM_PAPEL" << SENHA << "O usuário SEM_PAPEL não tem acesso ao ZELTA Financeiro";
        QTest::newRow("another user with no password")
            << "financeiro1" << ""
            << (test::onPostgres() ? "Não foi possível entrar como FINANCEIRO1" : "Falta a senha do usuário FINANCEIRO1");
        QTest::newRow("no user") << "" << SENHA << "Informe o usuário.";
    }
    void signInRefused()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(QString, mensagem);
        test::TestInstallation inst(true);
        defineSenhas(inst, {QStringLiteral("FINANCEIRO1"), QStringLiteral("AUDITOR")});
        if (usuario == QLatin1String("SEM_PAPEL")) {
            usuario = inst.userWithoutRole(SENHA);
            mensagem.replace(QStringLiteral("SEM_PAPEL"), usuario);
        }
        ScopedScriptedDialogs dialogs;
        TF_Login login(SessionRequest{inst.location(), {}, 0});
        login.show();
        QVERIFY(QTest::qWaitForWindowExposed(&login));
        digita(login.E_Usuario, usuario);
        digita(login.E_Senha, senha);
        QTest::mouseClick(login.B_Entrar, Qt::LeftButton);
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages.first().type, MsgType::Error);
        QVERIFY2(dialogs->lastMessage().contains(mensagem), qPrintable(dialogs->lastMessage()));
        QVERIFY(!login.session());
        QVERIFY(login.isVisible());
        QVERIFY(login.E_Senha->text().isEmpty()); // typed again
    }

    void theInstallationsOwnUserSignsInWithEnterAlone()
    {
        test::TestInstallation inst(true);
        ScopedScriptedDialogs dialogs;
        TF_Login login(SessionRequest{inst.location(), {}, 0});
        login.show();
        QVERIFY(QTest::qWaitForWindowExposed(&login));
        QCOMPARE(login.E_Usuario->text(), server::readSettings(inst.location()).user.toUpper());
        QCOMPARE(login.CB_Empresa->count(), 2);
        QCOMPARE(login.CB_Empresa->currentText(), QStringLiteral("1 - Zelta Comércio de Alimentos Ltda"));
        QTest::keyClick(login.E_Senha, Qt::Key_Return);
        QVERIFY2(dialogs->messages.isEmpty(), qPrintable(dialogs->lastMessage()));
        QVERIFY(login.session());
        QCOMPARE(login.session()->user(), server::readSettings(inst.location()).user.toUpper());
        QCOMPARE(login.session()->company(), 1);
        QVERIFY(!login.isVisible());
    }

    void anotherUserSignsInForTheCompanyChosen()
    {
        test::TestInstallation inst(true);
        defineSenhas(inst, {QStringLiteral("FINANCEIRO1")});
        ScopedScriptedDialogs dialogs;
        TF_Login login(SessionRequest{inst.location(), {}, 0});
        login.show();
        QVERIFY(QTest::qWaitForWindowExposed(&login));
        digita(login.E_Usuario, QStringLiteral("financeiro1"));
        digita(login.E_Senha, SENHA);
        escolheEmpresa(login.CB_Empresa, 2);
        QTest::mouseClick(login.B_Entrar, Qt::LeftButton);
        QVERIFY2(dialogs->messages.isEmpty(), qPrintable(dialogs->lastMessage()));
        std::unique_ptr<HostSession> session = login.takeSession();
        QVERIFY(session);
        QCOMPARE(session->user(), QStringLiteral("FINANCEIRO1"));
        QCOMPARE(session->company(), 2);
        QCOMPARE(session->companyName(), QStringLiteral("Cooperativa Agroindustrial Vale Verde"));
        QCOMPARE(empresaDaConexao(*session), 2);
    }

    // Sessão > Trocar de empresa: a new binding of the plug-in, whose
    // current company is then the chosen one: its account search offers the
    // accounts of that company.
    void theCompanySwitchRebindsThePlugin()
    {
        test::TestInstallation inst(true);
        HostSession session(inst.location(), 1);
        session.loadPlugin(pluginPath());
        session.bind(1);
        MainWindow janela(session);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCOMPARE(janela.StatusEmpresa->text(), QStringLiteral("Empresa: 1 - Zelta Comércio de Alimentos Ltda"));

        ScopedScriptedDialogs dialogs;
        dialogs->modalScripts.push_back([](Form& f) {
            QCOMPARE(f.objectName(), QStringLiteral("F_Empresa"));
            escolheEmpresa(componente<QComboBox>(&f, "CB_Empresa"), 2);
            QTest::mouseClick(componente<QPushButton>(&f, "B_OK"), Qt::LeftButton);
        });
        abreMenu(janela, janela.sessaoMenu());
        clicaEntrada(janela.sessaoMenu(), "TrocarEmpresa");
        QCOMPARE(dialogs->modalForms, QStringList{QStringLiteral("F_Empresa")});
        QVERIFY2(dialogs->messages.isEmpty(), qPrintable(dialogs->lastMessage()));
        QCOMPARE(session.company(), 2);
        QCOMPARE(janela.StatusEmpresa->text(), QStringLiteral("Empresa: 2 - Cooperativa Agroindustrial Vale Verde"));
        QCOMPARE(empresaDaConexao(session), 2);
        // The session rows of the new binding were consumed by the plug-in.
        QCOMPARE(inst.scalar(QStringLiteral("SELECT COUNT(*) FROM zelta.zelta_session")).toInt(), 0);

        // In the plug-in: a new default account of a write-off type, its
        // company left empty, offers the accounts of the current company.
        QStringList contas;
        dialogs->modalScripts.push_back([](Form& lista) {
            QCOMPARE(lista.objectName(), QStringLiteral("F_Tipo_Baixa"));
            QWidget* grade = componente<QWidget>(&lista, "DBGrid1");
            Dataset& tipos = *componente<Dataset>(&lista, "Q_Tipo_Baixa");
            QTest::keyClick(grade, Qt::Key_Home, Qt::ControlModifier);
            for (int i = 0; i < 20 && tipos.fieldByName(QStringLiteral("TIPO")).asString() != QLatin1String("C"); ++i)
                QTest::keyClick(grade, Qt::Key_Down);
            QCOMPARE(tipos.fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("C"));
            QTest::keyClick(grade, Qt::Key_Return, Qt::AltModifier);
            QTest::mouseClick(componente<QWidget>(&lista, "B_Sair"), Qt::LeftButton);
        });
        dialogs->modalScripts.push_back([](Form& detalhe) {
            QCOMPARE(detalhe.objectName(), QStringLiteral("F_Tipo_Baixa_Detalhe"));
            auto* abas = componente<QTabWidget>(&detalhe, "PageControl1");
            QWidget* banco = componente<QWidget>(&detalhe, "TabSheet3");
            QTest::mouseClick(abas->tabBar(), Qt::LeftButton, {}, abas->tabBar()->tabRect(abas->indexOf(banco)).center());
            QCOMPARE(abas->currentWidget(), banco);
            QTest::mouseClick(componente<QWidget>(&detalhe, "SpeedButton1"), Qt::LeftButton);
            QTest::mouseClick(componente<QWidget>(&detalhe, "B_Sair"), Qt::LeftButton);
        });
        dialogs->modalScripts.push_back([](Form& contaDefault) {
            QCOMPARE(contaDefault.objectName(), QStringLiteral("F_Tipo_Baixa_Detalhe_Conta_Default"));
            QTest::mouseClick(componente<QWidget>(&contaDefault, "b_conta_corrente"), Qt::LeftButton);
            QTest::mouseClick(componente<QWidget>(&contaDefault, "B_Sair"), Qt::LeftButton);
        });
        dialogs->modalScripts.push_back([&contas](Form& pesquisa) {
            contas = oferecidos(pesquisa, QStringLiteral("Conta"));
            QTest::mouseClick(componente<QWidget>(&pesquisa, "B_Cancela"), Qt::LeftButton);
        });
        for (int i = 0; i < 4; ++i)
            dialogs->answers.push_back(mrNo); // nothing of the detail is kept
        abreMenu(janela, janela.financeiroMenu());
        clicaEntrada(janela.financeiroMenu(), "TiposBaixa");
        QCOMPARE(dialogs->modalForms.size(), 5);
        QCOMPARE(contas, (QStringList{QStringLiteral("0054321"), QStringLiteral("0098765")}));
        session.unloadPlugin();
    }

    // A menu entry's hint takes the status line for a moment; the database,
    // user, company and language stay shown beside it and after it.
    void theStatusLineOutlivesTheMenuHints()
    {
        test::TestInstallation inst(true);
        HostSession session(inst.location(), 2);
        session.loadPlugin(pluginPath());
        session.bind(3);
        MainWindow janela(session);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        const QList<QLabel*> linha{janela.StatusBanco, janela.StatusUsuario, janela.StatusEmpresa, janela.StatusIdioma};
        const QString banco = server::isPostgresLocation(inst.location()) ? inst.location()
                                                                           : QDir::toNativeSeparators(inst.location());
        // Bound in English: the status line is English too.
        const QStringList esperado{QStringLiteral("Database: "),
                                   QStringLiteral("User: ") + server::readSettings(inst.location()).user.toUpper(),
                                   QStringLiteral("Company: 2 - Cooperativa Agroindustrial Vale Verde"),
                                   QStringLiteral("Language: English")};
        auto confere = [&] {
            for (int i = 0; i < linha.size(); ++i) {
                QVERIFY2(linha[i]->isVisible(), qPrintable(esperado[i]));
                if (i == 0)
                    QVERIFY2(linha[i]->text().startsWith(esperado[i]), qPrintable(linha[i]->text()));
                else
                    QCOMPARE(linha[i]->text(), esperado[i]);
            }
            // A long location is shortened on the line; the hint holds all of it.
            QCOMPARE(janela.StatusBanco->toolTip(), banco);
        };
        confere();
        abreMenu(janela, janela.financeiroMenu());
        QTest::keyClick(janela.financeiroMenu(), Qt::Key_Down);
        QCOMPARE(janela.statusBar()->currentMessage(), QStringLiteral("Register of the write-off types of payables and receivables."));
        confere();
        QTest::keyClick(janela.financeiroMenu(), Qt::Key_Escape);
        QTest::keyClick(janela.menuBar(), Qt::Key_Escape);
        QVERIFY(janela.statusBar()->currentMessage().isEmpty());
        confere();
        session.unloadPlugin();
    }

    void aMissingInstallationIsOffered_data()
    {
        QTest::addColumn<QString>("escolha"); // the radio button, or none to cancel
        QTest::addColumn<bool>("criada");
        QTest::addColumn<int>("empresas");
        QTest::newRow("with demonstration data") << "RB_Demonstracao" << true << 2;
        QTest::newRow("empty") << "RB_Vazia" << true << 0;
        QTest::newRow("declined") << "" << false << 0;
    }
    void aMissingInstallationIsOffered()
    {
        QFETCH(QString, escolha);
        QFETCH(bool, criada);
        QFETCH(int, empresas);
        if (test::onPostgres())
            QSKIP("the offer is made for a folder (SQLite)");
        QTemporaryDir dados;
        const QString local = QDir(dados.path()).filePath(QStringLiteral("zelta"));
        ScopedScriptedDialogs dialogs;
        dialogs->modalScripts.push_back([&](Form& f) {
            QCOMPARE(f.objectName(), QStringLiteral("F_NovaInstalacao"));
            QVERIFY(componente<QLabel>(&f, "L_Mensagem")->text().contains(QDir::toNativeSeparators(local)));
            if (escolha.isEmpty()) {
                QTest::mouseClick(componente<QPushButton>(&f, "B_Cancelar"), Qt::LeftButton);
                return;
            }
            // On the round mark: the button is as wide as the form, its caption is not.
            auto* opcao = componente<QRadioButton>(&f, escolha.toLatin1().constData());
            QTest::mouseClick(opcao, Qt::LeftButton, {}, QPoint(8, opcao->height() / 2));
            QVERIFY(opcao->isChecked());
            QTest::mouseClick(componente<QPushButton>(&f, "B_Criar"), Qt::LeftButton);
        });
        QCOMPARE(TF_NovaInstalacao::ofereceSeFaltar(local), criada);
        QVERIFY2(dialogs->messages.isEmpty(), qPrintable(dialogs->lastMessage()));
        QCOMPARE(QFile::exists(QDir(local).filePath(QStringLiteral("zelta.db"))), criada);
        if (criada) {
            HostSession session(local, 1);
            QCOMPARE(session.companies().size(), empresas);
            // Once there, it is not offered again.
            QVERIFY(TF_NovaInstalacao::ofereceSeFaltar(local));
            QCOMPARE(dialogs->modalForms.size(), 1);
        }
    }
};

QTEST_MAIN(TestHostWindow)
#include "test_host_window.moc"

#include "MainWindow.h"

#include "PainelInicial.h"
#include "zelta-host/custody/RemessaCustodiaCheque.h"
#include "zelta-host/custody/RetornoCustodiaChequeDetalhe.h"
#include "zelta-host/session/Empresa.h"
#include "zelta-host/session/HostSession.h"

#include "platform/ClerkText.h"
#include "platform/dataset/LockWait.h"
#include "platform/Errors.h"
#include "platform/ui/Dialogs.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

namespace zelta::host {

namespace {

const char* const idiomas[] = {"Português", "Español", "English"};

QLabel* statusLabel(QStatusBar* bar, const char* name)
{
    auto* label = new QLabel(bar);
    label->setObjectName(QLatin1String(name));
    label->setContentsMargins(6, 0, 6, 0);
    // Permanent: a status tip of a menu entry never hides it.
    bar->addPermanentWidget(label);
    return label;
}

} // namespace

MainWindow::~MainWindow() { lockWaitSettings().show = {}; }

MainWindow::MainWindow(HostSession& session, QWidget* parent) : QMainWindow(parent), session_(session)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("ZELTA - Sistemas Corporativos"));
    // Room for the home's figures and batches, within the screen.
    const QScreen* tela = QGuiApplication::primaryScreen();
    resize(tela ? QSize(1240, 700).boundedTo(tela->availableGeometry().size() - QSize(40, 60)) : QSize(1240, 700));

    // Waiting for another desk's work shows in the status line, painted at
    // once: the wait happens inside a database call, away from the event loop.
    lockWaitSettings().show = [this](const QString& text) {
        if (text.isEmpty())
            statusBar()->clearMessage();
        else
            statusBar()->showMessage(text);
        statusBar()->repaint();
    };

    QMenu* arquivo = menuBar()->addMenu(QStringLiteral("&Arquivo"));
    QAction* sair = arquivo->addAction(QStringLiteral("&Sair"));
    sair->setStatusTip(QStringLiteral("Encerra o ZELTA Financeiro."));
    connect(sair, &QAction::triggered, this, &QWidget::close);

    financeiro_ = menuBar()->addMenu(QStringLiteral("&Financeiro"));
    financeiro_->setObjectName(QStringLiteral("MenuFinanceiro"));
    QAction* tiposBaixa = financeiro_->addAction(QStringLiteral("&Tipos de Baixa"));
    tiposBaixa->setObjectName(QStringLiteral("TiposBaixa"));
    tiposBaixa->setStatusTip(QStringLiteral("Cadastro dos tipos de baixa de títulos."));
    connect(tiposBaixa, &QAction::triggered, this, [this] { abrirTiposBaixa(); });
    financeiro_->addSeparator();
    QAction* remessa = financeiro_->addAction(QStringLiteral("&Remessa de Custódia de Cheques - Bradesco..."));
    remessa->setObjectName(QStringLiteral("RemessaCustodiaCheque"));
    remessa->setStatusTip(QStringLiteral("Grava o arquivo de remessa de um lote de cheques para custódia no Bradesco."));
    connect(remessa, &QAction::triggered, this, [this] { abrirRemessa(); });
    QAction* retorno = financeiro_->addAction(QStringLiteral("R&etorno de Custódia de Cheques - Bradesco..."));
    retorno->setObjectName(QStringLiteral("RetornoCustodiaCheque"));
    retorno->setStatusTip(QStringLiteral("Importa o arquivo de retorno da custódia de cheques do Bradesco."));
    connect(retorno, &QAction::triggered, this, [this] { abrirRetorno(); });

    sessao_ = menuBar()->addMenu(QStringLiteral("&Sessão"));
    sessao_->setObjectName(QStringLiteral("MenuSessao"));
    QAction* trocar = sessao_->addAction(QStringLiteral("Trocar de &empresa..."));
    trocar->setObjectName(QStringLiteral("TrocarEmpresa"));
    trocar->setStatusTip(QStringLiteral("Passa a trabalhar com outra empresa da instalação."));
    connect(trocar, &QAction::triggered, this, [this] { trocarEmpresa(); });
    QAction* religar = sessao_->addAction(QStringLiteral("&Religar biblioteca"));
    religar->setObjectName(QStringLiteral("ReligarBiblioteca"));
    religar->setStatusTip(QStringLiteral("Liga a biblioteca financeira de novo à conexão desta sessão."));
    connect(religar, &QAction::triggered, this, [this] { rebind(session_.language()); });
    QMenu* idioma = sessao_->addMenu(QStringLiteral("&Idioma"));
    auto* group = new QActionGroup(this);
    for (int language = 1; language <= 3; ++language) {
        QAction* a = idioma->addAction(QString::fromUtf8(idiomas[language - 1]));
        a->setCheckable(true);
        group->addAction(a);
        idiomas_.append(a);
        connect(a, &QAction::triggered, this, [this, language] { rebind(language); });
    }

    Panel_Inicio = new PainelInicial(session_, this);
    setCentralWidget(Panel_Inicio);
    connect(Panel_Inicio, &PainelInicial::tiposBaixaPedidos, this, [this] { abrirTiposBaixa(); });
    connect(Panel_Inicio, &PainelInicial::remessaPedida, this, [this] { abrirRemessa(); });
    connect(Panel_Inicio, &PainelInicial::retornoPedido, this, [this] { abrirRetorno(); });

    StatusBanco = statusLabel(statusBar(), "StatusBanco");
    StatusUsuario = statusLabel(statusBar(), "StatusUsuario");
    StatusEmpresa = statusLabel(statusBar(), "StatusEmpresa");
    StatusIdioma = statusLabel(statusBar(), "StatusIdioma");
    updateStatus();
}

void MainWindow::callPlugin(const std::function<void()>& call)
{
    try {
        call();
    } catch (const SilentAbort&) {
    } catch (const std::exception& e) {
        messageDlg(clerkText(e), MsgType::Error, mbOK);
    }
}

void MainWindow::rebind(int language)
{
    callPlugin([&] { session_.bind(language); });
    updateStatus();
}

void MainWindow::trocarEmpresa()
{
    callPlugin([this] {
        TF_Empresa tela(session_.companies(), session_.company(), this);
        if (tela.showModal() == mrOk && tela.empresa() != session_.company())
            session_.changeCompany(tela.empresa());
    });
    updateStatus();
    Panel_Inicio->atualizar();
}

void MainWindow::abrirTiposBaixa()
{
    // Modal: the plug-in checks the clocks first and releases the screen when it closes.
    callPlugin([this] { session_.plugin().exTipoBaixa(true); });
}

void MainWindow::abrirRemessa()
{
    callPlugin([this] {
        TF_RemessaCustodiaCheque tela(session_.database(), session_.user(), session_.company(),
                                      [this](void* t) { session_.plugin().exRemessaCustodia(t); }, this);
        tela.abrirLotes();
        tela.showModal();
    });
    // Whatever was sent while the screen was open.
    Panel_Inicio->atualizar();
}

void MainWindow::abrirRetorno()
{
    callPlugin([this] {
        TF_RetornoCustodiaChequeDetalhe tela(session_.database(), session_.user(), session_.company(),
                                             [this](void* t) { session_.plugin().exRetornoCustodia(t); }, this);
        tela.showModal();
    });
    // Whatever was imported while the screen was open.
    Panel_Inicio->atualizar();
}

void MainWindow::updateStatus()
{
    const QString banco = server::isPostgresLocation(session_.location()) ? session_.location()
                                                                          : QDir::toNativeSeparators(session_.location());
    // A long folder is shortened in its middle; the whole of it in the hint.
    StatusBanco->setText(QStringLiteral("Banco: ")
                         + StatusBanco->fontMetrics().elidedText(banco, Qt::ElideMiddle, StatusBanco->fontMetrics().averageCharWidth() * 40));
    StatusBanco->setToolTip(banco);
    StatusUsuario->setText(QStringLiteral("Usuário: ") + session_.user());
    StatusEmpresa->setText(QStringLiteral("Empresa: ") + Company{session_.company(), session_.companyName()}.caption());
    const int language = qBound(1, session_.language(), 3);
    StatusIdioma->setText(QStringLiteral("Idioma: ") + QString::fromUtf8(idiomas[language - 1]));
    idiomas_.at(language - 1)->setChecked(true);
}

} // namespace zelta::host

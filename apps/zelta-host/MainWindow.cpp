/*
 * Builds the main window's menus and routes their actions to the plug-in. Each custody action
 * creates its screen on the stack, gives it a callback into the matching plug-in export and shows
 * it modally, so the screen lives exactly as long as the action. Plug-in calls and re-binding pass
 * through one wrapper that turns exceptions into a message box. The window borrows the session,
 * which must outlive it.
 */
#include "MainWindow.h"

#include "HostSession.h"
#include "RemessaCustodiaCheque.h"
#include "RetornoCustodiaChequeDetalhe.h"

#include "platform/Errors.h"

#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

namespace zelta::host {

MainWindow::MainWindow(HostSession& session, QWidget* parent) : QMainWindow(parent), session_(session)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("ZELTA - Sistemas Corporativos"));
    resize(900, 600);

    QMenu* arquivo = menuBar()->addMenu(QStringLiteral("&Arquivo"));
    QAction* sair = arquivo->addAction(QStringLiteral("&Sair"));
    connect(sair, &QAction::triggered, this, &QWidget::close);

    financeiro_ = menuBar()->addMenu(QStringLiteral("&Financeiro"));
    financeiro_->setObjectName(QStringLiteral("MenuFinanceiro"));
    // Modal: the plug-in checks the clocks first and releases the screen when it closes.
    QAction* tiposBaixa = financeiro_->addAction(QStringLiteral("&Tipos de Baixa"));
    tiposBaixa->setObjectName(QStringLiteral("TiposBaixa"));
    connect(tiposBaixa, &QAction::triggered, this, [this] { callPlugin([this] { session_.plugin().exTipoBaixa(true); }); });
    financeiro_->addSeparator();
    QAction* remessa = financeiro_->addAction(QStringLiteral("&Remessa de Custódia de Cheques - Bradesco..."));
    remessa->setObjectName(QStringLiteral("RemessaCustodiaCheque"));
    connect(remessa, &QAction::triggered, this, [this] {
        callPlugin([this] {
            // The screen does not know the plug-in: it receives the export as a callback and
            // passes it the address of its own interface pointer.
            TF_RemessaCustodiaCheque tela(session_.database(), session_.user(), session_.company(),
                                          [this](void* t) { session_.plugin().exRemessaCustodia(t); }, this);
            // The batches are read before the screen is visible, so their cheques are not loaded
            // yet; showing the form loads those of the current batch.
            tela.abrirLotes();
            tela.showModal();
        });
    });
    QAction* retorno = financeiro_->addAction(QStringLiteral("R&etorno de Custódia de Cheques - Bradesco..."));
    retorno->setObjectName(QStringLiteral("RetornoCustodiaCheque"));
    connect(retorno, &QAction::triggered, this, [this] {
        callPlugin([this] {
            TF_RetornoCustodiaChequeDetalhe tela(session_.database(), session_.user(), session_.company(),
                                                 [this](void* t) { session_.plugin().exRetornoCustodia(t); }, this);
            tela.showModal();
        });
    });

    QMenu* sessao = menuBar()->addMenu(QStringLiteral("&Sessão"));
    QAction* religar = sessao->addAction(QStringLiteral("&Religar biblioteca"));
    religar->setObjectName(QStringLiteral("ReligarBiblioteca"));
    // The language is read when the action fires, not when the menu is built, so a re-bind keeps
    // the latest choice.
    connect(religar, &QAction::triggered, this, [this] { rebind(session_.language()); });
    QMenu* idioma = sessao->addMenu(QStringLiteral("&Idioma"));
    // A QActionGroup is exclusive by default: checking one language unchecks the others.
    auto* group = new QActionGroup(this);
    const char* names[] = {"Português", "Español", "English"};
    for (int language = 1; language <= 3; ++language) {
        QAction* a = idioma->addAction(QString::fromUtf8(names[language - 1]));
        a->setCheckable(true);
        a->setChecked(language == session_.language());
        group->addAction(a);
        // language is captured by value because the loop variable is gone by the time the action
        // fires.
        connect(a, &QAction::triggered, this, [this, language] { rebind(language); });
    }

    auto* titulo = new QLabel(QStringLiteral("ZELTA Financeiro"), this);
    titulo->setAlignment(Qt::AlignCenter);
    setCentralWidget(titulo);
    updateStatus();
}

// Exceptions must not travel through Qt's event loop, so menu actions end here. SilentAbort is
// dropped without a message; other standard exceptions are shown.
void MainWindow::callPlugin(const std::function<void()>& call)
{
    try {
        call();
    } catch (const SilentAbort&) {
    } catch (const std::exception& e) {
        QMessageBox::critical(this, QStringLiteral("Erro"), errorText(e));
    }
}

void MainWindow::rebind(int language)
{
    callPlugin([&] { session_.bind(language); });
    // Outside the wrapped call, so the status bar is refreshed after a failed bind too.
    updateStatus();
}

void MainWindow::updateStatus()
{
    static const char* names[] = {"Português", "Español", "English"};
    // Languages count from 1 and the array from 0. The bound keeps the index within the array:
    // language 3 gives index 2, and a value of 7 would also show the third name.
    statusBar()->showMessage(QStringLiteral("Banco: %1   Usuário: %2   Empresa: %3   Idioma: %4")
                                 .arg(session_.location(), session_.user())
                                 .arg(session_.company())
                                 .arg(QString::fromUtf8(names[qBound(1, session_.language(), 3) - 1])));
}

} // namespace zelta::host

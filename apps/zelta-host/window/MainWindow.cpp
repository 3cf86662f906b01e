/*
 * Shows the main window over a session it does not own, and turns menu entries into calls of the
 * session and its plug-in. Those calls go through callPlugin, which turns exceptions into
 * messages, and the status line or the home panel is then read again from the session. A change of
 * language takes a longer path: the session is bound again, Qt sends LanguageChange events, and
 * one deferred pass renews the texts and rebuilds the panel.
 */
#include "MainWindow.h"

#include "PainelInicial.h"
#include "zelta-host/custody/RemessaCustodiaCheque.h"
#include "zelta-host/custody/RetornoCustodiaChequeDetalhe.h"
#include "zelta-host/session/Empresa.h"
#include "zelta-host/session/HostLanguage.h"
#include "zelta-host/session/HostSession.h"

#include "platform/ClerkText.h"
#include "platform/dataset/LockWait.h"
#include "platform/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <iterator>

namespace zelta::host {

namespace {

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

// The function stored in the shared lock-wait settings captures this window, so it is removed
// here; a later wait would otherwise call into a destroyed object.
MainWindow::~MainWindow() { lockWaitSettings().show = {}; }

MainWindow::MainWindow(HostSession& session, QWidget* parent) : QMainWindow(parent), session_(session)
{
    setObjectName(QStringLiteral("MainWindow"));
    // Noted before anything is built, so that retraduzir() can tell a real change of language from
    // a repeated event.
    idiomaMontado_ = LanguageDispatcher::instance().language();
    setWindowTitle(tr("ZELTA - Sistemas Corporativos"));
    // Room for the home's figures and batches, within the screen.
    const QScreen* tela = QGuiApplication::primaryScreen();
    // The margins leave room for the frame: an available area of 1024 x 768 gives 984 x 700, while
    // 1366 x 768 keeps the full 1240 x 700. With no screen known the full size is used.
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

    montarMenus();
    montarPainel();

    StatusBanco = statusLabel(statusBar(), "StatusBanco");
    StatusUsuario = statusLabel(statusBar(), "StatusUsuario");
    StatusEmpresa = statusLabel(statusBar(), "StatusEmpresa");
    StatusIdioma = statusLabel(statusBar(), "StatusIdioma");
    // Comes last, as it writes to the four labels and checks an entry of idiomas_, which
    // montarMenus() fills.
    updateStatus();
}

// The menus and their entries; their texts come from traduzirMenus().
void MainWindow::montarMenus()
{
    QMenu* arquivo = menuBar()->addMenu(QString());
    QAction* sair = arquivo->addAction(QString());
    connect(sair, &QAction::triggered, this, &QWidget::close);

    financeiro_ = menuBar()->addMenu(QString());
    financeiro_->setObjectName(QStringLiteral("MenuFinanceiro"));
    QAction* tiposBaixa = financeiro_->addAction(QString());
    tiposBaixa->setObjectName(QStringLiteral("TiposBaixa"));
    connect(tiposBaixa, &QAction::triggered, this, [this] { abrirTiposBaixa(); });
    financeiro_->addSeparator();
    QAction* remessa = financeiro_->addAction(QString());
    remessa->setObjectName(QStringLiteral("RemessaCustodiaCheque"));
    connect(remessa, &QAction::triggered, this, [this] { abrirRemessa(); });
    QAction* retorno = financeiro_->addAction(QString());
    retorno->setObjectName(QStringLiteral("RetornoCustodiaCheque"));
    connect(retorno, &QAction::triggered, this, [this] { abrirRetorno(); });

    sessao_ = menuBar()->addMenu(QString());
    sessao_->setObjectName(QStringLiteral("MenuSessao"));
    QAction* trocar = sessao_->addAction(QString());
    trocar->setObjectName(QStringLiteral("TrocarEmpresa"));
    connect(trocar, &QAction::triggered, this, [this] { trocarEmpresa(); });
    QAction* religar = sessao_->addAction(QString());
    religar->setObjectName(QStringLiteral("ReligarBiblioteca"));
    connect(religar, &QAction::triggered, this, [this] { rebind(session_.language()); });
    QMenu* idioma = sessao_->addMenu(QString());
    idioma->setObjectName(QStringLiteral("MenuIdioma"));
    // The group is exclusive: checking one language unchecks the others. The entries are added in
    // the order 1 to 3, and updateStatus() relies on that to find an entry by its number.
    auto* group = new QActionGroup(this);
    for (int language = 1; language <= 3; ++language) {
        // Each language by its own name, in every language.
        QAction* a = idioma->addAction(languageName(language));
        a->setObjectName(QStringLiteral("Idioma_") + languageCode(language));
        a->setCheckable(true);
        group->addAction(a);
        idiomas_.append(a);
        connect(a, &QAction::triggered, this, [this, language] { trocarIdioma(language); });
    }
    // Position is the only link between these actions and the texts in traduzirMenus(): a new
    // entry needs its place in both, and the array size in the header must grow with them. The
    // language entries stay out, since their names do not change.
    menus_ = {{arquivo->menuAction(), sair, financeiro_->menuAction(), tiposBaixa, remessa, retorno,
               sessao_->menuAction(), trocar, religar, idioma->menuAction()}};
    traduzirMenus();
}

void MainWindow::traduzirMenus()
{
    // The table keeps the source texts, only marked for translation by QT_TR_NOOP, and tr() looks
    // them up on each pass. Storing translated texts in this static table would freeze the first
    // language.
    struct Texto {
        const char* texto;
        const char* dica;
    };
    // In the order of menus_.
    static const Texto textos[] = {
        {QT_TR_NOOP("&Arquivo"), nullptr},
        {QT_TR_NOOP("&Sair"), QT_TR_NOOP("Encerra o ZELTA Financeiro.")},
        {QT_TR_NOOP("&Financeiro"), nullptr},
        {QT_TR_NOOP("&Tipos de Baixa"), QT_TR_NOOP("Cadastro dos tipos de baixa de títulos.")},
        {QT_TR_NOOP("&Remessa de Custódia de Cheques - Bradesco..."),
         QT_TR_NOOP("Grava o arquivo de remessa de um lote de cheques para custódia no Bradesco.")},
        {QT_TR_NOOP("R&etorno de Custódia de Cheques - Bradesco..."),
         QT_TR_NOOP("Importa o arquivo de retorno da custódia de cheques do Bradesco.")},
        {QT_TR_NOOP("&Sessão"), nullptr},
        {QT_TR_NOOP("Trocar de &empresa..."), QT_TR_NOOP("Passa a trabalhar com outra empresa da instalação.")},
        {QT_TR_NOOP("&Religar biblioteca"), QT_TR_NOOP("Liga a biblioteca financeira de novo à conexão desta sessão.")},
        {QT_TR_NOOP("&Idioma"), nullptr},
    };
    // Entry 1, for instance, pairs "&Sair" with the action that closes the window. A null hint
    // leaves the status tip alone.
    for (int i = 0; i < int(std::size(textos)); ++i) {
        menus_[i]->setText(tr(textos[i].texto));
        if (textos[i].dica)
            menus_[i]->setStatusTip(tr(textos[i].dica));
    }
}

// The home panel, in the language of the moment; built again when it
// changes (the one before goes with its texts).
void MainWindow::montarPainel()
{
    // setCentralWidget schedules the previous panel for deletion, and its connections go with it.
    // Panel_Inicio already points to the new one, so a pointer to the panel must not be kept
    // across a change of language.
    Panel_Inicio = new PainelInicial(session_, this);
    setCentralWidget(Panel_Inicio);
    connect(Panel_Inicio, &PainelInicial::tiposBaixaPedidos, this, [this] { abrirTiposBaixa(); });
    connect(Panel_Inicio, &PainelInicial::remessaPedida, this, [this] { abrirRemessa(); });
    connect(Panel_Inicio, &PainelInicial::retornoPedido, this, [this] { abrirRetorno(); });
}

void MainWindow::changeEvent(QEvent* event)
{
    // The catalogues change one after the other (Qt's, the host's, the
    // plug-in's): the window turns once they all have. The menus keep their
    // entries; the home panel is built anew.
    if (event->type() == QEvent::LanguageChange && !retraducaoPendente_) {
        // Several events in a row set the flag once and so lead to a single retraduzir(), which
        // the zero timer runs when control is back in the event loop.
        retraducaoPendente_ = true;
        QTimer::singleShot(0, this, [this] { retraduzir(); });
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::retraduzir()
{
    // Cleared before the early return, or later language changes would never be scheduled again.
    retraducaoPendente_ = false;
    if (idiomaMontado_ == LanguageDispatcher::instance().language())
        return;
    idiomaMontado_ = LanguageDispatcher::instance().language();
    setWindowTitle(tr("ZELTA - Sistemas Corporativos"));
    traduzirMenus();
    montarPainel();
    updateStatus();
}

// rebind() does not let a plug-in error out, so success is read from the session: if a change from
// 1 to 3 fails and the session still reports 1, nothing is remembered.
void MainWindow::trocarIdioma(int language)
{
    rebind(language);
    if (session_.language() == language)
        rememberLanguage(session_.user(), language);
}

// Runs the call at once, so lambdas may capture locals by reference. A SilentAbort ends it without
// a message; other standard exceptions are shown and go no further, and callers carry on with
// their next line either way.
void MainWindow::callPlugin(const std::function<void()>& call)
{
    try {
        call();
    } catch (const SilentAbort&) {
    } catch (const std::exception& e) {
        messageDlg(clerkText(e), MsgType::Error, mbOK);
    }
}

// The status is renewed even after a failure. Clicking a language has already checked its entry,
// and updateStatus() moves the mark back to the language the session really has.
void MainWindow::rebind(int language)
{
    callPlugin([&] { session_.bind(language); });
    updateStatus();
}

void MainWindow::trocarEmpresa()
{
    // Cancelling, or choosing the company already in use, leaves the session as it is. The status
    // and the panel are read again in all cases, also after an error.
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
        // The screen gets the plug-in's export as a function and does not need to know the
        // session. It lives on the stack of this lambda, so it is gone before the panel is
        // refreshed.
        TF_RemessaCustodiaCheque tela(session_.database(), session_.user(), session_.company(),
                                      [this](void* t) { session_.plugin().exRemessaCustodia(t); }, this);
        // Runs before the screen is shown; if it throws, the screen never appears and callPlugin
        // shows the reason.
        tela.abrirLotes();
        tela.showModal();
    });
    // Whatever was sent while the screen was open.
    Panel_Inicio->atualizar();
}

void MainWindow::abrirRetorno()
{
    callPlugin([this] {
        // Built like the remittance screen, but with the return export and with no loading step
        // before it is shown.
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
    StatusBanco->setText(tr("Banco: ")
                         + StatusBanco->fontMetrics().elidedText(banco, Qt::ElideMiddle, StatusBanco->fontMetrics().averageCharWidth() * 40));
    StatusBanco->setToolTip(banco);
    StatusUsuario->setText(tr("Usuário: ") + session_.user());
    StatusEmpresa->setText(tr("Empresa: ") + Company{session_.company(), session_.companyName()}.caption());
    // Keeps the index into idiomas_ between 0 and 2: a session language of 0 is shown as 1 and
    // uses the first entry.
    const int language = qBound(1, session_.language(), 3);
    StatusIdioma->setText(tr("Idioma: ") + languageName(language));
    // setChecked does not emit triggered, so marking the entry here does not start trocarIdioma()
    // again.
    idiomas_.at(language - 1)->setChecked(true);
}

} // namespace zelta::host

/*
 * Drives the application's own windows with simulated mouse and keyboard input and saves numbered
 * pictures of the screen while it does. Control passes through open(): it starts a polling timer,
 * performs an action, and runs the caller's step from that timer, so the step still runs while the
 * action is blocked in a modal loop. The list of windows being worked on is shared with the
 * watchdog, which leaves those alone and closes other modal windows that linger. Waiting always
 * pumps the event loop, so timers can fire during any pause.
 */
#include "Tour.h"

#include "platform/ui/ScreenFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cstdio>

namespace zelta::tour {

namespace {
// Hidden windows of the same name are skipped, so a dialog that was created but not yet shown does
// not count as found.
QWidget* visibleWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name)
            return w;
    return nullptr;
}
} // namespace

Tour::Tour(const QString& folder) : folder_(folder)
{
    folder_.mkpath(QStringLiteral("."));
    // The counter is raised before each use: with 12 matching pictures in the folder, the next one
    // is numbered 13.
    count_ = int(folder_.entryList({QStringLiteral("[0-9][0-9]_*.png")}, QDir::Files).size());
}

// The timer belongs to the application and its callback uses this Tour, so the Tour must outlive
// any event loop run after this call.
void Tour::startWatchdog()
{
    // A modal window no step handles (a message, the error dialog) is
    // pictured and closed, so the tour goes on.
    auto* timer = new QTimer(qApp);
    // Both values must survive from one tick to the next, so they are shared with the callback.
    // The QPointer turns null if the window is destroyed.
    auto seen = std::make_shared<QPointer<QWidget>>();
    auto since = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer, seen, since] {
        QWidget* modal = QApplication::activeModalWidget();
        // The count restarts when there is no modal window, when a step is handling it, or when it
        // differs from the one last seen.
        if (!modal || handled_.contains(modal) || modal != seen->data()) {
            *seen = modal;
            *since = 0;
            return;
        }
        // The first sighting sets the count to 0 and each later tick adds 1, so the window is
        // acted on about 8 seconds after it was first seen.
        if (++*since < 8)
            return;
        QString text = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            text = box->text();
        log(QStringLiteral("AVISO: janela inesperada %1: %2").arg(modal->objectName(), text));
        // shot() runs the event loop, so a running timer could enter this callback again before
        // the window is closed.
        timer->stop();
        shot(QStringLiteral("inesperada"));
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            closeWindow(modal);
        *seen = nullptr;
        timer->start();
    });
    timer->start(1000);
}

void Tour::log(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

void Tour::pause(int milliseconds) { QTest::qWait(milliseconds); }

void Tour::shot(const QString& name)
{
    pause(600);
    QScreen* screen = QGuiApplication::primaryScreen();
    QPixmap picture = screen->grabWindow(0);
    // The number is padded to two digits, so 7 gives 07_name.png. It is used up even when saving
    // fails.
    const QString file = folder_.filePath(QStringLiteral("%1_%2.png").arg(++count_, 2, 10, QLatin1Char('0')).arg(name));
    // The screen is already grabbed here, so nothing the inspector does alters this picture.
    if (inspector_)
        inspector_(QFileInfo(file).completeBaseName());
    if (picture.isNull() || !picture.save(file, "PNG"))
        log(QStringLiteral("ERRO: não foi possível gravar %1").arg(file));
    else
        log(QStringLiteral("  %1  %2").arg(QFileInfo(file).fileName(), windowsOnScreen()));
    // Every window pictured fits the screen it is on (at 150 % and on a
    // 1024x768 screen too, when the tour runs there).
    for (const QString& fora : windowsOutsideScreen())
        log(QStringLiteral("ERRO: janela fora da tela em %1: %2").arg(QFileInfo(file).fileName(), fora));
}

QString Tour::windowsOnScreen()
{
    // What a reader of the log needs to find a window the picture does not
    // show: the visible windows, their titles and where they are.
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || qobject_cast<QMenu*>(w))
            continue;
        const QRect g = w->frameGeometry();
        // An 800x600 window at 10,20 reads 800x600+10+20, measured with its frame.
        shown << QStringLiteral("%1 \"%2\" %3x%4+%5+%6%7")
                     .arg(w->objectName(), w->windowTitle())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(g.x())
                     .arg(g.y())
                     .arg(w == QApplication::activeWindow() ? QStringLiteral(" (ativa)") : QString());
    }
    return shown.join(QStringLiteral("; "));
}

void Tour::keep(const QString& file, const QString& name)
{
    const QString target = folder_.filePath(QStringLiteral("%1_%2.png").arg(++count_, 2, 10, QLatin1Char('0')).arg(name));
    // QFile::rename does not overwrite, so an existing target has to go first. The source file is
    // moved, not copied.
    QFile::remove(target);
    if (!QFile::rename(file, target))
        log(QStringLiteral("ERRO: não foi possível gravar %1").arg(target));
    else
        log(QStringLiteral("  %1").arg(QFileInfo(target).fileName()));
}

QWidget* Tour::window(const QString& name)
{
    for (int i = 0; i < 100; ++i) {
        if (QWidget* w = visibleWindow(name))
            return w;
        pause(100);
    }
    log(QStringLiteral("ERRO: a janela %1 não apareceu").arg(name));
    return nullptr;
}

QWidget* Tour::child(QWidget* window, const QString& name)
{
    // The search covers all descendants, not just direct children. A null window is logged and
    // gives null, which the input methods ignore.
    QWidget* c = window ? window->findChild<QWidget*>(name) : nullptr;
    if (!c)
        log(QStringLiteral("ERRO: %1 não tem %2").arg(window ? window->objectName() : QStringLiteral("(nada)"), name));
    return c;
}

// The timer must start before the action, because an action that opens a modal dialog returns only
// once that dialog closes. Both callables are copied into the timer's callback.
bool Tour::open(const QString& what, std::function<QWidget*()> find, const std::function<void()>& action,
                std::function<void(QWidget*)> step, bool expected)
{
    struct Watch {
        bool ran = false;
        bool over = false;
    };
    auto watch = std::make_shared<Watch>();
    auto* timer = new QTimer(qApp);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, timer, [=, this] {
        if (watch->over || watch->ran)
            return;
        QWidget* w = find();
        if (!w || !w->isVisible())
            return;
        // Set before the step runs: the step pumps events, and a further tick would otherwise
        // start it a second time.
        watch->ran = true;
        timer->stop();
        // The step may close and destroy the window, so it is checked through this pointer
        // afterwards.
        QPointer<QWidget> shown(w);
        handled_.append(shown);
        // Mapped and framed by the window manager before anything is done
        // on it.
        if (!QTest::qWaitForWindowExposed(w, 5000))
            log(QStringLiteral("AVISO: %1 não foi exposta a tempo").arg(what));
        // An exception must not travel through Qt's event loop. Catching it here also lets the
        // cleanup below run.
        try {
            step(w);
        } catch (const std::exception& e) {
            log(QStringLiteral("ERRO em %1: %2").arg(what, QString::fromLocal8Bit(e.what())));
        }
        handled_.removeAll(shown);
        // Drops entries whose windows were destroyed during a step.
        handled_.removeAll(nullptr);
        // A modal window the step left open would hold the tour.
        if (shown && shown->isVisible() && shown->isModal()) {
            log(QStringLiteral("ERRO: %1 ficou aberta; fechada pelo roteiro").arg(what));
            closeWindow(shown);
            // A window may refuse to close; hiding a dialog still ends its modal loop.
            if (shown && shown->isVisible())
                shown->hide();
        }
    });
    timer->start();
    action();
    // A window that is not modal shows after the action returned.
    for (int i = 0; i < 40 && !watch->ran; ++i)
        pause(100);
    watch->over = true;
    timer->stop();
    timer->deleteLater();
    // The wait after the action is up to 40 pauses of 100 ms, about 4 seconds.
    if (!watch->ran && expected)
        log(QStringLiteral("ERRO: %1 não apareceu").arg(what));
    return watch->ran;
}

bool Tour::open(const QString& name, const std::function<void()>& action, std::function<void(QWidget*)> step)
{
    return open(name, [name] { return visibleWindow(name); }, action, std::move(step));
}

bool Tour::message(const std::function<void()>& action, std::function<void(QWidget*)> step, bool expected)
{
    // Matches by type instead of object name. While another kind of modal window is active the
    // cast gives null and polling goes on.
    return open(
        QStringLiteral("a mensagem"),
        [] { return static_cast<QWidget*>(qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); }, action,
        std::move(step), expected);
}

void Tour::click(QWidget* widget, QPoint at)
{
    if (!widget)
        return;
    // QPoint(0, 0) counts as null, so passing it clicks the centre, not the corner.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

void Tour::doubleClick(QWidget* widget, QPoint at)
{
    if (!widget)
        return;
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

void Tour::rightClick(QWidget* widget, QPoint at)
{
    if (!widget || !widget->window()->windowHandle())
        return;
    const QPoint local = at.isNull() ? widget->rect().center() : at;
    // The event goes to the native window, so the point is mapped to it: 50,10 in a widget placed
    // at 30,40 becomes 80,50.
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, {}, widget->mapTo(widget->window(), local));
}

bool Tour::clickChild(QWidget* window, const QString& name)
{
    QWidget* c = child(window, name);
    click(c);
    // True means the child was found, not that the click had an effect.
    return c != nullptr;
}

void Tour::key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers)
{
    if (!widget)
        return;
    // A key pressed in a window goes to its focused control, as a user's does.
    if (widget->isWindow() && widget->focusWidget())
        widget = widget->focusWidget();
    QTest::keyClick(widget, Qt::Key(key), modifiers);
}

void Tour::type(QWidget* widget, const QString& text)
{
    if (widget)
        QTest::keyClicks(widget, text);
}

void Tour::clickTab(QTabWidget* tabs, int index)
{
    if (!tabs || index >= tabs->count())
        return;
    QTabBar* bar = tabs->tabBar();
    click(bar, bar->tabRect(index).center());
}

void Tour::clickCell(QAbstractItemView* view, int row, int column)
{
    if (!view || !view->model())
        return;
    const QModelIndex index = view->model()->index(row, column);
    // Scrolling comes first because visualRect depends on the scroll position. Its result is in
    // viewport coordinates, hence the click on the viewport.
    view->scrollTo(index);
    click(view->viewport(), view->visualRect(index).center());
}

void Tour::openMenu(QMenuBar* bar, QMenu* menu)
{
    if (bar && menu)
        click(bar, bar->actionGeometry(menu->menuAction()).center());
}

void Tour::clickEntry(QMenu* menu, const QString& entryName)
{
    if (!menu)
        return;
    // The first entry whose object name or exact text matches is clicked, and the search ends
    // there.
    for (QAction* a : menu->actions())
        if (a->objectName() == entryName || a->text() == entryName) {
            click(menu, menu->actionGeometry(a).center());
            return;
        }
    log(QStringLiteral("ERRO: o menu %1 não tem %2").arg(menu->title(), entryName));
}

bool Tour::answer(QWidget* messageBox, const QString& buttonText)
{
    auto* box = qobject_cast<QMessageBox*>(messageBox);
    if (!box)
        return false;
    // The message's buttons are in the session's language.
    const QString translated = QCoreApplication::translate("zelta::Dialogs", buttonText.toUtf8().constData());
    for (QAbstractButton* b : box->buttons())
        if (b->text() == buttonText || b->text() == translated) {
            click(b);
            return true;
        }
    log(QStringLiteral("ERRO: a mensagem não tem o botão %1").arg(buttonText));
    // Without a matching button the box is dismissed, so its modal loop does not hold the tour.
    box->reject();
    return false;
}

void Tour::closeWindow(QWidget* window)
{
    if (!window)
        return;
    // Closing through the native handle sends the close event by way of the window; a widget that
    // has no handle yet is closed directly.
    if (QWindow* handle = window->windowHandle())
        handle->close();
    else
        window->close();
}

} // namespace zelta::tour

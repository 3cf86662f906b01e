#include "platform/ui/Form.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionGuard.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

namespace zelta {

Form::Form(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form()
{
    if (filterInstalled_)
        qApp->removeEventFilter(this);
}

int Form::showModal() { return dialogs().showModal(*this); }

void Form::setModalResult(int result)
{
    modalResult_ = result;
    if (result != mrNone && isVisible())
        close();
}

void Form::addShortcutAction(QAction* action, QWidget* scope)
{
    shortcutActions_.append(ShortcutEntry{action, scope, scope != nullptr});
}

void Form::setPopupMenu(QMenu* menu) { popupMenu_ = menu; }

void Form::setControlPopupMenu(QWidget* control, QMenu* menu)
{
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QPointer<QMenu> m(menu);
    connect(control, &QWidget::customContextMenuRequested, menu, [control, m](const QPoint& pos) {
        if (m)
            m->popup(control->mapToGlobal(pos));
    });
    for (QAction* a : menu->actions())
        if (!a->shortcuts().isEmpty())
            addShortcutAction(a, control);
}

void Form::focusNextControl() { focusNextPrevChild(true); }

void Form::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        guard(this, [this] { retranslate(); });
    QDialog::changeEvent(event);
}

void Form::contextMenuEvent(QContextMenuEvent* event)
{
    if (popupMenu_) {
        popupMenu_->popup(event->globalPos());
        event->accept();
        return;
    }
    QDialog::contextMenuEvent(event);
}

int Form::execModal()
{
    modalResult_ = mrNone;
    ++modalDepth_;
    const int r = exec();
    --modalDepth_;
    return r;
}

int Form::runScripted(const std::function<void(Form&)>& script)
{
    modalResult_ = mrNone;
    ++modalDepth_;
    setResult(mrNone);
    show();
    script(*this);
    if (isVisible()) {
        // A form the script left open ends as cancelled, without its close handlers.
        modalResult_ = mrCancel;
        QDialog::done(mrCancel);
    }
    --modalDepth_;
    return result();
}

void Form::placeOnScreen()
{
    QWidget* caller = QApplication::activeWindow();
    if (!caller || caller == this || !caller->isVisible())
        caller = parentWidget() ? parentWidget()->window() : nullptr;
    if (caller && (caller == this || !caller->isVisible()))
        caller = nullptr;
    QScreen* screen = caller ? caller->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame the window manager adds is known once the form has been
    // shown; before that, leave room for a title bar and borders of the
    // usual size.
    const bool framed = !(windowFlags() & Qt::FramelessWindowHint);
    QMargins frame = framed ? QMargins(4, 32, 4, 4) : QMargins();
    if (framed && testAttribute(Qt::WA_WState_Created) && frameGeometry() != geometry()) {
        const QRect outer = frameGeometry(), inner = geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    const QRect room = area.marginsRemoved(frame);
    QSize size = this->size().expandedTo(minimumSizeHint());
    size = size.boundedTo(room.size());
    if (size != this->size())
        resize(size.expandedTo(minimumSize()));
    QRect r(QPoint(0, 0), this->size());
    r.moveCenter(caller ? caller->frameGeometry().center() : area.center());
    r.moveLeft(qBound(room.left(), r.left(), qMax(room.left(), room.right() - r.width() + 1)));
    r.moveTop(qBound(room.top(), r.top(), qMax(room.top(), room.bottom() - r.height() + 1)));
    // The place of the form itself, inside its frame: right whether or not
    // the window manager has framed it yet.
    setGeometry(r);
}

void Form::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        placeOnScreen();
    QDialog::showEvent(event);
    if (!filterInstalled_) {
        qApp->installEventFilter(this);
        filterInstalled_ = true;
    }
    guard(this, [this] { formShow(); });
    guard(this, [this] { formActivate(); });
}

void Form::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    CloseAction action = CloseAction::Hide;
    bool failed = true;
    guard(this, [&] {
        formCloseQuery(canClose);
        if (canClose)
            formClose(action);
        failed = false;
    });
    if (failed || !canClose || action == CloseAction::None) {
        modalResult_ = mrNone;
        event->ignore();
        return;
    }
    event->accept();
    if (filterInstalled_) {
        qApp->removeEventFilter(this);
        filterInstalled_ = false;
    }
    QDialog::done(modalResult_ != mrNone ? modalResult_ : mrCancel);
    if (action == CloseAction::Free)
        deleteLater();
}

void Form::reject()
{
    // Esc and the window's close button go through the ordinary close.
    close();
}

namespace {
// Return and the keypad's Enter are one key to the shortcuts, which name it
// Enter (menus show "Alt+Enter" as the system writes it).
QKeyCombination asShortcutKey(QKeyCombination key)
{
    const Qt::Key k = key.key() == Qt::Key_Return ? Qt::Key_Enter : key.key();
    return QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier, k);
}
} // namespace

bool Form::dispatchShortcut(QKeyEvent* event, QWidget* target)
{
    const QKeySequence pressed(asShortcutKey(event->keyCombination()));
    // Shortcuts of the focused control's own menu first, then the form's.
    for (const bool scopedPass : {true, false}) {
        for (const auto& entry : shortcutActions_) {
            QAction* action = entry.action;
            if (!action || !action->isEnabled() || entry.scoped != scopedPass)
                continue;
            if (entry.scoped && (!entry.scope || !target || (target != entry.scope && !entry.scope->isAncestorOf(target))))
                continue;
            for (const QKeySequence& seq : action->shortcuts())
                if (seq.count() == 1 && QKeySequence(asShortcutKey(seq[0])) == pressed) {
                    action->trigger();
                    return true;
                }
        }
    }
    return false;
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !isVisible())
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    if (delivering_)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    bool consumed = false;
    if (keyPreview_)
        guard(this, [&] { consumed = formKeyDown(key); });
    if (!consumed)
        consumed = dispatchShortcut(key, widget);
    if (consumed)
        return true;
    // Deliver the key ourselves, with its ordinary propagation to the parents,
    // so the form looks at each key once however far it travels.
    delivering_ = true;
    QCoreApplication::sendEvent(watched, event);
    delivering_ = false;
    event->accept();
    return true;
}

} // namespace zelta

/*
 * Keeps a line edit in step with a field through a FieldDataLink. A change of the data runs
 * refresh, which replaces the text and clears pending_; typing sets pending_, and updateRecord
 * then parses the text and writes it. Losing the focus goes through leaveControl, which writes
 * first and runs the exit handler only when the write succeeded. Other controls can share
 * leaveControl by passing their own write step.
 */
#include "platform/widgets/DBEdit.h"

#include "platform/ui/ExceptionGuard.h"

#include <QFocusEvent>

namespace zelta {

bool isControlExit(const QFocusEvent* event)
{
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        return true;
    }
}

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), link_(new FieldDataLink(this))
{
    link_->onDataChange = [this] { refresh(); };
    link_->onStateChange = [this] { updateReadOnly(); };
    link_->onUpdateData = [this] { updateRecord(); };
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Qt emits textEdited for edits by the user but not for setText, so loading a field value
        // does not mark input as pending.
        pending_ = true;
        const QString c = cased(text);
        if (c != text) {
            // Replacing the text moves the cursor to the end, which would disturb typing in the
            // middle of a word.
            const int pos = cursorPosition();
            QLineEdit::setText(c);
            setCursorPosition(pos);
        }
    });
    updateReadOnly();
}

QString DBEdit::cased(const QString& text) const
{
    switch (charCase_) {
    case CharCase::Upper: return text.toUpper();
    case CharCase::Lower: return text.toLower();
    case CharCase::Normal: break;
    }
    return text;
}

void DBEdit::setCharCase(CharCase c)
{
    charCase_ = c;
    // Refreshing now would replace typed text that has not been written yet with the field's old
    // value.
    if (!pending_)
        refresh();
}

void DBEdit::setReadOnly(bool on)
{
    readOnly_ = on;
    updateReadOnly();
}

void DBEdit::updateReadOnly()
{
    // An edit without a data source works as a plain edit, so only its own setting can lock it.
    const bool editable = !readOnly_ && (!link_->dataSource() || link_->canModify());
    QLineEdit::setReadOnly(!editable);
}

void DBEdit::setDisplayKind(DisplayKind kind)
{
    displayKind_ = kind;
    if (!pending_)
        refresh();
}

DisplayKind DBEdit::shownKind() const
{
    return displayKind_ != DisplayKind::Auto ? displayKind_ : link_->displayKind();
}

void DBEdit::refresh()
{
    updateReadOnly();
    const Field* f = link_->field();
    const DisplayKind kind = shownKind();
    const bool amount = kind == DisplayKind::Money || kind == DisplayKind::Cents;
    setAlignment(amount ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    refreshing_ = true;
    QLineEdit::setText(f ? cased(editTextOf(f->value(), kind)) : QString());
    refreshing_ = false;
    pending_ = false;
}

void DBEdit::updateRecord()
{
    if (!pending_)
        return;
    Field* f = link_->field();
    if (!f) {
        // With no field there is nowhere to write; the typed text stays visible but no longer
        // counts as pending.
        pending_ = false;
        return;
    }
    // When the text cannot be read this throws before pending_ is cleared, so the input stays on
    // screen and the next attempt tries it again.
    const QVariant value = valueFromEdit(text(), f->dataType(), shownKind());
    link_->write(value);
    // Equal values raise no change notification: show the field's text anyway.
    refresh();
}

void DBEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    leaveControl(this, event, [this] { updateRecord(); }, onExit);
}

void leaveControl(QWidget* control, const QFocusEvent* event, const std::function<void()>& updateRecord,
                  const NotifyEvent& onExit)
{
    if (!isControlExit(event))
        return;
    bool written = false;
    // The flag is set only after updateRecord returns, so a caught exception leaves it false and
    // the exit handler is skipped.
    guard(control, [&] {
        updateRecord();
        written = true;
    });
    if (!written) {
        // Invalid input keeps the focus in the control, as the user must mend it.
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->selectAll();
        control->setFocus();
        return;
    }
    if (onExit) {
        // A copy runs, so the handler may assign a new onExit while it is still executing.
        NotifyEvent handler = onExit;
        guard(control, [&] { handler(control); });
    }
}

} // namespace zelta

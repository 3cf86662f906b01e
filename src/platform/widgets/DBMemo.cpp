/*
 * Ties a multi-line text box to a field in the same way as the line edit: the link's callbacks
 * load the text, typing marks it pending, and leaving the control writes it through leaveControl.
 */
#include "platform/widgets/DBMemo.h"

#include "platform/widgets/DBEdit.h"

#include <QFocusEvent>

namespace zelta {

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), link_(new FieldDataLink(this))
{
    link_->onDataChange = [this] { refresh(); };
    link_->onStateChange = [this] { updateReadOnly(); };
    link_->onUpdateData = [this] { updateRecord(); };
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Unlike a line edit's textEdited, this signal also fires for setPlainText, so refreshing_
        // keeps a loaded value from passing as typed input.
        if (!refreshing_)
            pending_ = true;
    });
    updateReadOnly();
}

void DBMemo::setReadOnly(bool on)
{
    readOnly_ = on;
    updateReadOnly();
}

void DBMemo::updateReadOnly()
{
    const bool editable = !readOnly_ && (!link_->dataSource() || link_->canModify());
    QPlainTextEdit::setReadOnly(!editable);
}

void DBMemo::refresh()
{
    updateReadOnly();
    const Field* f = link_->field();
    refreshing_ = true;
    setPlainText(f ? f->asString() : QString());
    refreshing_ = false;
    pending_ = false;
}

void DBMemo::updateRecord()
{
    if (!pending_)
        return;
    if (!link_->field()) {
        pending_ = false;
        return;
    }
    const QString text = toPlainText();
    // An emptied memo is stored as null, not as an empty string.
    link_->write(text.isEmpty() ? QVariant() : QVariant(text));
    // Shows what the field holds after the write and clears pending_; a write that throws skips
    // this and keeps the input.
    refresh();
}

void DBMemo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    leaveControl(this, event, [this] { updateRecord(); }, onExit);
}

} // namespace zelta

/*
 * Shows the bound field's value as plain label text, refreshed whenever the link reports new data
 * or the display kind is set, and blank without a field.
 */
#include "platform/widgets/DBText.h"

namespace zelta {

DBText::DBText(QWidget* parent) : QLabel(parent), link_(new FieldDataLink(this))
{
    setTextFormat(Qt::PlainText);
    link_->onDataChange = [this] { refresh(); };
}

void DBText::setDisplayKind(DisplayKind kind)
{
    displayKind_ = kind;
    refresh();
}

void DBText::refresh()
{
    const Field* f = link_->field();
    const DisplayKind kind = displayKind_ != DisplayKind::Auto ? displayKind_ : link_->displayKind();
    setText(f ? displayTextOf(f->value(), kind) : QString());
}

} // namespace zelta

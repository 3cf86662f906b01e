#include "platform/widgets/DBText.h"

namespace zelta {

DBText::DBText(QWidget* parent) : QLabel(parent), link_(new FieldDataLink(this))
{
    setTextFormat(Qt::PlainText);
    link_->onDataChange = [this] { refresh(); };
}

void DBText::refresh()
{
    const Field* f = link_->field();
    setText(f ? displayTextOf(f->value()) : QString());
}

} // namespace zelta

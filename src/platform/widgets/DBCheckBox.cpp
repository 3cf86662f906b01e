#include "platform/widgets/DBCheckBox.h"

#include "platform/ui/ExceptionGuard.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace zelta {

DBCheckBox::DBCheckBox(QWidget* parent) : DBCheckBox(QString(), parent) {}

DBCheckBox::DBCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent), link_(new FieldDataLink(this))
{
    link_->onDataChange = [this] { refresh(); };
    connect(this, &QCheckBox::stateChanged, this, [this] {
        if (onClick) {
            NotifyEvent handler = onClick;
            guard(this, [&] { handler(this); });
        }
    });
}

void DBCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (hasFocus())
        option.state |= QStyle::State_KeyboardFocusChange;
    painter.drawControl(QStyle::CE_CheckBox, option);
}

void DBCheckBox::setValueChecked(const QString& v)
{
    valueChecked_ = v;
    refresh();
}

void DBCheckBox::setValueUnchecked(const QString& v)
{
    valueUnchecked_ = v;
    refresh();
}

void DBCheckBox::refresh()
{
    const Field* f = link_->field();
    const bool ticked = f && !f->isNull()
                        && f->asString().trimmed().compare(valueChecked_.trimmed(), Qt::CaseInsensitive) == 0;
    setChecked(ticked);
}

void DBCheckBox::nextCheckState()
{
    if (!link_->dataSource()) {
        QCheckBox::nextCheckState();
        return;
    }
    if (readOnly_ || !link_->canModify())
        return;
    const bool ticked = !isChecked();
    guard(this, [&] { link_->write(ticked ? valueChecked_ : valueUnchecked_); });
    // An unchanged value raises no notification; show the field either way.
    refresh();
    // A click by the mouse or the Space key holds back the box's own change
    // signal while this runs; publishing the new state here lets the click
    // handler run once, as it does for a change by the program.
    checkStateSet();
}

} // namespace zelta

/*
 * Shows a field's value as one chosen radio button and stores the value of the item a user picks.
 * Clicks and arrow keys both end in itemClicked, which writes to the field or, without a data
 * source, sets the index directly. The shown state changes through setItemIndex alone, which keeps
 * buttons, tab stop and colours in agreement with itemIndex_ and runs onChange. The buttons do not
 * toggle themselves.
 */
#include "platform/widgets/DBRadioGroup.h"

#include "platform/ui/ExceptionGuard.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace zelta {

// A button of the group: the group decides what a click does.
class RadioGroupItem : public QRadioButton {
public:
    RadioGroupItem(const QString& caption, DBRadioGroup* group, int index)
        : QRadioButton(caption, group), group_(group), index_(index)
    {
        // Qt refuses to uncheck the checked button of an exclusive set, which would stop the group
        // from showing no choice at all.
        setAutoExclusive(false);
    }

protected:
    // The base method is not called, so the button's check mark moves only when the group calls
    // setItemIndex.
    void nextCheckState() override { group_->itemClicked(index_); }

    // The item shows the focus however it came there, a click included.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        if (hasFocus())
            option.state |= QStyle::State_KeyboardFocusChange;
        painter.drawControl(QStyle::CE_RadioButton, option);
    }

    // The arrow keys choose the item before or after, as a click on it would.
    void keyPressEvent(QKeyEvent* event) override
    {
        // Arrow keys held with Ctrl, Alt or Meta keep their usual handling and do not change the
        // choice.
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            group_->step(index_, -1);
            return;
        case Qt::Key_Down:
        case Qt::Key_Right:
            group_->step(index_, 1);
            return;
        default:
            QRadioButton::keyPressEvent(event);
        }
    }

private:
    DBRadioGroup* group_;
    int index_;
};

DBRadioGroup::DBRadioGroup(QWidget* parent) : QGroupBox(parent), link_(new FieldDataLink(this))
{
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(4, 4, 4, 4);
    grid_->setSpacing(2);
    link_->onDataChange = [this] { refresh(); };
}

QString DBRadioGroup::valueAt(int index) const
{
    if (index < 0 || index >= captions_.size())
        return {};
    // With captions A, B, C and values 1, 2, position 1 gives 2 and position 2 falls back to its
    // caption C.
    return index < values_.size() ? values_.at(index) : captions_.at(index);
}

void DBRadioGroup::setItemCaption(int index, const QString& caption)
{
    if (index < 0 || index >= captions_.size())
        return;
    // Items without a value keep storing their first captions.
    while (values_.size() <= index)
        values_.append(captions_.at(values_.size()));
    captions_[index] = caption;
    if (QRadioButton* b = buttons_.value(index))
        b->setText(caption);
}

void DBRadioGroup::setItems(const QStringList& captions, const QStringList& values)
{
    qDeleteAll(buttons_);
    buttons_.clear();
    captions_ = captions;
    values_ = values;
    for (int i = 0; i < captions.size(); ++i)
        buttons_ << new RadioGroupItem(captions.at(i), this, i);
    layoutItems();
    // The old index means nothing for the new items. Starting at -1 also makes refresh run
    // onChange when it finds a match, even at the same position as before.
    itemIndex_ = -1;
    refresh();
    // setItemIndex returns early when no item matches, so the new buttons need their focus policy
    // and colours set here.
    updateTabStop();
    updateLook();
}

void DBRadioGroup::setReadOnly(bool on)
{
    readOnly_ = on;
    updateLook();
}

void DBRadioGroup::updateLook()
{
    for (int i = 0; i < buttons_.size(); ++i) {
        QRadioButton* b = buttons_.at(i);
        if (!readOnly_ || i == itemIndex_) {
            // An empty palette drops the greyed colours and lets the button inherit from the group
            // again.
            b->setPalette(QPalette());
            continue;
        }
        // The buttons stay enabled; only the disabled text colours are copied into the active and
        // inactive groups, so a locked item looks grey but can still take the focus.
        QPalette p = palette();
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                p.setColor(group, role, p.color(QPalette::Disabled, role));
        b->setPalette(p);
    }
}

void DBRadioGroup::setTabStop(bool on)
{
    tabStop_ = on;
    updateTabStop();
}

void DBRadioGroup::updateTabStop()
{
    // Tab reaches the group once, on its chosen item (the first when none);
    // a click focuses any item.
    const int stop = itemIndex_ >= 0 ? itemIndex_ : 0;
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_.at(i)->setFocusPolicy(tabStop_ && i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void DBRadioGroup::step(int from, int delta)
{
    // Hidden and disabled items are skipped, and the search stops at either end without wrapping.
    for (int i = from + delta; i >= 0 && i < buttons_.size(); i += delta) {
        QRadioButton* b = buttons_.at(i);
        if (!b->isVisibleTo(this) || !b->isEnabled())
            continue;
        b->setFocus(Qt::OtherFocusReason);
        // The click runs nextCheckState and so itemClicked, which means a read-only group moves
        // the focus but keeps its choice.
        b->click();
        return;
    }
}

void DBRadioGroup::setColumns(int columns)
{
    columns_ = qMax(1, columns);
    layoutItems();
}

void DBRadioGroup::layoutItems()
{
    for (QRadioButton* b : buttons_)
        grid_->removeWidget(b);
    // Rounds up and fills column by column: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, so
    // item 4 lands in row 1, column 1 and item 6 in row 0, column 2.
    const int perColumn = (int(buttons_.size()) + columns_ - 1) / columns_;
    for (int i = 0; i < buttons_.size(); ++i)
        grid_->addWidget(buttons_.at(i), perColumn ? i % perColumn : 0, perColumn ? i / perColumn : 0);
}

void DBRadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= buttons_.size())
        index = -1;
    // The buttons are set before the test for an unchanged index, because itemClicked passes the
    // current index just to restore what they show.
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_.at(i)->setChecked(i == index);
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    updateTabStop();
    updateLook();
    if (onChange) {
        NotifyEvent handler = onChange;
        guard(this, [&] { handler(this); });
    }
}

void DBRadioGroup::refresh()
{
    const Field* f = link_->field();
    int index = -1;
    if (f && !f->isNull()) {
        const QString v = f->asString().trimmed();
        for (int i = 0; i < captions_.size(); ++i)
            if (valueAt(i).trimmed().compare(v, Qt::CaseInsensitive) == 0) {
                // When several items store the same value, the first one is shown.
                index = i;
                break;
            }
    }
    setItemIndex(index);
}

void DBRadioGroup::itemClicked(int index)
{
    if (readOnly_) {
        setItemIndex(itemIndex_); // the button keeps showing the group's state
        return;
    }
    // Stays false both when the write throws and when the field cannot be modified; either way the
    // shown choice is restored and onClick does not run.
    bool done = false;
    guard(this, [&] {
        if (link_->dataSource()) {
            if (!link_->canModify())
                return;
            link_->write(valueAt(index));
            refresh();
        } else {
            setItemIndex(index);
        }
        done = true;
    });
    if (!done) {
        setItemIndex(itemIndex_);
        return;
    }
    // Runs after any onChange caused by the same click, and also when the user clicks the item
    // already chosen.
    if (onClick) {
        NotifyEvent handler = onClick;
        guard(this, [&] { handler(this); });
    }
}

} // namespace zelta

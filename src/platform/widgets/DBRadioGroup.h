#pragma once
// Data-aware radio group: items with captions and the values they store. The
// item whose value the field holds is shown selected (none when the value is
// not among them). A click by the user stores the item's value; the change
// handler runs whenever the shown item changes (by the user, by loading a row
// or by the program), the click handler after a click by the user.
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Events.h"

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;
class QGridLayout;

namespace zelta {

class DBRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);

    DataSource* dataSource() const { return link_->dataSource(); }
    void setDataSource(DataSource* source) { link_->setDataSource(source); }
    QString dataField() const { return link_->fieldName(); }
    void setDataField(const QString& name) { link_->setFieldName(name); }
    Field* field() const { return link_->field(); }

    // Captions and values, position by position; an item without a value
    // stores its caption.
    void setItems(const QStringList& captions, const QStringList& values = {});
    QStringList items() const { return captions_; }
    // The caption of one item (a change of language); its value stays.
    void setItemCaption(int index, const QString& caption);
    QStringList values() const { return values_; }
    QString valueAt(int index) const;
    int count() const { return int(captions_.size()); }
    QRadioButton* button(int index) const { return buttons_.value(index); }

    // Items are laid out in this many columns (1 unless set).
    void setColumns(int columns);

    // Position of the item shown selected, -1 for none. Setting it changes
    // only what the group shows.
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

    // A read-only group keeps its choice; it shows the other items greyed,
    // so it reads as fixed.
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);

    // Whether Tab stops at the group (on its chosen item); the arrow keys
    // move the choice once an item has the focus.
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool on);

    NotifyEvent onChange;
    NotifyEvent onClick;

private:
    friend class RadioGroupItem;
    void itemClicked(int index);
    // Chooses the next usable item from a position in that direction.
    void step(int from, int delta);
    void refresh();
    void layoutItems();
    void updateTabStop();
    void updateLook();

    FieldDataLink* link_;
    QStringList captions_;
    QStringList values_;
    QList<QRadioButton*> buttons_;
    QGridLayout* grid_;
    int columns_ = 1;
    int itemIndex_ = -1;
    bool readOnly_ = false;
    bool tabStop_ = true;
};

} // namespace zelta

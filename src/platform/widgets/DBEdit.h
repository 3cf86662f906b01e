#pragma once
// Data-aware edit: shows a field of the current row and writes the typed text
// back when it loses the focus (or when asked through updateRecord). Its exit
// handler runs after that write, so a check on the handler sees the new value.
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Events.h"

#include <QLineEdit>

namespace zelta {

class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class CharCase { Normal, Upper, Lower };

    explicit DBEdit(QWidget* parent = nullptr);

    DataSource* dataSource() const { return link_->dataSource(); }
    void setDataSource(DataSource* source) { link_->setDataSource(source); }
    QString dataField() const { return link_->fieldName(); }
    void setDataField(const QString& name) { link_->setFieldName(name); }
    Field* field() const { return link_->field(); }

    // What the field holds (an amount shows as "1.250,00" and is read back
    // in that notation); Auto follows the data source. A document is edited
    // as stored.
    DisplayKind displayKind() const { return displayKind_; }
    void setDisplayKind(DisplayKind kind);

    // Typed letters are turned into capitals (or small letters).
    CharCase charCase() const { return charCase_; }
    void setCharCase(CharCase c);

    // The control's own read-only setting; the edit is also read-only while
    // its field cannot be written.
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);

    // Typed text not yet written into the field.
    bool inputPending() const { return pending_; }
    // Writes the typed text into the field when it changed; throws when the
    // text does not read as the field's kind.
    void updateRecord();

    // Runs when the focus leaves the edit for another control of its window,
    // after the typed text was written.
    NotifyEvent onExit;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();
    void updateReadOnly();
    DisplayKind shownKind() const;
    QString cased(const QString& text) const;

    FieldDataLink* link_;
    CharCase charCase_ = CharCase::Normal;
    DisplayKind displayKind_ = DisplayKind::Auto;
    bool readOnly_ = false;
    bool pending_ = false;
    bool refreshing_ = false;
};

// True for focus changes that move to another control of the same window
// (not a switch of windows, a popup or a menu).
bool isControlExit(const QFocusEvent* event);

// What a data-aware control does when the focus leaves it for another
// control: writes its input, then runs its exit handler. Input that cannot be
// written goes to the exception handler and the focus comes back.
void leaveControl(QWidget* control, const QFocusEvent* event, const std::function<void()>& updateRecord,
                  const NotifyEvent& onExit);

} // namespace zelta

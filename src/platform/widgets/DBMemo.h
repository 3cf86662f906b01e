#pragma once
// Data-aware multi-line text: shows a text field of the current row and
// writes the typed text back when it loses the focus. Enter makes a new line.
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Events.h"

#include <QPlainTextEdit>

namespace zelta {

class DBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    DataSource* dataSource() const { return link_->dataSource(); }
    void setDataSource(DataSource* source) { link_->setDataSource(source); }
    QString dataField() const { return link_->fieldName(); }
    void setDataField(const QString& name) { link_->setFieldName(name); }
    Field* field() const { return link_->field(); }

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);

    bool inputPending() const { return pending_; }
    void updateRecord();

    NotifyEvent onExit;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();
    void updateReadOnly();

    FieldDataLink* link_;
    bool readOnly_ = false;
    bool pending_ = false;
    bool refreshing_ = false;
};

} // namespace zelta

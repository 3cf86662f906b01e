#pragma once
// Data-aware read-only text: shows a field of the current row.
#include "platform/widgets/DataSource.h"

#include <QLabel>

namespace zelta {

class DBText : public QLabel {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);

    DataSource* dataSource() const { return link_->dataSource(); }
    void setDataSource(DataSource* source) { link_->setDataSource(source); }
    QString dataField() const { return link_->fieldName(); }
    void setDataField(const QString& name) { link_->setFieldName(name); }
    Field* field() const { return link_->field(); }

    // What the field holds; Auto follows the data source.
    DisplayKind displayKind() const { return displayKind_; }
    void setDisplayKind(DisplayKind kind);

private:
    void refresh();
    FieldDataLink* link_;
    DisplayKind displayKind_ = DisplayKind::Auto;
};

} // namespace zelta

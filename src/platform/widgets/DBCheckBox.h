#pragma once
// Data-aware check box: ticked when its field holds the checked value. A tick
// by the user writes the checked or unchecked value into the field. The click
// handler runs whenever the shown state changes: by the user, by loading
// another row or value, or by the program setting what the box shows (which
// leaves the field alone).
#include "platform/widgets/DataSource.h"
#include "platform/widgets/Events.h"

#include <QCheckBox>

namespace zelta {

class DBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    DBCheckBox(const QString& caption, QWidget* parent = nullptr);

    DataSource* dataSource() const { return link_->dataSource(); }
    void setDataSource(DataSource* source) { link_->setDataSource(source); }
    QString dataField() const { return link_->fieldName(); }
    void setDataField(const QString& name) { link_->setFieldName(name); }
    Field* field() const { return link_->field(); }

    // Values stored for a ticked and an unticked box ("1" and "0" unless set).
    QString valueChecked() const { return valueChecked_; }
    void setValueChecked(const QString& v);
    QString valueUnchecked() const { return valueUnchecked_; }
    void setValueUnchecked(const QString& v);

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }

    NotifyEvent onClick;

protected:
    void nextCheckState() override;
    // The box shows where the focus is however it came there (a click, Space
    // or Tab), not only after the keyboard moved it.
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    FieldDataLink* link_;
    QString valueChecked_ = QStringLiteral("1");
    QString valueUnchecked_ = QStringLiteral("0");
    bool readOnly_ = false;
};

} // namespace zelta

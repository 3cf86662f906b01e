#pragma once
// DataSource connects data-aware controls to a Dataset; FieldDataLink is the
// piece each control holds to follow one field of the current row.
#include "platform/dataset/Dataset.h"
#include "platform/widgets/DisplayKind.h"

#include <QHash>

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

namespace zelta {

class FieldDataLink;

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    explicit DataSource(Dataset* dataset, QObject* parent = nullptr);

    Dataset* dataset() const { return dataset_; }
    void setDataset(Dataset* dataset);

    // With automatic editing on (the default) a control that changes a value
    // puts a browsing dataset into edit state; with it off, controls can only
    // change a dataset that is already being edited or inserted.
    bool autoEdit() const { return autoEdit_; }
    void setAutoEdit(bool on);

    // Whether controls may write into the dataset now.
    bool canModify() const;

    // Writes the input that bound controls still hold into the current row.
    void updateRecord();

    // What a field holds, for every control and grid bound here (by field
    // name, without regard to case; it survives reopening the dataset).
    DisplayKind displayKind(const QString& fieldName) const;
    void setDisplayKind(const QString& fieldName, DisplayKind kind);

Q_SIGNALS:
    void datasetChanged();
    void autoEditChanged();
    void displayKindsChanged();

private:
    friend class FieldDataLink;
    void attach(FieldDataLink* link);
    void detach(FieldDataLink* link);

    QPointer<Dataset> dataset_;
    bool autoEdit_ = true;
    QList<QPointer<FieldDataLink>> links_;
    QHash<QString, DisplayKind> displayKinds_;
};

// One field of the current row of a data source, followed for a control.
// The field is looked up by name each time, since a dataset builds new
// fields whenever it opens.
class FieldDataLink : public QObject {
    Q_OBJECT
public:
    explicit FieldDataLink(QObject* control);
    ~FieldDataLink() override;

    DataSource* dataSource() const { return source_; }
    void setDataSource(DataSource* source);
    QString fieldName() const { return fieldName_; }
    void setFieldName(const QString& name);

    Dataset* dataset() const;
    // The field of the current row, or null (no source, closed, no such field).
    Field* field() const;
    bool active() const;
    // Whether the control may write its field now.
    bool canModify() const;
    // Whether the dataset is being edited or inserted.
    bool editing() const;

    // Writes into the field of the current row. Throws when the field cannot
    // be written (closed dataset, editing not allowed, unknown field).
    void write(const QVariant& value);

    // The value shown may have changed (new row, reload, the field changed).
    std::function<void()> onDataChange;
    // The dataset changed state or the source its editing rule.
    std::function<void()> onStateChange;
    // The kind of the field: the data source's word, else money for a field
    // declared for money, else Auto.
    DisplayKind displayKind() const;
    // Asked by DataSource::updateRecord: write pending input.
    std::function<void()> onUpdateData;

private:
    void connectDataset();
    void dataChanged();
    void stateChanged();

    QObject* control_;
    QPointer<DataSource> source_;
    QString fieldName_;
    QPointer<Dataset> connectedTo_;
    QList<QMetaObject::Connection> connections_;
    QMetaObject::Connection sourceConnection_, autoEditConnection_, kindsConnection_;
};

// Text of a value the way controls and grids show it (dates in the short
// date format).
QString displayTextOf(const QVariant& value);

// Value of a text typed for a field of that kind: dates in the short date
// format (a time may follow), numbers with a point or a comma as decimal
// separator (with a comma, dots may group the thousands: "1.250,00"); empty
// text is null. Throws a clear error for text that does not
// read as the field's kind.
QVariant valueFromInput(const QString& text, FieldType type);

} // namespace zelta

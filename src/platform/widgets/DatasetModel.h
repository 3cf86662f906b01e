#pragma once
// The table model of a Dataset for the grids. It knows only the rows the
// dataset has fetched and asks for the next page when a view scrolls to the
// end, so a result of any size opens at once and holds only what was seen.
#include "platform/widgets/DataSource.h"
#include "platform/widgets/GridColumn.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <functional>

namespace zelta {

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(QObject* parent = nullptr);

    DataSource* dataSource() const { return source_; }
    void setDataSource(DataSource* source);
    Dataset* dataset() const;

    // The columns shown, in order (the view owns them). Inside
    // onRebuildColumns the model takes them without a reset of its own.
    void setColumns(const QList<GridColumn*>& columns);
    GridColumn* column(int index) const { return columns_.value(index); }
    // Index of the column's field in the open dataset, -1 when absent.
    int fieldIndex(int column) const { return fieldIndexes_.value(column, -1); }

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }

    // Runs inside every reset of the model, before the new columns are read:
    // views that build their columns from the dataset's fields do it here.
    std::function<void()> onRebuildColumns;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // Alignment of a column's values: its own, or by what it holds.
    Qt::Alignment alignmentOf(int column) const;
    // What a column holds: its own kind, or the data source's for its field.
    DisplayKind displayKindOf(int column) const;
    // Whether the value of a check-box column at that row is the checked one.
    bool isChecked(int row, int column) const;

    // Resets the model from the dataset (also after the columns changed).
    void reload();

Q_SIGNALS:
    // The dataset moved to another row (-1: none).
    void currentRowChanged(int row);
    // The model was rebuilt from the dataset.
    void reloaded();

private:
    void connectDataset();
    void assignColumns(const QList<GridColumn*>& columns);
    void resolveFields();
    void rowsFetched(int first, int last);
    void rowInserted(int row);
    void rowRemoved(int row);
    void rowChanged(int row);

    QPointer<DataSource> source_;
    QPointer<Dataset> connectedTo_;
    QList<QMetaObject::Connection> connections_;
    QList<QPointer<GridColumn>> columns_;
    QList<int> fieldIndexes_;
    int rows_ = 0;
    bool readOnly_ = false;
    bool reloading_ = false;
};

} // namespace zelta

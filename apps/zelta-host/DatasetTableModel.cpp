/*
 * Presents a dataset to Qt views as a flat table. The model holds no data of its own, only the
 * number of rows it has announced, and it follows the dataset's signals to keep that number in
 * step. Views pull further pages through canFetchMore and fetchMore; the new rows are then
 * announced when the dataset signals that they arrived.
 */
#include "DatasetTableModel.h"

#include "platform/dataset/Dataset.h"
#include "platform/ui/Format.h"

namespace zelta::host {

DatasetTableModel::DatasetTableModel(Dataset& dataset, QObject* parent) : QAbstractTableModel(parent), dataset_(&dataset)
{
    // A closed or destroyed dataset leaves zero rows. The count is changed between begin and end,
    // as Qt requires, so a view never sees the new number before the reset.
    auto reset = [this] {
        beginResetModel();
        shown_ = dataset_ && dataset_->active() ? dataset_->fetchedCount() : 0;
        endResetModel();
    };
    // Rows inserted or removed: the custody screens refresh the list whole.
    connect(&dataset, &Dataset::dataReset, this, reset);
    connect(&dataset, &Dataset::rowInserted, this, reset);
    connect(&dataset, &Dataset::rowRemoved, this, reset);
    connect(&dataset, &Dataset::rowsFetched, this, [this](int, int last) {
        // Rows already announced are not inserted twice. With shown_ at 50, a signal with last 99
        // inserts rows 50 to 99 and makes shown_ 100; a later signal with last 80 is ignored.
        if (last < shown_)
            return;
        beginInsertRows({}, shown_, last);
        shown_ = last + 1;
        endInsertRows();
    });
    connect(&dataset, &Dataset::rowChanged, this, [this](int row) {
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

int DatasetTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shown_;
}

int DatasetTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !dataset_ || !dataset_->active() ? 0 : dataset_->fieldCount();
}

QVariant DatasetTableModel::data(const QModelIndex& index, int role) const
{
    // The bound is shown_ and not the dataset's own count, which may already be ahead of what the
    // view was told.
    if (role != Qt::DisplayRole || !dataset_ || !index.isValid() || index.row() >= shown_)
        return {};
    const QVariant v = dataset_->valueAt(index.row(), index.column());
    if (v.metaType().id() == QMetaType::QDateTime)
        return formatDateTime(v.toDateTime());
    return valueToText(v);
}

QVariant DatasetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !dataset_ || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const Field& f = dataset_->field(section);
    return f.displayLabel.isEmpty() ? f.fieldName() : f.displayLabel;
}

bool DatasetTableModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && dataset_ && dataset_->active() && !dataset_->allFetched();
}

void DatasetTableModel::fetchMore(const QModelIndex& parent)
{
    // shown_ is left alone here; the rowsFetched handler raises it.
    if (canFetchMore(parent))
        dataset_->fetchMore(dataset_->pageSize);
}

} // namespace zelta::host

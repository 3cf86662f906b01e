/*
 * Serves a dataset's fetched rows as a Qt table. The dataset's signals drive it: row signals
 * become insert, remove or change notices, and whatever does not fit the count held in rows_ falls
 * back to reload(), which resets everything. Columns come from the view through setColumns, and
 * fieldIndexes_ runs parallel to columns_, so each column position leads to a field index that
 * data, flags and setData use to reach the dataset. Values are not cached here; only the row count
 * is, and it must change between Qt's begin and end calls.
 */
#include "platform/widgets/DatasetModel.h"

#include "platform/ui/ExceptionGuard.h"

namespace zelta {

DatasetModel::DatasetModel(QObject* parent) : QAbstractTableModel(parent) {}

// Only the old source's own signals are cut here; those of its dataset are dropped by
// connectDataset, which has to run before reload so that no later row signal is missed. A null
// source leaves a model without rows.
void DatasetModel::setDataSource(DataSource* source)
{
    if (source_ == source)
        return;
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &DataSource::datasetChanged, this, [this] {
            connectDataset();
            reload();
        });
        connect(source_, &DataSource::displayKindsChanged, this, [this] {
            // With no rows or no columns the corner indexes would be invalid, so nothing is
            // announced.
            if (rows_ > 0 && !columns_.isEmpty())
                Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, int(columns_.size()) - 1));
        });
    }
    connectDataset();
    reload();
}

Dataset* DatasetModel::dataset() const { return source_ ? source_->dataset() : nullptr; }

// Can be called at any time: when the dataset is the one already connected it does nothing, so
// signals are never connected twice. The handles in connections_ let the old dataset's signals be
// cut one by one.
void DatasetModel::connectDataset()
{
    Dataset* ds = dataset();
    if (connectedTo_ == ds)
        return;
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
    connectedTo_ = ds;
    if (!ds)
        return;
    // Shown here: read from the server as the grid scrolls.
    ds->setBrowsed(true);
    connections_ << connect(ds, &Dataset::dataReset, this, [this] { reload(); });
    connections_ << connect(ds, &Dataset::rowsFetched, this, &DatasetModel::rowsFetched);
    connections_ << connect(ds, &Dataset::rowInserted, this, &DatasetModel::rowInserted);
    connections_ << connect(ds, &Dataset::rowRemoved, this, &DatasetModel::rowRemoved);
    connections_ << connect(ds, &Dataset::rowChanged, this, &DatasetModel::rowChanged);
    connections_ << connect(ds, &Dataset::currentChanged, this, [this](int row) { Q_EMIT currentRowChanged(row); });
    connections_ << connect(ds, &QObject::destroyed, this, [this] {
        connections_.clear();
        connectedTo_ = nullptr;
        reload();
    });
}

void DatasetModel::setColumns(const QList<GridColumn*>& columns)
{
    // Called from onRebuildColumns, this already runs between reload's beginResetModel and
    // endResetModel, and a second reset must not be nested in it.
    if (reloading_) {
        assignColumns(columns);
        return;
    }
    beginResetModel();
    assignColumns(columns);
    endResetModel();
}

// Must run inside a model reset, since it changes the column count. Columns are held by QPointer,
// so one deleted by its owner leaves a null entry that keeps the positions of the others; hence
// the null checks on columns_ throughout.
void DatasetModel::assignColumns(const QList<GridColumn*>& columns)
{
    for (const auto& c : columns_)
        if (c)
            disconnect(c, nullptr, this, nullptr);
    columns_.clear();
    for (GridColumn* c : columns) {
        columns_ << c;
        connect(c, &GridColumn::bindingChanged, this, [this] { reload(); });
        connect(c, &GridColumn::changed, this, [this, c] {
            // The position is looked up when the signal arrives, not captured, because the list
            // may have been replaced since.
            const int i = int(columns_.indexOf(c));
            if (i < 0)
                return;
            Q_EMIT headerDataChanged(Qt::Horizontal, i, i);
            if (rows_ > 0)
                Q_EMIT dataChanged(index(0, i), index(rows_ - 1, i));
        });
    }
    resolveFields();
}

// Writes one entry per column, in the same order, with -1 for a null column, an unknown field name
// or a dataset that is not open. Readers treat -1 as no value and not editable.
void DatasetModel::resolveFields()
{
    fieldIndexes_.clear();
    Dataset* ds = dataset();
    for (const auto& c : columns_) {
        const Field* f = (ds && ds->active() && c) ? ds->findField(c->fieldName()) : nullptr;
        fieldIndexes_ << (f ? f->index() : -1);
    }
}

void DatasetModel::reload()
{
    beginResetModel();
    reloading_ = true;
    if (onRebuildColumns) {
        try {
            onRebuildColumns();
        } catch (...) {
            // Columns that cannot be built leave the ones there were.
        }
    }
    // Reached even when the rebuild threw, so setColumns goes back to making its own reset.
    reloading_ = false;
    Dataset* ds = dataset();
    rows_ = (ds && ds->active()) ? ds->fetchedCount() : 0;
    // Needed even if the rebuild assigned no columns: the same columns may now stand at other
    // field indexes.
    resolveFields();
    endResetModel();
    // Sent after endResetModel, so listeners can already query the new rows and columns.
    Q_EMIT reloaded();
}

// Both bounds are inclusive. With rows_ at 50, a page 50 to 99 is appended and rows_ becomes 100;
// a page starting anywhere else means the counts disagree, and the model is reset.
void DatasetModel::rowsFetched(int first, int last)
{
    if (first != rows_) {
        reload();
        return;
    }
    beginInsertRows({}, first, last);
    rows_ = last + 1;
    endInsertRows();
}

void DatasetModel::rowInserted(int row)
{
    // A row equal to rows_ is valid here, as it appends at the end; in rowRemoved the same number
    // is already out of range.
    if (row < 0 || row > rows_) {
        reload();
        return;
    }
    beginInsertRows({}, row, row);
    ++rows_;
    endInsertRows();
}

void DatasetModel::rowRemoved(int row)
{
    if (row < 0 || row >= rows_) {
        reload();
        return;
    }
    beginRemoveRows({}, row, row);
    --rows_;
    endRemoveRows();
}

void DatasetModel::rowChanged(int row)
{
    if (row < 0 || row >= rows_ || columns_.isEmpty())
        return;
    Q_EMIT dataChanged(index(row, 0), index(row, int(columns_.size()) - 1));
}

int DatasetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DatasetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

DisplayKind DatasetModel::displayKindOf(int column) const
{
    const GridColumn* c = columns_.value(column);
    if (!c)
        return DisplayKind::Auto;
    if (c->displayKind() != DisplayKind::Auto)
        return c->displayKind();
    const DisplayKind bySource = source_ ? source_->displayKind(c->fieldName()) : DisplayKind::Auto;
    const int fi = fieldIndex(column);
    Dataset* ds = dataset();
    // The qualification is required: inside the class the member of the same name hides the free
    // function.
    return zelta::displayKindOf(bySource, ds && fi >= 0 && fi < ds->fieldCount() ? &ds->field(fi) : nullptr);
}

Qt::Alignment DatasetModel::alignmentOf(int column) const
{
    const GridColumn* c = columns_.value(column);
    if (c && c->hasAlignment())
        return c->alignment();
    const int fi = fieldIndex(column);
    Dataset* ds = dataset();
    const FieldType t = ds && fi >= 0 && fi < ds->fieldCount() ? ds->field(fi).dataType() : FieldType::Unknown;
    return displayAlignment(displayKindOf(column), t);
}

// A null value is never checked. Otherwise texts are compared without outer spaces or case, so a
// stored "s " matches a checked value of "S".
bool DatasetModel::isChecked(int row, int column) const
{
    const GridColumn* c = columns_.value(column);
    const int fi = fieldIndex(column);
    Dataset* ds = dataset();
    if (!c || !ds || fi < 0)
        return false;
    const QVariant v = ds->valueAt(row, fi);
    return !v.isNull() && valueToText(v).trimmed().compare(c->checkedValue().trimmed(), Qt::CaseInsensitive) == 0;
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_)
        return {};
    const GridColumn* c = columns_.value(index.column());
    const int fi = fieldIndex(index.column());
    Dataset* ds = dataset();
    if (!c || !ds || fi < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // A check-box column gives no text, leaving only the tick from CheckStateRole.
        return c->checkBox() ? QVariant()
                             : QVariant(displayTextOf(ds->valueAt(index.row(), fi), displayKindOf(index.column())));
    case Qt::EditRole: {
        // Edited as read, but never in a way the editor could not read back.
        return editTextOf(ds->valueAt(index.row(), fi), displayKindOf(index.column()));
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignmentOf(index.column()));
    case Qt::CheckStateRole:
        if (c->checkBox())
            return isChecked(index.row(), index.column()) ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn* c = columns_.value(section);
    if (!c)
        return {};
    if (role == Qt::DisplayRole)
        return c->title();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(c->titleAlignment());
    return {};
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumn* c = columns_.value(index.column());
    if (readOnly_ || !c || c->readOnly() || fieldIndex(index.column()) < 0)
        return f;
    // A column is either tickable or editable, never both; setData relies on these flags to refuse
    // read-only cells.
    return f | (c->checkBox() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    Dataset* ds = dataset();
    const GridColumn* c = columns_.value(index.column());
    const int fi = fieldIndex(index.column());
    if (!ds || !c || fi < 0 || !source_)
        return false;
    bool done = false;
    guard(ds, [&] {
        if (role == Qt::CheckStateRole && c->checkBox()) {
            if (!source_->canModify())
                return;
            const bool tick = value.toInt() == Qt::Checked;
            ds->setValueAt(index.row(), fi, tick ? c->checkedValue() : c->uncheckedValue());
        } else if (role == Qt::EditRole && !c->checkBox()) {
            if (!source_->canModify())
                return;
            // Unlike setValueAt, the field's setValue takes no row, so the dataset is first moved
            // to the edited one.
            ds->setRecNo(index.row());
            ds->field(fi).setValue(valueFromInput(value.toString(), ds->field(fi).dataType()));
        } else {
            return;
        }
        // Reached only after a value was handed over; each early return leaves the result false.
        done = true;
    });
    return done;
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const
{
    Dataset* ds = dataset();
    return !parent.isValid() && ds && ds->active() && !ds->allFetched();
}

void DatasetModel::fetchMore(const QModelIndex& parent)
{
    Dataset* ds = dataset();
    if (parent.isValid() || !ds)
        return;
    // Asks for at least one row even if pageSize is 0 or less. The model itself grows when the
    // dataset's rowsFetched signal arrives.
    guard(ds, [&] { ds->fetchMore(qMax(ds->pageSize, 1)); });
}

} // namespace zelta

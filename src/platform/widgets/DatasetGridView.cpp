/*
 * Keeps a table view, its GridColumn objects and the dataset's current row in step. Columns are
 * either built from the dataset's fields on a reload or, once addColumn has been called, defined
 * by the screen; defined_ tells which. Row moves travel both ways: currentChanged sends the user's
 * move to the dataset, and followDataset brings the dataset's move to the grid. Three flags stop
 * these paths from feeding themselves: syncing_ for row moves, applying_ for widths set by code,
 * and userResizing_ for telling a mouse drag from the header's own layout.
 */
#include "platform/widgets/DatasetGridView.h"

#include "platform/ui/Language.h"

#include "platform/ui/ExceptionGuard.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

namespace zelta {

// Draws the cells with the colours the grid's cell-style hook asks for.
class GridCellDelegate : public QStyledItemDelegate {
public:
    explicit GridCellDelegate(DatasetGridView* grid) : QStyledItemDelegate(grid), grid_(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base class fills the option first; run later, it would overwrite the colours set
        // below.
        QStyledItemDelegate::initStyleOption(option, index);
        if (!grid_->cellStyle)
            return;
        CellStyle style;
        // The hook's selected flag covers the whole current row, not just the current cell.
        const bool selected = index.row() == grid_->currentIndex().row();
        GridColumn* column = grid_->column(index.column());
        grid_->cellStyle(index.row(), column, selected, style);
        if (style.background.isValid())
            option->backgroundBrush = style.background;
        // A tick is drawn in the text colour inside a white box: it keeps the
        // style's own, so it stays visible on any row colour.
        if (style.text.isValid() && !(column && column->checkBox())) {
            // Both roles are set so the text has the asked colour whichever one the style paints
            // with.
            option->palette.setColor(QPalette::Text, style.text);
            option->palette.setColor(QPalette::HighlightedText, style.text);
        }
        // The colours asked for replace the style's own selection colours.
        if (style.background.isValid() || style.text.isValid())
            option->state &= ~QStyle::State_Selected;
    }

private:
    DatasetGridView* grid_;
};

DatasetGridView::DatasetGridView(QWidget* parent) : QTableView(parent), model_(new DatasetModel(this))
{
    // Columns defined through addColumn survive a reload; otherwise they are built again from the
    // fields.
    model_->onRebuildColumns = [this] {
        if (!defined_)
            rebuildAutoColumns();
    };
    setModel(model_);
    setItemDelegate(new GridCellDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                    | QAbstractItemView::SelectedClicked);
    // Tab moves on to the next control of the window; the arrows walk the grid.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The last column takes the room the window gives the grid.
    horizontalHeader()->setStretchLastSection(true);
    setWordWrap(false);

    // Widths and hidden columns are applied before the cursor is placed. With no open dataset the
    // row is -1, which followDataset ignores.
    connect(model_, &DatasetModel::reloaded, this, [this] {
        applyColumns();
        Dataset* ds = dataset();
        followDataset(ds && ds->active() ? ds->recNo() : -1);
    });
    connect(model_, &DatasetModel::currentRowChanged, this, [this](int row) { followDataset(row); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        GridColumn* c = column(section);
        if (c && onTitleClick) {
            // Calls a copy, so a handler that assigns a new onTitleClick does not destroy the
            // function being run. The handler may also rebuild the columns and delete c, so what
            // follows uses the section number. The order is read afterwards, when the handler has
            // had its chance to change the statement.
            auto handler = onTitleClick;
            guard(this, [&] { handler(c); });
            showOrderOf(section);
        }
    });
    // Only the user's own resizing changes a column's width: the header also
    // resizes sections as it lays them out (the stretched last one above all).
    horizontalHeader()->viewport()->installEventFilter(this);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (applying_ || !userResizing_ || section == lastShownColumn())
            return;
        if (GridColumn* c = column(section)) {
            // Keeps a changed signal from running applyColumns in the middle of the drag, which
            // would set the sections again.
            applying_ = true;
            c->setWidth(size);
            if (!defined_)
                autoWidths_.insert(c->fieldName(), size);
            applying_ = false;
        }
    });
}

void DatasetGridView::setDataSource(DataSource* source) { model_->setDataSource(source); }

void DatasetGridView::showOrderOf(int section)
{
    // The ordering a title click wrote into the statement, with its direction.
    const Dataset* ds = dataset();
    const QString sql = ds ? ds->sql().join(QLatin1Char('\n')) : QString();
    // The marker found last in the statement wins, and a missing one counts as -1. With ASC at 40
    // and no DESC, -1 > 40 is false and the arrow shows ascending.
    const int asc = int(sql.lastIndexOf(QLatin1String("/* ORDER ASC */")));
    const int desc = int(sql.lastIndexOf(QLatin1String("/* ORDER DESC */")));
    QHeaderView* titles = horizontalHeader();
    if (asc < 0 && desc < 0) {
        titles->setSortIndicatorShown(false);
        return;
    }
    titles->setSortIndicatorShown(true);
    titles->setSortIndicator(section, desc > asc ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void DatasetGridView::keyboardSearch(const QString& search)
{
    if (search.isEmpty() || model_->rowCount() == 0)
        return;
    // Keys typed in quick succession make one text.
    if (!typedAt_.isValid() || typedAt_.elapsed() > QApplication::keyboardInputInterval())
        typed_.clear();
    // Restarted on each key, so the limit applies to the pause between two keys and not to the
    // whole text.
    typedAt_.start();
    const bool fresh = typed_.isEmpty();
    typed_ += search;
    // The starting row wraps round: with 10 rows and the cursor on row 9, a new text starts at (9
    // + 1) % 10 = 0.
    const QModelIndex current = currentIndex();
    const int column = current.isValid() ? current.column() : qMax(0, selectedColumn_);
    // A new text looks from the row after the cursor, a longer one from the
    // cursor's own row; the current column first, then the others shown
    // (the description when the cursor stands on the code).
    const int row = current.isValid() ? (fresh ? current.row() + 1 : current.row()) % model_->rowCount() : 0;
    QList<int> order{column};
    for (int i = 0; i < model_->columnCount(); ++i)
        if (i != column && !isColumnHidden(i))
            order << i;
    for (const int c : order) {
        // Asks for one hit and, without the case-sensitive flag, ignores case. The next column is
        // tried only when this one has no match in the rows the model holds.
        const QModelIndexList found = model_->match(model_->index(row, c), Qt::DisplayRole, typed_, 1,
                                                    Qt::MatchStartsWith | Qt::MatchWrap);
        if (!found.isEmpty()) {
            // The cursor stays in its own column even if another one matched. Setting the index
            // goes through currentChanged, which moves the dataset to the row.
            setCurrentIndex(model_->index(found.first().row(), column));
            return;
        }
    }
}

bool DatasetGridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            userResizing_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, this, [this] { userResizing_ = false; });
    }
    return QTableView::eventFilter(watched, event);
}

GridColumn* DatasetGridView::addColumn(const QString& fieldName, const QString& title, int width)
{
    // The first defined column replaces the automatic ones; later calls add to the list.
    if (!defined_) {
        qDeleteAll(columns_);
        columns_.clear();
        defined_ = true;
    }
    auto* c = new GridColumn(this);
    c->setFieldName(fieldName);
    c->setTitle(title.isEmpty() ? fieldName : title);
    if (width >= 0)
        c->setWidth(width);
    // Connected after the initial values are set, so those do not trigger a layout for a column
    // that is not in the list yet.
    connect(c, &GridColumn::changed, this, [this] {
        if (!applying_)
            applyColumns();
    });
    columns_ << c;
    // The model gets the list first, because applyColumns sets widths on the sections the model
    // provides.
    model_->setColumns(columns_);
    applyColumns();
    return c;
}

void DatasetGridView::clearColumns()
{
    // Must be cleared before the reload: onRebuildColumns builds automatic columns only while it
    // is false.
    defined_ = false;
    model_->reload();
}

void DatasetGridView::rebuildAutoColumns()
{
    // The old columns are kept until the model has the new list, so it is not left pointing at
    // deleted objects. Without an open dataset the new list is empty.
    const QList<GridColumn*> old = columns_;
    columns_.clear();
    Dataset* ds = dataset();
    if (ds && ds->active()) {
        // The same columns read again (another search) keep their widths.
        const QStringList names = ds->fieldNames();
        // Compares the names in order, hidden fields included; a different list of fields drops
        // the remembered widths.
        if (names != autoWidthsOf_) {
            autoWidths_.clear();
            autoWidthsOf_ = names;
        }
        for (int i = 0; i < ds->fieldCount(); ++i) {
            const Field& f = ds->field(i);
            if (!f.visible)
                continue;
            auto* c = new GridColumn(this);
            c->setFieldName(f.fieldName());
            c->setTitle(f.displayLabel.isEmpty() ? columnTitle(f.fieldName()) : f.displayLabel);
            // Estimated once per field name. A later rebuild takes the stored width, which may be
            // one the user dragged.
            if (!autoWidths_.contains(f.fieldName()))
                autoWidths_.insert(f.fieldName(), estimatedWidth(c->title(), i));
            c->setWidth(autoWidths_.value(f.fieldName()));
            connect(c, &GridColumn::changed, this, [this] {
                if (!applying_)
                    applyColumns();
            });
            columns_ << c;
        }
    }
    model_->setColumns(columns_);
    qDeleteAll(old);
}

int DatasetGridView::estimatedWidth(const QString& title, int fieldIndex) const
{
    const QFontMetrics header(horizontalHeader()->font());
    const QFontMetrics cells(font());
    int w = header.horizontalAdvance(title) + 20;
    const Dataset* ds = dataset();
    // Measures at most 50 rows already fetched, so estimating does not ask for more.
    const int sample = qMin(ds ? ds->fetchedCount() : 0, 50);
    const DisplayKind kind =
        ds ? displayKindOf(dataSource() ? dataSource()->displayKind(ds->field(fieldIndex).fieldName()) : DisplayKind::Auto,
                           &ds->field(fieldIndex))
           : DisplayKind::Auto;
    for (int row = 0; row < sample; ++row)
        w = qMax(w, cells.horizontalAdvance(displayTextOf(ds->valueAt(row, fieldIndex), kind)) + 12);
    // A title of 60 pixels gives 80, a cell text of 200 raises that to 212, and one of 400 would
    // be cut to 300.
    return qBound(40, w, 300);
}

int DatasetGridView::titleWidth(const GridColumn* column) const
{
    const QHeaderView* header = horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // A title of 50 pixels with a header margin of 4 needs 50 + 8 + 8 = 66.
    return QFontMetrics(header->font()).horizontalAdvance(column->title()) + 2 * margin + 8;
}

int DatasetGridView::lastShownColumn() const
{
    // Searches from the right, past hidden columns; -1 means none is shown.
    for (int i = int(columns_.size()) - 1; i >= 0; --i)
        if (!isColumnHidden(i))
            return i;
    return -1;
}

void DatasetGridView::applyColumns()
{
    // While the flag is set, the resize slot does not take these widths for the user's. A column
    // of width 40 whose title needs 66 gets a section of 66, and its own width stays 40.
    applying_ = true;
    for (int i = 0; i < columns_.size(); ++i) {
        // A column is at least as wide as its title needs.
        setColumnWidth(i, qMax(columns_.at(i)->width(), titleWidth(columns_.at(i))));
        setColumnHidden(i, !columnShown(columns_.at(i)));
    }
    applying_ = false;
    viewport()->update();
}

int DatasetGridView::columnsWidth() const
{
    // Counts the scroll bar even when it is not showing. The widths come from the columns and not
    // from the sections, as the stretched last section would count the spare room too.
    int total = frameWidth() * 2 + verticalScrollBar()->sizeHint().width();
    for (int i = 0; i < columns_.size(); ++i)
        if (!isColumnHidden(i))
            total += qMax(columns_.at(i)->width(), titleWidth(columns_.at(i)));
    return total;
}

void DatasetGridView::fitColumnsToContents(int rows)
{
    Dataset* ds = dataset();
    if (!ds || !ds->active())
        return;
    const QFontMetrics cells(font());
    const int sample = qMin(ds->fetchedCount(), rows);
    for (int i = 0; i < columns_.size(); ++i) {
        GridColumn* c = columns_.at(i);
        // A column without a field has a negative index and nothing to measure.
        const int fi = model_->fieldIndex(i);
        if (fi < 0 || c->checkBox())
            continue;
        int widest = 0;
        for (int row = 0; row < sample; ++row)
            widest = qMax(widest, cells.horizontalAdvance(
                                      model_->data(model_->index(row, i), Qt::DisplayRole).toString()));
        // Room for the cell's margins and the grid line.
        const int needed = widest + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
        // Columns are widened but not narrowed: with a widest text of 90 and a margin of 3, 104
        // are needed, so 80 grows to 104 and 120 stays.
        if (needed > c->width())
            c->setWidth(needed);
    }
}

void DatasetGridView::widenWindowToShowColumns()
{
    fitColumnsToContents();
    QWidget* w = window();
    // If the grid is 500 wide and its columns need 620, a window of 800 is asked to grow to 920;
    // on a screen with 900 available it stops at 892.
    const int missing = columnsWidth() - width();
    if (missing <= 0 || w == this)
        return;
    int wanted = w->width() + missing;
    if (const QScreen* screen = w->screen())
        wanted = qMin(wanted, screen->availableGeometry().width() - 8); // room for the window's borders
    // The screen limit can bring the wanted width below the present one, and the window must not
    // shrink.
    if (wanted > w->width())
        w->resize(wanted, w->height());
}

void DatasetGridView::setReadOnly(bool on)
{
    model_->setReadOnly(on);
    // Turning it off brings back the same triggers the constructor sets; the two lists must stay
    // alike.
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                             | QAbstractItemView::SelectedClicked);
    viewport()->update();
}

QColor DatasetGridView::color() const { return palette().color(QPalette::Base); }

void DatasetGridView::setColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void DatasetGridView::setRowSelect(bool on)
{
    // Changes what is highlighted; the current cell keeps its column, so selectedIndex works in
    // both modes.
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

int DatasetGridView::selectedIndex() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : selectedColumn_;
}

void DatasetGridView::setSelectedIndex(int index)
{
    if (index < 0 || index >= columns_.size())
        return;
    // Remembered even without a current cell, so that followDataset uses this column when a row
    // arrives.
    selectedColumn_ = index;
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    // The row does not change here, so currentChanged is kept from passing the move on to the
    // dataset.
    syncing_ = true;
    setCurrentIndex(model_->index(current.row(), index));
    syncing_ = false;
}

void DatasetGridView::followDataset(int row)
{
    if (row < 0 || row >= model_->rowCount()) {
        return;
    }
    int col = currentIndex().isValid() ? currentIndex().column() : selectedColumn_;
    // The remembered column may no longer exist: column 7 in a grid that now has 5 becomes 4.
    col = qBound(0, col, qMax(0, model_->columnCount() - 1));
    if (model_->columnCount() == 0)
        return;
    const QModelIndex target = model_->index(row, col);
    // Also ends the round trip when the dataset reports a move that the grid itself started.
    if (currentIndex() == target)
        return;
    syncing_ = true;
    setCurrentIndex(target);
    syncing_ = false;
}

void DatasetGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!current.isValid())
        return;
    // Stored before the checks below, so the column is remembered for moves led by the dataset as
    // well.
    selectedColumn_ = current.column();
    Dataset* ds = dataset();
    if (syncing_ || !ds || !ds->active() || current.row() == ds->recNo())
        return;
    guard(this, [&] { ds->setRecNo(current.row()); });
    if (ds->recNo() != current.row()) {
        // The dataset would not move (a pending row failed to post): the grid
        // goes back to the dataset's row.
        QPointer<DatasetGridView> self(this);
        // Put off until this call has returned, since setting the current index inside
        // currentChanged would start another change within the unfinished one. The dataset's row
        // is read again at that time.
        QTimer::singleShot(0, this, [self] {
            if (self && self->dataset())
                self->followDataset(self->dataset()->recNo());
        });
    }
}

void DatasetGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (onDblClick) {
        // A copy keeps the running handler alive if it replaces onDblClick.
        NotifyEvent handler = onDblClick;
        guard(this, [&] { handler(this); });
    }
}

} // namespace zelta

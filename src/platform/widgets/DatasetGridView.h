#pragma once
// What the data-aware grids share: a table view over a DatasetModel whose
// current row follows the dataset's current row both ways, with columns that
// are either defined by the screen or built from the dataset's fields when it
// opens, title clicks, double clicks, read-only mode and cell colours.
#include "platform/widgets/DatasetModel.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/GridColumn.h"

#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTableView>
#include <functional>

namespace zelta {

// Colours of one cell; invalid colours keep the grid's own.
struct CellStyle {
    QColor text;
    QColor background;
};

class DatasetGridView : public QTableView {
    Q_OBJECT
public:
    explicit DatasetGridView(QWidget* parent = nullptr);

    DataSource* dataSource() const { return model_->dataSource(); }
    void setDataSource(DataSource* source);
    Dataset* dataset() const { return model_->dataset(); }
    DatasetModel* datasetModel() const { return model_; }

    // Defines a column (the grid then shows only the defined columns, in
    // order). Without any, a column per visible field is built at each
    // opening of the dataset.
    GridColumn* addColumn(const QString& fieldName, const QString& title = {}, int width = -1);
    void clearColumns();
    QList<GridColumn*> columns() const { return columns_; }
    GridColumn* column(int index) const { return columns_.value(index); }
    int columnCount() const { return int(columns_.size()); }
    bool definedColumns() const { return defined_; }

    bool readOnly() const { return model_->readOnly(); }
    void setReadOnly(bool on);

    // Background colour of the cells.
    QColor color() const;
    void setColor(const QColor& color);

    // Whole rows are selected instead of single cells.
    void setRowSelect(bool on);

    // The width the shown columns take side by side (at least their titles'),
    // with the frame and a vertical scroll bar: what a window needs to show
    // them all.
    int columnsWidth() const;
    // Widens each column (never narrows it) to its widest value among the
    // first rows fetched, so nothing shown is cut.
    void fitColumnsToContents(int rows = 200);
    // Fits the columns to their contents and widens the grid's window (never
    // beyond its screen) so that the grid shows them all whole.
    void widenWindowToShowColumns();

    // Index of the current column.
    int selectedIndex() const;
    void setSelectedIndex(int index);

    // Whether a column is shown (its own visibility unless a kind of grid adds
    // rules of its own).
    virtual bool columnShown(const GridColumn* column) const { return column->visible(); }

    NotifyEvent onDblClick;
    std::function<void(GridColumn* column)> onTitleClick;

protected:
    // Asked for the colours of each cell drawn.
    std::function<void(int row, GridColumn* column, bool selected, CellStyle& style)> cellStyle;

    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Type-ahead: the row whose text in the current column, else in another
    // column shown, starts with the letters typed.
    void keyboardSearch(const QString& search) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void applyColumns();

private:
    friend class GridCellDelegate;
    void rebuildAutoColumns();
    void followDataset(int row);
    int estimatedWidth(const QString& title, int fieldIndex) const;
    int titleWidth(const GridColumn* column) const;
    int lastShownColumn() const;
    // Shows the arrow of the ordering a title click gave the column.
    void showOrderOf(int section);

    DatasetModel* model_;
    QList<GridColumn*> columns_;
    bool defined_ = false;
    bool syncing_ = false;
    bool applying_ = false;
    bool userResizing_ = false; // a mouse button is down on the column titles
    int selectedColumn_ = 0;
    // Widths of the columns built from the fields, by field name, kept while
    // the dataset reads the same fields.
    QHash<QString, int> autoWidths_;
    QStringList autoWidthsOf_;
    QString typed_;
    QElapsedTimer typedAt_;
};

} // namespace zelta

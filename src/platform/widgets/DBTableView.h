#pragma once
// The richer data-aware table view: named columns with captions, check-box
// columns, footer summaries under the columns and cell colours chosen by the
// screen. A GridControl shows it together with its footer (and the bands of
// a banded view).
#include "platform/widgets/DatasetGridView.h"

#include <QFrame>
#include <QStringList>

namespace zelta {

class DBTableView : public DatasetGridView {
    Q_OBJECT
public:
    explicit DBTableView(QWidget* parent = nullptr);

    // A column named as the screen names it (objectName), bound to a field.
    GridColumn* addColumn(const QString& name, const QString& fieldName, const QString& caption, int width = -1);
    using DatasetGridView::addColumn;
    GridColumn* columnByName(const QString& name) const;

    // Whether the footer is shown (it is as soon as a column has a summary).
    bool hasFooter() const;
    // The footer text under a column (empty without a summary). A summary
    // covers every row, so the view fetches the whole result for it.
    QString footerText(int column);

    // Colours of each cell: the hook receives the row, the column, whether the
    // row is the current one and the style to fill in.
    std::function<void(int row, GridColumn* column, bool selected, CellStyle& style)>& onCustomDrawCell()
    {
        return cellStyle;
    }

Q_SIGNALS:
    void footerChanged();
};

// A banded table view: columns gathered under band captions. Only the columns
// of visible bands are shown.
class DBBandedTableView : public DBTableView {
    Q_OBJECT
public:
    explicit DBBandedTableView(QWidget* parent = nullptr);

    struct Band {
        QString caption;
        bool visible = true;
    };
    int addBand(const QString& caption);
    QList<Band> bands() const { return bands_; }
    void setBandVisible(int band, bool visible);
    // Puts a column under a band.
    void setColumnBand(GridColumn* column, int band);
    int bandOf(const GridColumn* column) const;
    // Whether a column is shown: visible itself and in a visible band.
    bool columnShown(const GridColumn* column) const override;

Q_SIGNALS:
    void bandsChanged();

private:
    QList<Band> bands_;
};

// The grid container: the table view, with the band captions over it when it
// is banded and the footer bar under it when it has one.
class GridControl : public QFrame {
    Q_OBJECT
public:
    explicit GridControl(QWidget* parent = nullptr);
    // Creates the view it shows (a DBTableView, or a DBBandedTableView).
    DBTableView* createView(const QString& name, bool banded = false);
    DBTableView* view() const { return view_; }

private:
    DBTableView* view_ = nullptr;
};

// Text of a number through a format such as "Total:,0" or "#,##0.00": the
// literal text is kept, "," asks for thousands separators, the zeros and
// hashes after the point give the decimals (Brazilian separators).
QString formatFloat(const QString& format, double value);

} // namespace zelta

/*
 * Formats numbers from picture strings and provides table views with footer summaries and column
 * bands, framed by strips painted in line with the columns. A view emits footerChanged when its
 * model or a column changes, and a banded view emits bandsChanged; a strip answers with one
 * deferred refresh and then paints from the header's current geometry. Footer values run from the
 * dataset through footerText and formatFloat into the strip's cached texts. GridControl stacks the
 * strips and the view in one layout.
 */
#include "platform/widgets/DBTableView.h"

#include "platform/ui/ExceptionGuard.h"

#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace zelta {

// ================================================================ formatFloat

QString formatFloat(const QString& format, double value)
{
    // Splits the format into text before the number, the digit picture and text after it. For
    // 1234.5 the format "R$ ,0.00" gives the prefix "R$ " and the picture ",0.00", and the result
    // is "R$ 1.234,50".
    QString prefix, picture, suffix;
    bool inPicture = false, pictureDone = false;
    QChar quote;
    for (const QChar ch : format) {
        // Quoted characters are literal, so digits and commas can appear in the surrounding text;
        // they go to the prefix until the picture has begun.
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
            else
                (pictureDone || inPicture ? suffix : prefix) += ch;
            continue;
        }
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
            quote = ch;
            if (inPicture) {
                inPicture = false;
                pictureDone = true;
            }
            continue;
        }
        const bool pictureChar = QStringLiteral("#0,.").contains(ch);
        // Only the first unbroken run of picture characters counts; later ones are added to the
        // suffix as plain text.
        if (pictureChar && !pictureDone) {
            inPicture = true;
            picture += ch;
            continue;
        }
        if (inPicture) {
            inPicture = false;
            pictureDone = true;
        }
        (pictureDone ? suffix : prefix) += ch;
    }
    // A format without a picture yields its text alone and the value is not shown.
    if (picture.isEmpty())
        return prefix + suffix;
    const bool thousands = picture.contains(QLatin1Char(','));
    const int point = int(picture.indexOf(QLatin1Char('.')));
    const QString decimalsPart = point >= 0 ? picture.mid(point + 1) : QString();
    // Both 0 and # allow a decimal place, but only 0 forces one to be shown.
    const int maxDecimals = int(decimalsPart.count(QLatin1Char('0')) + decimalsPart.count(QLatin1Char('#')));
    const int minDecimals = int(decimalsPart.count(QLatin1Char('0')));

    QString digits = QString::number(std::fabs(value), 'f', maxDecimals);
    QString intPart = digits.section(QLatin1Char('.'), 0, 0);
    QString frac = digits.section(QLatin1Char('.'), 1);
    // With the picture 0.0#, 2.5 starts as 2.50 and becomes 2,5, while 2 starts as 2.00 and stops
    // at 2,0.
    while (frac.size() > minDecimals && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    // Inserting from the right keeps the remaining positions valid: 1234567 becomes 1234.567 and
    // then 1.234.567.
    if (thousands)
        for (int i = int(intPart.size()) - 3; i > 0; i -= 3)
            intPart.insert(i, QLatin1Char('.'));
    QString number = intPart;
    if (!frac.isEmpty())
        number += QLatin1Char(',') + frac;
    // A value that rounds to zero loses its sign, so -0.004 with two decimals reads 0,00 and not
    // -0,00.
    const bool negative = value < 0 && (intPart != QLatin1String("0") || frac.count(QLatin1Char('0')) != frac.size());
    return prefix + (negative ? QStringLiteral("-") : QString()) + number + suffix;
}

// ================================================================ DBTableView

DBTableView::DBTableView(QWidget* parent) : DatasetGridView(parent)
{
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    auto changed = [this] { Q_EMIT footerChanged(); };
    connect(datasetModel(), &QAbstractItemModel::modelReset, this, changed);
    connect(datasetModel(), &QAbstractItemModel::rowsInserted, this, changed);
    connect(datasetModel(), &QAbstractItemModel::rowsRemoved, this, changed);
    connect(datasetModel(), &QAbstractItemModel::dataChanged, this, changed);
}

GridColumn* DBTableView::addColumn(const QString& name, const QString& fieldName, const QString& caption, int width)
{
    GridColumn* c = DatasetGridView::addColumn(fieldName, caption, width);
    // The object name is the key that columnByName searches for.
    c->setObjectName(name);
    c->setTitle(caption);
    connect(c, &GridColumn::changed, this, [this] { Q_EMIT footerChanged(); });
    return c;
}

GridColumn* DBTableView::columnByName(const QString& name) const
{
    for (GridColumn* c : columns())
        if (c->objectName() == name)
            return c;
    return nullptr;
}

bool DBTableView::hasFooter() const
{
    for (const GridColumn* c : columns())
        if (c->footerSummary() != GridColumn::Summary::None)
            return true;
    return false;
}

QString DBTableView::footerText(int index)
{
    const GridColumn* c = column(index);
    if (!c || c->footerSummary() == GridColumn::Summary::None)
        return {};
    Dataset* ds = dataset();
    double total = 0;
    if (ds && ds->active()) {
        // The total must cover the whole dataset, not only the rows fetched by scrolling, so
        // asking for a footer text can load every remaining row.
        ds->fetchAll();
        const int fi = datasetModel()->fieldIndex(index);
        if (c->footerSummary() == GridColumn::Summary::Count) {
            total = ds->fetchedCount();
        } else if (fi >= 0) {
            for (int row = 0; row < ds->fetchedCount(); ++row) {
                const QVariant v = ds->valueAt(row, fi);
                // Null values add nothing to the sum, whereas a count takes in every fetched row
                // whatever it holds.
                if (!v.isNull())
                    total += v.toDouble();
            }
        }
    }
    // The default picture shows a grouped whole number, so 1234.4 reads 1.234. A column with a
    // summary shows a formatted zero while the dataset is closed.
    return formatFloat(c->footerFormat().isEmpty() ? QStringLiteral(",0") : c->footerFormat(), total);
}

// ================================================================ DBBandedTableView

DBBandedTableView::DBBandedTableView(QWidget* parent) : DBTableView(parent) {}

int DBBandedTableView::addBand(const QString& caption)
{
    // The returned number is the band's position in this list, and setColumnBand and
    // setBandVisible expect that same number.
    bands_.append(Band{caption, true});
    Q_EMIT bandsChanged();
    return int(bands_.size()) - 1;
}

void DBBandedTableView::setBandVisible(int band, bool visible)
{
    if (band < 0 || band >= bands_.size())
        return;
    bands_[band].visible = visible;
    applyColumns();
    Q_EMIT bandsChanged();
}

void DBBandedTableView::setColumnBand(GridColumn* column, int band)
{
    // The band is kept as a dynamic property on the column itself, so no separate table has to
    // follow columns as they come and go.
    column->setProperty("zeltaBand", band);
    applyColumns();
    Q_EMIT bandsChanged();
}

int DBBandedTableView::bandOf(const GridColumn* column) const
{
    const QVariant v = column->property("zeltaBand");
    return v.isValid() ? v.toInt() : -1;
}

bool DBBandedTableView::columnShown(const GridColumn* column) const
{
    if (!column->visible())
        return false;
    const int band = bandOf(column);
    // A column without a band, or with a number outside the list, depends on its own visibility
    // alone; otherwise both the column and its band must be visible.
    return band < 0 || band >= bands_.size() || bands_.at(band).visible;
}

// ================================================================ GridControl

namespace {

// A strip drawn along the columns of a view: the footer under it or the band
// captions over it.
class ColumnStrip : public QWidget {
public:
    ColumnStrip(DBTableView* view, bool footer, QWidget* parent) : QWidget(parent), view_(view), footer_(footer)
    {
        setFixedHeight(view->verticalHeader()->defaultSectionSize() + 4);
        auto later = [this] { schedule(); };
        connect(view, &DBTableView::footerChanged, this, later);
        connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, later);
        connect(view->horizontalHeader(), &QHeaderView::geometriesChanged, this, later);
        connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, later);
        if (auto* banded = qobject_cast<DBBandedTableView*>(view))
            connect(banded, &DBBandedTableView::bandsChanged, this, later);
        schedule();
    }

private:
    // Gathers a burst of signals, such as those from dragging a column edge, into one refresh on
    // the next pass of the event loop. This also keeps the fetching done by footerText out of the
    // model signal that asked for the refresh.
    void schedule()
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the refresh, so a change signalled during it schedules another pass
            // instead of being lost.
            pending_ = false;
            refresh();
        });
    }

    void refresh()
    {
        if (!view_)
            return;
        setVisible(footer_ ? view_->hasFooter() : true);
        texts_.clear();
        // An exception while totals are computed ends the loop early and leaves fewer texts than
        // columns, which is why painting also checks the size of the list.
        if (footer_)
            guard(view_, [&] {
                for (int i = 0; i < view_->columnCount(); ++i)
                    texts_ << view_->footerText(i);
            });
        update();
    }

    void paintEvent(QPaintEvent*) override
    {
        if (!view_)
            return;
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::ButtonText));
        // Header positions count from the view's viewport, so this is the viewport's left edge in
        // the strip's own coordinates. With x0 at 30, a section at 100 that is 80 wide gives a
        // text cell starting at 133 and 74 wide. The strip's parent must be an ancestor of the
        // view for mapTo to work.
        const int x0 = view_->viewport()->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
        QHeaderView* header = view_->horizontalHeader();
        if (footer_) {
            for (int i = 0; i < view_->columnCount() && i < texts_.size(); ++i) {
                if (header->isSectionHidden(i) || texts_.at(i).isEmpty())
                    continue;
                const QRect cell(x0 + header->sectionViewportPosition(i) + 3, 0, header->sectionSize(i) - 6, height());
                p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, texts_.at(i));
            }
            return;
        }
        auto* banded = qobject_cast<DBBandedTableView*>(view_.data());
        if (!banded)
            return;
        const auto bands = banded->bands();
        for (int b = 0; b < bands.size(); ++b) {
            // The limits start reversed, so a band with no shown column fails the test below and
            // is not drawn. Sections at 100 (80 wide) and 180 (50 wide) give 100 to 230.
            int left = INT_MAX, right = INT_MIN;
            for (int i = 0; i < view_->columnCount(); ++i) {
                if (header->isSectionHidden(i) || banded->bandOf(view_->column(i)) != b)
                    continue;
                left = qMin(left, header->sectionViewportPosition(i));
                right = qMax(right, header->sectionViewportPosition(i) + header->sectionSize(i));
            }
            if (left >= right)
                continue;
            const QRect cell(x0 + left, 0, right - left, height());
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            p.drawText(cell, Qt::AlignCenter, bands.at(b).caption);
        }
    }

    // Reads as null once the view is deleted, which refresh and paintEvent test before using it.
    QPointer<DBTableView> view_;
    bool footer_;
    bool pending_ = false;
    QStringList texts_;
};

} // namespace

GridControl::GridControl(QWidget* parent) : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

DBTableView* GridControl::createView(const QString& name, bool banded)
{
    // A control holds one view at a time, so a pointer returned by an earlier call is invalid from
    // here on.
    delete view_;
    view_ = banded ? new DBBandedTableView(this) : new DBTableView(this);
    view_->setObjectName(name);
    auto* box = static_cast<QVBoxLayout*>(layout());
    // The order of adding is the order on screen: band captions, then the view, then the footer.
    // The view alone gets a stretch factor, so it takes the spare height.
    if (banded)
        box->addWidget(new ColumnStrip(view_, false, this));
    box->addWidget(view_, 1);
    box->addWidget(new ColumnStrip(view_, true, this));
    return view_;
}

} // namespace zelta

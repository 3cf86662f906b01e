/*
 * Shows in a label how many rows a dataset holds, with the filter in force beside the number.
 * Signals of the dataset adjust or drop the cached count and queue one recount on the event loop.
 * The recount takes the number from the fetched rows once all are read, otherwise from a COUNT(*)
 * on the server, and then rebuilds the text. A language change or a resize rebuilds only the text,
 * from the cached count.
 */
#include "platform/widgets/RecordCount.h"

#include "platform/dataset/Dataset.h"
#include "platform/ui/Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QTimer>

namespace zelta {

QString recordCountText(qint64 count)
{
    if (count <= 0)
        return QCoreApplication::translate("zelta::RecordCount", "Nenhum registro");
    if (count == 1)
        return QCoreApplication::translate("zelta::RecordCount", "1 registro");
    return QCoreApplication::translate("zelta::RecordCount", "%1 registros")
        .arg(localeOf(LanguageDispatcher::instance().language()).toString(count));
}

RecordCount::RecordCount(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setMinimumWidth(120);
    // The text is cut to the width the layout gives, so its own length must not ask for width;
    // otherwise a long filter would widen the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    refreshText();
}

void RecordCount::setDataset(Dataset* dataset)
{
    if (dataset_ == dataset)
        return;
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
    dataset_ = dataset;
    if (dataset_) {
        auto later = [this] { schedule(); };
        connections_ << connect(dataset_, &Dataset::dataReset, this, [this] {
            count_ = -1; // opened, closed or reread: counted afresh
            schedule();
        });
        connections_ << connect(dataset_, &Dataset::rowsFetched, this, later);
        // An unknown count (-1) is not adjusted. A known one is, which spares a query: at 200 rows
        // an insert makes 201, and recount() keeps that number while pages remain unread.
        connections_ << connect(dataset_, &Dataset::rowInserted, this, [this] {
            if (count_ >= 0)
                ++count_;
            schedule();
        });
        connections_ << connect(dataset_, &Dataset::rowRemoved, this, [this] {
            if (count_ > 0)
                --count_;
            schedule();
        });
        connections_ << connect(dataset_, &QObject::destroyed, this, later);
    }
    count_ = -1;
    recount();
}

void RecordCount::setFilterText(const QString& text)
{
    filter_ = text.simplified();
    refreshText();
}

// Several changes in one go lead to a single recount, since pending_ stays set until the queued
// call runs.
void RecordCount::schedule()
{
    if (pending_)
        return;
    pending_ = true;
    // After the work that changed the rows, so a list opens before it is counted.
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        recount();
    });
}

void RecordCount::recount()
{
    Dataset* ds = dataset_;
    if (!ds || !ds->active()) {
        count_ = -1;
        atLeast_ = false;
    } else if (ds->allFetched()) {
        count_ = ds->fetchedCount();
        atLeast_ = false;
    } else if (count_ < 0 || atLeast_) {
        // Not all read yet: the server counts the same statement.
        Dataset counter;
        counter.setDatabaseName(ds->databaseName());
        counter.setSqlText(QStringLiteral("SELECT COUNT(*) FROM (\n") + ds->sqlText() + QStringLiteral(") X"));
        // The copied statement needs the same parameter values, or the server would count other
        // rows; they are matched by name.
        for (int i = 0; i < ds->paramCount(); ++i)
            if (Param* p = counter.findParam(ds->param(i).name)) {
                p->dataType = ds->param(i).dataType;
                p->value = ds->param(i).value;
            }
        try {
            counter.open();
            count_ = int(counter.field(0).asInteger());
            atLeast_ = false;
        } catch (const std::exception&) {
            // When counting fails the fetched rows serve as a lower bound, so 50 rows read "Mais
            // de 50 registros". The atLeast_ mark makes the next recount ask the server again.
            count_ = ds->fetchedCount();
            atLeast_ = true;
        }
    }
    refreshText();
}

void RecordCount::refreshText()
{
    QString text;
    if (count_ >= 0)
        text = atLeast_ ? tr("Mais de %1").arg(recordCountText(count_)) : recordCountText(count_);
    const QString filter = filter_.isEmpty() ? QString() : tr("Filtrado: %1").arg(filter_);
    setToolTip(filter);
    if (!filter.isEmpty()) {
        const QString prefix = text.isEmpty() ? QString() : text + QStringLiteral("   |   ");
        // A label 300 pixels wide with a 120-pixel prefix leaves 300 - 120 - 8 = 172 for the
        // filter, and never less than 40; the tool tip keeps the full text.
        const int room = qMax(40, width() - fontMetrics().horizontalAdvance(prefix) - 8);
        text = prefix + fontMetrics().elidedText(filter, Qt::ElideRight, room);
    }
    setText(text);
}

void RecordCount::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        refreshText();
}

void RecordCount::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    refreshText();
}

} // namespace zelta

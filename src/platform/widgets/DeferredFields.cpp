/*
 * Fills costly fields into rows that are already loaded, after they have been painted. The event
 * filter turns a paint into row numbers in wanted_, a zero timer then calls read(), and read()
 * fetches the fields for those keys through a second dataset and sets them into the matching rows.
 * read_ holds one mark per row so that none is read twice; a reset of the rows clears the marks,
 * the waiting list and the failure flag.
 */
#include "DeferredFields.h"

#include "platform/Errors.h"

#include <QAbstractItemView>
#include <QHash>
#include <QPaintEvent>
#include <QTimer>
#include <QtDebug>
#include <algorithm>

namespace zelta {

DeferredFields::DeferredFields(Dataset& rows, QString keyField, QStringList fields, Prepare prepare, QObject* parent)
    : QObject(parent), rows_(rows), keyField_(std::move(keyField)), fields_(std::move(fields)), prepare_(std::move(prepare))
{
    reading_.setObjectName(rows.objectName() + QStringLiteral("_Depois"));
    connect(&rows_, &Dataset::dataReset, this, [this] {
        read_.clear();
        wanted_.clear();
        failed_ = false;
    });
    // Rows added or taken away here move the marks of the rows after them.
    connect(&rows_, &Dataset::rowInserted, this, [this](int row) {
        if (row >= 0 && row < int(read_.size()))
            read_.insert(read_.begin() + row, char(1)); // a new row has nothing to read
        // The waiting numbers may now point at other rows, so they are dropped; the next paint
        // notes the rows it shows again.
        wanted_.clear();
    });
    connect(&rows_, &Dataset::rowRemoved, this, [this](int row) {
        if (row >= 0 && row < int(read_.size()))
            read_.erase(read_.begin() + row);
        wanted_.clear();
    });
}

void DeferredFields::readRowsInViewOf(QAbstractItemView* view)
{
    view_ = view;
    view->viewport()->installEventFilter(this);
}

void DeferredFields::readAfterPaintOf(QWidget* widget)
{
    widget_ = widget;
    widget->installEventFilter(this);
}

// After a failure this stays false until the rows are reset, which keeps repeated paints from
// repeating a failing statement.
bool DeferredFields::pending() const
{
    if (failed_ || !rows_.active())
        return false;
    return std::any_of(wanted_.begin(), wanted_.end(), [this](int row) { return !isRead(row); });
}

// Clamps the range to the fetched rows and skips those read or already waiting: with 40 rows
// fetched, want(-1, 500) covers 0 to 39.
void DeferredFields::want(int first, int last)
{
    last = qMin(last, rows_.fetchedCount() - 1);
    for (int row = qMax(first, 0); row <= last; ++row)
        if (!isRead(row) && std::find(wanted_.begin(), wanted_.end(), row) == wanted_.end())
            wanted_.push_back(row);
}

bool DeferredFields::eventFilter(QObject* watched, QEvent* event)
{
    // Paints come often: this only marks the rows they show.
    if (event->type() == QEvent::Paint && !failed_ && rows_.active()) {
        if (view_ && watched == view_->viewport()) {
            const QRect area = static_cast<QPaintEvent*>(event)->rect();
            const QModelIndex top = view_->indexAt(QPoint(1, area.top()));
            if (top.isValid()) {
                const QModelIndex bottom = view_->indexAt(QPoint(1, area.bottom()));
                // No row at the bottom edge means the list ends inside the painted area, so the
                // range runs to the last fetched row.
                want(top.row(), bottom.isValid() ? bottom.row() : rows_.fetchedCount() - 1);
            }
        } else if (watched == widget_) {
            want(0, rows_.fetchedCount() - 1);
        }
        if (pending())
            scheduleRead();
    }
    return QObject::eventFilter(watched, event);
}

void DeferredFields::scheduleRead()
{
    if (scheduled_)
        return;
    scheduled_ = true;
    // After the paint under way, so that the rows show first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before reading, so a later paint can schedule again even if this reading throws.
        scheduled_ = false;
        try {
            read();
        } catch (const std::exception& e) {
            if (onError)
                onError(e);
            else
                qWarning("%s", qUtf8Printable(errorText(e)));
        }
    });
}

// Does nothing after a failure, even with withAll, because pending() is then false. Errors from
// the reading pass to the caller; only the timed call catches them.
void DeferredFields::read(bool withAll)
{
    if (withAll)
        want(0, rows_.fetchedCount() - 1);
    if (!pending())
        return;
    std::vector<int> linhas;
    for (const int row : wanted_)
        if (!isRead(row) && row < rows_.fetchedCount())
            linhas.push_back(row);
    wanted_.clear();
    if (read_.size() < size_t(rows_.fetchedCount()))
        read_.resize(size_t(rows_.fetchedCount()), char(0));
    if (!rows_.findField(fields_.value(0))) {
        // Marked as read, or every paint would bring these rows back here.
        for (const int row : linhas)
            read_[size_t(row)] = 1; // a statement without those fields
        return;
    }
    const int chave = rows_.fieldByName(keyField_).index();
    QStringList chaves;
    // Leads from the key's text back to the row, so the result may come in any order.
    QHash<QString, int> linhaDaChave;
    for (const int row : linhas) {
        const QString valor = rows_.valueAt(row, chave).toString();
        chaves << valor;
        linhaDaChave.insert(valor, row);
    }
    QVector<int> destino;
    for (const QString& nome : fields_)
        destino << rows_.fieldByName(nome).index();
    try {
        reading_.close();
        reading_.setDatabaseName(rows_.databaseName());
        prepare_(reading_, chaves);
        reading_.open();
        reading_.fetchAll();
    } catch (...) {
        // Set before rethrowing, so whoever handles the error already finds pending() false.
        failed_ = true;
        reading_.close();
        throw;
    }
    const int chaveLida = reading_.fieldByName(keyField_).index();
    QVector<int> origem;
    for (const QString& nome : fields_)
        origem << reading_.fieldByName(nome).index();
    for (int i = 0; i < reading_.fetchedCount(); ++i) {
        const auto linha = linhaDaChave.constFind(reading_.valueAt(i, chaveLida).toString());
        // A key that was not asked for has no row to fill.
        if (linha == linhaDaChave.constEnd())
            continue;
        QVector<QPair<int, QVariant>> valores;
        for (int c = 0; c < destino.size(); ++c)
            valores.append({destino[c], reading_.valueAt(i, origem[c])});
        rows_.setReadValues(*linha, valores);
    }
    reading_.close();
    // Rows without a line in the result are marked too; they keep what they had and are not asked
    // for again.
    for (const int row : linhas)
        read_[size_t(row)] = 1;
    Q_EMIT fieldsRead();
}

} // namespace zelta

#pragma once
// Fields of a dataset read after its rows. A column that costs much per row
// (a sum over every detail row of a large master) is left out of the rows'
// statement, which gives it as null; once rows are on the screen, the fields
// of those rows are read in one statement, keyed by one field of the row,
// and set into the rows as read. In a grid, only the rows a paint shows are
// read: scrolled to the end of a long list, the rows passed over are not.
#include "platform/dataset/Dataset.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

class QAbstractItemView;
class QWidget;

namespace zelta {

class DeferredFields : public QObject {
    Q_OBJECT
public:
    // prepare sets the reading's statement and parameters for the given keys
    // (the values of keyField, as text); its result names keyField and the
    // fields, and holds at most one row per key.
    using Prepare = std::function<void(Dataset& reading, const QStringList& keys)>;

    DeferredFields(Dataset& rows, QString keyField, QStringList fields, Prepare prepare, QObject* parent = nullptr);

    // Reads the rows that view (a grid of the dataset's rows) shows, after
    // the paint that shows them.
    void readRowsInViewOf(QAbstractItemView* view);
    // Reads every fetched row after a paint of widget.
    void readAfterPaintOf(QWidget* widget);
    // What a failed reading does (it is not tried again until the rows are
    // read anew); without it the error goes to Qt's log.
    std::function<void(const std::exception&)> onError;

    // Whether some row shown waits for its fields.
    bool pending() const;
    // Reads now the fields of the rows shown that wait; withAll, of every
    // fetched row that waits (what prints them all, say).
    void read(bool withAll = false);

Q_SIGNALS:
    void fieldsRead();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isRead(int row) const { return row < int(read_.size()) && read_[size_t(row)]; }
    void want(int first, int last);
    void scheduleRead();

    Dataset& rows_;
    QString keyField_;
    QStringList fields_;
    Prepare prepare_;
    Dataset reading_;
    QAbstractItemView* view_ = nullptr;
    QWidget* widget_ = nullptr;
    std::vector<char> read_; // by fetched row: its fields are set
    std::vector<int> wanted_; // rows shown, waiting
    bool failed_ = false;
    bool scheduled_ = false;
};

} // namespace zelta

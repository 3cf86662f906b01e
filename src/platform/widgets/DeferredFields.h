#pragma once
// Fields of a dataset read after its rows. A column that costs much per row
// (a sum over every detail row of a large master) is left out of the rows'
// statement, which gives it as null; once the rows are on the screen, the
// fields of the rows fetched so far are read in one statement, keyed by one
// field of the row, and set into the rows as read. Rows fetched later (the
// grid scrolled on) are read after the paint that shows them.
#include "platform/dataset/Dataset.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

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

    // Reads after each paint of view while some fetched row waits.
    void readAfterPaintOf(QWidget* view);
    // What a failed reading does (it is not tried again until the rows are
    // read anew); without it the error goes to Qt's log.
    std::function<void(const std::exception&)> onError;

    // Whether some fetched row still waits for its fields.
    bool pending() const;
    // Reads now the fields of every fetched row that waits.
    void read();

Q_SIGNALS:
    void fieldsRead();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleRead();

    Dataset& rows_;
    QString keyField_;
    QStringList fields_;
    Prepare prepare_;
    Dataset reading_;
    int rowsRead_ = 0; // the leading fetched rows whose fields are set
    bool failed_ = false;
    bool scheduled_ = false;
};

} // namespace zelta

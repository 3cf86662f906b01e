#pragma once
// The query component. Its statement is a list of text lines with named
// parameters; it opens on the database it names, fetches its rows in pages as
// they are needed, and edits them in a cache of updates that an UpdateSql
// object writes to the database when the updates are applied.
#include "platform/dataset/FieldType.h"
#include "platform/dataset/PreparedStatement.h"
#include "platform/dataset/SqlParams.h"

#include <QBitArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

class QSqlQuery;

namespace zelta {

class Database;
class Dataset;
class UpdateSql;

enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
enum class UpdateKind { Modify, Insert, Delete };

// One column of the current row.
class Field {
public:
    Field(Dataset* dataset, int index, QString name, FieldType type, QString serverName = {}, bool dateOnly = false);

    Dataset& dataset() const { return *dataset_; }
    int index() const { return index_; }
    const QString& fieldName() const { return name_; }
    // The column's name as the server reported it: how a statement wrapping
    // this one names the column as a quoted identifier (servers fold unquoted
    // names, so it may differ from fieldName in case).
    const QString& serverName() const { return serverName_.isEmpty() ? name_ : serverName_; }
    FieldType dataType() const { return type_; }
    QString className() const { return fieldClassName(type_); }
    // A date-time field whose column holds calendar dates only: its value is
    // written to the database as a date, without a time of day.
    bool dateOnly() const { return dateOnly_; }

    QVariant value() const;
    // The same, in place (valid until the row changes).
    const QVariant& current() const;
    // Value as read from the database (null for a row inserted here).
    QVariant oldValue() const;
    bool isNull() const;

    QString asString() const;
    double asFloat() const;
    qint64 asInteger() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;
    // Text as controls show it (dates in the short date format).
    QString displayText() const;

    // Setting puts the dataset into edit state when it is browsing. Empty
    // text is stored as null.
    void setValue(const QVariant& value);
    void setAsString(const QString& text) { setValue(text); }
    void setAsFloat(double v) { setValue(v); }
    void setAsInteger(qint64 v) { setValue(v); }
    void setAsDateTime(const QDateTime& v) { setValue(v); }
    void clear() { setValue(QVariant()); }

    // Large-object fields carry their own modified flag.
    bool blobModified() const;

    // Visible in grids built from the dataset (screens may hide key columns).
    bool visible = true;
    QString displayLabel;
    // Holds amounts of money (a number with two decimal places): shown as
    // "1.250,00".
    bool currency = false;

private:
    Dataset* dataset_;
    int index_;
    QString name_;
    FieldType type_;
    QString serverName_;
    bool dateOnly_;
};

struct Param {
    QString name;
    QVariant value;
    FieldType dataType = FieldType::Unknown;

    void setValue(const QVariant& v);
    void setAsString(const QString& v) { dataType = FieldType::String; value = v; }
    void setAsFloat(double v) { dataType = FieldType::Float; value = v; }
    void setAsInteger(qint64 v) { dataType = FieldType::Integer; value = v; }
    void setAsDateTime(const QDateTime& v) { dataType = FieldType::DateTime; value = v; }
    // A calendar date, bound without a time of day (a date-time is always
    // bound with its time).
    void setAsDate(const QDate& v) { dataType = FieldType::DateTime; value = v; }
    void clear() { value = QVariant(); }
    bool isNull() const { return value.isNull(); }
};

class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    explicit Dataset(QObject* parent = nullptr);
    ~Dataset() override;

    // ---- statement and database
    QString databaseName() const { return databaseName_; }
    void setDatabaseName(const QString& name) { databaseName_ = name; }
    Database& database() const;

    QStringList sql() const { return sql_; }
    QString sqlText() const; // lines joined, each ended by a line break
    void setSql(const QStringList& lines);
    void setSqlText(const QString& text);
    void clearSql() { setSql({}); }
    void addSql(const QString& line);

    // ---- parameters, matched by name without regard to case
    int paramCount() const { return int(params_.size()); }
    Param& param(int i) { return params_[i]; }
    const Param& param(int i) const { return params_[i]; }
    Param& paramByName(const QString& name);
    Param* findParam(const QString& name);

    // ---- opening
    void open();
    void close();
    bool active() const { return state_ != State::Inactive; }
    // Runs the statement without a result; returns the rows affected.
    int execSql();

    // Rows fetched per page.
    int pageSize = 200;

    // A unidirectional dataset is read once, from the first row to the last,
    // and keeps only its current row, so its memory does not grow with the
    // result. It cannot move back (first() runs the statement again, prior()
    // and a smaller recNo are refused) and is not edited. Set while closed.
    bool uniDirectional() const { return uniDirectional_; }
    void setUniDirectional(bool on);

    // A dataset a grid shows (the grid's model says so). Where the database
    // does not stream results, such a dataset reads them from the server a
    // page at a time, one statement a page (the first of pageSize rows, each
    // next one three times as large as all the rows read before it, so that
    // a few statements read to the end): a long list opens at once and
    // holds only what was seen. Set while closed; it counts from the next
    // open.
    bool browsed() const { return browsed_; }
    void setBrowsed(bool on) { browsed_ = on; }

    // ---- navigation
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool isEmpty() const;
    int recNo() const { return current_ < 0 ? -1 : rowOffset_ + current_; } // 0-based, -1 when empty
    void setRecNo(int row);
    int fetchedCount() const { return int(rows_.size()); }
    bool allFetched() const { return !query_; }
    // Fetches up to n further rows; returns how many came.
    int fetchMore(int n);
    void fetchAll();
    // Number of rows (fetches them all).
    int recordCount();

    // ---- fields
    int fieldCount() const { return int(fields_.size()); }
    Field& field(int i) { return *fields_[i]; }
    const Field& field(int i) const { return *fields_[i]; }
    Field& fieldByName(const QString& name);
    Field* findField(const QString& name);
    QStringList fieldNames() const;
    // Changes whenever the fields are made anew (every open).
    quint64 fieldsSerial() const { return fieldsSerial_; }
    // Value of a field in any fetched row (grids read through this).
    QVariant valueAt(int row, int fieldIndex) const;
    void setValueAt(int row, int fieldIndex, const QVariant& value);

    // ---- editing
    State state() const { return state_; }
    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void remove();
    // Posts a pending insert or edit (browse state afterwards).
    void checkBrowseMode();

    // ---- cached updates
    bool cachedUpdates() const { return cachedUpdates_; }
    void setCachedUpdates(bool on);
    UpdateSql* updateObject() const { return updateObject_; }
    void setUpdateObject(UpdateSql* update) { updateObject_ = update; }
    UpdateStatus updateStatus() const;
    UpdateStatus updateStatusAt(int row) const;
    bool updatesPending() const;
    // Writes every cached change through the update object, all or nothing.
    // On failure the cache is left as it was.
    void applyUpdates();
    // Takes the applied changes as the new state read from the database.
    void commitUpdates();
    // Throws away every cached change.
    void cancelUpdates();
    // Replaces the values of the current row by values read again from the
    // database (by field position); the row then counts as unmodified.
    void refreshCurrentRow(const QVector<QVariant>& values);
    // Values read after a fetched row (fields its statement leaves to a later
    // reading, by field position): set as read, the row's state unchanged.
    void setReadValues(int row, const QVector<QPair<int, QVariant>>& values);

    // ---- events (they may throw; the operation then stops)
    std::function<void(Dataset&)> beforeOpen, afterOpen, beforeClose, afterClose;
    std::function<void(Dataset&)> beforeInsert, afterInsert, beforeEdit, afterEdit;
    std::function<void(Dataset&)> beforePost, afterPost, beforeCancel, afterCancel;
    std::function<void(Dataset&)> beforeDelete, afterDelete, afterScroll;

    // Suspends change notifications (for loops over many rows); the last
    // enable sends one reset.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return controlsDisabled_ > 0; }

Q_SIGNALS:
    // Rows were replaced wholesale (open, close, cancel of updates).
    void dataReset();
    void rowsFetched(int first, int last);
    void rowInserted(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    void currentChanged(int row);
    void stateChanged();
    // A value of the current row changed (index of the field).
    void fieldChanged(int fieldIndex);

private:
    friend class Field;
    friend class UpdateSql;

    struct Row {
        QVector<QVariant> values;
        QVector<QVariant> original; // as read; empty for rows inserted here
        UpdateStatus status = UpdateStatus::Unmodified;
        QBitArray blobModified;
    };
    struct DeletedRow {
        int position;
        Row row;
    };

    Row& currentRow();
    const Row* currentRowPtr() const;
    void setFieldValue(int fieldIndex, const QVariant& value);
    void setCurrent(int row);
    void setState(State s);
    void beginInsert(int position);
    void readPage(int n);
    bool readRow(Row& row);
    void keepStatement(std::unique_ptr<QSqlQuery> query);
    // The statement run for the rows: the dataset's own, or its page.
    const PositionalSql& statement() const { return paged_ ? pagedSql_ : positional_; }
    void runPage(QSqlQuery& query, bool prepared, int rows);
    void applyRow(UpdateKind kind, const Row& row);
    void notifyReset();

    QString databaseName_;
    QStringList sql_;
    PositionalSql positional_; // the statement with its parameters as placeholders
    std::vector<Param> params_;
    std::vector<int> paramOf_; // the parameter of each placeholder
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<Row> rows_;
    std::vector<DeletedRow> deleted_;
    std::unique_ptr<QSqlQuery> query_;
    quint64 fieldsSerial_ = 0;
    bool uniDirectional_ = false;
    bool browsed_ = false;
    // Read a page at a time (see browsed): the page's statement, the rows
    // the server gave, the size of the last page and the rows read of it.
    bool paged_ = false;
    PositionalSql pagedSql_;
    int serverRows_ = 0;
    int pageRows_ = 0;
    int pageRead_ = 0;
    int rowOffset_ = 0; // rows a unidirectional dataset has left behind
    QPointer<Database> openedOn_;
    State state_ = State::Inactive;
    int current_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    bool cachedUpdates_ = false;
    UpdateSql* updateObject_ = nullptr;
    Row editBackup_;
    int controlsDisabled_ = 0;
    bool resetPending_ = false;
};

// Insert, modify and delete statements of a cached dataset. ":FIELD" takes
// the field's new value, ":OLD_FIELD" its value as read.
class UpdateSql : public QObject {
    Q_OBJECT
public:
    explicit UpdateSql(QObject* parent = nullptr) : QObject(parent) {}

    QStringList insertSql;
    QStringList modifySql;
    QStringList deleteSql;

    QStringList& sql(UpdateKind kind);
    // Runs the statement of that kind for a row of values; the modify and
    // delete statements must touch a row, or the row is reported as changed
    // by someone else.
    void apply(Dataset& dataset, UpdateKind kind, const QVector<QVariant>& values,
               const QVector<QVariant>& original);

    // Runs the insert statement for many rows: a statement of the form
    // "INSERT INTO T (...) VALUES (...)" takes blocks of rows at a time
    // ("VALUES (...), (...), ..."), any other form one row at a time.
    void applyInserts(Dataset& dataset, const std::vector<const QVector<QVariant>*>& rows);

    // Between these, as a dataset applies its cached updates, each statement
    // is prepared once for all the rows; the end finalises them.
    void beginBatch() { batching_ = true; }
    void endBatch();

private:
    // Each statement with its parameters as placeholders, parsed once, and
    // the field of each placeholder (negative for a value as read), resolved
    // once for the fields of an open.
    QStringList parsedSql_[3];
    PositionalSql parsed_[3];
    bool blank_[3] = {true, true, true};
    quint64 resolvedFor_[3] = {0, 0, 0};
    QVector<int> resolved_[3];
    bool batching_ = false;
    std::unique_ptr<PreparedStatement> batch_[3];
};

} // namespace zelta

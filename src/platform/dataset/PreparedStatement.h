#pragma once
// A statement prepared once and run many times, for a job that runs the same
// statement for every record of a file: parameter values are set, the
// statement runs, and a query keeps the first row it returned. On SQLite it
// runs on the connection's own handle, without a result set in between; on
// other servers through a query prepared on the server.
//
// It is finalised with the object, or when its database component
// disconnects: keep one for the length of a job, not across connections.
#include "platform/dataset/SqlParams.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

namespace zelta {

class Database;

class PreparedStatement {
public:
    // Prepares the statement (lines as a dataset's SQL) on the component's
    // connection; a statement the server refuses throws DatabaseError.
    PreparedStatement(Database& database, const QStringList& sql);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    // The value of a parameter, by name (without regard to case) for every
    // place it appears, or by the place it appears in (from 0).
    void setValue(const QString& name, const QVariant& value);
    void setValueAt(int placeholder, const QVariant& value);
    int placeholderCount() const { return int(values_.size()); }

    // Runs the statement with the values set. A query's first row is kept;
    // true when there was one.
    bool run();
    // A column of the first row of the last run (null when there was none).
    QVariant value(int column) const { return row_.value(column); }
    // Rows the last run inserted, changed or deleted.
    int rowsAffected() const { return rowsAffected_; }

    const QStringList& sql() const { return sql_; }

private:
    friend class Database;
    struct Engine;
    struct SqliteEngine;
    struct QueryEngine;

    // Finalises the statement: the connection is going away.
    void release();
    Engine& engine();

    Database* database_;
    QStringList sql_;
    PositionalSql positional_;
    QVector<QVariant> values_; // one per placeholder, as set
    QVector<QVariant> row_;
    int rowsAffected_ = 0;
    std::unique_ptr<Engine> engine_;
};

} // namespace zelta

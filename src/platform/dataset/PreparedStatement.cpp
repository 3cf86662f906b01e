/*
 * Runs one SQL statement again and again with changing parameter values, through one of two
 * engines behind a common interface. The constructor turns named parameters into places, registers
 * the object with its Database and prepares at once, so that a refused statement fails there and
 * not in the middle of a job. Setting a value only stores it; a run converts the stored values
 * through the dialect, hands them to the engine and keeps the first row and the count of changes.
 * Once the Database releases the object, a further run throws.
 */
#include "platform/dataset/PreparedStatement.h"

#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/SqlDialect.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>
#include <QCoreApplication>

namespace zelta {

// An engine leaves row untouched when a query returns nothing, so the caller must pass it empty:
// an empty row is how run() of the outer class knows that there was none.
struct PreparedStatement::Engine {
    virtual ~Engine() = default;
    // Runs with the values in the database's own form; the first row of a
    // query goes to row. Returns the rows changed.
    virtual int run(const QVector<QVariant>& values, QVector<QVariant>& row) = 0;
};

// On the SQLite handle itself: bound, stepped once, read and reset.
struct PreparedStatement::SqliteEngine : PreparedStatement::Engine {
    SqliteEngine(sqlite3* db, const QString& text, const QString& sql) : db_(db), sql_(sql)
    {
        const QByteArray utf8 = text.toUtf8();
        if (sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr)
            != SQLITE_OK) {
            // The message is copied before another call on the handle can replace it. The
            // statement is finalised here because a constructor that throws gets no destructor
            // call.
            const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
            sqlite3_finalize(stmt_);
            throw DatabaseError(message, sql_);
        }
    }
    ~SqliteEngine() override { sqlite3_finalize(stmt_); }

    int run(const QVector<QVariant>& values, QVector<QVariant>& row) override
    {
        // SQLite counts parameters from 1: values[0] goes to place 1. Binding is refused on a
        // statement that was stepped and not reset, which is why run() resets on success and on
        // failure alike.
        for (int i = 0; i < values.size(); ++i)
            bind(i + 1, values[i]);
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) {
            const int n = sqlite3_column_count(stmt_);
            row.resize(n);
            for (int c = 0; c < n; ++c)
                row[c] = column(c);
        } else if (rc != SQLITE_DONE) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
            sqlite3_reset(stmt_);
            throw DatabaseError(message, sql_);
        }
        // sqlite3_changes keeps the count of the connection's last change. After an UPDATE of 5
        // rows, a SELECT that finds nothing would report 5 without the read-only test.
        const int changed = rc == SQLITE_DONE && !sqlite3_stmt_readonly(stmt_) ? sqlite3_changes(db_) : 0;
        // Reset at once: a statement left half read would hold its locks.
        sqlite3_reset(stmt_);
        return changed;
    }

private:
    void bind(int i, const QVariant& v)
    {
        int rc = SQLITE_OK;
        // Null is tested before the type: a typed null text would otherwise reach the default case
        // and be stored as an empty text.
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt_, i);
        } else {
            switch (v.metaType().id()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(stmt_, i, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt_, i, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite copy the bytes; the local array is gone before the
                // statement is stepped. The same holds for the text below.
                rc = sqlite3_bind_blob(stmt_, i, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            // Types without a case of their own go in as their text. Dates are text by now: the
            // dialect's toDatabase converted them.
            default: {
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text(stmt_, i, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db_)), sql_);
    }

    // The type is that of the value in this row, not of the column's declaration: a NUMERIC column
    // may give an integer for 10 and a double for 10.5. Text and blobs are copied, since SQLite's
    // pointers end with the reset in run().
    QVariant column(int c) const
    {
        switch (sqlite3_column_type(stmt_, c)) {
        case SQLITE_INTEGER:
            return QVariant(qint64(sqlite3_column_int64(stmt_, c)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(stmt_, c));
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c)),
                                              sqlite3_column_bytes(stmt_, c)));
        case SQLITE_BLOB:
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, c)),
                                       sqlite3_column_bytes(stmt_, c)));
        default:
            return {};
        }
    }

    // Borrowed from the Qt connection and not closed here. The statement has to be finalised
    // before that connection closes.
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    // The statement as the caller wrote it, with its parameter names, for error messages; what is
    // prepared is the positional text.
    QString sql_;
};

// Elsewhere: a query prepared once on the server, bound by place.
struct PreparedStatement::QueryEngine : PreparedStatement::Engine {
    QueryEngine(const QSqlDatabase& connection, const QString& text, bool hasPlaceholders, const QString& sql)
        : query_(connection), text_(text), prepared_(hasPlaceholders), sql_(sql)
    {
        // Set before the query is prepared or run. Going back is never needed, as run() reads one
        // row at most.
        query_.setForwardOnly(true);
        // A statement without parameters runs as it stands (some servers
        // prepare only statements that change data).
        if (prepared_ && !query_.prepare(text_))
            throwDatabaseError(query_.lastError(), sql_);
    }

    int run(const QVector<QVariant>& values, QVector<QVariant>& row) override
    {
        // Places count from 0 here, unlike in the SQLite engine.
        for (int i = 0; i < values.size(); ++i)
            query_.bindValue(i, values[i]);
        if (!(prepared_ ? query_.exec() : query_.exec(text_)))
            throwDatabaseError(query_.lastError(), sql_);
        int changed = 0;
        if (query_.isSelect()) {
            if (query_.next()) {
                row.resize(query_.record().count());
                for (int c = 0; c < row.size(); ++c)
                    row[c] = query_.value(c);
            } else if (query_.lastError().isValid() && query_.lastError().type() != QSqlError::NoError) {
                // next() is false both at the end of the rows and when the fetch fails; the
                // query's error tells the two apart.
                throwDatabaseError(query_.lastError(), sql_);
            }
        } else {
            // Qt gives -1 here when the driver cannot tell the number of rows.
            changed = query_.numRowsAffected();
        }
        // Frees the result but keeps the prepared statement for the next run.
        query_.finish();
        return changed;
    }

private:
    QSqlQuery query_;
    QString text_;
    bool prepared_;
    QString sql_;
};

PreparedStatement::PreparedStatement(Database& database, const QStringList& sql)
    : database_(&database), sql_(sql), positional_(toPositional(sql.join(QLatin1Char('\n'))))
{
    // Parameters start as null, so one that is not set before the run is bound as NULL.
    values_.resize(positional_.names.size());
    database_->registerStatement(this);
    try {
        engine();
    } catch (...) {
        // The destructor does not run for an object whose constructor threw; without this the
        // Database would keep a pointer to a dead object.
        database_->unregisterStatement(this);
        throw;
    }
}

PreparedStatement::~PreparedStatement()
{
    if (database_)
        database_->unregisterStatement(this);
}

// Goes through every place, as a name may appear in several: in "A = :ID OR B = :id" both places
// get the value. Values stay from run to run, so a job sets again just those that change.
void PreparedStatement::setValue(const QString& name, const QVariant& value)
{
    bool found = false;
    for (int i = 0; i < positional_.names.size(); ++i)
        if (positional_.names[i].compare(name, Qt::CaseInsensitive) == 0) {
            values_[i] = value;
            found = true;
        }
    if (!found)
        throw Error(QCoreApplication::translate("zelta::Database", "Parâmetro não encontrado: ") + name);
}

// The place must lie between 0 and placeholderCount() - 1.
void PreparedStatement::setValueAt(int placeholder, const QVariant& value) { values_[placeholder] = value; }

// Makes the engine on the first call, from the constructor, and returns the same one afterwards.
// After release() both the engine and the database pointer are null, and it throws.
PreparedStatement::Engine& PreparedStatement::engine()
{
    if (engine_)
        return *engine_;
    if (!database_)
        throw Error(QCoreApplication::translate("zelta::Database", "O comando preparado perdeu a conexão com o banco de dados."));
    const QSqlDatabase connection = database_->connection();
    const QString errorSql = sql_.join(QLatin1Char('\n'));
    const QVariant handle = connection.driver() ? connection.driver()->handle() : QVariant();
    // The type name inside the variant tells whose handle it is. The variant stores the pointer
    // itself, so constData() points to a pointer and is dereferenced once. Without a usable SQLite
    // handle the Qt query engine takes over.
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        sqlite3* db = *static_cast<sqlite3* const*>(handle.constData());
        if (db)
            engine_ = std::make_unique<SqliteEngine>(db, positional_.text, errorSql);
    }
    if (!engine_)
        engine_ = std::make_unique<QueryEngine>(connection, positional_.text, !positional_.names.isEmpty(), errorSql);
    return *engine_;
}

// The engine is asked for first, so that a released object throws before database_ is
// dereferenced. Converted values go to a separate list and values_ keeps them as set. The old row
// is cleared beforehand, so a failed run does not leave it to be read as the new one.
bool PreparedStatement::run()
{
    Engine& e = engine();
    const SqlDialect& dialect = database_->dialect();
    QVector<QVariant> bound(values_.size());
    for (int i = 0; i < values_.size(); ++i)
        bound[i] = dialect.toDatabase(values_[i]);
    row_.clear();
    rowsAffected_ = e.run(bound, row_);
    return !row_.isEmpty();
}

// Drops the engine, and with it the server's statement, while the connection is still open. The
// null pointer also keeps the destructor from unregistering later.
void PreparedStatement::release()
{
    engine_.reset();
    database_ = nullptr;
}

} // namespace zelta

#pragma once
// What truly differs between the databases the product runs on. Statements are
// written once in portable SQL (ANSI joins, COALESCE, CASE, ||, SUBSTR, UPPER,
// LOWER, window functions, the one-row table dual, schema-qualified tables);
// the dialect supplies only the pieces below.
#include "platform/dataset/FieldType.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

class QSqlQuery;

namespace zelta {

// What a dataset learns of one column of a result: its kind and, for a
// date-time, whether the column holds calendar dates only (no time of day);
// for a number, whether it holds amounts of money (two decimal places, as
// the money columns are declared: NUMERIC(15,2)).
struct ResultColumn {
    FieldType type = FieldType::Unknown;
    bool dateOnly = false;
    bool money = false;
};

class SqlDialect {
public:
    virtual ~SqlDialect() = default;

    virtual QString name() const = 0;

    // Expression taking the next value of a schema-qualified sequence, for use
    // inside any statement ("zelta_fin.sq_tipo_baixa").
    virtual QString nextValue(const QString& sequence) const;
    // Statement returning that value in a column named SEQUENCIAL; the
    // sequence name travels as the bound parameter :SEQUENCE_NAME.
    virtual QString nextValueQuery() const = 0;
    // Statement returning :COUNT next values of one sequence, one a row in a
    // column named SEQUENCIAL: a whole file's values in one round trip.
    QString nextValuesQuery() const;

    // Condition that an expression is one of a list of values bound as one
    // parameter (a text made by listParameter), each read as the SQL type
    // given (BIGINT, TEXT): look-ups of a whole file's keys become one
    // statement, "WHERE " + inList("I.ID", "IDS", "BIGINT").
    virtual QString inList(const QString& expression, const QString& parameter, const QString& type) const = 0;
    // The value that binds a list for inList.
    static QString listParameter(const QStringList& values);

    // Expression giving the server's clock (local time, to the second).
    virtual QString serverClock() const = 0;

    // Expression calling a server routine named as the installation names it
    // ("zelta.pkg_zelta.get_empresa"), with the given argument list.
    virtual QString routine(const QString& qualifiedName, const QString& arguments = {}) const = 0;
    // Statement that runs a server procedure.
    QString callProcedure(const QString& qualifiedName, const QString& arguments = {}) const;

    // Statement enabling a role with its password; two positional
    // parameters: the role, the password.
    virtual QString enableRoleSql() const = 0;

    // Table expression with the columns NAME and USER_ID: the database users
    // that hold the given role.
    virtual QString roleUsers(const QString& role) const = 0;

    // Expression converting a calendar date into the database's date type.
    virtual QString dateValue(const QDate& date) const = 0;

    // The result columns of an executed query.
    virtual QVector<ResultColumn> resultColumns(const QSqlQuery& query) const;

    // Value as it is bound to a statement parameter.
    virtual QVariant toDatabase(const QVariant& value) const;

    // Name of a result column as datasets show it, from the name the server
    // reports (servers fold unquoted names differently).
    virtual QString columnName(const QString& serverName) const { return serverName; }

    // Whether a forward-only result may stay open, fetched page by page, while
    // other statements run on the same connection.
    virtual bool streamsRows() const { return true; }

    // Where results do not stream: a query that reads one page of another
    // query's rows, in the other's order; the other's text (positional) with
    // two placeholders more, the number of rows and the rows to skip. Empty
    // where results stream.
    virtual QString pageQuery(const QString& query) const { return {}; }

    // Whether the database ended the connection's transaction by itself, as
    // some do after an error (a full disk): nothing is left to roll back.
    virtual bool transactionEnded(const QSqlDatabase& db) const { return false; }

    // The statement that starts a transaction, empty for the driver's own. A
    // database with one writer at a time takes the write lock at the start,
    // so that a connection waits for another's work there and never fails
    // halfway through its own.
    virtual QString beginTransactionSql() const { return {}; }

    // The expression as text with its letters folded: without case and
    // without accents ("Pré" and "PRE" alike), for comparisons a person
    // expects to find either way.
    virtual QString foldedText(const QString& expression) const = 0;

    // Quotes a text as an SQL literal.
    static QString quoteLiteral(const QString& text);

    static const SqlDialect& forConnection(const QSqlDatabase& db);
    static const SqlDialect& forDriver(const QString& driverName);
};

class SqliteDialect : public SqlDialect {
public:
    QString name() const override { return QStringLiteral("sqlite"); }
    QString nextValueQuery() const override;
    QString inList(const QString& expression, const QString& parameter, const QString& type) const override;
    QString serverClock() const override;
    QString routine(const QString& qualifiedName, const QString& arguments) const override;
    QString roleUsers(const QString& role) const override;
    QString enableRoleSql() const override;
    QString dateValue(const QDate& date) const override;
    QVector<ResultColumn> resultColumns(const QSqlQuery& query) const override;
    QVariant toDatabase(const QVariant& value) const override;
    bool transactionEnded(const QSqlDatabase& db) const override;
    QString beginTransactionSql() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    // Through the connection's routine zelta_dobra (SQLite's own LOWER folds
    // ASCII letters only).
    QString foldedText(const QString& expression) const override;

    // Kind of a column from its declared SQL type ("NUMERIC(15,2)").
    static FieldType typeFromDeclaration(const QString& declared);
    // Whether a declared type holds calendar dates only ("DATE", not
    // "TIMESTAMP" or "DATETIME").
    static bool declaresDateOnly(const QString& declared);
    // Whether a declared type holds amounts of money ("NUMERIC(15,2)").
    static bool declaresMoney(const QString& declared);
};

} // namespace zelta

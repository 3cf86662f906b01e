/*
 * Builds the pieces of SQL that differ between databases and converts values and column types to
 * match. The base class holds the shared helpers and the defaults, SqliteDialect replaces what
 * SQLite does its own way, and forDriver picks the dialect from the name of the Qt driver. The
 * builders only return text, which the caller puts into a statement and runs. Expressions,
 * argument lists and type names go in as they stand, so they must already be valid SQL;
 * quoteLiteral is for plain text.
 */
#include "platform/dataset/SqlDialect.h"

#include "platform/Errors.h"
#include "platform/dataset/PostgresDialect.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <sqlite3.h>
#include <QCoreApplication>

namespace zelta {

// Doubles the quotes within the text and adds the outer ones: d'Ouro becomes 'd''Ouro'.
QString SqlDialect::quoteLiteral(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// "zelta_fin.sq_tipo_baixa" gives nextval('zelta_fin.sq_tipo_baixa'). PostgreSQL has this function
// itself; SQLite has none, so there the connection must supply one.
QString SqlDialect::nextValue(const QString& sequence) const
{
    return QStringLiteral("nextval(") + quoteLiteral(sequence.trimmed().toLower()) + QLatin1Char(')');
}

QString SqlDialect::nextValuesQuery() const
{
    // N counts from 1 up to :COUNT: with 3 it yields 1, 2 and 3, then stops as 3 < 3 fails. The
    // first row comes before any test, so the count must be at least 1.
    return QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 FROM dual UNION ALL SELECT I + 1 FROM N WHERE I < :COUNT) "
                          "SELECT nextval(:SEQUENCE_NAME) SEQUENCIAL FROM N");
}

QString SqlDialect::listParameter(const QStringList& values)
{
    // A JSON array of texts: both databases read it with their own functions.
    // Written directly, a list of many values takes little more than its text.
    qsizetype size = 2;
    // Two brackets, and for each value its text, two quotes and a comma: "12" and "7" reserve 2 +
    // 5 + 4 = 11 characters for the 10 written. Escapes may need more, and the string then grows
    // by itself.
    for (const QString& v : values)
        size += v.size() + 3;
    QString json;
    json.reserve(size);
    json += QLatin1Char('[');
    for (const QString& v : values) {
        // Anything beyond the opening bracket means that a value came before. An empty list gives
        // [], with which the inList condition matches no row.
        if (json.size() > 1)
            json += QLatin1Char(',');
        json += QLatin1Char('"');
        for (const QChar c : v) {
            if (c == u'"' || c == u'\\') {
                json += QLatin1Char('\\');
                json += c;
            } else if (c.unicode() < 0x20) {
                json += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                json += c;
            }
        }
        json += QLatin1Char('"');
    }
    json += QLatin1Char(']');
    return json;
}

// Procedures are functions on both databases, so a SELECT of the call runs them.
QString SqlDialect::callProcedure(const QString& qualifiedName, const QString& arguments) const
{
    return QStringLiteral("SELECT ") + routine(qualifiedName, arguments);
}

// Relies on the types the driver reports, which is enough for PostgreSQL. A column typed as a
// double counts as money with a scale of 2, as in NUMERIC(15,2), but not with 4.
QVector<ResultColumn> SqlDialect::resultColumns(const QSqlQuery& query) const
{
    const QSqlRecord rec = query.record();
    QVector<ResultColumn> columns;
    columns.reserve(rec.count());
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField field = rec.field(i);
        const QMetaType type = field.metaType();
        // The driver reports the declared scale of a numeric column as its
        // precision.
        columns << ResultColumn{typeOfValue(QVariant(type)), type.id() == QMetaType::QDate,
                                type.id() == QMetaType::Double && field.precision() == 2};
    }
    return columns;
}

QVariant SqlDialect::toDatabase(const QVariant& value) const { return value; }

// ---------------------------------------------------------------- SQLite

QString SqliteDialect::nextValueQuery() const
{
    return QStringLiteral("SELECT nextval(:SEQUENCE_NAME) SEQUENCIAL FROM dual");
}

QString SqliteDialect::inList(const QString& expression, const QString& parameter, const QString& type) const
{
    // The list holds texts, and the CAST gives them the type of the expression: to SQLite 12 and
    // '12' differ where no column affinity converts them. One arg() call fills the three places
    // together, so a "%2" inside the expression is not taken for a place.
    return QStringLiteral("%1 IN (SELECT CAST(value AS %3) FROM json_each(:%2))").arg(expression, parameter, type);
}

QString SqliteDialect::serverClock() const { return QStringLiteral("zelta_sysdate()"); }

QString SqliteDialect::foldedText(const QString& expression) const
{
    return QStringLiteral("zelta_dobra(") + expression + QLatin1Char(')');
}

// SQLite functions have no schema, so the whole name becomes one word:
// "zelta.pkg_zelta.get_empresa" is called as zelta_pkg_zelta_get_empresa(). A function of that
// name must be registered on the connection.
QString SqliteDialect::routine(const QString& qualifiedName, const QString& arguments) const
{
    QString name = qualifiedName.trimmed().toLower();
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return name + QLatin1Char('(') + arguments + QLatin1Char(')');
}

QString SqliteDialect::roleUsers(const QString& role) const
{
    // Parenthesised, so that it can stand after FROM like a table.
    return QStringLiteral("(SELECT u.NOME AS NAME, u.USER_ID AS USER_ID"
                          "   FROM zelta.usuario_banco u"
                          "   JOIN zelta.papel_concedido p ON p.USER_ID = u.USER_ID"
                          "  WHERE p.PAPEL = %1)")
        .arg(quoteLiteral(role.toUpper()));
}

QString SqliteDialect::enableRoleSql() const { return QStringLiteral("SELECT zelta_set_role(?, ?)"); }

QString SqliteDialect::dateValue(const QDate& date) const
{
    // SQLite's date() returns text as year, month and day, which sorts and compares in calendar
    // order.
    return QStringLiteral("date(") + quoteLiteral(date.toString(QStringLiteral("yyyy-MM-dd"))) + QLatin1Char(')');
}

// Looks for parts of the name, and the first match wins: BIGINT is an Integer, VARCHAR(20) a
// String, TIMESTAMP a DateTime. NUMERIC is a Float whatever its scale, even without decimals.
FieldType SqliteDialect::typeFromDeclaration(const QString& declared)
{
    const QString d = declared.toUpper();
    if (d.isEmpty())
        return FieldType::Unknown;
    if (d.contains(QLatin1String("INT")))
        return FieldType::Integer;
    if (d.contains(QLatin1String("CHAR")) || d.contains(QLatin1String("TEXT")))
        return FieldType::String;
    if (d.contains(QLatin1String("CLOB")))
        return FieldType::Memo;
    if (d.contains(QLatin1String("BLOB")))
        return FieldType::Blob;
    if (d.contains(QLatin1String("DATE")) || d.contains(QLatin1String("TIME")))
        return FieldType::DateTime;
    if (d.contains(QLatin1String("BOOL")))
        return FieldType::Boolean;
    if (d.contains(QLatin1String("NUM")) || d.contains(QLatin1String("DEC")) || d.contains(QLatin1String("REAL"))
        || d.contains(QLatin1String("FLOA")) || d.contains(QLatin1String("DOUB")))
        return FieldType::Float;
    // A declared name that matches nothing above, such as JSON, is read as text.
    return FieldType::String;
}

bool SqliteDialect::declaresDateOnly(const QString& declared)
{
    const QString d = declared.toUpper();
    // DATETIME contains both words, so the second test is what keeps its time of day.
    return d.contains(QLatin1String("DATE")) && !d.contains(QLatin1String("TIME"));
}

bool SqliteDialect::declaresMoney(const QString& declared)
{
    // The whole declaration must match, in any case and with spaces allowed: "numeric(15, 2)" is
    // money, NUMERIC(15,4) and NUMERIC(15) are not.
    static const QRegularExpression twoPlaces(QStringLiteral("^\\s*(NUMERIC|DECIMAL)\\s*\\(\\s*\\d+\\s*,\\s*2\\s*\\)\\s*$"),
                                              QRegularExpression::CaseInsensitiveOption);
    return twoPlaces.match(declared).hasMatch();
}

// SQLite gives types to values rather than to result columns, so the kind is taken from the
// declaration of the table column behind each result column. DATE becomes a DateTime with dateOnly
// set, NUMERIC(15,2) a Float with money set.
QVector<ResultColumn> SqliteDialect::resultColumns(const QSqlQuery& query) const
{
    const QSqlRecord rec = query.record();
    QVector<ResultColumn> columns(rec.count());
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    sqlite3_stmt* stmt = nullptr;
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0)
        stmt = *static_cast<sqlite3_stmt* const*>(handle.constData());
    for (int i = 0; i < rec.count(); ++i) {
        if (stmt) {
            // Null for a result column that is an expression, such as SUM(X) or COUNT(*): the
            // column then stays Unknown, as all do when there is no SQLite statement handle.
            const char* decl = sqlite3_column_decltype(stmt, i);
            if (decl) {
                const QString declared = QString::fromUtf8(decl);
                const FieldType type = typeFromDeclaration(declared);
                columns[i] = ResultColumn{type, type == FieldType::DateTime && declaresDateOnly(declared),
                                          type == FieldType::Float && declaresMoney(declared)};
            }
        }
    }
    return columns;
}

// SQLite has no date or boolean type of its own, so dates are stored as text and booleans as 1 or
// 0. Unlike in the PostgreSQL dialect, an empty text stays an empty text and does not become null.
QVariant SqliteDialect::toDatabase(const QVariant& value) const
{
    if (value.isNull())
        return value;
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return storedDateText(value);
    case QMetaType::Bool:
        return QVariant(value.toBool() ? 1 : 0);
    default:
        return value;
    }
}

bool SqliteDialect::transactionEnded(const QSqlDatabase& db) const
{
    // A full disk, an I/O error or a lack of memory make the database roll
    // the whole transaction back itself: it is then in autocommit mode again.
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    // Autocommit is also on when no transaction was ever begun, so the answer means something only
    // to a caller that had started one.
    return connection && sqlite3_get_autocommit(connection) != 0;
}

// ---------------------------------------------------------------- choice

const SqlDialect& SqlDialect::forDriver(const QString& driverName)
{
    // Made on the first call and kept until the program ends, so callers may hold on to the
    // reference. The dialects have no state, and all connections of a driver share one.
    static const SqliteDialect sqlite;
    static const PostgresDialect postgres;
    if (driverName == QLatin1String("QSQLITE"))
        return sqlite;
    if (driverName == QLatin1String("QPSQL"))
        return postgres;
    // There is no default dialect: an unknown driver stops here, before any SQL is built for it.
    throw Error(QCoreApplication::translate("zelta::Database", "Banco de dados sem dialeto SQL conhecido: ") + driverName);
}

const SqlDialect& SqlDialect::forConnection(const QSqlDatabase& db) { return forDriver(db.driverName()); }

} // namespace zelta

#include "platform/dataset/PostgresDialect.h"

#include <QDateTime>
#include <QRegularExpression>

namespace zelta {

QString PostgresDialect::nextValueQuery() const
{
    // nextval takes the sequence as a name to look up: the bound text is
    // never part of the statement.
    return QStringLiteral("SELECT nextval(:SEQUENCE_NAME) SEQUENCIAL FROM dual");
}

QString PostgresDialect::inList(const QString& expression, const QString& parameter, const QString& type) const
{
    // An array compared with "= ANY" is looked up in the index value by
    // value, where a joined list would be planned as a join of unknown size.
    return QStringLiteral("%1 = ANY(CAST(ARRAY(SELECT json_array_elements_text(CAST(:%2 AS json))) AS %3[]))")
        .arg(expression, parameter, type);
}

QString PostgresDialect::serverClock() const { return QStringLiteral("zelta.sysdate()"); }

QString PostgresDialect::foldedText(const QString& expression) const
{
    // LOWER folds the ASCII letters whatever the database's locale; the
    // accented letters of the languages the product speaks are mapped here,
    // capitals and small alike.
    return QStringLiteral("TRANSLATE(LOWER(CAST(") + expression
           + QStringLiteral(" AS VARCHAR)), 'ÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇÑáàâãäéèêëíìîïóòôõöúùûüçñ', "
                            "'aaaaaeeeeiiiiooooouuuucnaaaaaeeeeiiiiooooouuuucn')");
}

QString PostgresDialect::routine(const QString& qualifiedName, const QString& arguments) const
{
    // The first part names the schema; package and routine join with "_".
    const QString name = qualifiedName.trimmed().toLower();
    const int dot = name.indexOf(QLatin1Char('.'));
    QString local = dot < 0 ? name : name.mid(dot + 1);
    local.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString schema = dot < 0 ? QStringLiteral("zelta") : name.left(dot);
    return schema + QLatin1Char('.') + local + QLatin1Char('(') + arguments + QLatin1Char(')');
}

QString PostgresDialect::roleUsers(const QString& role) const
{
    // Users as the server's dictionary knows them, named in capitals as the
    // installation writes them elsewhere.
    return QStringLiteral("(SELECT UPPER(u.rolname) AS NAME, CAST(u.oid AS BIGINT) AS USER_ID"
                          "   FROM pg_catalog.pg_roles u"
                          "   JOIN pg_catalog.pg_auth_members m ON m.member = u.oid"
                          "   JOIN pg_catalog.pg_roles r ON r.oid = m.roleid"
                          "  WHERE r.rolname = %1 AND u.rolcanlogin)")
        .arg(quoteLiteral(role.trimmed().toLower()));
}

QString PostgresDialect::enableRoleSql() const { return QStringLiteral("SELECT zelta.set_role(?, ?)"); }

QString PostgresDialect::pageQuery(const QString& query) const
{
    // The server keeps the order of the query within (a scan of it, cut).
    return QStringLiteral("SELECT * FROM (\n") + query + QStringLiteral("\n) ZELTA_PAGINA LIMIT ? OFFSET ?");
}

QString PostgresDialect::dateValue(const QDate& date) const
{
    return QStringLiteral("CAST(") + quoteLiteral(date.toString(QStringLiteral("yyyy-MM-dd"))) + QStringLiteral(" AS DATE)");
}

QVariant PostgresDialect::toDatabase(const QVariant& value) const
{
    if (value.isNull())
        return value;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        // Empty text is no value, as the installation has always taken it.
        return value.toString().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : value;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        // Local date and time as text: the server reads it in the column's type,
        // with no time zone conversion on the way.
        return storedDateText(value);
    case QMetaType::Bool:
        return QVariant(value.toBool() ? 1 : 0);
    default:
        return value;
    }
}

QString PostgresDialect::columnName(const QString& serverName) const
{
    // The server folds unquoted names to lower case; the installation's names
    // are capitals. A name with a capital letter was quoted: it stays.
    for (const QChar c : serverName)
        if (c.isUpper())
            return serverName;
    return serverName.toUpper();
}

QString PostgresDialect::serverMessage(const QString& driverText)
{
    static const QRegularExpression severity(QStringLiteral("^[A-Z]+:\\s+"));
    const QStringList lines = driverText.trimmed().split(QLatin1Char('\n'));
    QString message = lines.value(0).trimmed().remove(severity);
    // Only the detail follows; the rest (statement excerpt, context, hint,
    // state code) stays out of the message.
    for (int i = 1; i < lines.size(); ++i)
        if (lines[i].startsWith(QLatin1String("DETAIL:")))
            message += QLatin1Char('\n') + lines[i].mid(7).trimmed();
    return message;
}

} // namespace zelta

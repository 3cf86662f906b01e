/*
 * Scans an SQL statement once from left to right, copying it while each ":NAME" becomes "?" and
 * its name is recorded in the order met. The nth "?" written by the scan thus belongs to the nth
 * entry of names. The list of distinct names comes from the same scan, so both functions agree on
 * what counts as a parameter.
 */
#include "platform/dataset/SqlParams.h"

namespace zelta {

static bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

PositionalSql toPositional(const QString& sql)
{
    PositionalSql out;
    out.text.reserve(sql.size());
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Quoted text or identifier; a doubled quote stays inside.
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        // In 'it''s' both middle quotes are stepped over, so the text ends at the
                        // last one.
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unclosed quote leaves j at n; the cap then copies the rest of the statement.
            const int end = qMin(j + 1, n);
            out.text += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            int j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
            out.text += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            int j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out.text += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':')) {
            // Both colons go together, else ":int" in "x::int" would read as a parameter.
            if (i + 1 < n && sql[i + 1] == QLatin1Char(':')) {
                out.text += QLatin1String("::");
                i += 2;
                continue;
            }
            int j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            // A bare colon, or one right after a name character as in "a:b", stays text.
            if (j == i + 1 || (i > 0 && isNameChar(sql[i - 1]))) {
                out.text += c;
                ++i;
                continue;
            }
            out.names << sql.mid(i + 1, j - i - 1);
            out.text += QLatin1Char('?');
            i = j;
        } else {
            out.text += c;
            ++i;
        }
    }
    return out;
}

QStringList parameterNames(const QString& sql)
{
    QStringList distinct;
    for (const QString& name : toPositional(sql).names) {
        bool seen = false;
        for (const QString& d : distinct)
            if (d.compare(name, Qt::CaseInsensitive) == 0) {
                // ":ID" followed by ":id" yields just "ID", the first spelling.
                seen = true;
                break;
            }
        if (!seen)
            distinct << name;
    }
    return distinct;
}

} // namespace zelta

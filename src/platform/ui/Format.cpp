#include "platform/ui/Format.h"

namespace zelta {

namespace {
QString& qtPattern()
{
    static QString pattern = QStringLiteral("dd/MM/yyyy");
    return pattern;
}
QString& delphiPattern()
{
    static QString pattern = QStringLiteral("dd/mm/yyyy");
    return pattern;
}
} // namespace

void setShortDateFormat(const QString& pattern)
{
    delphiPattern() = pattern;
    // Delphi writes months as m; Qt as M (m is minutes there).
    QString qt = pattern;
    qt.replace(QLatin1Char('m'), QLatin1Char('M'));
    qtPattern() = qt;
}

QString shortDateFormat() { return delphiPattern(); }

QString formatDate(const QDate& date) { return date.isValid() ? date.toString(qtPattern()) : QString(); }

QString formatDateTime(const QDateTime& dt)
{
    if (!dt.isValid())
        return {};
    if (dt.time() == QTime(0, 0))
        return formatDate(dt.date());
    return formatDate(dt.date()) + QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
}

QDate parseShortDate(const QString& text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, qtPattern());
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    return d;
}

} // namespace zelta

#pragma once
#include <QDateTime>
#include <QString>

namespace zelta {

// The library's short date format ("dd/mm/yyyy" in Delphi notation); the
// default is set at start-up.
void setShortDateFormat(const QString& delphiPattern);
QString shortDateFormat();

// Date as the short date format writes it.
QString formatDate(const QDate& date);
// Date-time: the short date, and the time when it is not midnight.
QString formatDateTime(const QDateTime& dt);
// Reads a date typed in the short date format; invalid when it does not read.
QDate parseShortDate(const QString& text);

} // namespace zelta

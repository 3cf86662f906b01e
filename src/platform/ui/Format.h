#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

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

// The notation of the session's language for dates and money (set by the
// language dispatcher): Portuguese keeps the library's short date format and
// "1.250,00"; Spanish writes "dd/MM/yyyy" and English "MM/dd/yyyy", both
// with the separators of their locale ("1,250.00"). The amounts stay in
// reais. What the bank's files hold never goes through these functions.
void setNotationLanguage(int language);
// The decimal separator of the session's notation (',' in Portuguese).
QChar decimalSeparator();

// ---- Money, moments and documents as people read them (the session's notation).

// Whole cents of an amount held as a number or decimal text, rounded half
// away from zero on the third decimal place; 434.99999999 is 43500. ok (when
// given) tells whether the value read as a number; null reads as 0.
qint64 centsOf(const QVariant& amount, bool* ok = nullptr);
// "1.250,00", "-3,50", "0,00": thousands with dots, two decimals after a
// comma (in Portuguese; the other languages with their own separators).
QString formatCents(qint64 cents);
// The amount, rounded to cents first; an empty text for null or a value that
// is not a number.
QString formatMoney(const QVariant& amount);
// The short date and "HH:mm:ss" (midnight included); empty when invalid.
QString formatTimestamp(const QDateTime& dt);
// CNPJ "00.000.000/0000-00" (14 characters, letters allowed in the first 12)
// and CPF "000.000.000-00" (11 digits) from the stored characters; a value of
// another length is shown as it stands.
QString formatCnpj(const QString& stored);
QString formatCpf(const QString& stored);
// The document by its length: 14 as a CNPJ, 11 as a CPF, else as it stands.
QString formatDocument(const QString& stored);

// Text read from a database or a file as a terminal or a message should show
// it: control characters (NUL to US, DEL, the C1 controls) as visible escapes
// such as \x1b and \x0a, so that nothing read can clear a screen, ring a
// bell or forge a line.
QString visibleText(QStringView text);

} // namespace zelta

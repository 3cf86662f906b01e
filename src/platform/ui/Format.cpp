/*
 * Turns dates, amounts, document numbers and raw text into what people read, and reads typed dates
 * and stored amounts back. The notation in force lives in function-local statics, so a change of
 * language or of the library's pattern shows from the next call on and leaves texts already made
 * alone. Dates pass through qtPattern(), which prefers the language's pattern to the library's.
 * Money is first reduced to whole cents by centsOf() and written from there by formatCents().
 */
#include "platform/ui/Format.h"

#include "platform/ui/Language.h"

#include <cmath>

namespace zelta {

namespace {
// How the session's language writes dates and money on screens and printed
// pages. Portuguese: the library's short date format and "1.250,00".
struct Notation {
    int language = LanguageDispatcher::Portuguese;
    QString datePattern; // Qt notation; empty: the library's short date format
    QChar decimal = QLatin1Char(',');
    QChar group = QLatin1Char('.');
};

Notation& notation()
{
    static Notation current;
    return current;
}

QString& libraryPattern()
{
    static QString pattern = QStringLiteral("dd/MM/yyyy");
    return pattern;
}

// The date pattern of the session (Qt notation).
const QString& qtPattern()
{
    const Notation& n = notation();
    return n.datePattern.isEmpty() ? libraryPattern() : n.datePattern;
}
// Kept as it was handed in, because shortDateFormat() returns this spelling and not Qt's.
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
    // Every lower-case m becomes a month, so the pattern may describe a date only: "dd/mm/yyyy"
    // turns into "dd/MM/yyyy".
    qt.replace(QLatin1Char('m'), QLatin1Char('M'));
    libraryPattern() = qt;
}

void setNotationLanguage(int language)
{
    // Starting from the defaults gives Portuguese, and any unknown number, the comma, the dot and
    // the library's pattern again; nothing of the previous language is left over.
    Notation n;
    n.language = language;
    if (language == LanguageDispatcher::Spanish || language == LanguageDispatcher::English) {
        const QLocale locale = localeOf(language);
        // Latin America writes the day first, as Brazil does; the United
        // States the month first. Four-digit years in both.
        n.datePattern = language == LanguageDispatcher::English ? QStringLiteral("MM/dd/yyyy") : QStringLiteral("dd/MM/yyyy");
        n.decimal = locale.decimalPoint().at(0);
        n.group = locale.groupSeparator().at(0);
    }
    notation() = n;
}

QString shortDateFormat() { return delphiPattern(); }

QString formatDate(const QDate& date) { return date.isValid() ? date.toString(qtPattern()) : QString(); }

QString formatDateTime(const QDateTime& dt)
{
    if (!dt.isValid())
        return {};
    // Midnight counts as "no time given"; formatTimestamp() is the one that writes it out.
    if (dt.time() == QTime(0, 0))
        return formatDate(dt.date());
    return formatDate(dt.date()) + QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
}

QDate parseShortDate(const QString& text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, qtPattern());
    if (!d.isValid()) {
        // Day and month may come without their leading zero.
        QString loose = qtPattern();
        // "dd/MM/yyyy" becomes "d/M/yyyy", so "5/3/2024" reads as 5 March, while the English
        // pattern makes it 3 May. If this fails too, the invalid date goes back to the caller.
        loose.replace(QStringLiteral("dd"), QStringLiteral("d")).replace(QStringLiteral("MM"), QStringLiteral("M"));
        d = QDate::fromString(t, loose);
    }
    return d;
}

} // namespace zelta

namespace zelta {

namespace {

bool isIntegerType(int id)
{
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// Groups the digits of a non-negative whole number in thousands with dots.
QString groupThousands(const QString& digits)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    // Length of the short first group. "1234567" has 1, so separators go before positions 1 and 4:
    // "1.234.567". With "123456" it is 0, and the test i > 0 keeps a separator off the front.
    const qsizetype lead = digits.size() % 3;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (i - lead) % 3 == 0)
            out += notation().group;
        out += digits.at(i);
    }
    return out;
}

// Each # takes the next stored character and the rest of the mask is copied: "abcdefghijk" under
// the CPF mask gives "abc.def.ghi-jk". The text must have at least as many characters as the mask
// has #, which the callers ensure by testing the length.
QString masked(const QString& stored, const char* mask)
{
    QString out;
    qsizetype next = 0;
    for (const char* m = mask; *m; ++m)
        out += *m == '#' ? stored.at(next++) : QLatin1Char(*m);
    return out;
}

} // namespace

// Integers are multiplied directly; floating values are written as text first and then share the
// digit parsing with everything else.
qint64 centsOf(const QVariant& amount, bool* ok)
{
    if (ok)
        *ok = true;
    if (amount.isNull())
        return 0;
    const int id = amount.metaType().id();
    if (isIntegerType(id))
        return amount.toLongLong() * 100;
    QString text;
    if (id == QMetaType::Double || id == QMetaType::Float) {
        const double d = amount.toDouble();
        if (!std::isfinite(d) || std::fabs(d) > 9e15) {
            if (ok)
                *ok = false;
            return 0;
        }
        // Six places: a binary fraction such as 434.99999999 reads as 435.
        text = QString::number(d, 'f', 6);
    } else {
        text = amount.toString().trimmed();
    }
    // The sign comes off first so that rounding works on the magnitude: "-2.345" gives 235 and
    // then -235.
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    // The point is the decimal mark in every language here. "1.250,00" is refused, because its
    // comma fails the digit test.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    // One side of the point may be missing (".5" is 50, "5." is 500) but not both. Fifteen whole
    // digits times 100 stay well inside qint64.
    bool good = !(whole.isEmpty() && fraction.isEmpty()) && whole.size() <= 15;
    for (QChar c : QString(whole + fraction))
        good = good && c.isDigit() && c.unicode() < 128;
    if (!good) {
        if (ok)
            *ok = false;
        return 0;
    }
    // The padding guarantees three places to read: "5" becomes "5000", which is 50 cents with a
    // third place of 0.
    const QString places = fraction + QStringLiteral("000");
    qint64 cents = (whole.isEmpty() ? 0 : whole.toLongLong()) * 100 + places.left(2).toLongLong();
    // Only the third place decides: "1.999" gives 199, then 200, the carry coming from the integer
    // addition.
    if (places.at(2) >= QLatin1Char('5'))
        ++cents;
    return negative ? -cents : cents;
}

QChar decimalSeparator() { return notation().decimal; }

QString formatCents(qint64 cents)
{
    const bool negative = cents < 0;
    // The magnitude as unsigned, so the smallest value does not overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(cents) : quint64(cents);
    const QString whole = groupThousands(QString::number(magnitude / 100));
    // Padding keeps 105 as "1,05" rather than "1,5".
    const QString fraction = QString::number(magnitude % 100).rightJustified(2, QLatin1Char('0'));
    return (negative ? QStringLiteral("-") : QString()) + whole + notation().decimal + fraction;
}

QString formatMoney(const QVariant& amount)
{
    // Tested here because centsOf() reads null as a valid 0, which would print as "0,00".
    if (amount.isNull())
        return {};
    bool ok = false;
    const qint64 cents = centsOf(amount, &ok);
    return ok ? formatCents(cents) : QString();
}

QString formatTimestamp(const QDateTime& dt)
{
    return dt.isValid() ? dt.toString(qtPattern() + QStringLiteral(" HH:mm:ss")) : QString();
}

QString formatCnpj(const QString& stored)
{
    // The trimmed text is measured and masked, but a value of another length goes back untrimmed.
    const QString s = stored.trimmed();
    return s.size() == 14 ? masked(s, "##.###.###/####-##") : stored;
}

QString formatCpf(const QString& stored)
{
    const QString s = stored.trimmed();
    return s.size() == 11 ? masked(s, "###.###.###-##") : stored;
}

QString formatDocument(const QString& stored)
{
    const qsizetype n = stored.trimmed().size();
    return n == 14 ? formatCnpj(stored) : n == 11 ? formatCpf(stored) : stored;
}

QString visibleText(QStringView text)
{
    QString visible;
    visible.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            visible += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else
            visible += c;
    }
    return visible;
}

} // namespace zelta

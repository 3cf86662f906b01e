/*
 * Turns stored values into screen text, and typed text back into values, according to a display
 * kind. displayKindOf settles the kind first, and the other functions then branch on it. Values
 * that do not fit their kind, such as unreadable dates, are shown as plain text instead of raising
 * an error. Nothing here keeps state.
 */
#include "platform/widgets/DisplayKind.h"

#include "platform/ui/Format.h"
#include "platform/widgets/DataSource.h"

#include <QLocale>
#include <cmath>

namespace zelta {

namespace {

bool isNumber(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// A number with a decimal comma and no grouping (codes stay as typed).
QString numberText(const QVariant& value)
{
    const int id = value.metaType().id();
    if (id != QMetaType::Double && id != QMetaType::Float)
        return value.toString();
    const double d = value.toDouble();
    // Whole numbers below 1e15 print all their digits, so 1000000.0 gives "1000000"; the general
    // format below could switch to an exponent for larger ones. A fraction such as 2.5 goes on to
    // have its point replaced.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    QString text = QString::number(d, 'g', 15);
    text.replace(QLatin1Char('.'), decimalSeparator());
    return text;
}

// Tries the formats in turn. Text that none of them reads gives an invalid QDateTime, which
// displayTextOf takes as the sign to show the value as stored.
QDateTime asDateTime(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    // Text as the database keeps it: ISO date, with or without the time.
    const QString t = value.toString().trimmed();
    QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(t, Qt::ISODate), QTime(0, 0));
    return dt;
}

} // namespace

// An explicit choice wins even over a money field. The field may be null, which gives Auto.
DisplayKind displayKindOf(DisplayKind chosen, const Field* field)
{
    if (chosen != DisplayKind::Auto)
        return chosen;
    return field && field->currency ? DisplayKind::Money : DisplayKind::Auto;
}

QString displayTextOf(const QVariant& value, DisplayKind kind)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (kind) {
    case DisplayKind::Text:
        return valueToText(value);
    case DisplayKind::Money:
        return formatMoney(value);
    case DisplayKind::Cents: {
        // Whole cents, as an integer or as the number a server's sum gives.
        bool ok = false;
        const double cents = value.toDouble(&ok);
        // Rounding drops the stray fraction a floating sum can carry: 125000.0 becomes 125000 and
        // reads "1.250,00".
        return ok ? formatCents(qRound64(cents)) : valueToText(value);
    }
    case DisplayKind::Date: {
        const QDateTime dt = asDateTime(value);
        return dt.isValid() ? formatDate(dt.date()) : valueToText(value);
    }
    case DisplayKind::DateTime: {
        const QDateTime dt = asDateTime(value);
        return dt.isValid() ? formatTimestamp(dt) : valueToText(value);
    }
    case DisplayKind::Document:
        return formatDocument(valueToText(value));
    case DisplayKind::Auto:
        break;
    }
    if (isNumber(value))
        return numberText(value);
    // This is the overload with one parameter, not a recursive call.
    return displayTextOf(value);
}

QString editTextOf(const QVariant& value, DisplayKind kind)
{
    return displayTextOf(value, kind == DisplayKind::Document ? DisplayKind::Text : kind);
}

// For cents the text is read as an amount first and then converted: "1.250,00" is read as 1250 and
// returned as 125000. The field's own type is ignored in that case. An amount that reads as null
// stays null.
QVariant valueFromEdit(const QString& text, FieldType type, DisplayKind kind)
{
    if (kind != DisplayKind::Cents)
        return valueFromInput(text, type);
    const QVariant amount = valueFromInput(text, FieldType::Float);
    if (amount.isNull())
        return {};
    return centsOf(amount);
}

// The field type counts only for Auto; an integer field shown as Text stands to the left.
Qt::Alignment displayAlignment(DisplayKind kind, FieldType type)
{
    switch (kind) {
    case DisplayKind::Money:
    case DisplayKind::Cents:
        return Qt::AlignRight | Qt::AlignVCenter;
    case DisplayKind::Auto:
        if (type == FieldType::Integer || type == FieldType::Float)
            return Qt::AlignRight | Qt::AlignVCenter;
        break;
    default:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace zelta

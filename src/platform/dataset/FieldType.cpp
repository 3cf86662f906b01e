/*
 * Converts values between what the database hands over, the one representation each field kind
 * holds, and text. Values read or set come in through normalizeValue, which sends text for a
 * date-time field to parseDateTime and uses valueToText to fill a text field. parseDateTime tries
 * a strict fixed-position reader first and turns to Qt's parsers when that fails. The only state
 * is a per-thread cache of dates already parsed, so no order of calls is needed.
 */
#include "platform/dataset/FieldType.h"

#include <QDateTime>
#include <QHash>
#include <cmath>

namespace zelta {

QString fieldClassName(FieldType type)
{
    switch (type) {
    case FieldType::String: return QStringLiteral("TStringField");
    case FieldType::Integer: return QStringLiteral("TIntegerField");
    case FieldType::Boolean: return QStringLiteral("TBooleanField");
    case FieldType::Float: return QStringLiteral("TFloatField");
    case FieldType::DateTime: return QStringLiteral("TDateTimeField");
    case FieldType::Blob: return QStringLiteral("TBlobField");
    case FieldType::Memo: return QStringLiteral("TMemoField");
    case FieldType::Unknown: break;
    }
    // Reached for Unknown and for a number outside the enum. The switch has no default label, so
    // compilers that check enum switches can report a kind added without a name.
    return QStringLiteral("TField");
}

namespace {

// The digits of text at [from, from + n), or -1 when one is not a digit.
int digits(const QString& text, int from, int n)
{
    // The caller must have checked that the text reaches from + n, as at() does not extend it.
    int v = 0;
    for (int i = from; i < from + n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS", as the database writes its dates,
// read without the general parser (a batch of rows reads many of them).
// Invalid when the text has another form.
QDateTime parseIsoDateTime(const QString& t)
{
    // The length is tested first, which keeps every fixed position read below inside the text.
    if ((t.size() != 10 && t.size() != 19) || t.at(4) != u'-' || t.at(7) != u'-')
        return {};
    const QDate d(digits(t, 0, 4), digits(t, 5, 2), digits(t, 8, 2));
    if (!d.isValid())
        return {};
    // startOfDay gives the first moment that exists on that local day, which is later than 00:00
    // where a clock change skips midnight.
    if (t.size() == 10)
        return d.startOfDay();
    if ((t.at(10) != u' ' && t.at(10) != u'T') || t.at(13) != u':' || t.at(16) != u':')
        return {};
    // A -1 from digits is out of range for an hour, minute or second, so it makes the time
    // invalid.
    const QTime time(digits(t, 11, 2), digits(t, 14, 2), digits(t, 17, 2));
    return time.isValid() ? QDateTime(d, time) : QDateTime();
}

} // namespace

QDateTime parseDateTime(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    if (t.size() == 10 || t.size() == 19) {
        // Business data repeats its dates (due dates, days of issue), and
        // making a local date-time asks the system for its time zone each
        // time: a date read once is remembered.
        thread_local QHash<QString, QDateTime> lidas;
        if (const auto it = lidas.constFind(t); it != lidas.cend())
            return *it;
        const QDateTime iso = parseIsoDateTime(t);
        if (iso.isValid()) {
            // The cache is emptied whole when full, so it holds at most 4096 texts per thread.
            // Only successful fixed-form reads are stored; other text is parsed again each time.
            if (lidas.size() >= 4096)
                lidas.clear();
            lidas.insert(t, iso);
            return iso;
        }
    }
    QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid() && t.size() == 10)
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

static QString numberText(double v)
{
    // The finite and size tests come before the cast because converting an infinite or too large
    // double to qint64 is undefined. 1250.0 gives "1250".
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3". Whole numbers from
    // 1e15 up also come here and may show an exponent, as "1e+15".
    return QString::number(v, 'g', 15);
}

QString valueToText(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // Midnight is shown as a bare date, so this text cannot tell a QDate from a date-time at
        // 00:00. storedDateText keeps them apart: midnight of 5 March 2024 is "2024-03-05" here
        // and "2024-03-05 00:00:00" there.
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return value.toString();
    }
}

QString storedDateText(const QVariant& value)
{
    // The type held decides, not the time of day, so a caller wanting a bare date must pass a
    // QDate.
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

FieldType typeOfValue(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    // Text lands here, and so does an invalid value; Memo and Unknown are never guessed.
    default:
        return FieldType::String;
    }
}

QVariant normalizeValue(QVariant&& value, FieldType type)
{
    if (value.isNull())
        return {};
    const int id = value.metaType().id();
    // Empty text is left out so that the copying overload turns it into null. The type id is
    // tested before the cast, which is valid only for a QString.
    const bool kept = (type == FieldType::Integer && id == QMetaType::LongLong)
        || (type == FieldType::Float && id == QMetaType::Double)
        || ((type == FieldType::String || type == FieldType::Memo) && id == QMetaType::QString
            && !static_cast<const QString*>(value.constData())->isEmpty());
    if (kept)
        return std::move(value);
    return normalizeValue(static_cast<const QVariant&>(value), type);
}

QVariant normalizeValue(const QVariant& value, FieldType type)
{
    if (!value.isValid() || value.isNull())
        return {};
    const int id = value.metaType().id();
    // Already in the representation of its kind (the usual case).
    if ((type == FieldType::Integer && id == QMetaType::LongLong) || (type == FieldType::Float && id == QMetaType::Double))
        return value;
    const bool isText = id == QMetaType::QString;
    // Only text of length zero becomes null here. Blanks go on: a text field keeps them, and a
    // number field returns them unchanged because they do not convert.
    if (isText && static_cast<const QString*>(value.constData())->isEmpty())
        return {};
    bool ok = false;
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
        if (id == QMetaType::QByteArray)
            return QString::fromUtf8(value.toByteArray());
        return isText ? value : QVariant(valueToText(value));
    case FieldType::Integer: {
        if (id == QMetaType::Double) {
            const double d = value.toDouble();
            // A fraction is not cut off: 3.0 becomes 3, but 3.5 stays a double even in an integer
            // field.
            if (d == std::floor(d))
                return QVariant(static_cast<qint64>(d));
            return value;
        }
        const qint64 v = isText ? value.toString().trimmed().toLongLong(&ok) : value.toLongLong(&ok);
        if (ok)
            return QVariant(v);
        if (isText) {
            // Text such as "12.0" fails as an integer and is read again as a double, giving 12;
            // "12.5" gives the double 12.5.
            const double d = value.toString().trimmed().toDouble(&ok);
            if (ok)
                return d == std::floor(d) ? QVariant(static_cast<qint64>(d)) : QVariant(d);
        }
        return value;
    }
    case FieldType::Float: {
        const double v = isText ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
        return ok ? QVariant(v) : value;
    }
    case FieldType::Boolean:
        if (isText) {
            const QString t = value.toString().trimmed().toLower();
            // Any other text counts as false, so unlike the other kinds a boolean field never
            // hands back text it cannot read.
            return QVariant(t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("t"));
        }
        return QVariant(value.toBool());
    case FieldType::DateTime:
        if (id == QMetaType::QDateTime)
            return value;
        if (id == QMetaType::QDate)
            return QVariant(QDateTime(value.toDate(), QTime(0, 0)));
        if (isText) {
            const QDateTime dt = parseDateTime(value.toString());
            return dt.isValid() ? QVariant(dt) : value;
        }
        return value;
    case FieldType::Blob:
        if (isText)
            return QVariant(value.toString().toUtf8());
        return value;
    case FieldType::Unknown:
        break;
    }
    return value;
}

} // namespace zelta

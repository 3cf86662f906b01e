#pragma once
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace zelta {

// The kind of a dataset field or parameter. The numbers are stable: they are
// handed around as the "data type" of parameter tables.
enum class FieldType {
    Unknown = 0,
    String = 1,
    Integer = 3,
    Boolean = 5,
    Float = 6,
    DateTime = 11,
    Blob = 15,
    Memo = 16,
};

// Class name of a field of that kind, as screens test it ("TStringField").
QString fieldClassName(FieldType type);

// Converts a value to the representation a field of that kind holds:
// QString, qint64, double, bool, QDateTime or QByteArray. Empty text becomes
// null; values that do not convert stay as they are.
QVariant normalizeValue(const QVariant& value, FieldType type);
// The same for a value the caller gives up: one already in the
// representation of its kind is moved, not copied (rows read from a result).
QVariant normalizeValue(QVariant&& value, FieldType type);

// Reads date-times written as ISO text ("YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS").
QDateTime parseDateTime(const QString& text);

// Text of a value the way fields show it: numbers in their shortest form,
// date-times as ISO text.
QString valueToText(const QVariant& value);

// Text a date or a date-time is stored as where the database keeps them as
// text: a calendar date (QDate) "YYYY-MM-DD"; a date-time always with its
// time, midnight included ("YYYY-MM-DD HH:MM:SS"), so that stored date-times
// compare and sort as text in the order of time.
QString storedDateText(const QVariant& value);

// Guesses the kind of a value read from the database.
FieldType typeOfValue(const QVariant& value);

} // namespace zelta

#pragma once
// How a value reads on a screen. A screen says what a column or field holds
// (on the grid column, the control, or once on the data source for every
// control bound to it); without a word numbers read with a decimal comma,
// dates in the short date format and texts as stored.
#include "platform/dataset/FieldType.h"

#include <QString>
#include <QVariant>

namespace zelta {

enum class DisplayKind {
    Auto,     // by the value: numbers with a decimal comma, dates as dates
    Text,     // as stored
    Money,    // "1.250,00", from exact cents, right-aligned
    Date,     // "dd/MM/yyyy"
    DateTime, // "dd/MM/yyyy HH:mm:ss"
    Document, // CNPJ "00.000.000/0000-00" or CPF "000.000.000-00" (the stored value unchanged)
};

// The text of a value as a person reads it.
QString displayTextOf(const QVariant& value, DisplayKind kind);
// Where a value of that kind stands in a cell: amounts and numbers to the
// right, the rest to the left.
Qt::Alignment displayAlignment(DisplayKind kind, FieldType type);

} // namespace zelta

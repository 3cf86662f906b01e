#pragma once
// How a value reads on a screen. A screen says what a column or field holds
// (on the grid column, the control, or once on the data source for every
// control bound to it); without a word a column declared for money
// (NUMERIC(15,2)) reads as money, other numbers with a decimal comma, dates
// in the short date format and texts as stored.
#include "platform/dataset/FieldType.h"

#include <QString>
#include <QVariant>

namespace zelta {

class Field;

enum class DisplayKind {
    Auto,     // by the value: numbers with a decimal comma, dates as dates
    Text,     // as stored
    Money,    // "1.250,00", from exact cents, right-aligned
    Cents,    // money held as whole cents (125000 reads "1.250,00")
    Date,     // "dd/MM/yyyy"
    DateTime, // "dd/MM/yyyy HH:mm:ss"
    Document, // CNPJ "00.000.000/0000-00" or CPF "000.000.000-00" (the stored value unchanged)
};

// The kind a value of the field shows as: the one chosen, else money for a
// field declared for money, else Auto.
DisplayKind displayKindOf(DisplayKind chosen, const Field* field);

// The text of a value as a person reads it.
QString displayTextOf(const QVariant& value, DisplayKind kind);
// The text an editor starts from: as read, except a document, edited as
// stored (its mask is not typed).
QString editTextOf(const QVariant& value, DisplayKind kind);
// The value of a text typed for a field of that type shown in that kind
// (amounts in whole cents read "1.250,00" as 125000). Throws a clear error
// for text that does not read.
QVariant valueFromEdit(const QString& text, FieldType type, DisplayKind kind);
// Where a value of that kind stands in a cell: amounts and numbers to the
// right, the rest to the left.
Qt::Alignment displayAlignment(DisplayKind kind, FieldType type);

} // namespace zelta

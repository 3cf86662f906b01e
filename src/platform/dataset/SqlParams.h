#pragma once
#include <QString>
#include <QStringList>

namespace zelta {

// A statement with its named parameters (":NAME") turned into positional
// placeholders. Quoted texts, quoted identifiers, comments and "::" casts are
// left alone. names lists every occurrence in order, so a name used twice
// appears twice.
struct PositionalSql {
    QString text;
    QStringList names;
};

PositionalSql toPositional(const QString& sql);

// The distinct parameter names of a statement, in order of first use,
// compared without regard to case.
QStringList parameterNames(const QString& sql);

} // namespace zelta

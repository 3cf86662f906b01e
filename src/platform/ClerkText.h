#pragma once
// What a person at the desk reads when the database itself fails.
#include <QString>
#include <exception>

namespace zelta {

// Whether a database's text tells a failure of the database itself (read
// only, damaged, not a database, full, out of reach) rather than of what a
// statement asked.
bool isDatabaseFailure(const QString& text);

// The text for the person at the desk: an error whose words are the
// database's own (English, technical) gets a sentence in Portuguese that says
// what happened and what to do, followed by "Detalhes: " and the database's
// text; any other error, its own text.
QString clerkText(const std::exception& e);

} // namespace zelta

#include "platform/Errors.h"

namespace zelta {

namespace {
// A copy of its own: a text built from a literal of a plug-in refers to the
// plug-in's memory, and an error may outlive the plug-in that raised it.
QString ownCopy(const QString& text) { return QString(text.constData(), text.size()); }
} // namespace

Error::Error(QString text) : text_(ownCopy(text)), utf8_(text_.toUtf8()) {}
Error::~Error() = default;

DatabaseError::DatabaseError(QString text, QString sql, Kind kind)
    : Error(std::move(text)), sql_(ownCopy(sql)), kind_(kind)
{
}
DatabaseError::~DatabaseError() = default;

SilentAbort::~SilentAbort() = default;
const char* SilentAbort::what() const noexcept { return ""; }

void abortSilently() { throw SilentAbort(); }

QString errorText(const std::exception& e)
{
    if (auto* err = dynamic_cast<const Error*>(&e))
        return err->text();
    return QString::fromUtf8(e.what());
}

} // namespace zelta

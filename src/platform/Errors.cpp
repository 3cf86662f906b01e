#include "platform/Errors.h"

namespace zelta {

Error::Error(QString text) : text_(std::move(text)), utf8_(text_.toUtf8()) {}

DatabaseError::DatabaseError(QString text, QString sql) : Error(std::move(text)), sql_(std::move(sql)) {}

void abortSilently() { throw SilentAbort(); }

QString errorText(const std::exception& e)
{
    if (auto* err = dynamic_cast<const Error*>(&e))
        return err->text();
    return QString::fromUtf8(e.what());
}

} // namespace zelta

#pragma once
// A refusal about one field: the rule has said why (in a message) and names
// the field the user is to fill, so that the screen puts the cursor there.
// Handlers that know nothing of it take it for the silent abort it is.
#include "platform/Errors.h"

#include <QString>

namespace zelta {

class RefusedField : public SilentAbort {
public:
    explicit RefusedField(QString field) : field_(std::move(field)) {}
    ~RefusedField() override;
    const QString& field() const { return field_; }

private:
    QString field_;
};

[[noreturn]] void refuseField(const QString& field);

} // namespace zelta

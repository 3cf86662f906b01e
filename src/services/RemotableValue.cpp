/*
 * Implements the copying and lookup of message values, with elements kept in a list that is
 * searched by exact name.
 */
#include "services/RemotableValue.h"

namespace zelta::fin::soap {

// Takes its own copy of the object, so elements set on the original afterwards do not appear in
// this value.
SoapValue::SoapValue(const RemotableValue& object)
    : kind_(Kind::Object), object_(std::make_shared<const RemotableValue>(object))
{
}

SoapValue SoapValue::array(std::vector<SoapValue> items)
{
    SoapValue v;
    v.kind_ = Kind::Array;
    v.items_ = std::move(items);
    return v;
}

void RemotableValue::set(const QString& element, const SoapValue& value)
{
    for (auto& [name, stored] : assigned_)
        if (name == element) {
            // Overwriting in place keeps the element's first position.
            stored = value;
            return;
        }
    assigned_.emplace_back(element, value);
}

const SoapValue* RemotableValue::find(const QString& element) const
{
    for (const auto& [name, stored] : assigned_)
        if (name == element)
            return &stored;
    return nullptr;
}

} // namespace zelta::fin::soap

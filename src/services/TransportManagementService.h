#pragma once
// What the four bindings of the transport-management service (loads, NF-e,
// CT-e and MDF-e) share: the conventions of their interfaces and the result
// envelope every operation returns.
#include <QString>
#include <initializer_list>

namespace zelta::fin::soap {

// Registers the interface (document/literal, "utf-8", the framework's
// placeholder namespace, SOAP action "namespace + interface + / + operation")
// with each operation's result element (the operation's name followed by
// "Result"), then the result envelope types in the unit.
void registerTransportInterface(const QString& unit, const QString& interfaceName,
                                std::initializer_list<const char*> operations);

} // namespace zelta::fin::soap

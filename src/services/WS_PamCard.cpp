// Binding of the freight payment card transactions service: interface
// WSTransacional. Its namespace is the provider's package namespace, known
// only where the service is deployed (InvokableRegistry::setInterfaceNamespace);
// as a service published from a Java package its parts are unqualified.
#include "services/BindingTables.h"
#include "services/ServiceBindings.h"

namespace zelta::fin::WS_PamCard {

void registerBindings()
{
    using namespace soap;
    const QString unit = QStringLiteral("WS_PamCard");
    const QString iface = QStringLiteral("WSTransacional");
    registerInterface(unit, iface, {}, {}, MessageStyle::DocumentLiteral, SoapActionForm::None, ElementForm::Unqualified);
    registerOperations(iface, {
        operation(QStringLiteral("execute"), {ParameterInfo{QStringLiteral("arg0"), QStringLiteral("requestTO"), {}, {}}},
                  QStringLiteral("responseTO"), QStringLiteral("return")),
    });

    ElementInfo fields = element(QStringLiteral("fields"), QStringLiteral("fieldTO"));
    fields.inlineArray = true;
    registerTypes({
        classType(unit, QStringLiteral("requestTO"), {element(QStringLiteral("context"), QStringLiteral("string")), fields}),
        classType(unit, QStringLiteral("fieldTO"),
                  {element(QStringLiteral("key"), QStringLiteral("string")),
                   element(QStringLiteral("value"), QStringLiteral("string"))}),
        arrayType(unit, QStringLiteral("responseTO"), QStringLiteral("fieldTO"), QStringLiteral("fields")),
    });
    remotableTypeRegistry().registerPropertyRenaming(unit, QStringLiteral("requestTO"), QStringLiteral("fields"),
                                                     QStringLiteral("fields"), QStringLiteral("fields"));
}

} // namespace zelta::fin::WS_PamCard

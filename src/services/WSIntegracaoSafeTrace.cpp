// Binding of the meat traceability service: interface LeitorCarnesWS. Its
// namespace is the provider's package namespace, known only where the service
// is deployed (InvokableRegistry::setInterfaceNamespace); as a service
// published from a Java package its parts are unqualified.
#include "services/BindingTables.h"
#include "services/ServiceBindings.h"

namespace zelta::fin::WSIntegracaoSafeTrace {

void registerBindings()
{
    using namespace soap;
    const QString iface = QStringLiteral("LeitorCarnesWS");
    registerInterface(QStringLiteral("WSIntegracaoSafeTrace"), iface, {}, QStringLiteral("UTF-8"),
                      MessageStyle::DocumentLiteral, SoapActionForm::None, ElementForm::Unqualified);
    registerOperations(iface, {
        operation(QStringLiteral("xml"),
                  parameters({QStringLiteral("xml"), QStringLiteral("codigoEmpresa"), QStringLiteral("senha")}),
                  QStringLiteral("string")),
    });
}

} // namespace zelta::fin::WSIntegracaoSafeTrace

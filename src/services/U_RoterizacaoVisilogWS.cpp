// Binding of the route planning service: interface VisiLog_Rotas_PRO_WSSoap.
// Every operation takes and returns text.
#include "services/BindingTables.h"
#include "services/ServiceBindings.h"

namespace zelta::fin::U_RoterizacaoVisilogWS {

// Registers the interface first, then its operations under the same interface name. Their
// parameter lists are complete, which buildSoapRequest requires before it will render a request.
void registerBindings()
{
    using namespace soap;
    const QString iface = QStringLiteral("VisiLog_Rotas_PRO_WSSoap");
    const QString text = QStringLiteral("string");
    // The action form here is NamespaceOperation, while the transport bindings use
    // NamespaceInterfaceOperation; the two are not interchangeable.
    registerInterface(QStringLiteral("U_RoterizacaoVisilogWS"), iface, kTempuriNamespace, QStringLiteral("utf-8"),
                      MessageStyle::DocumentLiteral, SoapActionForm::NamespaceOperation);
    // Callers must give arguments by these exact names. getRotas takes a single date, whereas
    // getRotasPer has dateI and dateF in its place; the other four parameters are the same.
    registerOperations(iface, {
        operation(QStringLiteral("getRotas"),
                  parameters({QStringLiteral("SeacAut"), QStringLiteral("Lote"), QStringLiteral("status"),
                              QStringLiteral("codRota"), QStringLiteral("date")}, text),
                  text),
        operation(QStringLiteral("deletePedidosLote"),
                  parameters({QStringLiteral("SeacAut"), QStringLiteral("Lote"), QStringLiteral("Justificativa")}, text),
                  text),
        operation(QStringLiteral("getRotasPer"),
                  parameters({QStringLiteral("SeacAut"), QStringLiteral("Lote"), QStringLiteral("status"),
                              QStringLiteral("codRota"), QStringLiteral("dateI"), QStringLiteral("dateF")}, text),
                  text),
    });
}

} // namespace zelta::fin::U_RoterizacaoVisilogWS

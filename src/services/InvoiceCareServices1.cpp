// Binding of the invoice data retrieval service: interface
// InvoiceCareServicesSoap.
#include "services/BindingTables.h"
#include "services/ServiceBindings.h"

namespace zelta::fin::InvoiceCareServices1 {

void registerBindings()
{
    using namespace soap;
    const QString iface = QStringLiteral("InvoiceCareServicesSoap");
    // Must come before registerOperations, which throws for an unknown interface. This action form
    // joins namespace and operation name with nothing between them, so any separator has to be
    // part of the namespace.
    registerInterface(QStringLiteral("InvoiceCareServices1"), iface, kTempuriNamespace, QStringLiteral("utf-8"),
                      MessageStyle::DocumentLiteral, SoapActionForm::NamespaceOperation);
    // Built in steps because parameters() gives one type to all its names and only tipoNfe is an
    // int. The resulting order is userName, Password, tipoNfe, PeriodoMesAno.
    QVector<ParameterInfo> listagem = parameters({QStringLiteral("userName"), QStringLiteral("Password")});
    listagem << ParameterInfo{QStringLiteral("tipoNfe"), QStringLiteral("int"), {}, {}}
             << parameters({QStringLiteral("PeriodoMesAno")});
    registerOperations(iface, {
        operation(QStringLiteral("ObterDadosNFe"),
                  parameters({QStringLiteral("userName"), QStringLiteral("Password"), QStringLiteral("chaveNFe")}), {},
                  QStringLiteral("ObterDadosNFeResult")),
        operation(QStringLiteral("ObterListagemNFe"), listagem, {}, QStringLiteral("ObterListagemNFeResult")),
    });
}

} // namespace zelta::fin::InvoiceCareServices1

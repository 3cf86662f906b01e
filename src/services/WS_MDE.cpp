// Binding of the recipient-manifestation service (invoices addressed to a
// company): interface ISDM (RPC/encoded).
#include "services/BindingTables.h"
#include "services/ServiceBindings.h"

namespace zelta::fin::WS_MDE {

// Same order as in WS_CEP: the interface, its operations, then the types that the operations name.
// ConsultaNotasDestinadas returns NFeStructArray, whose items are the NFeStruct described by the
// loop below.
void registerBindings()
{
    using namespace soap;
    const QString unit = QStringLiteral("WS_MDE");
    const QString iface = QStringLiteral("ISDM");
    registerInterface(unit, iface, QStringLiteral("urn:U_SDM-ISDM"), QStringLiteral("utf-8"), MessageStyle::RpcEncoded,
                      SoapActionForm::NamespaceHashOperation);
    registerDataProviderOperations(iface);
    registerOperations(iface, {
        operation(QStringLiteral("XmlArmazenado"), parameters({QStringLiteral("grupo"), QStringLiteral("chave")}),
                  QStringLiteral("byte")),
        operation(QStringLiteral("ConsultaNotasDestinadas"),
                  parameters({QStringLiteral("grupo"), QStringLiteral("cnpj"), QStringLiteral("datainicial"),
                              QStringLiteral("datafinal"), QStringLiteral("limit"), QStringLiteral("customwhere")}),
                  QStringLiteral("NFeStructArray")),
    });

    QVector<ElementInfo> elements;
    // The loop keeps the names in one list and works out the type from the name, so a new string
    // element needs only its name here.
    for (const char* name : {"chave", "situacao", "serie", "dtautorizacao", "dtemissao", "dtcancelamento",
                             "docdestinatario", "nomedestinatario", "cnpj", "nnf", "codnf", "xmldestinatario",
                             "eventos", "email"}) {
        const QString property = QString::fromLatin1(name);
        // Three of the fourteen elements are ints. nnf matches the first test and becomes an int;
        // serie matches none and stays a string, as do the dates and cnpj, whose leading zeros an
        // int would lose.
        const bool integer = property == QLatin1String("nnf") || property == QLatin1String("codnf")
                             || property == QLatin1String("eventos");
        elements << element(property, integer ? QStringLiteral("int") : QStringLiteral("string"));
    }
    registerTypes({
        classType(unit, QStringLiteral("NFeStruct"), elements),
        arrayType(unit, QStringLiteral("NFeStructArray"), QStringLiteral("NFeStruct")),
    });
}

} // namespace zelta::fin::WS_MDE

/*
 * Registers a SOAP interface, its operations and the result types they answer with, so that
 * bindings of one service share the same conventions. A caller such as WSCTe passes its unit,
 * interface name and operation names. The interface is registered first, then each operation is
 * attached to it by name, and the envelope types join the same unit last. The state it changes
 * lives in the shared registries.
 */
#include "services/TransportManagementService.h"

#include "services/BindingTables.h"

namespace zelta::fin::soap {

namespace {

// The result envelope: a status, a message, its code, the moment of the
// answer and the payload; a page of integers carries its items and the total
// number of records.
void registerResultEnvelope(const QString& unit)
{
    RemotableTypeRegistry& types = remotableTypeRegistry();
    // The envelopes differ only in the type of Objeto, so the other four elements are written
    // once.
    auto retorno = [](const QString& payloadType) {
        return QVector<ElementInfo>{element(QStringLiteral("Status"), QStringLiteral("boolean")),
                                    element(QStringLiteral("Mensagem"), QStringLiteral("string")),
                                    element(QStringLiteral("CodigoMensagem"), QStringLiteral("int")),
                                    element(QStringLiteral("DataRetorno"), QStringLiteral("string")),
                                    element(QStringLiteral("Objeto"), payloadType)};
    };
    registerClassWithElement(unit, QStringLiteral("RetornoOfboolean"), retorno(QStringLiteral("boolean")));
    registerClassWithElement(unit, QStringLiteral("RetornoOfint"), retorno(QStringLiteral("int")));
    registerClassWithElement(unit, QStringLiteral("PaginacaoOfint"),
                             {element(QStringLiteral("Itens"), QStringLiteral("ArrayOfint")),
                              element(QStringLiteral("NumeroTotalDeRegistro"), QStringLiteral("int"))});
    // PaginacaoOfint refers to this type by name in Itens, so the two names must stay equal.
    types.registerType(arrayType(unit, QStringLiteral("ArrayOfint"), QStringLiteral("int"), QStringLiteral("int"),
                                 kSerializedArraysNamespace));
}

} // namespace

void registerTransportInterface(const QString& unit, const QString& interfaceName,
                                std::initializer_list<const char*> operations)
{
    registerInterface(unit, interfaceName, kTempuriNamespace, QStringLiteral("utf-8"), MessageStyle::DocumentLiteral,
                      SoapActionForm::NamespaceInterfaceOperation);
    for (const char* name : operations) {
        const QString op = QString::fromLatin1(name);
        // The parameter list is left empty; BuscarCTes, for example, gets the result element
        // BuscarCTesResult.
        invokableRegistry().registerOperation(interfaceName, openOperation(op, {}, op + QStringLiteral("Result")));
    }
    registerResultEnvelope(unit);
}

} // namespace zelta::fin::soap

// Binding of the postal-code (CEP) and address look-up service: interface
// ISDMCep (RPC/encoded).
#include "services/BindingTables.h"
#include "services/ServiceBindings.h"

namespace zelta::fin::WS_CEP {

// Strings tie the steps together: iface links the operations to the interface registered first,
// and unit links the types to it. Both constants are reused so that the links cannot drift apart.
void registerBindings()
{
    using namespace soap;
    const QString unit = QStringLiteral("WS_CEP");
    const QString iface = QStringLiteral("ISDMCep");
    registerInterface(unit, iface, QStringLiteral("urn:U_SDM-ISDMCep"), QStringLiteral("utf-8"), MessageStyle::RpcEncoded,
                      SoapActionForm::NamespaceHashOperation);
    registerDataProviderOperations(iface);
    registerOperations(iface, {
        operation(QStringLiteral("ConsultaCep"),
                  parameters({QStringLiteral("pHashAut"), QStringLiteral("cep"), QStringLiteral("pInfo")}),
                  QStringLiteral("CepStructArray")),
        operation(QStringLiteral("ConsultaEndereco"),
                  parameters({QStringLiteral("pHashAut"), QStringLiteral("endereco"), QStringLiteral("bairro"),
                              QStringLiteral("nome_munic"), QStringLiteral("uf"), QStringLiteral("limit"),
                              QStringLiteral("pInfo")}),
                  QStringLiteral("CepStructArray")),
    });

    QVector<ElementInfo> elements;
    // All six parts are strings, the codes included, so leading zeros survive: a cep of 01310100
    // keeps its first digit, which an int would drop.
    for (const char* name : {"cod_munic", "cep", "endereco", "uf", "nome_munic", "bairro"})
        elements << element(QString::fromLatin1(name), QStringLiteral("string"));
    // Both operations name CepStructArray as their result, and the array names CepStruct as its
    // item, so renaming either type means changing those strings too.
    registerTypes({
        classType(unit, QStringLiteral("CepStruct"), elements),
        arrayType(unit, QStringLiteral("CepStructArray"), QStringLiteral("CepStruct")),
    });
}

} // namespace zelta::fin::WS_CEP

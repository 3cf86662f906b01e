// Binding of the trip-monitoring and delivery-tracking service: its SOAP
// interface and the two plain HTTP interfaces (GET and POST) that offer the
// operations taking only simple values. The namespace of the three is the
// service's own page address, known only where the service is deployed
// (InvokableRegistry::setInterfaceNamespace).
#include "services/BindingTables.h"
#include "services/ServiceBindings.h"

namespace zelta::fin::WSIntegracaoRavex {

namespace {

// A plain literal: registration runs while the library loads.
constexpr QLatin1StringView kUnit("WSIntegracaoRavex");

// Every operation takes the login and the password first; the rest of its
// parameters is not described here.
const QVector<soap::ParameterInfo>& credentials()
{
    static const QVector<soap::ParameterInfo> list =
        soap::parameters({QStringLiteral("Login"), QStringLiteral("Senha")}, QStringLiteral("string"));
    return list;
}

void registerSivira(const QString& name, soap::MessageStyle style, soap::SoapActionForm action,
                    std::initializer_list<const char*> operations)
{
    soap::registerInterface(kUnit, name, {}, QStringLiteral("utf-8"), style, action);
    for (const char* op : operations)
        soap::invokableRegistry().registerOperation(name, soap::openOperation(QString::fromLatin1(op), credentials()));
}

} // namespace

void registerBindings()
{
    registerSivira(QStringLiteral("SiviraFullWebServiceSoap"), soap::MessageStyle::DocumentLiteral,
                   soap::SoapActionForm::NamespaceSlashOperation,
                   {"sgrImportarProgramacao", "sgrAdicionarProgramacao", "sgrCancelaProgramacao",
                    "sgrEditarProgramacao", "sgrRetornaReservasCliente", "Autenticar", "ImportarViagem",
                    "ImportarVendedor", "ImportarGerente", "ImportarSupervisor", "ImportarPromotor",
                    "ImportarMotorista", "GravarLog", "ImportarCliente", "ImportarTransportadora",
                    "ImportarProduto", "RetornarViagemDevolucao", "CancelarViagem", "ConsultaIndicadores",
                    "ImportarRoteiroViagem", "RetornarAnomalias", "RetornarNFsEntregues", "RetornarStatusVeiculo",
                    "ConsultarPlacaDisponivel", "ImportarViagemFaturada", "ImportarViagemPlanejada",
                    "CancelarViagemPlanejada"});
    const auto simpleOperations = {"sgrCancelaProgramacao", "sgrRetornaReservasCliente", "Autenticar", "GravarLog",
                                   "RetornarViagemDevolucao", "CancelarViagem", "RetornarAnomalias",
                                   "RetornarNFsEntregues", "RetornarStatusVeiculo", "ConsultarPlacaDisponivel",
                                   "CancelarViagemPlanejada"};
    registerSivira(QStringLiteral("SiviraFullWebServiceHttpGet"), soap::MessageStyle::HttpGet,
                   soap::SoapActionForm::None, simpleOperations);
    registerSivira(QStringLiteral("SiviraFullWebServiceHttpPost"), soap::MessageStyle::HttpPost,
                   soap::SoapActionForm::None, simpleOperations);

    // Classes whose schema type shares its name with an element, and the
    // deliveries' array; the description does not give their elements.
    soap::registerClassWithElement(kUnit, QStringLiteral("Retorno"), {});
    soap::registerClassWithElement(kUnit, QStringLiteral("StatusVeiculo"), {});
    soap::remotableTypeRegistry().registerType(soap::classType(kUnit, QStringLiteral("Entrega"), {}));
    soap::remotableTypeRegistry().registerType(
        soap::arrayType(kUnit, QStringLiteral("ArrayOfEntrega"), QStringLiteral("Entrega"), QStringLiteral("Entrega")));
}

} // namespace zelta::fin::WSIntegracaoRavex

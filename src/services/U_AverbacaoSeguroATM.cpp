// Binding of the cargo insurance endorsement service: interface
// ATMWebSvrPortType (RPC/encoded, "ISO-8859-1"). Every operation takes the
// user, the password and the ATM code first; all take and return text.
#include "services/BindingTables.h"
#include "services/ServiceBindings.h"

namespace zelta::fin::U_AverbacaoSeguroATM {

void registerBindings()
{
    using namespace soap;
    const QString iface = QStringLiteral("ATMWebSvrPortType");
    const QString text = QStringLiteral("string");
    registerInterface(QStringLiteral("U_AverbacaoSeguroATM"), iface, QStringLiteral("urn:ATMWebSvr"),
                      QStringLiteral("ISO-8859-1"), MessageStyle::RpcEncoded, SoapActionForm::NamespaceHashOperation);
    const QVector<ParameterInfo> credentials =
        parameters({QStringLiteral("usuario"), QStringLiteral("senha"), QStringLiteral("codatm")}, text);
    // The four document endorsements take the document's XML text after the
    // credentials, and averbaATM 46 text fields describing the shipment (from
    // "Serie" to "TipoDeViagem"): parameters not described here.
    auto endorsement = [&](const char* name) {
        OperationInfo op = openOperation(QString::fromLatin1(name), credentials);
        op.returnType = text;
        return op;
    };
    registerOperations(iface, {
        endorsement("averbaCTe"),
        endorsement("averbaCTe20"),
        endorsement("averbaNFe"),
        endorsement("averbaNFe20"),
        endorsement("averbaATM"),
        operation(QStringLiteral("listaErros"), credentials, text),
        operation(QStringLiteral("AddBackMail"),
                  credentials
                      + parameters({QStringLiteral("aplicacao"), QStringLiteral("assunto"), QStringLiteral("remetentes"),
                                    QStringLiteral("destinatarios"), QStringLiteral("corpo"), QStringLiteral("chave"),
                                    QStringLiteral("chaveresp")},
                                   text),
                  text),
    });
}

} // namespace zelta::fin::U_AverbacaoSeguroATM

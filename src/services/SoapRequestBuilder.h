#pragma once
// Renders the request of a registered operation: the SOAP 1.1 envelope in the
// interface's style (document/literal or RPC/encoded), encoding and namespace,
// with the value of the SOAPAction header; or, for the plain HTTP bindings,
// the operation's path with its arguments as a query or a form. Nothing is
// sent: a client sends the request to the service's address, which is a
// setting of that client. Credentials are ordinary arguments and are kept
// nowhere.
#include "services/RemotableValue.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace zelta::fin::soap {

struct SoapArgument {
    QString name;
    SoapValue value;
};
using SoapArguments = std::vector<SoapArgument>;

struct SoapRequest {
    QString interfaceName;
    QString operationName;
    QString httpMethod;  // "POST" or "GET"
    QString soapAction;  // the SOAPAction header's value (sent in quotes); empty: no header
    QString contentType; // empty for GET
    QString path;        // plain HTTP bindings: "/" and the operation (and the query for GET)
    QByteArray body;     // in the interface's encoding
};

// Every parameter of the operation must be given, each once and by its
// registered name; an argument may be null (written as nil). Unknown
// interfaces, operations and arguments, values of the wrong kind and
// operations whose parameters are not fully registered are refused with a
// clear error.
SoapRequest buildSoapRequest(const QString& interfaceName, const QString& operationName,
                             const SoapArguments& arguments);

} // namespace zelta::fin::soap

// Requests of registered operations: golden envelopes for each message style
// and encoding, the plain HTTP bindings, and the refusals of bad calls.
#include "platform/Errors.h"
#include "services/ServiceBindings.h"
#include "services/SoapRegistry.h"
#include "services/SoapRequestBuilder.h"

#include <QtTest>

using namespace zelta;
using namespace zelta::fin;
using namespace zelta::fin::soap;

namespace {

// Left without its closing ">" on purpose: each expected text adds its own namespace declarations
// and then closes the tag. Bodies are compared as text, so attribute order and spacing count, not
// just equivalent XML.
const QString kEnvelopeOpen = QStringLiteral(
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
// Goes between kEnvelopeOpen and the NS1 declaration, and only in the expected texts of encoded
// messages. The leading space keeps it apart from the attribute before it.
const QString kEncodingNs = QStringLiteral(" xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"");
// Opening Body tag of the encoded messages. The literal ones expect a bare Body tag, without
// encodingStyle, and spell it out themselves.
const QString kEncodedBody =
    QStringLiteral("  <SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">\n");
const QString kClose = QStringLiteral("  </SOAP-ENV:Body>\n</SOAP-ENV:Envelope>\n");

// Builds a fieldTO whose "value" is assigned only when a non-null value is passed. That gives the
// tests both shapes: field("viagem.id", 42) has key and value, while field("viagem.placa") has the
// key alone and must come out without a value element.
RemotableValue field(const QString& key, const QVariant& value = {})
{
    RemotableValue f(QStringLiteral("fieldTO"));
    f.set(QStringLiteral("key"), key);
    if (!value.isNull())
        f.set(QStringLiteral("value"), value);
    return f;
}

} // namespace

// QtTest runs init() before and cleanup() after every test function, and for the data-driven ones
// around every row. Each case therefore does its own registry set-up, such as a namespace or
// parameters, after servicesStartup() and before it builds a request.
class TestSoapRequest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { servicesStartup(); }
    void cleanup() { servicesUnload(); }

    void documentLiteral()
    {
        // chaveNFe is passed first but expected last: the elements follow the operation's
        // registered parameter order, not the order of the arguments. Here that is userName,
        // Password, chaveNFe.
        const SoapRequest r = buildSoapRequest(
            QStringLiteral("InvoiceCareServicesSoap"), QStringLiteral("ObterDadosNFe"),
            {{QStringLiteral("chaveNFe"), QStringLiteral("35240512345678000199550010000012341000012345")},
             {QStringLiteral("userName"), QStringLiteral("fiscal")},
             {QStringLiteral("Password"), QStringLiteral("s&nh<a>\"")}});
        // In this style the parameters carry the NS1 prefix and no xsi:type. The password holds
        // each character that needs escaping in this text, so s&nh<a>" must become
        // s&amp;nh&lt;a&gt;&quot;.
        const QString expected =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") + kEnvelopeOpen
            + QStringLiteral(" xmlns:NS1=\"http://tempuri.org/\">\n"
                             "  <SOAP-ENV:Body>\n"
                             "    <NS1:ObterDadosNFe>\n"
                             "      <NS1:userName>fiscal</NS1:userName>\n"
                             "      <NS1:Password>s&amp;nh&lt;a&gt;&quot;</NS1:Password>\n"
                             "      <NS1:chaveNFe>35240512345678000199550010000012341000012345</NS1:chaveNFe>\n"
                             "    </NS1:ObterDadosNFe>\n")
            + kClose;
        QCOMPARE(QString::fromUtf8(r.body), expected);
        // The action here is the namespace followed directly by the operation name. The encoded
        // services below put a "#" between the two.
        QCOMPARE(r.soapAction, QStringLiteral("http://tempuri.org/ObterDadosNFe"));
        QCOMPARE(r.contentType, QStringLiteral("text/xml; charset=utf-8"));
        QCOMPARE(r.httpMethod, QStringLiteral("POST"));
    }

    void rpcEncoded()
    {
        // The empty SoapValue for bairro is an argument that was given but holds nothing. It is
        // written as an element with xsi:nil, unlike an argument left out altogether, which
        // refusals() expects to be an error.
        const SoapRequest r = buildSoapRequest(
            QStringLiteral("ISDMCep"), QStringLiteral("ConsultaEndereco"),
            {{QStringLiteral("pHashAut"), QStringLiteral("h1")},
             {QStringLiteral("endereco"), QStringLiteral("Av. Paulista")},
             {QStringLiteral("bairro"), SoapValue()},
             {QStringLiteral("nome_munic"), QStringLiteral("São Paulo")},
             {QStringLiteral("uf"), QStringLiteral("SP")},
             {QStringLiteral("limit"), QVariant(10)},
             {QStringLiteral("pInfo"), QVariant(true)}});
        // Only the operation element is in NS1; its parts have no prefix and each non-nil one
        // names its schema type. The integer 10 becomes xsd:int and the boolean true is written as
        // the word "true", not as 1.
        const QString expected =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") + kEnvelopeOpen + kEncodingNs
            + QStringLiteral(" xmlns:NS1=\"urn:U_SDM-ISDMCep\">\n") + kEncodedBody
            + QStringLiteral("    <NS1:ConsultaEndereco>\n"
                             "      <pHashAut xsi:type=\"xsd:string\">h1</pHashAut>\n"
                             "      <endereco xsi:type=\"xsd:string\">Av. Paulista</endereco>\n"
                             "      <bairro xsi:nil=\"true\"/>\n"
                             "      <nome_munic xsi:type=\"xsd:string\">São Paulo</nome_munic>\n"
                             "      <uf xsi:type=\"xsd:string\">SP</uf>\n"
                             "      <limit xsi:type=\"xsd:int\">10</limit>\n"
                             "      <pInfo xsi:type=\"xsd:boolean\">true</pInfo>\n"
                             "    </NS1:ConsultaEndereco>\n")
            + kClose;
        QCOMPARE(QString::fromUtf8(r.body), expected);
        QCOMPARE(r.soapAction, QStringLiteral("urn:U_SDM-ISDMCep#ConsultaEndereco"));
    }

    // An object in an RPC message carries its schema type; only its assigned
    // elements are written.
    void rpcEncodedObject()
    {
        // uf is assigned before cep, yet the fragment below expects cep first. The elements of an
        // object follow the order of its class, whatever the order of the set() calls.
        RemotableValue cep(QStringLiteral("CepStruct"));
        cep.set(QStringLiteral("uf"), QStringLiteral("SP"));
        cep.set(QStringLiteral("cep"), QStringLiteral("01310-100"));
        // pInfo takes an object here and a boolean in ConsultaEndereco above: parameter types
        // belong to the operation, so the same name can differ between two operations of one
        // interface.
        const SoapRequest r = buildSoapRequest(QStringLiteral("ISDMCep"), QStringLiteral("ConsultaCep"),
                                               {{QStringLiteral("pHashAut"), QStringLiteral("h1")},
                                                {QStringLiteral("cep"), QStringLiteral("01310100")},
                                                {QStringLiteral("pInfo"), cep}});
        // Checks just the fragment for the object, including its indentation, two spaces deeper
        // than the part that holds it. The whole body is printed on failure, since a failed
        // contains() alone would not show what was written.
        QVERIFY2(QString::fromUtf8(r.body).contains(QStringLiteral("      <pInfo xsi:type=\"NS1:CepStruct\">\n"
                                                                    "        <cep xsi:type=\"xsd:string\">01310-100</cep>\n"
                                                                    "        <uf xsi:type=\"xsd:string\">SP</uf>\n"
                                                                    "      </pInfo>\n")),
                 r.body.constData());
    }

    // A service published from a Java package: unqualified parts, an inline
    // array written as repeated "fields" elements, unassigned elements left
    // out; its namespace comes from the deployment.
    void documentLiteralUnqualifiedWithObjects()
    {
        // Has to come before the request is built. The text set here is what the NS1 declaration
        // carries in the expected envelope; an interface still without a namespace is refused, as
        // the LeitorCarnesWS row of refusals_data() shows.
        invokableRegistry().setInterfaceNamespace(QStringLiteral("WSTransacional"), QStringLiteral("urn:pamcard-teste"));
        RemotableValue request(QStringLiteral("requestTO"));
        request.set(QStringLiteral("fields"),
                    SoapValue::array({field(QStringLiteral("viagem.id"), 42), field(QStringLiteral("viagem.placa"))}));
        const SoapRequest r =
            buildSoapRequest(QStringLiteral("WSTransacional"), QStringLiteral("execute"), {{QStringLiteral("arg0"), request}});
        // The XML declaration of this service names no encoding, although the content type checked
        // below still says utf-8. The two array entries become sibling "fields" elements directly
        // under arg0, with no element around the list.
        const QString expected = QStringLiteral("<?xml version=\"1.0\"?>\n") + kEnvelopeOpen
                                 + QStringLiteral(" xmlns:NS1=\"urn:pamcard-teste\">\n"
                                                  "  <SOAP-ENV:Body>\n"
                                                  "    <NS1:execute>\n"
                                                  "      <arg0>\n"
                                                  "        <fields>\n"
                                                  "          <key>viagem.id</key>\n"
                                                  "          <value>42</value>\n"
                                                  "        </fields>\n"
                                                  "        <fields>\n"
                                                  "          <key>viagem.placa</key>\n"
                                                  "        </fields>\n"
                                                  "      </arg0>\n"
                                                  "    </NS1:execute>\n")
                                 + kClose;
        QCOMPARE(QString::fromUtf8(r.body), expected);
        // This service has no SOAP action. A null and an empty QString compare equal, so the check
        // accepts either.
        QCOMPARE(r.soapAction, QString());
        QCOMPARE(r.contentType, QStringLiteral("text/xml; charset=utf-8"));
    }

    // ISO-8859-1: Latin-1 characters as single bytes, any other character as
    // a character reference, so nothing is lost.
    void latin1Encoding()
    {
        // The euro sign is U+20AC, 8364 in decimal, and lies outside Latin-1, so it becomes
        // &#8364;. The carriage return is written as &#13; because an XML parser turns a literal
        // CR LF into a single LF; the line feed can stay as it is.
        const SoapRequest r = buildSoapRequest(QStringLiteral("ATMWebSvrPortType"), QStringLiteral("listaErros"),
                                               {{QStringLiteral("usuario"), QStringLiteral("João")},
                                                {QStringLiteral("senha"), QStringLiteral("€uro\r\n")},
                                                {QStringLiteral("codatm"), QStringLiteral("123")}});
        const QString expected =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n") + kEnvelopeOpen + kEncodingNs
            + QStringLiteral(" xmlns:NS1=\"urn:ATMWebSvr\">\n") + kEncodedBody
            + QStringLiteral("    <NS1:listaErros>\n"
                             "      <usuario xsi:type=\"xsd:string\">João</usuario>\n"
                             "      <senha xsi:type=\"xsd:string\">&#8364;uro&#13;\n</senha>\n"
                             "      <codatm xsi:type=\"xsd:string\">123</codatm>\n"
                             "    </NS1:listaErros>\n")
            + kClose;
        // Compares bytes rather than decoded text, since the encoding is what is tested.
        // toLatin1() loses nothing here: the one character outside Latin-1 is already a reference
        // in the expected text.
        QCOMPARE(r.body, expected.toLatin1());
        // Pins the raw byte independently of toLatin1(): "ã" must be the single byte E3, where
        // UTF-8 would give the two bytes C3 A3.
        QVERIFY(r.body.contains("Jo\xe3o"));
        QCOMPARE(r.contentType, QStringLiteral("text/xml; charset=ISO-8859-1"));
        QCOMPARE(r.soapAction, QStringLiteral("urn:ATMWebSvr#listaErros"));
    }

    // Once a client registers an operation's parameters, the plain HTTP
    // bindings carry them percent-encoded, so no value can add an argument.
    void plainHttpBindings()
    {
        // Registered as Login, then Senha, while the arguments below come the other way round.
        // Both expected texts start with Login, so the registered order decides here as well.
        const QVector<ParameterInfo> params{{QStringLiteral("Login"), QStringLiteral("string"), {}, {}},
                                            {QStringLiteral("Senha"), QStringLiteral("string"), {}, {}}};
        const SoapArguments args{{QStringLiteral("Senha"), QStringLiteral("a&b=cç")},
                                 {QStringLiteral("Login"), QStringLiteral("ana maria")}};
        // The GET and POST bindings are separate interfaces in the registry, so each needs its own
        // registration before a request is built. Without it the operation is refused, as the
        // averbaATM row of refusals_data() shows.
        for (const char* iface : {"SiviraFullWebServiceHttpGet", "SiviraFullWebServiceHttpPost"})
            invokableRegistry().completeParameters(QString::fromLatin1(iface), QStringLiteral("Autenticar"), params);

        const SoapRequest get = buildSoapRequest(QStringLiteral("SiviraFullWebServiceHttpGet"), QStringLiteral("Autenticar"), args);
        QCOMPARE(get.httpMethod, QStringLiteral("GET"));
        // The space becomes %20, "&" becomes %26, "=" becomes %3D, and "ç" is encoded as its UTF-8
        // bytes C3 A7. The only bare "&" and "=" left are the separators between arguments and
        // between name and value.
        QCOMPARE(get.path, QStringLiteral("/Autenticar?Login=ana%20maria&Senha=a%26b%3Dc%C3%A7"));
        QVERIFY(get.body.isEmpty());
        QVERIFY(get.soapAction.isEmpty());

        const SoapRequest post =
            buildSoapRequest(QStringLiteral("SiviraFullWebServiceHttpPost"), QStringLiteral("Autenticar"), args);
        QCOMPARE(post.httpMethod, QStringLiteral("POST"));
        // With POST the path keeps just the operation name, and the same encoded string that GET
        // puts after the "?" moves into the body.
        QCOMPARE(post.path, QStringLiteral("/Autenticar"));
        QCOMPARE(post.contentType, QStringLiteral("application/x-www-form-urlencoded"));
        QCOMPARE(post.body, QByteArray("Login=ana%20maria&Senha=a%26b%3Dc%C3%A7"));
    }

    // names and values are parallel lists: entry i of one belongs to entry i of the other, so a
    // row must give both the same length. The messages are compared in full, accents and
    // punctuation included.
    void refusals_data()
    {
        QTest::addColumn<QString>("iface");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("message");
        // A complete and valid argument set for ObterDadosNFe. Rows start from it and change one
        // thing, so that the refusal can have only the cause the row is named after.
        const QStringList invoice{"userName", "Password", "chaveNFe"};
        const QVariantList invoiceValues{"u", "p", "k"};
        QTest::newRow("unknown interface") << "IFretes" << "BuscarCarga" << QStringList() << QVariantList()
                                           << "A interface de serviço \"IFretes\" não está registrada.";
        // The registered name is ConsultaCep, used by rpcEncodedObject(). Operation names are
        // matched with their case, so ConsultaCEP counts as unknown.
        QTest::newRow("unknown operation") << "ISDMCep" << "ConsultaCEP" << QStringList() << QVariantList()
                                           << "A operação \"ConsultaCEP\" não existe na interface ISDMCep.";
        // Added to the complete set, so no parameter is missing and the unknown name is the only
        // thing left to refuse.
        QTest::newRow("unknown argument") << "InvoiceCareServicesSoap" << "ObterDadosNFe" << (invoice + QStringList{"senha"})
                                          << (invoiceValues + QVariantList{"x"})
                                          << "A operação ObterDadosNFe não tem o parâmetro \"senha\".";
        QTest::newRow("missing argument") << "InvoiceCareServicesSoap" << "ObterDadosNFe" << invoice.mid(0, 2)
                                          << invoiceValues.mid(0, 2)
                                          << "Falta o argumento \"chaveNFe\" da operação ObterDadosNFe.";
        // The second userName has another value. The repetition is refused instead of one of the
        // two winning silently.
        QTest::newRow("argument twice") << "InvoiceCareServicesSoap" << "ObterDadosNFe" << (invoice + QStringList{"userName"})
                                        << (invoiceValues + QVariantList{"v"})
                                        << "O argumento \"userName\" foi informado mais de uma vez para a operação ObterDadosNFe.";
        // An operation can be registered without its parameters being known. It is then refused
        // whatever arguments come with it, until completeParameters() supplies them.
        QTest::newRow("parameters not registered")
            << "ATMWebSvrPortType" << "averbaATM" << QStringList{"usuario", "senha", "codatm"} << QVariantList{"u", "s", "1"}
            << "A operação averbaATM da interface ATMWebSvrPortType tem parâmetros que não estão registrados; "
               "registre-os antes de montar a requisição.";
        QTest::newRow("namespace not configured")
            << "LeitorCarnesWS" << "xml" << QStringList{"xml", "codigoEmpresa", "senha"} << QVariantList{"<a/>", "1", "s"}
            << "O namespace da interface LeitorCarnesWS não está configurado: é o endereço ou o pacote do serviço, "
               "definido onde o serviço é implantado.";
        const QStringList listagem{"userName", "Password", "tipoNfe", "PeriodoMesAno"};
        QTest::newRow("text for an integer") << "InvoiceCareServicesSoap" << "ObterListagemNFe" << listagem
                                             << QVariantList{"u", "p", "entrada", "05/2024"}
                                             << "O valor de \"tipoNfe\" (\"entrada\") não é um número inteiro do tipo int.";
        // 1 shifted left by 40 is 1099511627776, far above 2147483647, the largest 32-bit int. The
        // value must be refused, not cut down to its low bits, and the message quotes it whole.
        QTest::newRow("integer out of range") << "InvoiceCareServicesSoap" << "ObterListagemNFe" << listagem
                                              << QVariantList{"u", "p", qint64(1) << 40, "05/2024"}
                                              << "O valor de \"tipoNfe\" (\"1099511627776\") não é um número inteiro do tipo int.";
        // XML 1.0 has no way to hold U+0001, not even as a character reference. It cannot be
        // written like the carriage return in latin1Encoding(), so the message gives its code
        // instead.
        QTest::newRow("character XML cannot hold")
            << "InvoiceCareServicesSoap" << "ObterDadosNFe" << invoice << QVariantList{"u", QStringLiteral("p\x01"), "k"}
            << "O valor de \"Password\" contém um caractere que não pode ser escrito em XML (código 1).";
    }
    void refusals()
    {
        QFETCH(QString, iface);
        QFETCH(QString, operation);
        QFETCH(QStringList, names);
        QFETCH(QVariantList, values);
        QFETCH(QString, message);
        // The pairs are appended one by one, so a name listed twice stays twice in the arguments.
        // The "argument twice" row depends on that.
        SoapArguments args;
        for (int i = 0; i < names.size(); ++i)
            args.push_back({names[i], values[i]});
        try {
            buildSoapRequest(iface, operation, args);
            // Reached only when no exception was thrown; without this line a request built from
            // bad arguments would pass the test unnoticed. An exception of a type other than Error
            // is not caught here either.
            QFAIL("the request was built");
        } catch (const Error& e) {
            QCOMPARE(e.text(), message);
        }
    }

    // The number picks the shape of arg0 in the if chain of refusalsOfObjects(), so the two must
    // change together; a number outside 0 to 3 lands in its last branch.
    void refusalsOfObjects_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("message");
        // The messages carry the path to the offending value, with list positions counted from
        // zero: fields[0] is the first entry of the list inside arg0.
        QTest::newRow("unknown element") << 0 << "O tipo fieldTO não tem o elemento \"chave\" (arg0.fields[0]).";
        QTest::newRow("object of another class") << 1 << "\"arg0\" espera um objeto requestTO, não fieldTO.";
        QTest::newRow("text for an object") << 2 << "\"arg0\" espera um valor do tipo requestTO.";
        QTest::newRow("single value for a list") << 3 << "\"arg0.fields\" é uma lista.";
        QTest::newRow("list for a single value") << 4 << "\"arg0.context\" espera um valor do tipo string, não uma lista.";
    }
    void refusalsOfObjects()
    {
        QFETCH(int, which);
        QFETCH(QString, message);
        // Needed so that the refusal is about the object; with no namespace set, the request could
        // be turned down for that reason instead.
        invokableRegistry().setInterfaceNamespace(QStringLiteral("WSTransacional"), QStringLiteral("urn:pamcard-teste"));
        SoapValue arg0;
        RemotableValue request(QStringLiteral("requestTO"));
        // The bad objects are put together outside the try block. Assigning an element that the
        // class does not have must therefore go through quietly, and the refusal has to come from
        // buildSoapRequest().
        if (which == 0) {
            RemotableValue wrong(QStringLiteral("fieldTO"));
            wrong.set(QStringLiteral("chave"), QStringLiteral("x"));
            request.set(QStringLiteral("fields"), SoapValue::array({wrong}));
            arg0 = request;
        } else if (which == 1) {
            arg0 = field(QStringLiteral("k"));
        } else if (which == 2) {
            // The text happens to equal the class name, but it is still text and does not stand
            // for an object.
            arg0 = QStringLiteral("requestTO");
        } else if (which == 3) {
            // A lone fieldTO is not wrapped into a list of one entry; the caller has to pass an
            // array even for a single field.
            request.set(QStringLiteral("fields"), field(QStringLiteral("k")));
            arg0 = request;
        } else {
            request.set(QStringLiteral("context"), SoapValue::array({QStringLiteral("a"), QStringLiteral("b")}));
            arg0 = request;
        }
        try {
            buildSoapRequest(QStringLiteral("WSTransacional"), QStringLiteral("execute"), {{QStringLiteral("arg0"), arg0}});
            QFAIL("the request was built");
        } catch (const Error& e) {
            QCOMPARE(e.text(), message);
        }
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in this .cpp file and not in a header.
QTEST_GUILESS_MAIN(TestSoapRequest)
#include "test_soap_request.moc"

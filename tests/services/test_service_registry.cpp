// The web-service registries as the binding units fill them at load: the
// operations of every interface, the conventions of each interface, exact
// operation and type entries, and their life from load to unload.
#include "library/Library.h"
#include "services/ServiceBindings.h"
#include "services/SoapRegistry.h"
#include "services/UDeDadosParaJSON.h"

#include <QSet>
#include <QtTest>

using namespace zelta::fin;
using namespace zelta::fin::soap;

namespace {

// Flattens a parameter list to "name:type" pairs joined by commas, so that a table row can state
// it as one string and one comparison covers names, types and order. A parameter without a type
// keeps its colon, as in "cep:".
QString describe(const QVector<ParameterInfo>& params)
{
    QStringList parts;
    for (const ParameterInfo& p : params)
        parts << p.name + QLatin1Char(':') + p.type;
    return parts.join(QLatin1Char(','));
}

// The same for the elements of a type, with two optional marks: "[]" for an inline array and
// "/name" for the name of its items. The fields element of requestTO becomes
// "fields:fieldTO[]/fields".
QString describe(const QVector<ElementInfo>& elements)
{
    QStringList parts;
    // Uses elementName() and not the property, so the tables state the name the element reports
    // for itself.
    for (const ElementInfo& e : elements)
        parts << e.elementName() + QLatin1Char(':') + e.type + (e.inlineArray ? QStringLiteral("[]") : QString())
                     + (e.arrayItemName.isEmpty() ? QString() : QLatin1Char('/') + e.arrayItemName);
    return parts.join(QLatin1Char(','));
}

} // namespace

// Compares the two global registries, one for interfaces and one for the types they use, with
// tables of expected entries. They are filled once before the first test and shared by all of
// them. Two tests change this state, configuredNamespaceGivesTheSoapAction and loadAndUnload, and
// each puts it back at its end because the other tests expect the registries as loaded.
class TestServiceRegistry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, not before each test, so a change made by one test is visible to those after it.
    void initTestCase() { servicesStartup(); }
    void cleanupTestCase() { servicesUnload(); }

    // One row per registered interface, fourteen in all, the total that everyInterfaceRegistered
    // expects. A new interface needs a row here and a higher total there.
    void operationsPerInterface_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("iface");
        QTest::addColumn<int>("count");
        QTest::newRow("ICargas") << "WSCargas" << "ICargas" << 101;
        QTest::newRow("INFe") << "WSNFe" << "INFe" << 34;
        QTest::newRow("ICTe") << "WSCTe" << "ICTe" << 42;
        QTest::newRow("IMDFe") << "WSMDFe" << "IMDFe" << 11;
        // Three interfaces share one unit, so the unit name alone doesn't identify an interface;
        // lookups go by interface name.
        QTest::newRow("Soap") << "WSIntegracaoRavex" << "SiviraFullWebServiceSoap" << 27;
        QTest::newRow("HttpGet") << "WSIntegracaoRavex" << "SiviraFullWebServiceHttpGet" << 11;
        QTest::newRow("HttpPost") << "WSIntegracaoRavex" << "SiviraFullWebServiceHttpPost" << 11;
        QTest::newRow("ISDMCep") << "WS_CEP" << "ISDMCep" << 9;
        QTest::newRow("ISDM") << "WS_MDE" << "ISDM" << 9;
        QTest::newRow("WSTransacional") << "WS_PamCard" << "WSTransacional" << 1;
        QTest::newRow("LeitorCarnesWS") << "WSIntegracaoSafeTrace" << "LeitorCarnesWS" << 1;
        QTest::newRow("InvoiceCare") << "InvoiceCareServices1" << "InvoiceCareServicesSoap" << 2;
        QTest::newRow("VisiLog") << "U_RoterizacaoVisilogWS" << "VisiLog_Rotas_PRO_WSSoap" << 3;
        QTest::newRow("ATM") << "U_AverbacaoSeguroATM" << "ATMWebSvrPortType" << 7;
    }
    void operationsPerInterface()
    {
        QFETCH(QString, unit);
        QFETCH(QString, iface);
        QFETCH(int, count);
        // Holds a reference into the registry, not a copy, so it must not be kept across an
        // unload.
        const InterfaceInfo& info = invokableRegistry().get(iface);
        QCOMPARE(info.unit, unit);
        QCOMPARE(info.operations.size(), count);
        const QStringList names = info.operationNames();
        // A set drops repeated names, so its size equals the count only if no operation is
        // registered twice. The size check above would not notice one name missing and another
        // doubled.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), count);
        // the four transport-management interfaces name each result after the operation
        if (info.ns == kTempuriNamespace && info.actionForm == SoapActionForm::NamespaceInterfaceOperation)
            for (const OperationInfo& op : info.operations)
                QCOMPARE(op.returnName, op.name + QStringLiteral("Result"));
    }

    // Checks the registry as a whole: the total, the interfaces of a shared unit and the match
    // between the GET and POST variants.
    void everyInterfaceRegistered()
    {
        QCOMPARE(invokableRegistry().interfaceNames().size(), 14);
        // The lists are compared in order, so this also fixes the order in which the unit's
        // interfaces are returned, with the SOAP one first.
        QCOMPARE(invokableRegistry().interfacesOfUnit(QStringLiteral("WSIntegracaoRavex")),
                 (QStringList{"SiviraFullWebServiceSoap", "SiviraFullWebServiceHttpGet", "SiviraFullWebServiceHttpPost"}));
        // the plain HTTP interfaces offer the same operations
        QCOMPARE(invokableRegistry().get(QStringLiteral("SiviraFullWebServiceHttpGet")).operationNames(),
                 invokableRegistry().get(QStringLiteral("SiviraFullWebServiceHttpPost")).operationNames());
    }

    // Each row gives the pattern with %operationName% in it and, for one operation, the action
    // that results when the name is put in its place.
    void conventions_data()
    {
        QTest::addColumn<QString>("iface");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("ns");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("action");
        // The styles are stored as int so that the table needs no column of an enum type;
        // conventions() casts the registered style the same way.
        const int doc = int(MessageStyle::DocumentLiteral), rpc = int(MessageStyle::RpcEncoded);
        const QString tempuri = QStringLiteral("http://tempuri.org/");
        QTest::newRow("ICargas") << "ICargas" << doc << "utf-8" << tempuri << "http://tempuri.org/ICargas/%operationName%"
                                 << "BuscarCarga" << "http://tempuri.org/ICargas/BuscarCarga";
        QTest::newRow("INFe") << "INFe" << doc << "utf-8" << tempuri << "http://tempuri.org/INFe/%operationName%"
                              << "VincularNotaFiscal" << "http://tempuri.org/INFe/VincularNotaFiscal";
        QTest::newRow("ICTe") << "ICTe" << doc << "utf-8" << tempuri << "http://tempuri.org/ICTe/%operationName%"
                              << "EnviarCTe" << "http://tempuri.org/ICTe/EnviarCTe";
        QTest::newRow("IMDFe") << "IMDFe" << doc << "utf-8" << tempuri << "http://tempuri.org/IMDFe/%operationName%"
                               << "BuscarMDFes" << "http://tempuri.org/IMDFe/BuscarMDFes";
        // the service's page address is a deployment's setting: no namespace yet
        QTest::newRow("Sivira SOAP") << "SiviraFullWebServiceSoap" << doc << "utf-8" << "" << ""
                                     << "Autenticar" << "";
        // For plain HTTP there is no SOAP action, so both the pattern and the action are empty.
        QTest::newRow("Sivira GET") << "SiviraFullWebServiceHttpGet" << int(MessageStyle::HttpGet) << "utf-8" << ""
                                    << "" << "Autenticar" << "";
        QTest::newRow("Sivira POST") << "SiviraFullWebServiceHttpPost" << int(MessageStyle::HttpPost) << "utf-8" << ""
                                     << "" << "GravarLog" << "";
        // The RPC interfaces join namespace and operation with "#", where the document style ones
        // use a slash.
        QTest::newRow("ISDMCep") << "ISDMCep" << rpc << "utf-8" << "urn:U_SDM-ISDMCep"
                                 << "urn:U_SDM-ISDMCep#%operationName%" << "ConsultaCep" << "urn:U_SDM-ISDMCep#ConsultaCep";
        QTest::newRow("ISDM") << "ISDM" << rpc << "utf-8" << "urn:U_SDM-ISDM" << "urn:U_SDM-ISDM#%operationName%"
                              << "XmlArmazenado" << "urn:U_SDM-ISDM#XmlArmazenado";
        // An interface may have no encoding, namespace or action at all. The empty strings are the
        // expected values, not gaps in the table.
        QTest::newRow("WSTransacional") << "WSTransacional" << doc << "" << "" << "" << "execute" << "";
        // The encoding is compared letter by letter, so the capitals here differ from the "utf-8"
        // of other rows and must be kept.
        QTest::newRow("LeitorCarnesWS") << "LeitorCarnesWS" << doc << "UTF-8" << "" << "" << "xml" << "";
        // The action leaves out the interface name, unlike the four transport-management
        // interfaces that share this namespace.
        QTest::newRow("InvoiceCare") << "InvoiceCareServicesSoap" << doc << "utf-8" << tempuri
                                     << "http://tempuri.org/%operationName%" << "ObterDadosNFe"
                                     << "http://tempuri.org/ObterDadosNFe";
        QTest::newRow("VisiLog") << "VisiLog_Rotas_PRO_WSSoap" << doc << "utf-8" << tempuri
                                 << "http://tempuri.org/%operationName%" << "getRotas" << "http://tempuri.org/getRotas";
        // The one interface here with an encoding other than UTF-8 or none. Accented text sent to
        // it has to be encoded accordingly.
        QTest::newRow("ATM") << "ATMWebSvrPortType" << rpc << "ISO-8859-1" << "urn:ATMWebSvr"
                             << "urn:ATMWebSvr#%operationName%" << "averbaNFe" << "urn:ATMWebSvr#averbaNFe";
    }
    void conventions()
    {
        QFETCH(QString, iface);
        QFETCH(int, style);
        QFETCH(QString, encoding);
        QFETCH(QString, ns);
        QFETCH(QString, pattern);
        QFETCH(QString, operation);
        QFETCH(QString, action);
        const InterfaceInfo& info = invokableRegistry().get(iface);
        QCOMPARE(int(info.style), style);
        QCOMPARE(info.encoding, encoding);
        QCOMPARE(info.ns, ns);
        QCOMPARE(info.soapActionPattern(), pattern);
        // An empty action is a valid result for several rows, so comparing actions would not
        // reveal a missing operation. This check does.
        QVERIFY(info.findOperation(operation));
        QCOMPARE(info.soapAction(operation), action);
    }

    // Shows that the action is worked out from the namespace at the time of the call: setting the
    // namespace after load is enough, and nothing has to be registered again.
    void configuredNamespaceGivesTheSoapAction()
    {
        const QString iface = QStringLiteral("SiviraFullWebServiceSoap");
        // The namespace is given without a slash at its end, and the expected action has one
        // between it and the operation name.
        invokableRegistry().setInterfaceNamespace(iface, QStringLiteral("http://rastreio.example/SiviraFull.asmx"));
        QCOMPARE(invokableRegistry().get(iface).soapAction(QStringLiteral("RetornarAnomalias")),
                 QStringLiteral("http://rastreio.example/SiviraFull.asmx/RetornarAnomalias"));
        // Back to the empty namespace, which the conventions table states for this interface.
        invokableRegistry().setInterfaceNamespace(iface, QString());
    }

    // The last column tells whether the parameter list is the full one. It can't be seen from the
    // list itself: averbaATM and listaErros have the same three parameters, but only the second is
    // marked complete.
    void operationEntries_data()
    {
        QTest::addColumn<QString>("iface");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("returnName");
        QTest::addColumn<QString>("returnType");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<bool>("complete");
        QTest::newRow("ICargas first") << "ICargas" << "GerarEncaixeRetira" << "GerarEncaixeRetiraResult" << "" << "" << false;
        QTest::newRow("ICargas last") << "ICargas" << "AtualizarPrevisaoEntrega" << "AtualizarPrevisaoEntregaResult" << ""
                                      << "" << false;
        QTest::newRow("INFe stream") << "INFe" << "EnviarStreamImagemCanhoto" << "EnviarStreamImagemCanhotoResult" << ""
                                     << "" << false;
        QTest::newRow("Sivira SOAP") << "SiviraFullWebServiceSoap" << "ImportarViagemPlanejada" << "" << ""
                                     << "Login:string,Senha:string" << false;
        QTest::newRow("Sivira GET") << "SiviraFullWebServiceHttpGet" << "ConsultarPlacaDisponivel" << "" << ""
                                    << "Login:string,Senha:string" << false;
        QTest::newRow("data provider") << "ISDMCep" << "AS_ApplyUpdates" << "" << "" << "" << false;
        // A list can be complete although its types are empty: the flag covers the parameters
        // present, not what is known of their types.
        QTest::newRow("ConsultaCep") << "ISDMCep" << "ConsultaCep" << "" << "CepStructArray" << "pHashAut:,cep:,pInfo:" << true;
        QTest::newRow("ConsultaEndereco") << "ISDMCep" << "ConsultaEndereco" << "" << "CepStructArray"
                                          << "pHashAut:,endereco:,bairro:,nome_munic:,uf:,limit:,pInfo:" << true;
        QTest::newRow("XmlArmazenado") << "ISDM" << "XmlArmazenado" << "" << "byte" << "grupo:,chave:" << true;
        QTest::newRow("ConsultaNotasDestinadas") << "ISDM" << "ConsultaNotasDestinadas" << "" << "NFeStructArray"
                                                 << "grupo:,cnpj:,datainicial:,datafinal:,limit:,customwhere:" << true;
        // The return name is registered as it stands, here the word "return", and does not follow
        // the "Result" rule of other interfaces.
        QTest::newRow("execute") << "WSTransacional" << "execute" << "return" << "responseTO" << "arg0:requestTO" << true;
        QTest::newRow("xml") << "LeitorCarnesWS" << "xml" << "" << "string" << "xml:,codigoEmpresa:,senha:" << true;
        QTest::newRow("ObterDadosNFe") << "InvoiceCareServicesSoap" << "ObterDadosNFe" << "ObterDadosNFeResult" << ""
                                       << "userName:,Password:,chaveNFe:" << true;
        // Typed and untyped parameters may be mixed in one operation; only tipoNfe has a type
        // here.
        QTest::newRow("ObterListagemNFe") << "InvoiceCareServicesSoap" << "ObterListagemNFe" << "ObterListagemNFeResult"
                                          << "" << "userName:,Password:,tipoNfe:int,PeriodoMesAno:" << true;
        QTest::newRow("getRotasPer") << "VisiLog_Rotas_PRO_WSSoap" << "getRotasPer" << "" << "string"
                                     << "SeacAut:string,Lote:string,status:string,codRota:string,dateI:string,dateF:string"
                                     << true;
        QTest::newRow("deletePedidosLote") << "VisiLog_Rotas_PRO_WSSoap" << "deletePedidosLote" << "" << "string"
                                           << "SeacAut:string,Lote:string,Justificativa:string" << true;
        QTest::newRow("averbaATM") << "ATMWebSvrPortType" << "averbaATM" << "" << "string"
                                   << "usuario:string,senha:string,codatm:string" << false;
        QTest::newRow("averbaCTe20") << "ATMWebSvrPortType" << "averbaCTe20" << "" << "string"
                                     << "usuario:string,senha:string,codatm:string" << false;
        QTest::newRow("listaErros") << "ATMWebSvrPortType" << "listaErros" << "" << "string"
                                    << "usuario:string,senha:string,codatm:string" << true;
        // The longest list in the table, ten parameters. The two adjacent literals form one
        // string, so the comma at the end of the first is part of the expected text.
        QTest::newRow("AddBackMail") << "ATMWebSvrPortType" << "AddBackMail" << "" << "string"
                                     << "usuario:string,senha:string,codatm:string,aplicacao:string,assunto:string,"
                                        "remetentes:string,destinatarios:string,corpo:string,chave:string,chaveresp:string"
                                     << true;
    }
    void operationEntries()
    {
        QFETCH(QString, iface);
        QFETCH(QString, operation);
        QFETCH(QString, returnName);
        QFETCH(QString, returnType);
        QFETCH(QString, parameters);
        QFETCH(bool, complete);
        const OperationInfo* op = invokableRegistry().get(iface).findOperation(operation);
        // findOperation returns a pointer, and a missing operation ends the test here before it is
        // used.
        QVERIFY(op);
        QCOMPARE(op->returnName, returnName);
        QCOMPARE(op->returnType, returnType);
        QCOMPARE(describe(op->parameters), parameters);
        QCOMPARE(op->parametersComplete, complete);
    }

    // Types are identified by unit and class name. The schema name is a separate column since it
    // can differ from the class name.
    void types_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("schemaName");
        QTest::addColumn<QString>("baseClass");
        QTest::addColumn<QString>("elements"); // own and inherited
        QTest::newRow("CepStruct") << "WS_CEP" << "CepStruct" << "CepStruct" << ""
                                   << "cod_munic:string,cep:string,endereco:string,uf:string,nome_munic:string,bairro:string";
        QTest::newRow("NFeStruct") << "WS_MDE" << "NFeStruct" << "NFeStruct" << ""
                                   << "chave:string,situacao:string,serie:string,dtautorizacao:string,dtemissao:string,"
                                      "dtcancelamento:string,docdestinatario:string,nomedestinatario:string,cnpj:string,"
                                      "nnf:int,codnf:int,xmldestinatario:string,eventos:int,email:string";
        // An inline array: the element repeats directly in its parent, and its items are also
        // called fields.
        QTest::newRow("requestTO") << "WS_PamCard" << "requestTO" << "requestTO" << ""
                                   << "context:string,fields:fieldTO[]/fields";
        QTest::newRow("fieldTO") << "WS_PamCard" << "fieldTO" << "fieldTO" << "" << "key:string,value:string";
        // The class name ends in 2 while the schema name does not. Messages use the schema name,
        // so the two must not be mixed up.
        QTest::newRow("RetornoOfboolean2") << "WSCargas" << "RetornoOfboolean2" << "RetornoOfboolean" << ""
                                           << "Status:boolean,Mensagem:string,CodigoMensagem:int,DataRetorno:string,"
                                              "Objeto:boolean";
        // Here the class without the 2 derives from the one with it. The expected elements include
        // the inherited ones.
        QTest::newRow("RetornoOfint element") << "WSCTe" << "RetornoOfint" << "RetornoOfint" << "RetornoOfint2"
                                              << "Status:boolean,Mensagem:string,CodigoMensagem:int,DataRetorno:string,"
                                                 "Objeto:int";
        QTest::newRow("PaginacaoOfint2") << "WSMDFe" << "PaginacaoOfint2" << "PaginacaoOfint" << ""
                                         << "Itens:ArrayOfint,NumeroTotalDeRegistro:int";
        QTest::newRow("Protocolos4") << "WSCargas" << "Protocolos4" << "Protocolos" << ""
                                     << "protocoloIntegracaoCarga:int,protocoloIntegracaoPedido:int";
        // Both a derived class and a plain one may have no elements at all; the empty text is the
        // expected result.
        QTest::newRow("Retorno") << "WSIntegracaoRavex" << "Retorno" << "Retorno" << "Retorno2" << "";
        QTest::newRow("StatusVeiculo2") << "WSIntegracaoRavex" << "StatusVeiculo2" << "StatusVeiculo" << "" << "";
    }
    void types()
    {
        QFETCH(QString, unit);
        QFETCH(QString, className);
        QFETCH(QString, schemaName);
        QFETCH(QString, baseClass);
        QFETCH(QString, elements);
        // The unit is part of the lookup because the service units are bound separately and may
        // each have a type of the same name.
        const RemotableTypeInfo& t = remotableTypeRegistry().get(unit, className);
        QCOMPARE(int(t.kind), int(TypeKind::Class));
        QCOMPARE(t.schemaName, schemaName);
        QCOMPARE(t.baseClass, baseClass);
        // allElements() adds what the base classes declare. Reading t.elements would give just the
        // type's own part.
        QCOMPARE(describe(remotableTypeRegistry().allElements(t)), elements);
    }

    // Covers what the class table can't show: array types with their item type and item name, the
    // number of types per unit, and the renamings.
    void arraysAndRenamings()
    {
        const RemotableTypeRegistry& types = remotableTypeRegistry();
        const RemotableTypeInfo& response = types.get(QStringLiteral("WS_PamCard"), QStringLiteral("responseTO"));
        QCOMPARE(int(response.kind), int(TypeKind::Array));
        // The response is itself an array, so its content is found through itemType and itemName
        // and not through elements. Each item is a fieldTO named fields, the item name that
        // requestTO uses too.
        QCOMPARE(response.itemType, QStringLiteral("fieldTO"));
        QCOMPARE(response.itemName, QStringLiteral("fields"));
        const RemotableTypeInfo& ints = types.get(QStringLiteral("WSNFe"), QStringLiteral("ArrayOfint"));
        // The constant is turned into a QString because QCOMPARE needs both sides to have the same
        // type.
        QCOMPARE(ints.ns, QString(kSerializedArraysNamespace));
        QCOMPARE(ints.itemName, QStringLiteral("int"));
        QCOMPARE(types.get(QStringLiteral("WS_CEP"), QStringLiteral("CepStructArray")).itemType, QStringLiteral("CepStruct"));
        QCOMPARE(types.get(QStringLiteral("WS_MDE"), QStringLiteral("NFeStructArray")).itemType, QStringLiteral("NFeStruct"));
        // The structure and its array type count separately, which makes two. The next unit has
        // three: requestTO, fieldTO and responseTO.
        QCOMPARE(types.typesOfUnit(QStringLiteral("WS_CEP")).size(), 2);
        QCOMPARE(types.typesOfUnit(QStringLiteral("WS_PamCard")).size(), 3);
        QCOMPARE(types.renamingCount(QStringLiteral("WS_PamCard")), 1);
        // These units register an interface but no types. The unit name is passed on as the
        // failure message, so the log tells which of the three failed.
        for (const char* unit : {"WSIntegracaoSafeTrace", "U_RoterizacaoVisilogWS", "U_AverbacaoSeguroATM"})
            QVERIFY2(types.typesOfUnit(QString::fromLatin1(unit)).isEmpty(), unit);
    }

    // Every type an operation, element, array or class refers to is scalar or
    // registered in the same unit.
    void referencesResolve()
    {
        const RemotableTypeRegistry& types = remotableTypeRegistry();
        // An empty type passes because many entries have none, such as the parameters of
        // ConsultaCep. Otherwise the type must be scalar or found in the very unit that refers to
        // it; one of the same name in another unit does not count.
        auto resolves = [&](const QString& unit, const QString& type) {
            return type.isEmpty() || isScalarType(type) || types.find(unit, type);
        };
        for (const QString& name : invokableRegistry().interfaceNames()) {
            const InterfaceInfo& info = invokableRegistry().get(name);
            for (const OperationInfo& op : info.operations) {
                // The first failure ends the whole test, and its message names the operation and
                // the type that could not be found.
                QVERIFY2(resolves(info.unit, op.returnType), qPrintable(op.name + QLatin1Char(' ') + op.returnType));
                for (const ParameterInfo& p : op.parameters)
                    QVERIFY2(resolves(info.unit, p.type), qPrintable(op.name + QLatin1Char('.') + p.name));
            }
            // Types are reached through the interfaces of their unit. A unit with three interfaces
            // has its types checked three times, which costs a little time and changes nothing.
            for (const RemotableTypeInfo* t : types.typesOfUnit(info.unit)) {
                QVERIFY2(resolves(t->unit, t->baseClass), qPrintable(t->className));
                QVERIFY2(resolves(t->unit, t->itemType), qPrintable(t->className));
                // The type's own elements are enough here: its base class has to be registered in
                // the same unit and is visited in this loop as well.
                for (const ElementInfo& e : t->elements)
                    QVERIFY2(resolves(t->unit, e.type), qPrintable(t->className + QLatin1Char('.') + e.property));
            }
        }
    }

    // The library's load registers everything and its unload drops it all;
    // a second start-up while loaded changes nothing.
    void loadAndUnload()
    {
        // The services are already loaded by initTestCase. A second registration would show below
        // as an error or as 202 operations instead of 101.
        servicesStartup();
        QCOMPARE(invokableRegistry().get(QStringLiteral("ICargas")).operations.size(), 101);
        // One unload must undo both start-ups, so the calls are not counted in pairs.
        servicesUnload();
        QVERIFY(invokableRegistry().isEmpty());
        QVERIFY(remotableTypeRegistry().isEmpty());
        // The services also own the JSON lists and constants, so unloading has to release them
        // together with the registries.
        QVERIFY(!ListaDadosBoleto && !JSONNull);

        // The same cycle through the library's own entry points, which must load and drop the
        // services with everything they hold.
        libraryStartup();
        QVERIFY(servicesLoaded());
        QCOMPARE(invokableRegistry().interfaceNames().size(), 14);
        QVERIFY(ListaDadosBoleto && ListaConvenio && JSONTrue);
        libraryUnload();
        QVERIFY(!servicesLoaded());
        QVERIFY(invokableRegistry().isEmpty());
        QVERIFY(!ListaDadosBoleto);

        // Loads the services again for whatever runs next: any test function started after this
        // one, and cleanupTestCase, which unloads them.
        servicesStartup();
    }
};

// As no test here uses widgets or windows, a core application is enough to run them.
QTEST_GUILESS_MAIN(TestServiceRegistry)
#include "test_service_registry.moc"

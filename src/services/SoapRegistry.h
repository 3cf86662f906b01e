#pragma once
// The process-wide registries of the SOAP client run time: one of invokable
// interfaces (namespace, encoding, message style, SOAP action, operations and
// their parameters) and one of remotable types (classes with their elements,
// arrays, enumerations and scalar aliases, and the property renamings). The
// binding units fill them when the library loads; they are dropped when it
// unloads. They hold no address, connection or login.
#include <QString>
#include <QStringList>
#include <QVector>
#include <map>

namespace zelta::fin::soap {

// Namespaces every binding may name.
inline constexpr QLatin1StringView kTempuriNamespace("http://tempuri.org/");
inline constexpr QLatin1StringView kSerializedArraysNamespace("http://schemas.microsoft.com/2003/10/Serialization/Arrays");

enum class MessageStyle {
    DocumentLiteral,
    RpcEncoded,
    HttpGet,  // plain HTTP binding, arguments in the query string
    HttpPost, // plain HTTP binding, arguments as a form
};

// How the SOAP action of an operation is made from the interface's namespace.
enum class SoapActionForm {
    None,
    NamespaceInterfaceOperation, // namespace, the interface name, a slash and the operation name
    NamespaceOperation,          // namespace and the operation name
    NamespaceSlashOperation,     // namespace, a slash and the operation name
    NamespaceHashOperation,      // namespace, "#" and the operation name
};

// Whether the parts of a document/literal message are qualified by their
// namespace (.NET services) or left unqualified (services published from a
// Java package).
enum class ElementForm { Qualified, Unqualified };

struct ParameterInfo {
    QString name;
    // Scalar schema type ("string", "int", "boolean", ...) or the class name
    // of a registered type; empty when the service's description gives none
    // (the argument's own value then says what it is).
    QString type;
    // Namespace of the parameter's type when it lives in another schema.
    QString ns;
    // Item element name when the parameter is an array.
    QString arrayItemName;
};

struct OperationInfo {
    QString name;
    // Result element ("ReturnName"); empty: the run time's default.
    QString returnName;
    QString returnType;
    QVector<ParameterInfo> parameters;
    // False when the service's operation takes further parameters that this
    // registration does not describe; such an operation cannot be called until
    // a client registers them (InvokableRegistry::completeParameters).
    bool parametersComplete = true;

    const ParameterInfo* findParameter(const QString& parameterName) const;
};

struct InterfaceInfo {
    QString name;
    QString unit;     // the binding unit that registers it
    QString ns;       // empty while a deployment has not configured it
    QString encoding; // empty when the service does not state one
    MessageStyle style = MessageStyle::DocumentLiteral;
    SoapActionForm actionForm = SoapActionForm::None;
    ElementForm partsForm = ElementForm::Qualified;
    QVector<OperationInfo> operations;

    // The default SOAP action with the placeholder "%operationName%"; empty
    // when the binding sends none or its namespace is not configured yet.
    QString soapActionPattern() const;
    // The SOAP action of one operation.
    QString soapAction(const QString& operationName) const;
    const OperationInfo* findOperation(const QString& operationName) const;
    QStringList operationNames() const;
};

class InvokableRegistry {
public:
    // Registers (or replaces) an interface without operations.
    void registerInterface(const InterfaceInfo& info);
    // Adds an operation to a registered interface.
    void registerOperation(const QString& interfaceName, const OperationInfo& operation);
    // Sets the namespace of an interface whose namespace is the service's own
    // address or package, known only where the service is deployed.
    void setInterfaceNamespace(const QString& interfaceName, const QString& ns);
    // Describes the full parameter list of an operation (replacing what was
    // registered) and marks it complete.
    void completeParameters(const QString& interfaceName, const QString& operationName,
                            const QVector<ParameterInfo>& parameters);

    const InterfaceInfo* find(const QString& interfaceName) const;
    // As find, but a clear error when the interface is not registered.
    const InterfaceInfo& get(const QString& interfaceName) const;
    QStringList interfaceNames() const; // in registration order
    QStringList interfacesOfUnit(const QString& unit) const;
    bool isEmpty() const { return interfaces_.empty(); }
    void clear() { interfaces_.clear(); }

private:
    InterfaceInfo& edit(const QString& interfaceName);
    std::vector<InterfaceInfo> interfaces_;
};

enum class TypeKind { Class, Array, Enumeration, Scalar };

struct ElementInfo {
    QString property;     // published property
    QString externalName; // element name when it differs from the property
    QString type;         // scalar schema type or registered class/array name
    bool inlineArray = false; // the element repeats once per item
    QString arrayItemName;    // item element of an array property

    QString elementName() const { return externalName.isEmpty() ? property : externalName; }
    bool renamed() const { return !externalName.isEmpty() || !arrayItemName.isEmpty(); }
};

struct RemotableTypeInfo {
    QString unit;
    QString className;
    QString ns; // schema namespace; empty: the namespace of its interface
    // Name in the schema; differs from the class name for suffixed classes
    // (class "Retorno2" registered under the schema's "Retorno").
    QString schemaName;
    QString baseClass; // registered class this one derives from
    TypeKind kind = TypeKind::Class;
    QString itemType;  // arrays: the type of an item
    QString itemName;  // arrays: the element name of an item, if fixed
    QVector<ElementInfo> elements; // own elements, in schema order
    QStringList members;           // enumerations
};

class RemotableTypeRegistry {
public:
    void registerType(const RemotableTypeInfo& info);
    // A property whose element name differs from its name, or an array
    // property with the name of its item elements.
    void registerPropertyRenaming(const QString& unit, const QString& className, const QString& property,
                                  const QString& externalName, const QString& arrayItemName = {});

    const RemotableTypeInfo* find(const QString& unit, const QString& className) const;
    // As find, but a clear error when it is not registered.
    const RemotableTypeInfo& get(const QString& unit, const QString& className) const;
    // Elements of a class, those of its base classes first.
    QVector<ElementInfo> allElements(const RemotableTypeInfo& info) const;
    QVector<const RemotableTypeInfo*> typesOfUnit(const QString& unit) const;
    int renamingCount(const QString& unit) const;
    bool isEmpty() const { return types_.empty(); }
    void clear() { types_.clear(); }

private:
    std::map<std::pair<QString, QString>, RemotableTypeInfo> types_; // (unit, class)
};

// The two process-wide registries.
InvokableRegistry& invokableRegistry();
RemotableTypeRegistry& remotableTypeRegistry();

// True for the scalar schema types the run time writes by itself.
bool isScalarType(const QString& type);

} // namespace zelta::fin::soap

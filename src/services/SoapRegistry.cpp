/*
 * Keeps two process-wide registries: service interfaces with their operations, and remotable types
 * with their elements. Binding units fill them at startup, and lookups then read them by name. The
 * find functions return null for an unknown name, while get and the changing functions throw. SOAP
 * actions and inherited elements are worked out at each call rather than stored, so a later change
 * of namespace or base type takes effect at once.
 */
#include "services/SoapRegistry.h"

#include "platform/Errors.h"

namespace zelta::fin::soap {

const ParameterInfo* OperationInfo::findParameter(const QString& parameterName) const
{
    for (const ParameterInfo& p : parameters)
        if (p.name == parameterName)
            return &p;
    return nullptr;
}

// Returns the action with a placeholder for the operation name. With ns "urn:x/" and name "Svc",
// NamespaceInterfaceOperation gives "urn:x/Svc/%operationName%", while NamespaceOperation leaves
// the interface name out.
QString InterfaceInfo::soapActionPattern() const
{
    const QString op = QStringLiteral("%operationName%");
    if (ns.isEmpty())
        return {}; // made from a namespace that is not configured yet
    switch (actionForm) {
    case SoapActionForm::None: return {};
    case SoapActionForm::NamespaceInterfaceOperation: return ns + name + QLatin1Char('/') + op;
    case SoapActionForm::NamespaceOperation: return ns + op;
    case SoapActionForm::NamespaceSlashOperation: return ns + QLatin1Char('/') + op;
    case SoapActionForm::NamespaceHashOperation: return ns + QLatin1Char('#') + op;
    }
    // Reached only if actionForm holds a value outside the cases above.
    return {};
}

QString InterfaceInfo::soapAction(const QString& operationName) const
{
    // An empty pattern has no placeholder to replace, so the action stays empty for an unset
    // namespace or the form None.
    QString action = soapActionPattern();
    action.replace(QStringLiteral("%operationName%"), operationName);
    return action;
}

const OperationInfo* InterfaceInfo::findOperation(const QString& operationName) const
{
    for (const OperationInfo& op : operations)
        if (op.name == operationName)
            return &op;
    return nullptr;
}

QStringList InterfaceInfo::operationNames() const
{
    QStringList names;
    for (const OperationInfo& op : operations)
        names << op.name;
    return names;
}

// ---------------------------------------------------------------- interfaces

void InvokableRegistry::registerInterface(const InterfaceInfo& info)
{
    InterfaceInfo copy = info;
    // Operations are accepted only through registerOperation, which checks for duplicates.
    // Registering a known interface again therefore drops its earlier operations, but it keeps its
    // place in the list.
    copy.operations.clear();
    for (InterfaceInfo& existing : interfaces_)
        if (existing.name == info.name) {
            existing = copy;
            return;
        }
    interfaces_.push_back(copy);
}

// Common entry for changes to a registered interface. It throws instead of creating one, so a
// misspelt name cannot add an empty interface.
InterfaceInfo& InvokableRegistry::edit(const QString& interfaceName)
{
    for (InterfaceInfo& existing : interfaces_)
        if (existing.name == interfaceName)
            return existing;
    throw Error(QStringLiteral("A interface de serviço \"%1\" não está registrada.").arg(interfaceName));
}

void InvokableRegistry::registerOperation(const QString& interfaceName, const OperationInfo& operation)
{
    InterfaceInfo& iface = edit(interfaceName);
    // Names must be unique within an interface because findOperation returns the first match, and
    // a second entry would never be found. Overloads thus need distinct names.
    if (iface.findOperation(operation.name))
        throw Error(QStringLiteral("A operação \"%1\" já está registrada na interface \"%2\".")
                        .arg(operation.name, interfaceName));
    iface.operations.push_back(operation);
}

void InvokableRegistry::setInterfaceNamespace(const QString& interfaceName, const QString& ns)
{
    // No stored action has to be updated, as soapActionPattern reads ns at each call. An interface
    // registered with an empty namespace gets its actions from here on.
    edit(interfaceName).ns = ns;
}

void InvokableRegistry::completeParameters(const QString& interfaceName, const QString& operationName,
                                           const QVector<ParameterInfo>& parameters)
{
    InterfaceInfo& iface = edit(interfaceName);
    for (OperationInfo& op : iface.operations)
        if (op.name == operationName) {
            // Replaces the list rather than appending, so the caller passes all parameters in
            // order, including leading ones registered earlier. An empty list is accepted and also
            // marks the operation complete.
            op.parameters = parameters;
            op.parametersComplete = true;
            return;
        }
    throw Error(QStringLiteral("A operação \"%1\" não existe na interface \"%2\".").arg(operationName, interfaceName));
}

const InterfaceInfo* InvokableRegistry::find(const QString& interfaceName) const
{
    for (const InterfaceInfo& existing : interfaces_)
        if (existing.name == interfaceName)
            return &existing;
    return nullptr;
}

// For callers that require the interface; find is the variant for testing whether it exists.
const InterfaceInfo& InvokableRegistry::get(const QString& interfaceName) const
{
    if (const InterfaceInfo* info = find(interfaceName))
        return *info;
    throw Error(QStringLiteral("A interface de serviço \"%1\" não está registrada.").arg(interfaceName));
}

QStringList InvokableRegistry::interfaceNames() const
{
    QStringList names;
    for (const InterfaceInfo& existing : interfaces_)
        names << existing.name;
    return names;
}

QStringList InvokableRegistry::interfacesOfUnit(const QString& unit) const
{
    QStringList names;
    for (const InterfaceInfo& existing : interfaces_)
        if (existing.unit == unit)
            names << existing.name;
    return names;
}

// ---------------------------------------------------------------- types

void RemotableTypeRegistry::registerType(const RemotableTypeInfo& info)
{
    RemotableTypeInfo copy = info;
    // Without an explicit schema name the class name serves as one, so lookups get a filled
    // schemaName whenever the class name is not empty.
    if (copy.schemaName.isEmpty())
        copy.schemaName = copy.className;
    // The key is unit plus class name, so two units can each have a type of the same name.
    // Registering the same pair again replaces the type, including any renamings made on it.
    types_[{info.unit, info.className}] = copy;
}

void RemotableTypeRegistry::registerPropertyRenaming(const QString& unit, const QString& className,
                                                     const QString& property, const QString& externalName,
                                                     const QString& arrayItemName)
{
    auto it = types_.find({unit, className});
    // Only the class's own elements are searched, not those of its base. For a pair made by
    // registerClassWithElement, the renaming must name the suffixed class, as the other has no
    // elements and would end in the error below.
    if (it != types_.end())
        for (ElementInfo& e : it->second.elements)
            if (e.property == property) {
                // An external name equal to the property is stored as empty, which also removes an
                // earlier renaming.
                e.externalName = externalName == property ? QString() : externalName;
                e.arrayItemName = arrayItemName;
                return;
            }
    throw Error(QStringLiteral("A propriedade \"%1\" da classe \"%2\" (%3) não está registrada.")
                    .arg(property, className, unit));
}

const RemotableTypeInfo* RemotableTypeRegistry::find(const QString& unit, const QString& className) const
{
    auto it = types_.find({unit, className});
    return it == types_.end() ? nullptr : &it->second;
}

const RemotableTypeInfo& RemotableTypeRegistry::get(const QString& unit, const QString& className) const
{
    if (const RemotableTypeInfo* info = find(unit, className))
        return *info;
    throw Error(QStringLiteral("O tipo \"%1\" não está registrado na unidade %2.").arg(className, unit));
}

// Collects the elements of a type and its bases, base elements first. If B has [c] and its base A
// has [a, b], the list goes from [c] to [a, b, c].
QVector<ElementInfo> RemotableTypeRegistry::allElements(const RemotableTypeInfo& info) const
{
    QVector<ElementInfo> elements;
    QStringList seen; // a registration that names itself as base must not loop
    const RemotableTypeInfo* t = &info;
    while (t && !seen.contains(t->className)) {
        seen << t->className;
        elements = t->elements + elements;
        // The base is looked up in the same unit as the derived type. One that is not registered
        // there ends the walk without an error, and the elements found so far are returned.
        t = t->baseClass.isEmpty() ? nullptr : find(t->unit, t->baseClass);
    }
    return elements;
}

QVector<const RemotableTypeInfo*> RemotableTypeRegistry::typesOfUnit(const QString& unit) const
{
    QVector<const RemotableTypeInfo*> list;
    for (const auto& [key, info] : types_)
        if (key.first == unit)
            list << &info;
    return list;
}

int RemotableTypeRegistry::renamingCount(const QString& unit) const
{
    int n = 0;
    // Counts each element at the class that declares it, so a renamed element of a base is not
    // counted again for derived classes.
    for (const RemotableTypeInfo* t : typesOfUnit(unit))
        for (const ElementInfo& e : t->elements)
            n += e.renamed() ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------- process-wide

InvokableRegistry& invokableRegistry()
{
    // Created on the first call, so code that runs during static initialization can already
    // register here.
    static InvokableRegistry registry;
    return registry;
}

RemotableTypeRegistry& remotableTypeRegistry()
{
    static RemotableTypeRegistry registry;
    return registry;
}

// The comparison is exact and case-sensitive: "int" is scalar, "Int" is not, and neither is the
// empty type of a parameter registered without one.
bool isScalarType(const QString& type)
{
    static const QStringList scalars = {
        QStringLiteral("string"),   QStringLiteral("int"),      QStringLiteral("long"),
        QStringLiteral("short"),    QStringLiteral("byte"),     QStringLiteral("boolean"),
        QStringLiteral("double"),   QStringLiteral("decimal"),  QStringLiteral("dateTime"),
        QStringLiteral("date"),     QStringLiteral("base64Binary"),
    };
    return scalars.contains(type);
}

} // namespace zelta::fin::soap

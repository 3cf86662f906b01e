/*
 * Turns short table entries into registry records. The builders (parameters, operation, classType
 * and the like) only fill and return plain values, while the register functions write them into
 * the process-wide interface and type registries. An interface has to be registered before its
 * operations, because the registry throws for an interface name it does not know. Types need no
 * such order, since a base class is looked up by name only when elements are collected.
 */
#include "services/BindingTables.h"

namespace zelta::fin::soap {

void registerInterface(const QString& unit, const QString& name, const QString& ns, const QString& encoding,
                       MessageStyle style, SoapActionForm action, ElementForm parts)
{
    InterfaceInfo info;
    info.name = name;
    info.unit = unit;
    info.ns = ns;
    info.encoding = encoding;
    info.style = style;
    info.actionForm = action;
    info.partsForm = parts;
    invokableRegistry().registerInterface(info);
}

void registerOperations(const QString& interfaceName, const QVector<OperationInfo>& operations)
{
    // Operations go in one by one, so when a duplicate name throws, the entries before it stay
    // registered.
    for (const OperationInfo& op : operations)
        invokableRegistry().registerOperation(interfaceName, op);
}

void registerTypes(const QVector<RemotableTypeInfo>& types)
{
    for (const RemotableTypeInfo& t : types)
        remotableTypeRegistry().registerType(t);
}

// Gives every name the same type and keeps the order of the names. Lists of mixed types are joined
// from several calls.
QVector<ParameterInfo> parameters(const QStringList& names, const QString& type)
{
    QVector<ParameterInfo> list;
    for (const QString& name : names)
        list.push_back(ParameterInfo{name, type, {}, {}});
    return list;
}

OperationInfo operation(const QString& name, const QVector<ParameterInfo>& params, const QString& returnType,
                        const QString& returnName)
{
    OperationInfo op;
    op.name = name;
    op.parameters = params;
    op.returnType = returnType;
    op.returnName = returnName;
    return op;
}

OperationInfo openOperation(const QString& name, const QVector<ParameterInfo>& leading, const QString& returnName)
{
    OperationInfo op = operation(name, leading, {}, returnName);
    // The flag marks the leading parameters as a partial list. completeParameters later replaces
    // the whole list, so it must be given the leading ones again.
    op.parametersComplete = false;
    return op;
}

ElementInfo element(const QString& property, const QString& type)
{
    ElementInfo e;
    e.property = property;
    e.type = type;
    return e;
}

RemotableTypeInfo classType(const QString& unit, const QString& className, const QVector<ElementInfo>& elements,
                            const QString& schemaName, const QString& baseClass)
{
    RemotableTypeInfo t;
    t.unit = unit;
    t.className = className;
    t.schemaName = schemaName;
    t.baseClass = baseClass;
    t.kind = TypeKind::Class;
    t.elements = elements;
    return t;
}

// The schema name stays empty here, and registerType then fills it with the class name.
RemotableTypeInfo arrayType(const QString& unit, const QString& name, const QString& itemType, const QString& itemName,
                            const QString& ns)
{
    RemotableTypeInfo t;
    t.unit = unit;
    t.className = name;
    t.ns = ns;
    t.kind = TypeKind::Array;
    t.itemType = itemType;
    t.itemName = itemName;
    return t;
}

void registerClassWithElement(const QString& unit, const QString& schemaName, const QVector<ElementInfo>& elements)
{
    // For "Retorno" this registers "Retorno2" with the elements, then "Retorno" with none and
    // "Retorno2" as its base. Both carry the schema name "Retorno", and allElements reaches the
    // elements through the base.
    const QString suffixed = schemaName + QLatin1Char('2');
    remotableTypeRegistry().registerType(classType(unit, suffixed, elements, schemaName));
    remotableTypeRegistry().registerType(classType(unit, schemaName, {}, schemaName, suffixed));
}

void registerDataProviderOperations(const QString& interfaceName)
{
    // The operations are open with no leading parameters. A second call for the same interface
    // throws at the first name, as it is already registered.
    for (const char* name : {"AS_ApplyUpdates", "AS_GetRecords", "AS_DataRequest", "AS_GetProviderNames",
                             "AS_GetParams", "AS_RowRequest", "AS_Execute"})
        invokableRegistry().registerOperation(interfaceName, openOperation(QString::fromLatin1(name)));
}

} // namespace zelta::fin::soap

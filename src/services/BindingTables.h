#pragma once
// Short forms with which the binding units write their registrations as
// tables.
#include "services/SoapRegistry.h"

#include <QStringList>

namespace zelta::fin::soap {

void registerInterface(const QString& unit, const QString& name, const QString& ns, const QString& encoding,
                       MessageStyle style, SoapActionForm action, ElementForm parts = ElementForm::Qualified);
void registerOperations(const QString& interfaceName, const QVector<OperationInfo>& operations);
void registerTypes(const QVector<RemotableTypeInfo>& types);

// Parameters of one type each (empty type: the description gives none).
QVector<ParameterInfo> parameters(const QStringList& names, const QString& type = {});

OperationInfo operation(const QString& name, const QVector<ParameterInfo>& params = {},
                        const QString& returnType = {}, const QString& returnName = {});
// An operation of which the description names only the leading parameters
// (or none): further parameters must be registered before it can be called.
OperationInfo openOperation(const QString& name, const QVector<ParameterInfo>& leading = {},
                            const QString& returnName = {});

ElementInfo element(const QString& property, const QString& type);

RemotableTypeInfo classType(const QString& unit, const QString& className, const QVector<ElementInfo>& elements,
                            const QString& schemaName = {}, const QString& baseClass = {});
RemotableTypeInfo arrayType(const QString& unit, const QString& name, const QString& itemType,
                            const QString& itemName = {}, const QString& ns = {});

// Registers a suffixed class under the schema's name together with the
// element's class that derives from it ("Retorno2" and "Retorno").
void registerClassWithElement(const QString& unit, const QString& schemaName, const QVector<ElementInfo>& elements);

// Registers the seven generic data-provider operations of the server framework.
void registerDataProviderOperations(const QString& interfaceName);

} // namespace zelta::fin::soap

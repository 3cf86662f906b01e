#pragma once
// Values that travel in a SOAP message: a scalar, an object of a registered
// remotable class, or an array. An object holds only the elements assigned to
// it; an element is written into a request only once assigned (the optional
// element convention: the setter stores the value and marks it specified).
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace zelta::fin::soap {

class RemotableValue;

class SoapValue {
public:
    enum class Kind { Scalar, Object, Array };

    SoapValue() = default; // a null scalar (written as nil)
    SoapValue(const QVariant& scalar) : scalar_(scalar) {}
    SoapValue(const QString& text) : scalar_(text) {}
    SoapValue(const RemotableValue& object);
    static SoapValue array(std::vector<SoapValue> items);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Scalar && scalar_.isNull(); }
    const QVariant& scalar() const { return scalar_; }
    const RemotableValue& object() const { return *object_; }
    const std::vector<SoapValue>& items() const { return items_; }

private:
    Kind kind_ = Kind::Scalar;
    QVariant scalar_;
    std::shared_ptr<const RemotableValue> object_;
    std::vector<SoapValue> items_;
};

class RemotableValue {
public:
    explicit RemotableValue(QString className) : className_(std::move(className)) {}

    const QString& className() const { return className_; }
    // Stores the value of an element and marks it specified.
    void set(const QString& element, const SoapValue& value);
    // The stored test: whether the element was assigned.
    bool isStored(const QString& element) const { return find(element) != nullptr; }
    const SoapValue* find(const QString& element) const;
    // Assigned elements, in the order they were first assigned.
    const std::vector<std::pair<QString, SoapValue>>& assigned() const { return assigned_; }

private:
    QString className_;
    std::vector<std::pair<QString, SoapValue>> assigned_;
};

} // namespace zelta::fin::soap

/*
 * Turns a call to a registered operation into a complete HTTP request, checking the arguments
 * against the registries on the way. buildSoapRequest finds the interface and operation and hands
 * them to a writer made for that one call. Its build method checks the arguments, then either
 * forms a query string or form body, or writes the parameters recursively into body_ as
 * document/literal or RPC/encoded XML. Namespaces met while writing collect in prefixes_ and are
 * declared on the envelope, so the envelope is assembled last. path_ follows the recursion so that
 * an error can say which value caused it.
 */
#include "services/SoapRequestBuilder.h"

#include "platform/Errors.h"
#include "services/SoapRegistry.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QUrl>
#include <cmath>
#include <limits>

namespace zelta::fin::soap {

namespace {

// These are the SOAP 1.1 namespaces, which go with the text/xml content type and the separate SOAP
// action that build sets.
const QLatin1StringView kEnvelopeNs("http://schemas.xmlsoap.org/soap/envelope/");
const QLatin1StringView kEncodingNs("http://schemas.xmlsoap.org/soap/encoding/");
const QLatin1StringView kXsdNs("http://www.w3.org/2001/XMLSchema");
const QLatin1StringView kXsiNs("http://www.w3.org/2001/XMLSchema-instance");

// Being noreturn lets non-void functions end in a call to it without a return statement.
[[noreturn]] void fail(const QString& text) { throw Error(text); }

// Decides how the body is turned into bytes. Case and outer spaces are ignored, and an empty
// encoding counts as UTF-8, the default of XML. Other encodings are refused, because the envelope
// would otherwise declare one encoding and be sent in another.
bool isLatin1Encoding(const QString& encoding)
{
    const QString e = encoding.trimmed().toLower();
    if (e.isEmpty() || e == QLatin1String("utf-8"))
        return false;
    if (e == QLatin1String("iso-8859-1"))
        return true;
    fail(QStringLiteral("A codificação \"%1\" não é suportada na montagem de requisições.").arg(encoding));
}

// The character range of XML 1.0. Tab, line feed and carriage return are the only control
// characters below 0x20 it admits; the others cannot be written even as a character reference, so
// escape has to refuse them.
bool isValidXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// Schema type of a value whose parameter or element has no declared type.
QString typeOfScalar(const QVariant& v)
{
    // The choice follows the variant's stored type, not its content: a QString holding "12" is a
    // string, while an int holding 12 is an int. Types not listed fall back to string.
    switch (v.metaType().id()) {
    case QMetaType::Bool: return QStringLiteral("boolean");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort: return QStringLiteral("int");
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong: return QStringLiteral("long");
    case QMetaType::Double:
    case QMetaType::Float: return QStringLiteral("double");
    case QMetaType::QDate: return QStringLiteral("date");
    case QMetaType::QDateTime: return QStringLiteral("dateTime");
    case QMetaType::QByteArray: return QStringLiteral("base64Binary");
    default: return QStringLiteral("string");
    }
}

bool isNumeric(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

// Holds the state of one request. body_ and prefixes_ only grow and are never reset, so a writer
// serves a single build call.
class RequestWriter {
public:
    RequestWriter(const InterfaceInfo& iface, const OperationInfo& op)
        : iface_(iface), op_(op), types_(remotableTypeRegistry())
    {
    }

    SoapRequest build(const SoapArguments& arguments);

private:
    // ---- arguments
    const SoapValue& argument(const SoapArguments& arguments, const ParameterInfo& p) const;

    // ---- text
    QString escape(const QString& text) const;
    QString scalarText(const QVariant& v, const QString& declaredType, QString* usedType) const;
    QString prefixFor(const QString& ns);
    QString qualified(const QString& ns, const QString& localName);
    void line(int depth, const QString& text) { body_ += QString(depth * 2, QLatin1Char(' ')) + text + QLatin1Char('\n'); }

    // ---- registered types
    const RemotableTypeInfo* registeredType(const QString& type) const;
    const RemotableTypeInfo& classOf(const SoapValue& v, const QString& declaredType) const;
    QString typeNamespace(const RemotableTypeInfo& t, const QString& hint) const;
    // Elements of the object's class; an assigned element the class lacks is an error.
    QVector<ElementInfo> elementsOf(const RemotableTypeInfo& t, const RemotableValue& object) const;

    // ---- document/literal
    void writeLiteral(int depth, const QString& tag, const QString& declaredType, const QString& itemName,
                      const QString& nsHint, const SoapValue& v);
    void writeLiteralObject(int depth, const QString& open, const QString& tag, const QString& nsHint,
                            const RemotableTypeInfo& t, const RemotableValue& object);

    // ---- RPC/encoded
    void writeEncoded(int depth, const QString& tag, const QString& declaredType, const SoapValue& v);
    QString encodedTypeName(const QString& type);

    // ---- envelopes
    QByteArray envelope(bool encoded);
    SoapRequest plainHttp(const SoapArguments& arguments);

    // References into the registries, not copies: the registered interface and operation must stay
    // in place and unchanged until build returns.
    const InterfaceInfo& iface_;
    const OperationInfo& op_;
    const RemotableTypeRegistry& types_;
    // Set in build before the first text is escaped, since escape reads it to decide which
    // characters need a reference.
    bool latin1_ = false;
    QString body_;
    QString path_; // where in the arguments the writer is, for messages
    // Kept in order of first use, because the position gives the prefix its number. A request has
    // few namespaces, so a linear search is enough.
    std::vector<std::pair<QString, QString>> prefixes_; // namespace -> prefix
};

// Finds the one argument for a parameter; a missing or repeated one is an error. The result points
// into the caller's arguments and is valid only as long as they are.
const SoapValue& RequestWriter::argument(const SoapArguments& arguments, const ParameterInfo& p) const
{
    const SoapValue* found = nullptr;
    // The loop runs on after a match so that a second argument of the same name is noticed instead
    // of being ignored.
    for (const SoapArgument& a : arguments)
        if (a.name == p.name) {
            if (found)
                fail(QStringLiteral("O argumento \"%1\" foi informado mais de uma vez para a operação %2.")
                         .arg(p.name, op_.name));
            found = &a.value;
        }
    if (!found)
        fail(QStringLiteral("Falta o argumento \"%1\" da operação %2.").arg(p.name, op_.name));
    return *found;
}

QString RequestWriter::escape(const QString& text) const
{
    QString out;
    out.reserve(text.size());
    // Works on whole code points, so a character outside the basic plane is checked and written as
    // one unit rather than as two surrogates.
    for (char32_t c : text.toUcs4()) {
        if (!isValidXmlChar(c))
            fail(QStringLiteral("O valor de \"%1\" contém um caractere que não pode ser escrito em XML (código %2).")
                     .arg(path_)
                     .arg(quint32(c)));
        switch (c) {
        case U'&': out += QLatin1String("&amp;"); break;
        case U'<': out += QLatin1String("&lt;"); break;
        case U'>': out += QLatin1String("&gt;"); break;
        case U'"': out += QLatin1String("&quot;"); break;
        case U'\r': out += QLatin1String("&#13;"); break; // a parser would fold it into the line feed
        default:
            // Latin-1 ends at 0xFF. The euro sign, U+20AC, becomes &#8364; here; without this, the
            // final toLatin1 in envelope would lose it.
            if (latin1_ && c > 0xFF)
                out += QStringLiteral("&#%1;").arg(quint32(c));
            else
                out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

// Converts a value to the text of its schema type, or fails if it does not fit. The result is not
// XML-escaped, because plainHttp uses it too. usedType, when given, receives the type applied,
// which writeEncoded needs for xsi:type when none was declared.
QString RequestWriter::scalarText(const QVariant& v, const QString& declaredType, QString* usedType) const
{
    const QString type = declaredType.isEmpty() ? typeOfScalar(v) : declaredType;
    if (usedType)
        *usedType = type;
    // Never returns, as fail throws; the QString result type is nominal. The branches below rely
    // on this and do not return after calling it.
    auto wrongKind = [&](const QString& what) -> QString {
        fail(QStringLiteral("O valor de \"%1\" (\"%2\") não é %3.").arg(path_, v.toString(), what));
    };
    if (type == QLatin1String("string")) {
        // Bytes are taken as UTF-8 text here; only a base64Binary type encodes them. Dates are
        // given ISO form explicitly so that the text matches the schema's notation.
        if (v.metaType().id() == QMetaType::QByteArray)
            return QString::fromUtf8(v.toByteArray());
        if (v.metaType().id() == QMetaType::QDate)
            return v.toDate().toString(Qt::ISODate);
        if (v.metaType().id() == QMetaType::QDateTime)
            return v.toDateTime().toString(Qt::ISODateWithMs);
        return v.toString();
    }
    if (type == QLatin1String("int") || type == QLatin1String("long") || type == QLatin1String("short")
        || type == QLatin1String("byte")) {
        bool ok = false;
        qint64 n = 0;
        if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float) {
            const double d = v.toDouble();
            // Only a finite, whole number within the 64-bit range of about 9.22e18 passes: 12.0 is
            // written as 12, while 12.5 is refused rather than rounded.
            ok = std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18;
            n = qint64(d);
        } else if (v.metaType().id() != QMetaType::Bool) {
            // Goes through text, so an integer variant and a string such as " 42 " are treated
            // alike. An unsigned value above the signed 64-bit maximum fails to parse and is
            // refused. A boolean skips this branch, leaves ok false and is refused as well.
            n = v.toString().trimmed().toLongLong(&ok);
        }
        // The limits start at the full range of long and are narrowed for the smaller types: 40000
        // passes as int but is refused as short, whose maximum is 32767.
        qint64 low = std::numeric_limits<qint64>::min(), high = std::numeric_limits<qint64>::max();
        if (type == QLatin1String("int"))
            low = std::numeric_limits<qint32>::min(), high = std::numeric_limits<qint32>::max();
        else if (type == QLatin1String("short"))
            low = -32768, high = 32767;
        else if (type == QLatin1String("byte"))
            low = -128, high = 127;
        if (!ok || n < low || n > high)
            wrongKind(QStringLiteral("um número inteiro do tipo %1").arg(type));
        return QString::number(n);
    }
    if (type == QLatin1String("boolean")) {
        if (v.metaType().id() == QMetaType::Bool)
            return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        // Values that are not booleans are judged by their text, so the number 1 and the string "
        // TRUE " both give "true", while 2 or an empty string is an error.
        const QString t = v.toString().trimmed().toLower();
        if (t == QLatin1String("1") || t == QLatin1String("true"))
            return QStringLiteral("true");
        if (t == QLatin1String("0") || t == QLatin1String("false"))
            return QStringLiteral("false");
        wrongKind(QStringLiteral("um valor lógico"));
    }
    if (type == QLatin1String("double") || type == QLatin1String("decimal")) {
        bool ok = isNumeric(v);
        double d = v.toDouble();
        // Text is read in the C locale, so the decimal separator is a point whatever the user's
        // settings: "1.5" is accepted and "1,5" is refused.
        if (!ok && v.metaType().id() == QMetaType::QString)
            d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
        if (!ok || !std::isfinite(d))
            wrongKind(QStringLiteral("um número"));
        // A double is exact for integers only up to 2^53, so 9007199254740993 would change its
        // last digit if it were written from d.
        if (isNumeric(v) && v.metaType().id() != QMetaType::Double && v.metaType().id() != QMetaType::Float)
            return v.toString(); // integers keep every digit
        // The schema's decimal type allows no exponent, hence 'f': 0.00001 stays 0.00001 as
        // decimal but may become 1e-05 as double. The shortest form gives just the digits needed
        // to read the same double back.
        return QLocale::c().toString(d, type == QLatin1String("decimal") ? 'f' : 'g', QLocale::FloatingPointShortest);
    }
    if (type == QLatin1String("dateTime") || type == QLatin1String("date")) {
        QDateTime dt;
        // All inputs are brought to a QDateTime first, so either target type accepts either kind
        // of value. A plain date gets midnight when written as dateTime, and a date and time loses
        // its time part when written as date.
        if (v.metaType().id() == QMetaType::QDateTime)
            dt = v.toDateTime();
        else if (v.metaType().id() == QMetaType::QDate)
            dt = QDateTime(v.toDate(), QTime(0, 0));
        else
            dt = QDateTime::fromString(v.toString().trimmed(), Qt::ISODateWithMs);
        if (!dt.isValid())
            wrongKind(QStringLiteral("uma data"));
        return type == QLatin1String("date") ? dt.date().toString(Qt::ISODate) : dt.toString(Qt::ISODateWithMs);
    }
    if (type == QLatin1String("base64Binary")) {
        if (v.metaType().id() != QMetaType::QByteArray)
            wrongKind(QStringLiteral("um conteúdo binário"));
        return QString::fromLatin1(v.toByteArray().toBase64());
    }
    fail(QStringLiteral("O tipo \"%1\" de \"%2\" não está registrado.").arg(type, path_));
}

// Returns the prefix of a namespace, creating it on first use. build qualifies the wrapper element
// first, so the interface's namespace gets NS1 and the next new one NS2. The declarations are
// written by envelope, which therefore must run after the last call to this.
QString RequestWriter::prefixFor(const QString& ns)
{
    for (const auto& [known, prefix] : prefixes_)
        if (known == ns)
            return prefix;
    prefixes_.emplace_back(ns, QStringLiteral("NS%1").arg(prefixes_.size() + 1));
    return prefixes_.back().second;
}

QString RequestWriter::qualified(const QString& ns, const QString& localName)
{
    // An empty namespace means an unqualified name, which is how the writers express
    // ElementForm::Unqualified.
    return ns.isEmpty() ? localName : prefixFor(ns) + QLatin1Char(':') + localName;
}

// Null means that the type is undeclared or a plain scalar. Another name must be registered in the
// interface's unit, otherwise get reports the error, so a non-null result is always a registered
// type.
const RemotableTypeInfo* RequestWriter::registeredType(const QString& type) const
{
    if (type.isEmpty() || isScalarType(type))
        return nullptr;
    return &types_.get(iface_.unit, type);
}

// Returns the registered class of the object itself, not the declared one, so that the elements of
// a derived class are written too. The object is accepted if its class or one of its bases is the
// declared type; with no declared type, any registered class will do.
const RemotableTypeInfo& RequestWriter::classOf(const SoapValue& v, const QString& declaredType) const
{
    const RemotableTypeInfo& t = types_.get(iface_.unit, v.object().className());
    if (t.kind != TypeKind::Class)
        fail(QStringLiteral("\"%1\" não é uma classe (%2).").arg(t.className, path_));
    if (declaredType.isEmpty())
        return t;
    // Climbs the base classes and stops at one without a base or with a base that find does not
    // know. For a class C derived from B, a parameter declared as B accepts a C object, and C is
    // returned.
    for (const RemotableTypeInfo* c = &t; c; c = c->baseClass.isEmpty() ? nullptr : types_.find(c->unit, c->baseClass))
        if (c->className == declaredType)
            return t;
    fail(QStringLiteral("\"%1\" espera um objeto %2, não %3.").arg(path_, declaredType, t.className));
}

QVector<ElementInfo> RequestWriter::elementsOf(const RemotableTypeInfo& t, const RemotableValue& object) const
{
    const QVector<ElementInfo> elements = types_.allElements(t);
    // The writers walk the class's elements and look each one up in the object, so a misspelled
    // property would silently be left out of the request without this check.
    for (const auto& [name, value] : object.assigned()) {
        bool known = false;
        for (const ElementInfo& e : elements)
            known = known || e.property == name;
        if (!known)
            fail(QStringLiteral("O tipo %1 não tem o elemento \"%2\" (%3).").arg(t.className, name, path_));
    }
    return elements;
}

// The type's own namespace wins, then the hint from the surrounding parameter or object, then the
// interface's namespace.
QString RequestWriter::typeNamespace(const RemotableTypeInfo& t, const QString& hint) const
{
    if (!t.ns.isEmpty())
        return t.ns;
    return hint.isEmpty() ? iface_.ns : hint;
}

// ---------------------------------------------------------------- document/literal

void RequestWriter::writeLiteral(int depth, const QString& tag, const QString& declaredType, const QString& itemName,
                                 const QString& nsHint, const SoapValue& v)
{
    // Looked up even when the value turns out to be null, so an unregistered type name is reported
    // in that case as well.
    const RemotableTypeInfo* declared = registeredType(declaredType);
    const bool qualifiedParts = iface_.partsForm == ElementForm::Qualified;
    switch (v.kind()) {
    case SoapValue::Kind::Scalar:
        // Comes before the type check on purpose: a null value has scalar kind but is accepted for
        // class and array types too, and is written as an empty element marked nil.
        if (v.isNull()) {
            line(depth, QLatin1Char('<') + tag + QStringLiteral(" xsi:nil=\"true\"/>"));
            return;
        }
        if (declared && declared->kind != TypeKind::Scalar && declared->kind != TypeKind::Enumeration)
            fail(QStringLiteral("\"%1\" espera um valor do tipo %2.").arg(path_, declaredType));
        // scalarText knows only schema types, so the values of enumerations and scalar aliases are
        // passed to it as string. The tag already carries its prefix.
        line(depth, QLatin1Char('<') + tag + QLatin1Char('>')
                        + escape(scalarText(v.scalar(), declared ? QStringLiteral("string") : declaredType, nullptr))
                        + QStringLiteral("</") + tag + QLatin1Char('>'));
        return;
    case SoapValue::Kind::Object: {
        if (isScalarType(declaredType) || (declared && declared->kind != TypeKind::Class))
            fail(QStringLiteral("\"%1\" espera um valor do tipo %2.").arg(path_, declaredType));
        const RemotableTypeInfo& t = classOf(v, declaredType);
        writeLiteralObject(depth, QLatin1Char('<') + tag + QLatin1Char('>'), tag, nsHint, t, v.object());
        return;
    }
    case SoapValue::Kind::Array: {
        if (isScalarType(declaredType) || (declared && declared->kind != TypeKind::Array))
            fail(QStringLiteral("\"%1\" espera um valor do tipo %2, não uma lista.").arg(path_, declaredType));
        const QString itemType = declared ? declared->itemType : QString();
        const QString itemNs = declared && qualifiedParts ? typeNamespace(*declared, nsHint) : QString();
        // The item name is taken from the property or parameter first, then from the array type's
        // fixed item name, then from its item type, and is "item" if none of these gives one.
        QString item = itemName;
        if (item.isEmpty() && declared)
            item = declared->itemName.isEmpty() ? declared->itemType : declared->itemName;
        if (item.isEmpty())
            item = QStringLiteral("item");
        line(depth, QLatin1Char('<') + tag + QLatin1Char('>'));
        const QString base = path_;
        int i = 0;
        // An empty list still writes the opening and closing tag, so the service receives an empty
        // array and not a missing element.
        for (const SoapValue& each : v.items()) {
            path_ = base + QStringLiteral("[%1]").arg(i++);
            writeLiteral(depth + 1, qualified(itemNs, item), itemType, {}, nsHint, each);
        }
        // path_ is shared by the whole recursion and must be put back, or later messages would
        // name a position inside this list.
        path_ = base;
        line(depth, QStringLiteral("</") + tag + QLatin1Char('>'));
        return;
    }
    }
}

// Writes the assigned elements of an object in schema order, base class elements first, whatever
// order the caller assigned them in.
void RequestWriter::writeLiteralObject(int depth, const QString& open, const QString& tag, const QString& nsHint,
                                       const RemotableTypeInfo& t, const RemotableValue& object)
{
    const QVector<ElementInfo> elements = elementsOf(t, object);
    const QString childNs = iface_.partsForm == ElementForm::Qualified ? typeNamespace(t, nsHint) : QString();
    line(depth, open);
    const QString base = path_;
    for (const ElementInfo& e : elements) {
        const SoapValue* value = object.find(e.property);
        if (!value)
            continue; // never assigned: not written
        // Builds positions such as p.e[2].f: element f of the third item in list e of parameter p.
        path_ = base + QLatin1Char('.') + e.property;
        // An inline array has no element around it: a list of three items gives three sibling
        // elements of the same name, and an empty list writes nothing at all.
        if (e.inlineArray) {
            if (value->kind() != SoapValue::Kind::Array)
                fail(QStringLiteral("\"%1\" é uma lista.").arg(path_));
            const QString item = qualified(childNs, e.arrayItemName.isEmpty() ? e.elementName() : e.arrayItemName);
            const QString listPath = path_;
            int i = 0;
            for (const SoapValue& each : value->items()) {
                path_ = listPath + QStringLiteral("[%1]").arg(i++);
                writeLiteral(depth + 1, item, e.type, {}, childNs, each);
            }
        } else {
            writeLiteral(depth + 1, qualified(childNs, e.elementName()), e.type, e.arrayItemName, childNs, *value);
        }
    }
    path_ = base;
    line(depth, QStringLiteral("</") + tag + QLatin1Char('>'));
}

// ---------------------------------------------------------------- RPC/encoded

QString RequestWriter::encodedTypeName(const QString& type)
{
    if (type.isEmpty())
        return QStringLiteral("xsd:anyType");
    if (isScalarType(type))
        return QStringLiteral("xsd:") + type;
    const RemotableTypeInfo& t = types_.get(iface_.unit, type);
    return qualified(typeNamespace(t, {}), t.schemaName);
}

// Encoded counterpart of writeLiteral: elements carry their type in xsi:type, and tags inside the
// wrapper are written without a prefix.
void RequestWriter::writeEncoded(int depth, const QString& tag, const QString& declaredType, const SoapValue& v)
{
    const RemotableTypeInfo* declared = registeredType(declaredType);
    switch (v.kind()) {
    case SoapValue::Kind::Scalar: {
        if (v.isNull()) {
            line(depth, QLatin1Char('<') + tag + QStringLiteral(" xsi:nil=\"true\"/>"));
            return;
        }
        if (declared && declared->kind != TypeKind::Scalar && declared->kind != TypeKind::Enumeration)
            fail(QStringLiteral("\"%1\" espera um valor do tipo %2.").arg(path_, declaredType));
        // With no declared type, the type chosen from the value is announced: an int of 5 is
        // written with xsi:type="xsd:int". A registered enumeration or alias is announced under
        // its own name, though its text is formatted as a string.
        QString used;
        const QString text = escape(scalarText(v.scalar(), declared ? QStringLiteral("string") : declaredType, &used));
        const QString typeName = declared ? encodedTypeName(declaredType) : QStringLiteral("xsd:") + used;
        line(depth, QLatin1Char('<') + tag + QStringLiteral(" xsi:type=\"") + typeName + QStringLiteral("\">") + text
                        + QStringLiteral("</") + tag + QLatin1Char('>'));
        return;
    }
    case SoapValue::Kind::Object: {
        if (isScalarType(declaredType) || (declared && declared->kind != TypeKind::Class))
            fail(QStringLiteral("\"%1\" espera um valor do tipo %2.").arg(path_, declaredType));
        const RemotableTypeInfo& t = classOf(v, declaredType);
        // Names the object's actual class, so the service can recognise a derived class where its
        // base was declared.
        line(depth, QLatin1Char('<') + tag + QStringLiteral(" xsi:type=\"") + encodedTypeName(t.className)
                        + QStringLiteral("\">"));
        const QVector<ElementInfo> elements = elementsOf(t, v.object());
        const QString base = path_;
        for (const ElementInfo& e : elements)
            if (const SoapValue* value = v.object().find(e.property)) {
                path_ = base + QLatin1Char('.') + e.property;
                if (e.inlineArray && value->kind() != SoapValue::Kind::Array)
                    fail(QStringLiteral("\"%1\" é uma lista.").arg(path_));
                if (e.inlineArray) {
                    // an inline array travels as an encoded array of its item type
                    const int n = int(value->items().size());
                    line(depth + 1, QLatin1Char('<') + e.elementName()
                                        + QStringLiteral(" xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"")
                                        + encodedTypeName(e.type) + QStringLiteral("[%1]\">").arg(n));
                    const QString listPath = path_;
                    int i = 0;
                    for (const SoapValue& each : value->items()) {
                        path_ = listPath + QStringLiteral("[%1]").arg(i++);
                        writeEncoded(depth + 2, QStringLiteral("item"), e.type, each);
                    }
                    line(depth + 1, QStringLiteral("</") + e.elementName() + QLatin1Char('>'));
                } else {
                    writeEncoded(depth + 1, e.elementName(), e.type, *value);
                }
            }
        path_ = base;
        line(depth, QStringLiteral("</") + tag + QLatin1Char('>'));
        return;
    }
    case SoapValue::Kind::Array: {
        if (isScalarType(declaredType) || (declared && declared->kind != TypeKind::Array))
            fail(QStringLiteral("\"%1\" espera um valor do tipo %2, não uma lista.").arg(path_, declaredType));
        const QString itemType = declared ? declared->itemType : QString();
        // arrayType states the item type and the count, for instance xsd:string[3]. An array
        // without a declared type is announced as xsd:anyType, and its items then carry the types
        // found from their values.
        line(depth, QLatin1Char('<') + tag + QStringLiteral(" xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"")
                        + encodedTypeName(itemType) + QStringLiteral("[%1]\">").arg(v.items().size()));
        const QString base = path_;
        int i = 0;
        for (const SoapValue& each : v.items()) {
            path_ = base + QStringLiteral("[%1]").arg(i++);
            writeEncoded(depth + 1, QStringLiteral("item"), itemType, each);
        }
        path_ = base;
        line(depth, QStringLiteral("</") + tag + QLatin1Char('>'));
        return;
    }
    }
}

// ---------------------------------------------------------------- envelopes

QByteArray RequestWriter::envelope(bool encoded)
{
    QString text;
    if (iface_.encoding.isEmpty())
        text += QStringLiteral("<?xml version=\"1.0\"?>\n");
    else
        text += QStringLiteral("<?xml version=\"1.0\" encoding=\"") + iface_.encoding + QStringLiteral("\"?>\n");
    text += QStringLiteral("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"") + kEnvelopeNs + QStringLiteral("\" xmlns:xsd=\"")
            + kXsdNs + QStringLiteral("\" xmlns:xsi=\"") + kXsiNs + QLatin1Char('"');
    if (encoded)
        text += QStringLiteral(" xmlns:SOAP-ENC=\"") + kEncodingNs + QLatin1Char('"');
    for (const auto& [ns, prefix] : prefixes_)
        text += QStringLiteral(" xmlns:") + prefix + QStringLiteral("=\"") + escape(ns) + QLatin1Char('"');
    text += QStringLiteral(">\n");
    if (encoded)
        text += QStringLiteral("  <SOAP-ENV:Body SOAP-ENV:encodingStyle=\"") + kEncodingNs + QStringLiteral("\">\n");
    else
        text += QStringLiteral("  <SOAP-ENV:Body>\n");
    text += body_;
    text += QStringLiteral("  </SOAP-ENV:Body>\n</SOAP-ENV:Envelope>\n");
    // The bytes match the encoding named in the declaration. Escaped text survives toLatin1
    // because escape has already replaced the characters above 0xFF.
    return latin1_ ? text.toLatin1() : text.toUtf8();
}

// Builds the request for the plain HTTP bindings, which take only simple values and need neither a
// namespace nor an envelope.
SoapRequest RequestWriter::plainHttp(const SoapArguments& arguments)
{
    QByteArray query;
    for (const ParameterInfo& p : op_.parameters) {
        const SoapValue& v = argument(arguments, p);
        path_ = p.name;
        if (v.kind() != SoapValue::Kind::Scalar)
            fail(QStringLiteral("O argumento \"%1\" da operação %2 deve ser um valor simples.").arg(p.name, op_.name));
        // A null is sent as the parameter's name with an empty value, so the parameter itself is
        // still present.
        const QString text = v.isNull() ? QString() : scalarText(v.scalar(), p.type, nullptr);
        if (!query.isEmpty())
            query += '&';
        // Encoding names and values separately keeps the joining characters unambiguous: a value
        // "a&b" is sent as a%26b and cannot be read as two parameters.
        query += QUrl::toPercentEncoding(p.name) + '=' + QUrl::toPercentEncoding(text);
    }
    SoapRequest r;
    r.interfaceName = iface_.name;
    r.operationName = op_.name;
    r.path = QLatin1Char('/') + op_.name;
    if (iface_.style == MessageStyle::HttpGet) {
        r.httpMethod = QStringLiteral("GET");
        if (!query.isEmpty())
            r.path += QLatin1Char('?') + QString::fromLatin1(query);
    } else {
        r.httpMethod = QStringLiteral("POST");
        r.contentType = QStringLiteral("application/x-www-form-urlencoded");
        r.body = query;
    }
    return r;
}

// The checks run before anything is written. The unknown-name test here, together with the missing
// and duplicate tests in argument, ensures exactly one argument for each registered parameter.
SoapRequest RequestWriter::build(const SoapArguments& arguments)
{
    if (!op_.parametersComplete)
        fail(QStringLiteral("A operação %1 da interface %2 tem parâmetros que não estão registrados; "
                            "registre-os antes de montar a requisição.")
                 .arg(op_.name, iface_.name));
    for (const SoapArgument& a : arguments)
        if (!op_.findParameter(a.name))
            fail(QStringLiteral("A operação %1 não tem o parâmetro \"%2\".").arg(op_.name, a.name));
    // Branches off before the namespace check, since a plain HTTP binding works without a
    // configured namespace.
    if (iface_.style == MessageStyle::HttpGet || iface_.style == MessageStyle::HttpPost)
        return plainHttp(arguments);
    if (iface_.ns.isEmpty())
        fail(QStringLiteral("O namespace da interface %1 não está configurado: é o endereço ou o pacote do serviço, "
                            "definido onde o serviço é implantado.")
                 .arg(iface_.name));
    latin1_ = isLatin1Encoding(iface_.encoding);

    const bool encoded = iface_.style == MessageStyle::RpcEncoded;
    const QString wrapper = qualified(iface_.ns, op_.name);
    line(2, QLatin1Char('<') + wrapper + QLatin1Char('>'));
    // Follows the registered order of the parameters, not the caller's, so arguments may be given
    // in any order.
    for (const ParameterInfo& p : op_.parameters) {
        const SoapValue& v = argument(arguments, p);
        path_ = p.name;
        if (encoded) {
            writeEncoded(3, p.name, p.type, v);
        } else {
            // Unqualified parts lose their prefix while the wrapper around them keeps it. The
            // parameter's own namespace is passed on only as a hint for naming the elements
            // inside.
            const QString partNs = iface_.partsForm == ElementForm::Qualified ? iface_.ns : QString();
            writeLiteral(3, qualified(partNs, p.name), p.type, p.arrayItemName, p.ns, v);
        }
    }
    line(2, QStringLiteral("</") + wrapper + QLatin1Char('>'));

    SoapRequest r;
    r.interfaceName = iface_.name;
    r.operationName = op_.name;
    r.httpMethod = QStringLiteral("POST");
    r.soapAction = iface_.soapAction(op_.name);
    // Names the same encoding as the XML declaration, with utf-8 spelled out when the interface
    // states none.
    r.contentType = QStringLiteral("text/xml; charset=") + (iface_.encoding.isEmpty() ? QStringLiteral("utf-8") : iface_.encoding);
    r.body = envelope(encoded);
    return r;
}

} // namespace

// An unknown interface or operation ends in an error before any writing begins. A fresh writer for
// each call keeps prefixes and body text from carrying over between requests.
SoapRequest buildSoapRequest(const QString& interfaceName, const QString& operationName, const SoapArguments& arguments)
{
    const InterfaceInfo& iface = invokableRegistry().get(interfaceName);
    const OperationInfo* op = iface.findOperation(operationName);
    if (!op)
        throw Error(QStringLiteral("A operação \"%1\" não existe na interface %2.").arg(operationName, interfaceName));
    RequestWriter writer(iface, *op);
    return writer.build(arguments);
}

} // namespace zelta::fin::soap

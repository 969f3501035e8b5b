/*
 * Converts property values between their native types, the common form that callers work with, and
 * the names and texts of files. PublishedProperties lists the properties of a class and caches the
 * list, which FindProperty and GetProperty search. A TProperty settles its kind and enumeration
 * when it is built, and the conversions branch on these. Read widens a native value and ToPlain
 * makes it readable; Write takes both forms back through ToNative, which checks the value before
 * the object is touched.
 */
#include "Properties.h"

#include "Platform/System/Errors.h"
#include "Platform/System/Strings.h"
#include "Suggestions.h"
#include "Types.h"
#include "Values.h"

#include <mutex>

namespace Ox {
namespace {

using TKind = TProperty::TKind;

/// QMetaProperty::enumerator() misses an enumeration of another class or namespace, but the type knows its scope.
QMetaEnum EnumOf(QMetaType type) {
    // Read and ToNative copy an enumeration as four raw bytes, so one of another size is treated
    // as having no enumerator.
    if (!(type.flags() & QMetaType::IsEnumeration) || !type.metaObject() || type.sizeOf() != sizeof(quint32))
        return {};
    // "QFlags<Scope::Option>" becomes "Option". A name that is not found has the index -1, which
    // gives an invalid QMetaEnum.
    const QByteArray name = QByteArray(type.name()).replace('>', "").split(':').back();
    return type.metaObject()->enumerator(type.metaObject()->indexOfEnumerator(name));
}

TKind KindOf(const QMetaProperty& property) {
    const QMetaType type = property.metaType();
    switch (type.id()) {
    case QMetaType::Bool:
        return TKind::Boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return TKind::Integer;
    case QMetaType::Double:
        return TKind::Real;
    case QMetaType::QString:
        return TKind::String;
    case QMetaType::QStringList:
        return TKind::StringList;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
        return TKind::DateTime;
    }
    // The id of a custom type is no compile-time constant, so it cannot be a case label above.
    if (type == QMetaType::fromType<TVariableName>())
        return TKind::Variable;
    // A logic_error rather than an EOxError, because the class declaration is at fault and not a
    // value. One such property makes PublishedProperties throw for the whole class.
    if (!EnumOf(type).isValid())
        throw std::logic_error(std::string("The type of the property ") + property.name() + " cannot be published");
    return QByteArray(type.name()).startsWith("QFlags<") ? TKind::Set : TKind::Enumeration;
}

bool IsList(const QVariant& value) {
    return value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList;
}

QVariant ToIntegerOfType(const QVariant& value, QMetaType type) {
    const qint64 number = ValueToInteger(value);
    QVariant result = number;
    result.convert(type);
    // A number that does not fit changes on conversion, and comparing shows it: neither 3000000000
    // in an Int nor -1 in a UInt comes back as it was.
    if (result.toLongLong() != number)
        throw EOxError(QString::number(number) + " is out of range");
    return result;
}

QVariant ToDateOfType(QVariant value, QMetaType type) {
    // The text is taken first because a failed convert clears the value, and the error message
    // still needs it.
    const QString text = ValueToString(value);
    // Empty text is not an error but stands for the null date or time of that type.
    if (text.isEmpty())
        return QVariant(type);
    if (!value.convert(type))
        throw EOxError(WhySkippedTime(text).value_or('"' + text + "\" is not a date or time in ISO 8601 form"));
    return value;
}

std::vector<TProperty> ListProperties(const QMetaObject& type) {
    std::vector<TProperty> properties;
    // The indices before this belong to QObject itself, so objectName is not published.
    for (int i = QObject::staticMetaObject.propertyCount(); i < type.propertyCount(); ++i) {
        const TProperty property(type.property(i));
        // Overwriting the entry makes the type, setter and STORED flag of the most derived
        // declaration count. If a base class has A and B and its subclass declares A again, the
        // list is the new A, then B.
        if (const auto earlier = std::ranges::find(properties, property.Name(), &TProperty::Name);
            earlier != properties.end())
            *earlier = property;
        else
            properties.push_back(property);
    }
    return properties;
}

} // namespace

TProperty::TProperty(const QMetaProperty& property)
    : FProperty(property), FName(property.name()), FKind(KindOf(property)), FEnum(EnumOf(property.metaType())) {}

QString TProperty::KindName() const {
    // The kind is the index, so the order must be that of TKind.
    constexpr const char* names[] = {"boolean",     "integer",  "real",        "string", "variable",
                                     "string list", "datetime", "enumeration", "set"};
    return names[int(FKind)];
}

QStringList TProperty::Members() const {
    QStringList names;
    for (int i = 0; i < FEnum.keyCount(); ++i)
        names << FEnum.key(i);
    return names;
}

QVariant TProperty::Read(const QObject& object) const {
    const QVariant value = FProperty.read(&object);
    if (FEnum.isValid()) {
        quint32 bits;
        // The bits are read as unsigned, so a member with the value -1 is returned as 4294967295.
        std::memcpy(&bits, value.constData(), sizeof bits);
        return qint64(bits);
    }
    if (FKind == TKind::Variable)
        return QString(value.value<TVariableName>());
    // Int and UInt are widened as well, so callers meet a single integer type.
    return FKind == TKind::Integer ? value.toLongLong() : value;
}

void TProperty::Write(QObject& object, const QVariant& value) const {
    if (!IsWritable())
        throw EOxError(FName + " is read-only");
    try {
        // The conversion runs before the setter, so a refused value leaves the object as it was.
        FProperty.write(&object, ToNative(value));
    } catch (const EOxError& error) {
        throw EOxError(FName + ": " + MessageOf(error));
    }
}

QVariant TProperty::ToPlain(const QVariant& value) const {
    if (FKind == TKind::DateTime)
        return ValueToString(value);
    if (!FEnum.isValid())
        return value;
    const quint32 bits = value.toUInt();
    // The cast turns 4294967295 back into -1 for the lookup. A number that no member has gives
    // empty text.
    if (FKind == TKind::Enumeration)
        return QString(FEnum.valueToKey(int(bits)));
    QStringList names;
    for (int i = 0; i < FEnum.keyCount(); ++i)
        if (bits & quint32(FEnum.value(i)))
            names << FEnum.key(i);
    return names;
}

QVariant TProperty::ToNative(const QVariant& value) const {
    if (IsList(value) && FKind != TKind::StringList && FKind != TKind::Set)
        throw EOxError("expected a single value, not a list");
    switch (FKind) {
    case TKind::Boolean:
        return ValueToBoolean(value);
    case TKind::Integer:
        return ToIntegerOfType(value, Type());
    case TKind::Real:
        return ValueToReal(value);
    case TKind::String:
        return ValueToString(value);
    case TKind::Variable:
        return QVariant::fromValue(TVariableName(ValueToString(value)));
    case TKind::StringList:
        // A single text is taken as one entry per line.
        return IsList(value) ? value.toStringList() : SplitLines(ValueToString(value));
    case TKind::DateTime:
        return ToDateOfType(value, Type());
    case TKind::Enumeration:
    case TKind::Set:
        break;
    }
    const quint32 bits = FKind == TKind::Set ? ToSet(value) : ToMember(value);
    // QVariant copies four bytes from the pointer as the property's own type, which relies on the
    // size check in EnumOf.
    return QVariant(Type(), &bits);
}

quint32 TProperty::ToMember(const QVariant& value) const {
    const QString text = ValueToString(value);
    // A name must match in case. Numbers are compared in the unsigned form that Read returns, so
    // what was read from an enumeration can be written back.
    for (int i = 0; i < FEnum.keyCount(); ++i)
        if (text == QLatin1String(FEnum.key(i)) || text == QString::number(quint32(FEnum.value(i))))
            return FEnum.value(i);
    throw EOxError(UnknownName("member", text, Members()));
}

quint32 TProperty::ToSet(const QVariant& value) const {
    const bool isText = value.typeId() == QMetaType::QString;
    // With Left = 1 and Top = 4, the text "Left, Top" gives 5. An empty text or list gives 0, and
    // a number is first turned into member names.
    const QStringList names = IsList(value) ? value.toStringList()
                              : isText      ? value.toString().split(',', Qt::SkipEmptyParts)
                                            : ToPlain(value).toStringList();
    quint32 bits = 0;
    for (const QString& name : names)
        bits |= ToMember(name.trimmed());
    return bits;
}

const std::vector<TProperty>& PublishedProperties(const QMetaObject& type) {
    static std::mutex mutex;
    static std::map<const QMetaObject*, std::vector<TProperty>> cache;
    // The lock is needed only in here: std::map does not move its entries, and nothing changes or
    // erases them, so the returned reference stays good while others are added.
    const std::scoped_lock lock(mutex);
    const auto found = cache.find(&type);
    return found != cache.end() ? found->second : cache.emplace(&type, ListProperties(type)).first->second;
}

const TProperty* FindProperty(const QMetaObject& type, const QString& name) {
    const std::vector<TProperty>& properties = PublishedProperties(type);
    const auto found = std::ranges::find(properties, name, &TProperty::Name);
    // The pointer leads into the cached list, so the caller may keep it and must not delete it.
    return found == properties.end() ? nullptr : &*found;
}

const TProperty& GetProperty(const QMetaObject& type, const QString& name) {
    if (const TProperty* property = FindProperty(type, name))
        return *property;
    QStringList names;
    for (const TProperty& property : PublishedProperties(type))
        names << property.Name();
    throw EOxError(UnknownName("property", name, names));
}

} // namespace Ox

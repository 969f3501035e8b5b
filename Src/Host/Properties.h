#pragma once

#include <QMetaProperty>
#include <QVariant>

#include <vector>

namespace Ox {

/// A published property, that is a Q_PROPERTY, of an action or an options object.
///
/// Its values have two forms. `Read` and `Write` use bool, qint64 (also for an enumeration or a set), double, QString,
/// QStringList and the date and time types. The plain form is that of files: names for members, ISO 8601 for dates.
class TProperty {
public:
    enum class TKind { Boolean, Integer, Real, String, Variable, StringList, DateTime, Enumeration, Set };

    explicit TProperty(const QMetaProperty& property);

    const QString& Name() const { return FName; }
    TKind Kind() const { return FKind; }
    QMetaType Type() const { return FProperty.metaType(); }
    /// "boolean", "string list" and so on.
    QString KindName() const;
    bool IsWritable() const { return FProperty.isWritable(); }
    /// Whether it is saved with the project.
    bool IsStored() const { return IsWritable() && FProperty.isStored(); }
    /// The member names of an enumeration or a set.
    QStringList Members() const;

    QVariant Read(const QObject& object) const;
    /// Takes either form. Throws EOxError for a value that the property cannot hold.
    void Write(QObject& object, const QVariant& value) const;
    QVariant ToPlain(const QVariant& value) const;

private:
    QVariant ToNative(const QVariant& value) const;
    quint32 ToMember(const QVariant& value) const;
    quint32 ToSet(const QVariant& value) const;

    QMetaProperty FProperty;
    QString FName;
    TKind FKind;
    QMetaEnum FEnum;
};

/// In declared order, those of base classes first. Declaring a name again changes it but keeps its place.
const std::vector<TProperty>& PublishedProperties(const QMetaObject& type);
const TProperty* FindProperty(const QMetaObject& type, const QString& name);
/// Throws EOxError, suggesting the nearest name.
const TProperty& GetProperty(const QMetaObject& type, const QString& name);

} // namespace Ox

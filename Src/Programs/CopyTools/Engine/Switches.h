#pragma once

#include "Platform/System/Errors.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace Ox {

class EInvalidParameter : public EOxError {
public:
    explicit EInvalidParameter(const QString& argument) : EOxError("Invalid parameter: " + argument) {}
};

/// The switches of a tool. Their names are in upper case, and those that take a value end in ":".
///
/// An absolute path begins with "/" too. So the source and the destination are told by their place, and any other
/// argument is a switch when it has the shape of one.
class TSwitches {
public:
    /// Says whether the value is acceptable.
    using THandler = std::function<bool(const QString& value)>;

    void Add(const QString& name, THandler handler) { FHandlers[name] = std::move(handler); }
    void AddFlags(std::initializer_list<std::pair<const char*, bool*>> flags);
    /// For those that have no meaning on this system.
    void Ignore(const QStringList& names);

    /// Takes the source and the destination out of the arguments. Throws EOxError when there are not both.
    std::pair<QString, QString> TakePaths(QStringList& arguments) const;
    /// False for an argument that is no switch. Throws EInvalidParameter for an unknown switch or a bad value.
    bool Apply(const QString& argument) const;

private:
    QHash<QString, THandler> FHandlers;
};

QStringList ProgramArguments(int count, char** arguments);

} // namespace Ox

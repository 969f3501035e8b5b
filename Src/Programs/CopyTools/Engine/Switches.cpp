/*
 * Finds the handler of an argument by its upper-case name, up to and including a colon, and passes
 * on whatever follows. Handlers must be added before TakePaths is called, as it tells a switch
 * from a path by what is registered.
 */
#include "Switches.h"

#include "Platform/System/Files.h"
#include "Platform/System/Strings.h"

#include <QRegularExpression>

namespace Ox {
namespace {

/// Empty for an argument that has not the shape of a switch.
QString SwitchName(const QString& argument) {
    // "/r:5" gives "/R:" and "/mir" gives "/MIR", while "/home/x" gives nothing because of its
    // second slash.
    static const QRegularExpression shape("^/[A-Za-z0-9]+[+-]?(:|$)");
    return shape.match(argument).captured().toUpper();
}

} // namespace

void TSwitches::AddFlags(std::initializer_list<std::pair<const char*, bool*>> flags) {
    for (const auto& [name, flag] : flags)
        Add(name, [flag](const QString&) { return *flag = true; });
}

void TSwitches::Ignore(const QStringList& names) {
    for (const QString& name : names)
        Add(name, [](const QString&) { return true; });
}

std::pair<QString, QString> TSwitches::TakePaths(QStringList& arguments) const {
    const auto isPath = [this](const QString& argument) {
        // "/tmp" has the shape of a switch too, so an unregistered name counts as a path, and so
        // does anything that exists.
        return !FHandlers.contains(SwitchName(argument)) || QueryFile(argument);
    };
    const qsizetype first = std::ranges::find_if(arguments, isPath) - arguments.begin();
    if (first + 1 >= arguments.size() || !isPath(arguments[first + 1]) || arguments.mid(first, 2).contains(""))
        throw EOxError("A source and a destination must be given");
    const QString source = arguments.takeAt(first);
    // The destination has moved into the place of the source.
    return {source, arguments.takeAt(first)};
}

bool TSwitches::Apply(const QString& argument) const {
    const QString name = SwitchName(argument);
    if (name.isEmpty())
        return false;
    const THandler handler = FHandlers.value(name);
    if (!handler || !handler(argument.sliced(name.size())))
        throw EInvalidParameter(argument);
    return true;
}

QStringList ProgramArguments(int count, char** arguments) {
    QStringList texts;
    for (int i = 1; i < count; ++i)
        texts << FromBytes(arguments[i]);
    return texts;
}

} // namespace Ox

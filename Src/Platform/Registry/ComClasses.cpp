/*
 * Answers questions about COM classes from the registry's HKEY_CLASSES_ROOT. The lookups go
 * through DefaultValueOf, which turns a missing key, a missing value and an unusable registry
 * alike into an empty string. The public functions therefore test for empty text and need no error
 * handling of their own.
 */
#include "ComClasses.h"

#include "Platform/System/CommandLine.h"
#include "Platform/System/Files.h"
#include "Platform/System/Strings.h"
#include "Registry.h"

#include <QRegularExpression>

namespace Ox {
namespace {

QString WithEnvironment(const QString& text) {
    static const QRegularExpression reference("%([^%]+)%");
    QString result = text;
    // The matches come from the unchanged text while the result is edited. A variable that is not
    // set keeps its %NAME% form.
    for (const QRegularExpressionMatch& match : reference.globalMatch(text))
        result.replace(match.captured(), qEnvironmentVariable(match.captured(1).toUtf8(), match.captured()));
    return result;
}

QString DefaultValueOf(const QString& key) {
    try {
        const auto value = TRegistry(TRegistryRoot::ClassesRoot).ReadValue(key, {}).value_or(TRegistryValue());
        return value.Type == TRegistryValue::TType::ExpandString ? WithEnvironment(value.Data) : value.Data;
    } catch (const ERegistryException&) {
        return {};
    }
}

} // namespace

bool IsClassID(const QString& text) {
    // \z accepts the very end only, whereas $ would also allow a line break after the brace.
    static const QRegularExpression guid(R"(^\{[[:xdigit:]]{8}(-[[:xdigit:]]{4}){3}-[[:xdigit:]]{12}\}\z)");
    return guid.match(text).hasMatch();
}

QString ProgIDToClassID(const QString& progID) {
    if (const QString classID = DefaultValueOf(progID + "\\CLSID"); !classID.isEmpty())
        return classID;
    // An ID without a version may only name the current one.
    const QString current = DefaultValueOf(progID + "\\CurVer");
    return current.isEmpty() ? QString() : DefaultValueOf(current + "\\CLSID");
}

bool CanCreateComObject(const QString& classID) {
    // The ID becomes part of a key path below. An empty one would make that path
    // CLSID\InprocServer32, since empty parts are skipped.
    if (!IsClassID(classID))
        return false;
    const QString library = DefaultValueOf("CLSID\\" + classID + "\\InprocServer32");
    // A program's path may be followed by switches.
    const QString command = DefaultValueOf("CLSID\\" + classID + "\\LocalServer32");
    // The whole command is tried too, because an unquoted path may contain spaces. For "a.exe
    // /automation" the first word is what finds the file.
    const QStringList servers = {StripQuotes(library), command, SplitCommandLine(command).value(0)};
    return std::ranges::any_of(servers, [](const QString& path) { return !path.isEmpty() && FileExists(path); });
}

} // namespace Ox

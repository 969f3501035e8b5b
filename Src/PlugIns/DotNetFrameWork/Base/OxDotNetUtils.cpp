/*
 * Looks up type libraries, the assembly cache and assembly folders in the Windows registry. Each
 * read goes through Ask, which turns an EOxError into an empty result, so callers test for empty
 * instead of catching.
 */
#include "OxDotNetUtils.h"

#include "Platform/System/Files.h"

namespace Ox {
namespace {

const QString SystemDrive = "C:";

/// A registry that cannot be read knows nothing.
QString Ask(TRegistryRoot root, const auto& question) {
    try {
        // Opening the registry and running the question both happen inside the try, so a failure
        // of either gives an empty result.
        return question(TRegistry(root));
    } catch (const EOxError&) {
        return {};
    }
}

QString ReadMachineValue(const QString& key, const QString& name = {}) {
    return Ask(TRegistryRoot::LocalMachine, [&](const TRegistry& registry) { return registry.ReadString(key, name); });
}

QString Digits(int number, int base) {
    return QString::number(uint(number), base).toUpper();
}

} // namespace

QString FindTypLib(const QString& guid, int major, int minor, int lcid) {
    // Version numbers may be registered in hexadecimal or decimal, while the language is always
    // hexadecimal. For version 10.0 and language 1033 this tries A.0\409\win32 first and falls
    // back to 10.0\409\win32.
    const auto key = [&](int versionBase) {
        return QString(R"(TypeLib\%1\%2.%3\%4\win32)")
            .arg(guid, Digits(major, versionBase), Digits(minor, versionBase), Digits(lcid, 16));
    };
    return Ask(TRegistryRoot::ClassesRoot, [&](const TRegistry& registry) {
        return registry.ReadString(registry.KeyExists(key(16)) ? key(16) : key(10));
    });
}

QString GetGACFolder() {
    // A configured location wins and is returned without a check that it exists; the usual folder
    // is returned only if it does.
    if (const QString moved = ReadMachineValue(R"(Software\Microsoft\Fusion)", "CacheLocation"); !moved.isEmpty())
        return moved;
    const QString usual = SystemDrive + R"(\Windows\assembly\GAC\)";
    return DirectoryExists(usual) ? usual : QString();
}

QString FindAssemblyKeyFolder(const QString& path) {
    if (!path.contains('\\'))
        return {};
    // Only the part after the last backslash counts. The comparison with the special name below is
    // case-sensitive.
    const QString name = path.section('\\', -1);
    if (name == "primary interop assemblies")
        return SystemDrive + R"(\Program Files\Microsoft.NET\Primary Interop Assemblies\)";
    return ReadMachineValue(R"(SOFTWARE\Microsoft\.NETFramework\AssemblyFolders\)" + name);
}

QString FindAssemblyPath(const QString& name, TRegistryRoot root, const QString& key) {
    return Ask(root, [&](const TRegistry& registry) {
        // value(0) yields an empty string when no subkey matches.
        return registry.GetKeyNames(key).filter(name, Qt::CaseInsensitive).value(0).replace('|', '\\');
    });
}

} // namespace Ox

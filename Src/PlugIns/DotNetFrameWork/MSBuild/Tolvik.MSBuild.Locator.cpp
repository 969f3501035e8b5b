/*
 * Finds the msbuild.exe for a version and architecture. Locate looks in its cache, then for v15
 * and later in an environment variable, and then calls Search, which picks the source by version:
 * the .NET Framework, the registry or the Visual Studio folders. An empty path stands for not
 * found throughout. DescribeSetting names the setting that would supply the path, for the error
 * message.
 */
#include "Tolvik.MSBuild.Locator.h"

#include "Platform/Registry/Registry.h"
#include "Platform/System/Files.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"
#include "Platform/System/Strings.h"

namespace Ox {
namespace {

using enum TMSBuildVersion;

const QString ToolsPathValue = "MSBuildOverrideTasksPath";

/// "12.0" for `v12`.
QString NumberOf(TMSBuildVersion version) {
    return TMSBuildLocator::GetMSBuildVersionName(version).mid(1);
}

QString RegistryKey(TMSBuildVersion version) {
    return R"(SOFTWARE\Microsoft\MSBuild\)" + NumberOf(version);
}

// For v15 this gives MSBuild15Path64 on x64 and MSBuild15Path otherwise.
QString VariableName(TOxDotNetArchitectureVer architecture, TMSBuildVersion version) {
    return "MSBuild" + NumberOf(version).section('.', 0, 0) + (architecture == DotNet::x64 ? "Path64" : "Path");
}

QString FromFramework(TOxDotNetArchitectureVer architecture, TMSBuildVersion version) {
    const auto framework = DotNetFrameWorkInfoService().FindVersion(TMSBuildLocator::GetMSBuildVersionName(version));
    return framework ? framework->LocateTool("msbuild.exe", TOxDotNetToolType::Framework, architecture) : QString();
}

QString FromRegistry(TOxDotNetArchitectureVer architecture, TMSBuildVersion version) {
    const TRegistry registry(TRegistryRoot::LocalMachine,
                             architecture == DotNet::x64 ? TRegistryView::Bits64 : TRegistryView::Default);
    const QString folder = registry.ReadString(RegistryKey(version), ToolsPathValue);
    // An empty value must stay empty, since joining it would yield a path that looks found.
    return folder.isEmpty() ? QString() : JoinPath(folder, "msbuild.exe");
}

QString FromEnvironment(TOxDotNetArchitectureVer architecture, TMSBuildVersion version) {
    const QString value = FromBytes(qgetenv(ToBytes(VariableName(architecture, version))));
    // The variable may name the folder or the program itself: D:\Tools becomes
    // D:\Tools\MSBuild.exe, while a value that ends in msbuild.exe is used unchanged.
    return value.isEmpty() || value.endsWith("msbuild.exe", Qt::CaseInsensitive) ? value
                                                                                 : JoinPath(value, "MSBuild.exe");
}

QString FromVisualStudio(TOxDotNetArchitectureVer architecture, TMSBuildVersion version) {
    const QString year = version == v15 ? "2017" : version == v16 ? "2019" : "2022";
    // The first file that exists wins, so the order is one of preference. For v16 on x64 the first
    // try is C:\Program Files\Microsoft Visual
    // Studio\2019\Enterprise\MSBuild\Current\Bin\amd64\MSBuild.exe.
    for (const char* edition : {"Enterprise", "Professional", "Community", "BuildTools", "Preview"}) {
        for (const char* programs : {R"(C:\Program Files)", R"(C:\Program Files (x86))"}) {
            const QString path = QString(R"(%1\Microsoft Visual Studio\%2\%3\MSBuild\%4\Bin\%5MSBuild.exe)")
                                     .arg(programs, year, edition, version == v15 ? "15.0" : "Current",
                                          architecture == DotNet::x64 ? "amd64\\" : "");
            if (FileExists(path))
                return path;
        }
    }
    return {};
}

QString Search(TOxDotNetArchitectureVer architecture, TMSBuildVersion version) {
    try {
        // Picks one of three functions and then calls it: up to v4 the framework, v12 and v14 the
        // registry, later ones Visual Studio. An EOxError from any of them counts as not found.
        return (version <= v4    ? FromFramework
                : version <= v14 ? FromRegistry
                                 : FromVisualStudio)(architecture, version);
    } catch (const EOxError&) {
        return {};
    }
}

} // namespace

const QStringList& TMSBuildLocator::VersionNames() {
    // The position of a name is its TMSBuildVersion value. GetMSBuildVersionFromName and the
    // project page both convert by index, so the order must follow the enum.
    static const QStringList names = {"v2.0", "v3.0", "v3.5", "v4.0", "v12.0", "v14.0", "v15.0", "v16.0", "v17.0"};
    return names;
}

TMSBuildVersion TMSBuildLocator::GetMSBuildVersionFromName(const QString& name) {
    const qsizetype index = VersionNames().indexOf(name);
    // A name that is not listed, such as "v4.5", gives v4.
    return index < 0 ? v4 : TMSBuildVersion(index);
}

QString TMSBuildLocator::Locate(TOxDotNetArchitectureVer architecture, TMSBuildVersion version) {
    if (version == vUnknown)
        return {};
    // The settings folder holds the versions, the registry and the drives, so a path is only good for that folder.
    static std::map<std::tuple<QString, TMSBuildVersion, TOxDotNetArchitectureVer>, QString> cache;
    // Creates an empty entry when there is none. Empty means not found yet, so a failed search is
    // tried again at the next call.
    QString& cached = cache[{SettingsFolder(), version, architecture}];
    if (!cached.isEmpty())
        return cached;
    // This path is not stored, so the variable is read anew as long as Search has not filled the
    // entry.
    if (const QString named = version >= v15 ? FromEnvironment(architecture, version) : QString(); !named.isEmpty())
        return named;
    return cached = Search(architecture, version);
}

QString TMSBuildLocator::DescribeSetting(TOxDotNetArchitectureVer architecture, TMSBuildVersion version) {
    // The limits are those of Search and must change with them, or the message would name a
    // setting that is not read for that version.
    if (version <= v4)
        return DescribeFolderSetting(GetMSBuildVersionName(version), TOxDotNetToolType::Framework, architecture);
    if (version <= v14)
        return "the value " + ToolsPathValue + R"( of the registry key HKEY_LOCAL_MACHINE\)" + RegistryKey(version);
    return "the environment variable " + VariableName(architecture, version);
}

} // namespace Ox

#include "moc_Tolvik.MSBuild.Locator.cpp"

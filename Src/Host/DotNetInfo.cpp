/*
 * Works out which .NET versions and tool folders there are, from sections of the host settings or,
 * when there are none and Mono is found, from a single substitute entry. The service builds a new
 * list for each call, sorted from oldest to newest. Finding a version, a folder or a tool then
 * works on that copy.
 */
#include "DotNetInfo.h"

#include "Platform/System/ChildProcess.h"
#include "Platform/System/IniFile.h"
#include "Platform/System/Listing.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"

#include <QVersionNumber>

namespace Ox {
namespace {

const QString VersionSectionLead = "DotNet ";

QStringList VersionSections(const TTolvikIniFile& settings) {
    QStringList sections = settings.ReadSections();
    // The blank at the end of the lead keeps out the section "DotNet" itself, which holds the
    // default version.
    sections.removeIf([](const QString& name) { return !name.startsWith(VersionSectionLead, Qt::CaseInsensitive); });
    return sections;
}

/// Nothing for a section that names no folder.
std::optional<TDotNetVersionInfo> ReadVersion(const TTolvikIniFile& settings, const QString& section) {
    const auto folder = [&](const char* key) { return settings.ReadString(section, key); };
    // "DotNet v4.0" gives "v4.0". Slicing needs the lead to be there, which VersionSections has
    // ensured.
    const TDotNetVersionInfo version{section.sliced(VersionSectionLead.size()).trimmed(), folder("FrameworkFolder32"),
                                     folder("FrameworkFolder64"), folder("SDKFolder32"), folder("SDKFolder64")};
    if ((version.FrameworkFolder32 + version.FrameworkFolder64 + version.SDKFolder32 + version.SDKFolder64).isEmpty())
        return std::nullopt;
    return version;
}

std::vector<TDotNetVersionInfo> InstalledVersions(const TTolvikIniFile& settings) {
    const QStringList sections = VersionSections(settings);
    // The test is on sections, not on usable versions, so even a section without folders turns the
    // substitute off.
    if (sections.isEmpty() && FindExecutable("mono")) {
        const QString folder = MonoLauncherFolder();
        return {{"v4.0", folder, folder, folder, folder}};
    }
    std::vector<TDotNetVersionInfo> versions;
    for (const QString& section : sections)
        if (const auto version = ReadVersion(settings, section))
            versions.push_back(*version);
    // DotNetFrameWorkInfoService takes the last entry as the newest. Names of equal number, such
    // as "4.0" and "v4.0", keep their order from the settings.
    std::ranges::stable_sort(versions, {}, [](const auto& version) { return VersionToBigInt(version.VersionName); });
    return versions;
}

} // namespace

QString TDotNetVersionInfo::Folder(TOxDotNetToolType kind, TOxDotNetArchitectureVer architecture) const {
    if (kind == TOxDotNetToolType::SDK)
        return architecture == DotNet::x64 ? SDKFolder64 : SDKFolder32;
    return architecture == DotNet::x64 ? FrameworkFolder64 : FrameworkFolder32;
}

QString TDotNetVersionInfo::LocateTool(const QString& tool, TOxDotNetToolType kind,
                                       TOxDotNetArchitectureVer architecture) const {
    const QString folder = Folder(kind, architecture);
    if (folder.isEmpty())
        return {};
    const QString path = JoinPath(folder, tool);
    // Where file names are case-sensitive, the exact name can be absent while another spelling is
    // there, so the folder is searched without regard to case.
    if (!FileExists(path) && DirectoryExists(folder))
        for (const TFileEntry& entry : ListDirectory(folder))
            if (entry.IsFile && SameText(entry.Name, tool))
                return entry.Path;
    // Returned even when there is no such file, so callers cannot take a path as proof that the
    // tool exists.
    return path;
}

std::optional<TDotNetVersionInfo> TDotNetFrameWorkInfo::FindVersion(const QString& versionName) const {
    for (const TDotNetVersionInfo& version : Versions)
        if (SameText(version.VersionName, versionName))
            return version;
    return std::nullopt;
}

TDotNetFrameWorkInfo DotNetFrameWorkInfoService() {
    const auto settings = HostSettings();
    TDotNetFrameWorkInfo info{InstalledVersions(*settings), settings->ReadString("DotNet", "DefaultVersion")};
    if (info.DefaultVersion.isEmpty() && !info.Versions.empty())
        info.DefaultVersion = info.Versions.back().VersionName;
    return info;
}

qint64 VersionToBigInt(const QString& versionName) {
    // Each part gets 20 bits, so three fit into 63. A larger part is capped, or it would spill
    // into the one before it.
    constexpr int largestPart = 0xFFFFF;
    // Passes over one leading "v". "v4.8.1" becomes 4 * 2^40 + 8 * 2^20 + 1; missing parts count
    // as 0, and so does a name without a number.
    const auto version = QVersionNumber::fromString(versionName.mid(versionName.startsWith('v', Qt::CaseInsensitive)));
    qint64 number = 0;
    for (const int part : {version.majorVersion(), version.minorVersion(), version.microVersion()})
        number = number * (largestPart + 1) + std::min(part, largestPart);
    return number;
}

QString DescribeFolderSetting(const QString& versionName, TOxDotNetToolType kind,
                              TOxDotNetArchitectureVer architecture) {
    // The call fills all places at once, so a "%1" in a version name or path is not replaced in
    // turn.
    return QString("%1Folder%2 in the section [%3] of %4")
        .arg(kind == TOxDotNetToolType::SDK ? "SDK" : "Framework", architecture == DotNet::x64 ? "64" : "32",
             VersionSectionLead + versionName, JoinPath(SettingsFolder(), "host.ini"));
}

QString MonoLauncherFolder() {
    return JoinPath(LibraryFolder(), "mono");
}

} // namespace Ox

#include "moc_DotNetInfo.cpp"

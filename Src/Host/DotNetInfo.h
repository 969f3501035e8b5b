#pragma once

#include <QObject>

#include <optional>
#include <vector>

// The .NET versions of this machine: those that host.ini describes, or else Mono's as "v4.0".

namespace Ox {
namespace DotNet {
Q_NAMESPACE

enum TOxDotNetArchitectureVer { x86, x64 };
Q_ENUM_NS(TOxDotNetArchitectureVer)

} // namespace DotNet

using DotNet::TOxDotNetArchitectureVer;

/// Where a tool is looked for.
enum class TOxDotNetToolType { AsGiven, Framework, SDK, FrameworkOrSDK };

/// One installed version. A folder that it lacks is empty.
struct TDotNetVersionInfo {
    QString VersionName;
    QString FrameworkFolder32;
    QString FrameworkFolder64;
    QString SDKFolder32;
    QString SDKFolder64;

    /// `kind` is Framework or SDK.
    QString Folder(TOxDotNetToolType kind, TOxDotNetArchitectureVer architecture) const;
    /// The tool's path in that folder, whether or not it is there, ignoring the case of its name. Empty without the
    /// folder.
    QString LocateTool(const QString& tool, TOxDotNetToolType kind, TOxDotNetArchitectureVer architecture) const;
};

struct TDotNetFrameWorkInfo {
    /// The oldest first.
    std::vector<TDotNetVersionInfo> Versions;
    /// The newest, unless the settings name one, which need not be installed.
    QString DefaultVersion;

    std::optional<TDotNetVersionInfo> FindVersion(const QString& versionName) const;
};

/// As the settings are now.
TDotNetFrameWorkInfo DotNetFrameWorkInfoService();

/// Orders version names: "v3.5" is less than "v4.0" and "v12.0". A name without a number gives 0.
qint64 VersionToBigInt(const QString& versionName);

/// Tells the user which entry of which file holds a folder.
QString DescribeFolderSetting(const QString& versionName, TOxDotNetToolType kind,
                              TOxDotNetArchitectureVer architecture);

/// The folder of the scripts that start Mono's tools under their Windows names.
QString MonoLauncherFolder();

} // namespace Ox

#pragma once

#include "Host/DotNetInfo.h"

namespace Ox {
namespace MSBuild {
Q_NAMESPACE

enum TMSBuildVersion { v2, v3, v35, v4, v12, v14, v15, v16, v17, vUnknown };
Q_ENUM_NS(TMSBuildVersion)

} // namespace MSBuild

using MSBuild::TMSBuildVersion;

/// Finds the msbuild.exe of a version.
class TMSBuildLocator {
public:
    /// "v2.0" to "v17.0", in the order of the enumeration.
    static const QStringList& VersionNames();
    /// Empty for `vUnknown`.
    static QString GetMSBuildVersionName(TMSBuildVersion version) { return VersionNames().value(version); }
    /// `v4` for any other name.
    static TMSBuildVersion GetMSBuildVersionFromName(const QString& name);

    /// Empty when it is not found. What is found is remembered, unless an environment variable gave it.
    static QString Locate(TOxDotNetArchitectureVer architecture, TMSBuildVersion version);
    /// Tells the user what makes `Locate` find that version.
    static QString DescribeSetting(TOxDotNetArchitectureVer architecture, TMSBuildVersion version);
};

} // namespace Ox

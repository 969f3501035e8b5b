/*
 * Describes made-up .NET versions in host.ini, places fake tools in their folders, and starts
 * Mono's launchers for tests that use the real tools.
 */
#include "DotNetTest.h"

#include "Host/DotNetInfo.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

namespace Ox {

void TDotNetTest::InstallVersion(const QString& version, const QStringList& kinds) {
    QString section = "[DotNet " + version + "]\n";
    // The last two characters move behind Folder, so Framework32 is stored as FrameworkFolder32; a
    // kind must therefore end in its two digits.
    for (const QString& kind : kinds)
        section += kind.chopped(2) + "Folder" + kind.last(2) + '=' + Path("net/" + version + '/' + kind) + '\n';
    AddSettings("host.ini", ToBytes(section));
    FVersions << version;
}

void TDotNetTest::SetDefaultVersion(const QString& version) {
    AddSettings("host.ini", ToBytes("[DotNet]\nDefaultVersion=" + version));
}

TFakeTool TDotNetTest::FrameworkTool(const QString& name, const QString& version) {
    return Tool(name, version, "Framework32");
}

TFakeTool TDotNetTest::SdkTool(const QString& name, const QString& version) {
    return Tool(name, version, "SDK32");
}

TFakeTool TDotNetTest::Tool(const QString& name, const QString& version, const QString& kind) {
    // A version that the test installed itself keeps the kinds it was given and is not described
    // twice.
    if (!FVersions.contains(version))
        InstallVersion(version);
    return TFakeTool(Path("net/" + version + '/' + kind + '/' + name));
}

TProgramResult TMonoTest::RunLauncher(const QString& name, const QStringList& arguments) {
    return RunProgram(JoinPath(MonoLauncherFolder(), name), arguments);
}

} // namespace Ox

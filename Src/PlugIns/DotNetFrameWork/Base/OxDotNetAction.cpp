/*
 * Settles which .NET version a tool action uses, checks that it is installed and finds the
 * executable in its folders. GetSDKVersion is the source of the version for the checks, the search
 * and the messages: the action's own one under OverrideSDKDefault, or else the machine's default,
 * looked up anew on each call. SearchedKinds keeps the installation check, the search and the
 * error text on the same folders. A tool of type AsGiven skips the folder check and the search.
 */
#include "OxDotNetAction.h"

#include "Platform/System/Files.h"
#include "Platform/System/Paths.h"

namespace Ox {

using enum TOxDotNetToolType;

namespace {

/// The kinds of folder in which a tool is looked for, in turn.
QList<TOxDotNetToolType> SearchedKinds(TOxDotNetToolType toolType) {
    // The order sets the priority: for FrameworkOrSDK, the SDK is tried only after the Framework.
    return toolType == FrameworkOrSDK ? QList{Framework, SDK} : QList{toolType};
}

} // namespace

QString GetDefaultFrameworkVersion() {
    const TDotNetFrameWorkInfo info = DotNetFrameWorkInfoService();
    const auto version = info.FindVersion(info.DefaultVersion);
    // A default version that is configured but not found also gives NoDotNetVersion.
    return version ? version->VersionName : NoDotNetVersion;
}

QString GetDefaultSDKVersion() {
    const TDotNetFrameWorkInfo info = DotNetFrameWorkInfoService();
    // Only the 32-bit folder counts, so a version with nothing but a 64-bit SDK folder is passed
    // over.
    const auto hasSDK = [](const TDotNetVersionInfo& version) { return !version.SDKFolder32.isEmpty(); };
    if (const auto version = info.FindVersion(info.DefaultVersion); version && hasSDK(*version))
        return version->VersionName;
    // Searching from the back finds the newest only as long as Versions runs from oldest to
    // newest.
    const auto newest = std::find_if(info.Versions.rbegin(), info.Versions.rend(), hasSDK);
    return newest == info.Versions.rend() ? NoDotNetVersion : newest->VersionName;
}

TOxDotNetAction::TOxDotNetAction(const QString& tool, TOxDotNetToolType toolType, const QString& minimumVersion)
    : FTool(tool), FToolType(toolType), FMinimumVersion(minimumVersion) {
    // OverrideSDKDefault is still false here, so this gets the machine's default. If that is too
    // old, the action starts with its own version: with a minimum of v2.0 and a default of v1.1,
    // the override is on and the version is v2.0.
    const QString defaultVersion = GetSDKVersion();
    OverrideSDKDefault = !IsValidSDKVersion(defaultVersion);
    FOwnVersion = OverrideSDKDefault ? minimumVersion : defaultVersion;
    LiveCapture = true;
}

QString TOxDotNetAction::GetSDKVersion() const {
    if (OverrideSDKDefault)
        return FOwnVersion;
    return FToolType == SDK ? GetDefaultSDKVersion() : GetDefaultFrameworkVersion();
}

// Callers must set OverrideSDKDefault first, or the version is dropped without notice.
void TOxDotNetAction::SetSDKVersion(const QString& version) {
    if (OverrideSDKDefault)
        FOwnVersion = version;
}

bool TOxDotNetAction::IsValidSDKVersion(const QString& version) const {
    // Compared as numbers, because as text "v10.0" would sort before "v2.0".
    return VersionToBigInt(version) >= VersionToBigInt(FMinimumVersion);
}

QStringList TOxDotNetAction::GetPropertyHelp() const {
    return TOxExecuteAbstractAction::GetPropertyHelp() +
           QStringList{
               "OverrideSDKDefault=Use the .NET version SDKVersion instead of the default one of host.ini.",
               "Architecture=x64 takes the tools of the version's 64-bit folders, x86 those of its 32-bit ones.",
               "SDKVersion=The .NET version whose tools run, such as v4.0, with OverrideSDKDefault. Otherwise "
               "the default version."};
}

QStringList TOxDotNetAction::GetHiddenProperties() const {
    return TOxExecuteAbstractAction::GetHiddenProperties() << "SDKVersion";
}

QStringList TOxDotNetAction::GetPinnedProperties() const {
    // With the default in use nothing is pinned, as the version is then not the action's own.
    return OverrideSDKDefault ? QStringList{"OverrideSDKDefault", "SDKVersion"} : QStringList();
}

void TOxDotNetAction::Validate(IOxActionValidationError& errors) const {
    // Covers pure SDK tools only; other types are checked in BeforeGetCommandLine, when the action
    // runs.
    if (FToolType == SDK && GetDefaultSDKVersion() == NoDotNetVersion)
        errors.AddError(".NET SDK", "No .NET SDKs are currently installed. You will need to install at least one "
                                    ".NET Framework SDK in order to use this action.");
}

QString TOxDotNetAction::Folder(TOxDotNetToolType kind) const {
    const auto version = DotNetFrameWorkInfoService().FindVersion(GetSDKVersion());
    return version ? version->Folder(kind, Architecture) : QString();
}

bool TOxDotNetAction::BeforeGetCommandLine() {
    const QString version = GetSDKVersion();
    if (!IsValidSDKVersion(version))
        return FailWith(QString("The current SDK version (%1) is less than the minimum version required (%2)")
                            .arg(version, FMinimumVersion));
    // One installed kind is enough, so a FrameworkOrSDK tool passes with either folder.
    const auto isInstalled = [this](TOxDotNetToolType kind) { return !Folder(kind).isEmpty(); };
    if (FToolType == AsGiven || std::ranges::any_of(SearchedKinds(FToolType), isInstalled))
        return true;

    const QString product = FToolType == Framework ? "Framework" : FToolType == SDK ? "SDK" : "Framework or SDK";
    return FailWith(QString("The .NET %1 version you are trying to use (%2) is not installed. Change the version in "
                            "the action properties or the default in the Oxmaster Options.")
                        .arg(product, Architecture == DotNet::x64 ? version + " 64-bit" : version));
}

QString TOxDotNetAction::GetExecutable() {
    const auto version = DotNetFrameWorkInfoService().FindVersion(GetSDKVersion());
    if (!version)
        return {};
    if (FToolType == AsGiven)
        return GetDotNetTool();
    QString path;
    // The path starts empty, so the first kind is always tried, and the next one only if the file
    // does not exist there. If none has it, the path from the last attempt is returned.
    for (const TOxDotNetToolType kind : SearchedKinds(FToolType))
        if (!FileExists(path))
            path = version->LocateTool(GetDotNetTool(), kind, Architecture);
    return path;
}

void TOxDotNetAction::OnExeNotFound(const QString& executable) {
    // This type has no searched folders to describe, so the general message applies.
    if (FToolType == AsGiven)
        return TOxExecuteAbstractAction::OnExeNotFound(executable);
    SendMessage(DescribeMissingTool(GetDotNetTool(), FToolType), stError);
}

QString TOxDotNetAction::DescribeMissingTool(const QString& tool, TOxDotNetToolType toolType) const {
    QStringList folders, settings;
    // A kind without a folder still contributes its setting. If FrameworkOrSDK has just a
    // Framework folder, the text names that one place but both settings, joined by ", or with ".
    for (const TOxDotNetToolType kind : SearchedKinds(toolType)) {
        folders << Folder(kind);
        settings << DescribeFolderSetting(GetSDKVersion(), kind, Architecture);
    }
    folders.removeAll(QString());
    folders.removeDuplicates();
    const QString place = folders.isEmpty() ? QString() : " in " + folders.join(" or ");
    return QString("%1 was not found%2. Name the folder that holds it with %3.")
        .arg(tool, place, settings.join(", or with "));
}

QString TOxDotNetAction::GetStartingDir(const QString& executable) {
    return ExtractFilePath(executable);
}

} // namespace Ox

#include "moc_OxDotNetAction.cpp"

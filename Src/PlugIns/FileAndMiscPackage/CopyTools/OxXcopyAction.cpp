#include "OxXcopyAction.h"

#include "Platform/System/FileIO.h"
#include "Platform/System/Strings.h"
#include "Platform/System/SystemFolder.h"

#include <QScopeGuard>

namespace Ox {

QStringList TOxXCopyAction::GetPropertyHelp() const {
    return TOxExecuteAbstractAction::GetPropertyHelp() +
           QStringList{
               "Source=What to copy: a file, a folder, or a folder with a name that may hold the wildcards * and ?.",
               "Destination=The folder to copy into. Files already there are overwritten.",
               "ExcludeFiles=Leave out every path that holds one of these lines, whatever its case: \\obj\\ a "
               "folder, .pdb an extension (/EXCLUDE:).",
               "XCopyMode=mdNormal copies the files of the source folder, mdRecursive its subfolders too (/S), mdTest "
               "only lists what would be copied (/L), and mdDirStructure makes the folders without the files (/T).",
               "XCopyLogMode=logNormal lists each file, logQuiet none (/Q), and logVerbose each with its destination "
               "(/F).",
               "OnlyArchiveFiles=Copy only the files with the archive attribute (/A).",
               "TurnOffArchiveBit=With OnlyArchiveFiles, also take the archive attribute off the source files (/M).",
               "CopyHiddenAndSys=Also copy hidden and system files (/H).",
               "OverwriteReadOnly=Also overwrite read-only files (/R).",
               "CopyAttributes=Give the copies the source's attributes, read-only included (/K).",
               "OnlyFilesThatAlreadyExist=Copy only the files that are already in the destination (/U).",
               "CopyUsingShortNames=Give the copies short 8.3 names (/N). It has no effect here.",
               "CopyNetworkedFiles=Copy over the network so that a broken copy can go on (/Z). It has no effect "
               "here.",
               "CopyNewerFiles=Copy only the files that are newer than in the destination, or missing there (/D).",
               "CopyFilesChnagedAfter=Copy only the files changed on ChangedAfterDate or later (/D:).",
               "Verify=Check each copy against its source (/V).",
               "IgnoreErrors=Go on after a copy fails (/C). The step still fails.",
               "ChangedAfterDate=The date for CopyFilesChnagedAfter. It starts as the day the step was made.",
               "CopyOwnershipAndACL=Copy owner and access lists (/O). It has no effect here.",
               "CopyFileAuditSettings=Copy the audit settings (/X). It has no effect here.",
               "CopyEncryptedIfNotSupportedInDest=Copy encrypted files to a destination that cannot encrypt (/G). It "
               "has no effect here.",
               "CopyEmptyDirectories=With mdRecursive or mdDirStructure, also copy empty folders (/E)."};
}

QString TOxXCopyAction::GetFormattedDescription() const {
    constexpr const char* formats[] = {"Copy %1 to %2", "Recursive copy %1 to %2", "Test copy %1 to %2",
                                       "Create dir structure of %1 in %2"};
    return Describe(QString(formats[XCopyMode]).arg(Source, Destination));
}

/// Left out of the project file for being today's, the date would move on with every day.
QStringList TOxXCopyAction::GetPinnedProperties() const {
    return CopyFilesChnagedAfter ? QStringList{"ChangedAfterDate"} : QStringList();
}

void TOxXCopyAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(Source, "Source", "A source must be specified");
    errors.Require(Destination, "Destination", "A destination must be specified");
}

bool TOxXCopyAction::Execute() {
    const auto removeExcludeList = qScopeGuard([this] { FExcludeFolder.reset(); });
    return TOxExecuteAbstractAction::Execute();
}

QString TOxXCopyAction::GetExecutable() {
    return JoinPath(SystemFolder(), "xcopy.exe");
}

QString TOxXCopyAction::GetStartingDir(const QString&) {
    const QString source = StripQuotes(Expand("Source", Source));
    // A relative path starts at the project's folder, so the program has to as well; so does "C:name" on its drive.
    const auto isFromARoot = [](const QString& path) { return IsAbsolutePath(path) && !IsDriveRelative(path); };
    const bool bothAbsolute = isFromARoot(source) && isFromARoot(StripQuotes(Expand("Destination", Destination)));
    return bothAbsolute ? ExtractFilePath(source) : QString();
}

bool TOxXCopyAction::GetCommandLine(ICommandLineBuilder& builder) {
    builder.SetSeparator({});
    builder.AddValue(ExpandRequired("Source", Source), TQuoteMode::KeepQuotes);
    builder.AddValue(IncludeTrailingPathDelimiter(StripQuotes(ExpandRequired("Destination", Destination))));
    builder.AddSwitch("/Y");
    builder.AddSwitch("/I");
    if (!AddExcludeList(builder))
        return false;
    AddSwitches(builder);
    SendMessage(LineBreaksAsRawBytes("Using command line: xcopy " + builder.CommandLineText()));
    return true;
}

bool TOxXCopyAction::AddExcludeList(ICommandLineBuilder& builder) {
    QStringList lines;
    for (qsizetype i = 0; i < ExcludeFiles.size(); ++i)
        lines << Expand("Excluded file " + QString::number(i), ExcludeFiles[i]);
    lines.removeAll(QString());
    if (lines.isEmpty())
        return true;
    if (std::ranges::any_of(lines, HasWildcard))
        SendMessage("Warning: Excluded file list contains wildcard characters. XCopy exclude list does not support "
                    "wildcards, substring matching only.",
                    stWarning);
    try {
        FExcludeFolder.emplace();
    } catch (const std::exception& error) {
        return FailWith("Could not create temporary file for exclude list. " + MessageOf(error));
    }
    const QString file = JoinPath(FExcludeFolder->Path(), "xcp.tmp");
    WriteFileBytes(file, ToBytes(JoinLines(lines)));
    builder.AddArgument("/EXCLUDE:", file);
    return true;
}

void TOxXCopyAction::AddSwitches(ICommandLineBuilder& builder) const {
    builder.AddSwitchIf(XCopyLogMode == logQuiet, "/Q");
    builder.AddSwitchIf(XCopyLogMode == logVerbose, "/F");
    builder.AddSwitchIf(XCopyMode == mdRecursive, "/S");
    builder.AddSwitchIf(XCopyMode == mdTest, "/L");
    builder.AddSwitchIf(XCopyMode == mdDirStructure, "/T");
    builder.AddSwitchIf(CopyEmptyDirectories && (XCopyMode == mdRecursive || XCopyMode == mdDirStructure), "/E");
    builder.AddSwitchIf(OnlyArchiveFiles, TurnOffArchiveBit ? "/M" : "/A");
    builder.AddSwitchIf(CopyHiddenAndSys, "/H");
    builder.AddSwitchIf(OverwriteReadOnly, "/R");
    builder.AddSwitchIf(CopyAttributes, "/K");
    builder.AddSwitchIf(OnlyFilesThatAlreadyExist, "/U");
    builder.AddSwitchIf(CopyNetworkedFiles, "/Z");
    builder.AddSwitchIf(Verify, "/V");
    builder.AddSwitchIf(IgnoreErrors, "/C");
    builder.AddSwitchIf(CopyNewerFiles, "/D");
    builder.AddSwitchIf(CopyFilesChnagedAfter, "/D:" + ChangedAfterDate.toString("M-d-yyyy"));
    builder.AddSwitchIf(CopyUsingShortNames, "/N");
    builder.AddSwitchIf(CopyFileAuditSettings, "/X");
    builder.AddSwitchIf(CopyEncryptedIfNotSupportedInDest, "/G");
    builder.AddSwitchIf(CopyOwnershipAndACL, "/O");
}

} // namespace Ox

#include "moc_OxXcopyAction.cpp"

/*
 * Builds robocopy command lines from action properties, and reads the exit code as success or
 * failure. The command line grows along the class hierarchy: each GetCommandLine calls its base
 * first, stops if that returns false, and then appends its own switches. The base puts the folders
 * first and calls the virtual AddFilesParameter straight after them, so that file names come ahead
 * of the switches. Attribute and copy flag sets become letters through one shared helper, and
 * paths that look like switches are respelled before they are added.
 */
#include "OxRobocopyAction.h"

#include "OxRobocopyOptions.h"
#include "Platform/System/CommandLine.h"
#include "Platform/System/Paths.h"

#include <QRegularExpression>

namespace Ox {
namespace {

/// The letters of a set's members; `alphabet` has one for each bit.
QString Letters(uint set, const QString& alphabet) {
    // The position in the alphabet is the bit number, so the order of the letters has to match the
    // enum values. With "DATSOU", the set 0x7 gives "DAT". Bits past the end of the alphabet are
    // ignored, and an empty set gives an empty string.
    QString letters;
    for (qsizetype bit = 0; bit < alphabet.size(); ++bit)
        if (set & 1u << bit)
            letters += alphabet[bit];
    return letters;
}

// Adds a separate switch for each attribute: 0x9 with "/XA:" gives /XA:R and /XA:A. An empty set
// adds nothing, so callers need no test of their own. The letters follow the bits of
// TRobocopyAttribs.
void AddAttributeSwitches(ICommandLineBuilder& builder, const QString& name, uint attributes) {
    for (const QChar letter : Letters(attributes, "RSNAHTCOE"))
        builder.AddSwitch(name + letter);
}

/// Quotes do not keep the program from taking "/MIR" for a switch, so such a path is spelled in another way.
QString NotASwitch(const QString& path) {
    // Matches a slash, letters or digits, perhaps a sign, and then a colon or the end. "/MIR" and
    // "/tmp" match and become "/./MIR" and "/./tmp", which name the same places. "/home/data" has
    // a second slash, does not match and stays as it is.
    static const QRegularExpression switchShape("^/[A-Za-z0-9]+[+-]?(:|$)");
    return path.contains(switchShape) ? "/." + path : path;
}

void AddFolder(ICommandLineBuilder& builder, const QString& folder) {
    // A path with a space has to be quoted, and a backslash right before the closing quote would
    // be read as escaping it, so the trailing delimiter goes. Paths without a space keep theirs.
    builder.AddValue(NotASwitch(folder.contains(' ') ? ExcludeTrailingPathDelimiter(folder) : folder));
}

// Takes the list by value because it rewrites the names in place. Each name gets its own quotes,
// so the result is several arguments in one string; an empty list gives an empty string.
QString QuotedNames(QStringList names) {
    for (QString& name : names)
        name = DoubleQuoteString(NotASwitch(name));
    return names.join(' ');
}

} // namespace

QStringList TOxRobocopyAction::GetPropertyHelp() const {
    // Each class appends its own entries to those of its base, so a new property is described in
    // the class that declares it.
    return TOxExecuteAbstractAction::GetPropertyHelp() +
           QStringList{
               "SourceDir=The folder to copy from. Relative paths start at the project's folder.",
               "DestDir=The folder to copy to. It is made when missing.",
               "Retries=How many times to try again a copy that failed (/R:).",
               "RetryWaitSec=How many seconds to wait before each new try (/W:).",
               "ExtraCmdLine=More switches for robocopy, one on each line; variables are expanded.",
               "HideWindow=Start robocopy with its window hidden, on systems that can do so.",
               "ReportExtraFiles=Log the files that are only in the destination (/X).",
               "VerboseOutput=Also log the files that are skipped (/V).",
               "DisplayFileTimestamps=Log the time of each file (/TS).",
               "DisplayFullPathnames=Log each file with its full path (/FP).",
               "SuppressFileClasses=Leave out what happened to each file, such as New File (/NC).",
               "SuppressFileDirSizes=Leave out the size of each file (/NS).",
               "DisableLoggingDirNames=Leave out the folder names (/NDL).",
               "DisableLoggingFileNames=Leave out the file names (/NFL).",
               "DisableLoggingJobHeader=Leave out the header with the options (/NJH).",
               "DisableLoggingJobSummary=Leave out the summary of what was copied (/NJS).",
               "LogFile=A file that also receives robocopy's output (/LOG: with /TEE). Empty logs only to the step.",
               "AppendToLogFile=Add to the end of the log file instead of replacing it (/LOG+:)."};
}

QString TOxRobocopyAction::GetFormattedDescription() const {
    // GetVerb is virtual, so the move and mirror actions read "Move" and "Mirror" here without
    // overriding this method. The folders are shown unexpanded.
    return Describe(GetVerb() + ' ' + SourceDir + " to " + DestDir);
}

void TOxRobocopyAction::Validate(IOxActionValidationError& errors) const {
    // The path belongs to the shared options and not to this action, so the error carries the
    // options object along. The checks below still run, and one pass can report several problems.
    if (TOxRobocopyOptions& options = RobocopyOptions(); options.GetRobocopyPath().isEmpty())
        errors.AddError("Robocopy Options", "The Robocopy.exe file path has not been specified", &options);
    errors.Require(SourceDir, "Source Directory", "The source directory must be specified");
    errors.Require(DestDir, "Destination Directory", "The destination directory must be specified");
}

bool TOxRobocopyAction::GetCommandLine(ICommandLineBuilder& builder) {
    // With an empty separator a switch and its value are written together, as in /R:10. Switches
    // that need a gap, such as "/XF ", bring their own space.
    builder.SetSeparator({});
    // Robocopy tells the source from the destination by position, so these two calls must stay in
    // this order and ahead of the file names.
    AddFolder(builder, ExpandRequired("Source Dir", SourceDir));
    AddFolder(builder, ExpandRequired("Destination Dir", DestDir));
    // Adds nothing in this class; TOxRobocopyMainAction overrides it to put its file names right
    // behind the destination.
    AddFilesParameter(builder);
    // Leaves out the progress percentages, which would otherwise fill the captured output.
    builder.AddSwitch("/NP");
    builder.AddArgument("/R:", QString::number(Retries));
    builder.AddArgument("/W:", QString::number(RetryWaitSec));
    // The extra lines go in before the logging switches and before anything a derived class adds.
    // The number in the caption counts from 0.
    for (qsizetype i = 0; i < ExtraCmdLine.size(); ++i)
        builder.AddSwitch(Expand("Extra Command Line line " + QString::number(i), ExtraCmdLine[i]));
    AddLoggingSwitches(builder);
    return true;
}

void TOxRobocopyAction::AddLoggingSwitches(ICommandLineBuilder& builder) const {
    builder.AddSwitchIf(SuppressFileDirSizes, "/NS");
    builder.AddSwitchIf(DisableLoggingJobHeader, "/NJH");
    builder.AddSwitchIf(DisableLoggingFileNames, "/NFL");
    builder.AddSwitchIf(DisableLoggingDirNames, "/NDL");
    builder.AddSwitchIf(DisableLoggingJobSummary, "/NJS");
    builder.AddSwitchIf(DisplayFileTimestamps, "/TS");
    builder.AddSwitchIf(SuppressFileClasses, "/NC");
    builder.AddSwitchIf(VerboseOutput, "/V");
    builder.AddSwitchIf(DisplayFullPathnames, "/FP");
    builder.AddSwitchIf(ReportExtraFiles, "/X");
    // The test is made on the expanded text, so a variable that turns out empty also means no log
    // file, and /TEE is then left out too.
    if (const QString logFile = Expand("Log file", LogFile); !logFile.isEmpty()) {
        builder.AddArgument(AppendToLogFile ? "/LOG+:" : "/LOG:", logFile);
        // /LOG alone sends the output to the file instead of the console; /TEE keeps it on the
        // console as well, where the step can capture it.
        builder.AddSwitch("/TEE");
    }
}

void TOxRobocopyAction::BeforeExecute(ICommandLineBuilder& builder) {
    SendMessage("Calling Robocopy with command line: " + builder.CommandLineText());
}

QString TOxRobocopyAction::GetExecutable() {
    // The path in the options may hold variables as well, so it is expanded at each run.
    return ExpandExpression(RobocopyOptions().GetRobocopyPath());
}

bool TOxRobocopyAction::InterpretResult(quint32 exitCode) {
    static const QHash<quint32, QString> meanings = {{0, "No changes"}, {1, "Copy successful"}, {2, "Extra files"},
                                                     {4, "Mismatches"}, {8, "Failed Copies"},   {16, "Fatal Error"}};
    // Robocopy's exit code is a sum of flags, so anything below 4 holds only "copied" (1) and
    // "extra files" (2). Code 3 is both and succeeds; 5 is a copy with mismatches and fails.
    const bool success = exitCode < 4;
    // Only codes with a single flag, or none, have a text. A sum such as 3 or 9 still decides the
    // result, but sends no message here.
    if (meanings.contains(exitCode))
        SendMessage("Done - " + meanings[exitCode], success ? stSuccess : stError);
    return success;
}

QStringList TOxRobocopyJobAction::GetPropertyHelp() const {
    return TOxRobocopyAction::GetPropertyHelp() +
           QStringList{
               "JobFiles=The job files to run, one on each line (/JOB:). A job file holds switches and names as "
               "on a command line; .rcj may be left off."};
}

bool TOxRobocopyJobAction::GetCommandLine(ICommandLineBuilder& builder) {
    // The inherited part comes first, so a job run also has its folders, retries and logging
    // switches on the command line, ahead of the job files.
    if (!TOxRobocopyAction::GetCommandLine(builder))
        return false;
    // Validate does not look at the job files, so an empty list shows up here, when the step runs.
    // FailWith supplies the false that gives up the command line.
    if (JobFiles.isEmpty())
        return FailWith(
            R"(Error : No Robocopy jobs have been specified. To run Robocopy without jobs, use the "Robocopy" action.)");
    // Each job file gets its own /JOB: switch, in the order of the list.
    for (qsizetype i = 0; i < JobFiles.size(); ++i)
        builder.AddIfSet("/JOB:", Expand("Jobfile " + QString::number(i), JobFiles[i]));
    return true;
}

QStringList TOxRobocopyMainAction::GetPropertyHelp() const {
    return TOxRobocopyAction::GetPropertyHelp() +
           QStringList{
               "DoIncludeUsingAttrib=Copy only the files that have one of the attributes of IncludeFilesAttrib (/IA:).",
               "IncludeFilesAttrib=The attributes of the files to copy, with DoIncludeUsingAttrib.",
               "OnlyArchiveFilesAndClearArchiveBit=Copy only the files with the archive attribute, and take it off the "
               "source (/M).",
               "IncludeTaggedSame=Also copy the files that are the same in both folders (/IS).",
               "IncludeTaggedTweaked=Also copy the files that differ only in their attributes (/IT).",
               "IncludeFiles=The names or wildcards of the files to copy, one on each line. Empty copies every file.",
               "ExcludeFilesAttrib=Leave out the files that have any of these attributes (/XA:).",
               "ExcludeJunctionPoints=Leave out links (/XJ).",
               "ExcludeFiles=Names, paths or wildcards of files to leave out, one on each line (/XF).",
               "ExcludeDirs=Names, paths or wildcards of folders to leave out, one on each line (/XD).",
               "ExcludeTaggedChanged=Leave out the files with the same time and another size (/XC).",
               "ExcludeTaggedNewer=Leave out the files that are newer in the source (/XN).",
               "ExcludeTaggedOlder=Leave out the files that are older in the source (/XO).",
               "ExcludeTaggedExtra=Leave the files that are only in the destination alone (/XX).",
               "ExcludeTaggedLonely=Leave out the files that are only in the source (/XL).",
               "ExcludeLargeFiles=Leave out the files larger than MaxFileSizeBytes (/MAX:).",
               "MaxFileSizeBytes=The largest size to copy, in bytes, with ExcludeLargeFiles. 0 sets no limit.",
               "ExcludeSmallFiles=Leave out the files smaller than MinFileSizeBytes (/MIN:).",
               "MinFileSizeBytes=The smallest size to copy, in bytes, with ExcludeSmallFiles. 0 sets no limit.",
               "ExcludeOldFiles=Leave out the files last written before MaxAgeDate or more than MaxAgeDays ago (/MAXAGE:).",
               "MaxAgeDays=With ExcludeOldFiles and UseMaxAgeDays, the greatest age in days. 0 sets no limit.",
               "MaxAgeDate=With ExcludeOldFiles, the oldest date to copy, unless UseMaxAgeDays.",
               "UseMaxAgeDays=Give the greatest age in days (MaxAgeDays) instead of as a date (MaxAgeDate).",
               "ExcludeNewFiles=Leave out the files last written after MinAgeDate or less than MinAgeDays ago (/MINAGE:).",
               "MinAgeDays=With ExcludeNewFiles and UseMinAgeDays, the least age in days. 0 sets no limit.",
               "MinAgeDate=With ExcludeNewFiles, the newest date to copy, unless UseMinAgeDays.",
               "UseMinAgeDays=Give the least age in days (MinAgeDays) instead of as a date (MinAgeDate).",
               "ExcludeLADOldFiles=Leave out the files last read before MaxLADDate or more than MaxLADDays ago "
               "(/MAXLAD:).",
               "MaxLADDays=With ExcludeLADOldFiles and UseMaxLADDays, the greatest time since the last read, in days.",
               "MaxLADDate=With ExcludeLADOldFiles, the oldest last-read date to copy, unless UseMaxLADDays.",
               "UseMaxLADDays=Give the greatest time since the last read in days (MaxLADDays) instead of as a date.",
               "ExcludeLADNewFiles=Leave out the files last read after MinLADDate or less than MinLADDays ago "
               "(/MINLAD:).",
               "MinLADDays=With ExcludeLADNewFiles and UseMinLADDays, the least time since the last read, in days.",
               "MinLADDate=With ExcludeLADNewFiles, the newest last-read date to copy, unless UseMinLADDays.",
               "UseMinLADDays=Give the least time since the last read in days (MinLADDays) instead of as a date.",
               "OnlyListFiles=Only log what would be done, and change nothing (/L).",
               "WaitForSharesToBeDefined=Wait for network share names to be defined (/TBD). It has no effect here.",
               "DelayToFreeUpBandwidth=Milliseconds to wait between packets on a slow line (/IPG:). It has no effect "
               "here.",
               "IncludeSubDirs=Also copy the subfolders that hold files (/S).",
               "IncludeEmptyDirs=With IncludeSubDirs, also copy empty subfolders (/E)."};
}

QStringList TOxRobocopyMainAction::ExpandEach(const QString& caption, const QStringList& lines) const {
    QStringList expanded;
    for (const QString& line : lines)
        expanded << Expand(caption + line, line);
    return expanded;
}

// Called from within the base GetCommandLine, before any switch is added. The lines *.txt and a
// b.doc become "*.txt" "a b.doc", each in its own quotes.
void TOxRobocopyMainAction::AddFilesParameter(ICommandLineBuilder& builder) const {
    if (!IncludeFiles.isEmpty())
        builder.AddSwitch(QuotedNames(ExpandEach("Include file: ", IncludeFiles)) + ' ');
}

bool TOxRobocopyMainAction::GetCommandLine(ICommandLineBuilder& builder) {
    if (!TOxRobocopyAction::GetCommandLine(builder))
        return false;
    builder.AddSwitchIf(IncludeSubDirs, "/S");
    // Empty folders count only together with subfolders: IncludeEmptyDirs alone adds neither /S
    // nor /E.
    builder.AddSwitchIf(IncludeSubDirs && IncludeEmptyDirs, "/E");
    // The include set has a switch of its own and is ignored while that is off. The exclude set
    // below has none; leaving it empty is what turns it off.
    if (DoIncludeUsingAttrib)
        AddAttributeSwitches(builder, "/IA:", IncludeFilesAttrib.toInt());
    AddAttributeSwitches(builder, "/XA:", ExcludeFilesAttrib.toInt());
    builder.AddSwitchIf(OnlyArchiveFilesAndClearArchiveBit, "/M");
    builder.AddSwitchIf(ExcludeJunctionPoints, "/XJ");
    builder.AddSwitchIf(ExcludeTaggedChanged, "/XC");
    builder.AddSwitchIf(ExcludeTaggedNewer, "/XN");
    builder.AddSwitchIf(ExcludeTaggedOlder, "/XO");
    builder.AddSwitchIf(ExcludeTaggedExtra, "/XX");
    builder.AddSwitchIf(ExcludeTaggedLonely, "/XL");
    AddLimits(builder);

    // The names already have their quotes, so the value must go in unchanged; another pair around
    // the whole list would make it a single name.
    builder.AddIfSet("/XF ", QuotedNames(ExpandEach("Exclude file: ", ExcludeFiles)), TQuoteMode::Unchanged);
    QStringList folders = ExpandEach("Exclude dir: ", ExcludeDirs);
    // These folders are always quoted by QuotedNames, with or without a space, so unlike in
    // AddFolder the trailing delimiter goes from each of them.
    std::ranges::transform(folders, folders.begin(), ExcludeTrailingPathDelimiter);
    builder.AddIfSet("/XD ", QuotedNames(folders), TQuoteMode::Unchanged);

    builder.AddSwitchIf(IncludeTaggedSame, "/IS");
    builder.AddSwitchIf(IncludeTaggedTweaked, "/IT");
    builder.AddSwitchIf(OnlyListFiles, "/L");
    builder.AddSwitchIf(WaitForSharesToBeDefined, "/TBD");
    // A delay of 0 leaves the switch out.
    builder.AddSwitchIf(DelayToFreeUpBandwidth > 0, "/IPG:" + QString::number(DelayToFreeUpBandwidth));
    return true;
}

void TOxRobocopyMainAction::AddLimits(ICommandLineBuilder& builder) const {
    // A size limit needs both its checkbox and a value above 0. Ages below depend on their
    // checkbox alone.
    builder.AddSwitchIf(ExcludeLargeFiles && MaxFileSizeBytes > 0, "/MAX:" + QString::number(MaxFileSizeBytes));
    builder.AddSwitchIf(ExcludeSmallFiles && MinFileSizeBytes > 0, "/MIN:" + QString::number(MinFileSizeBytes));
    // Robocopy takes a number of days or a date in the same switch. 30 days gives /MAXAGE:30, and
    // 5 March 2024 gives /MAXAGE:20240305. The text is built even when the switch is then left
    // out.
    const auto age = [](bool useDays, uint days, QDate date) {
        return useDays ? QString::number(days) : date.toString("yyyyMMdd");
    };
    builder.AddSwitchIf(ExcludeOldFiles, "/MAXAGE:" + age(UseMaxAgeDays, MaxAgeDays, MaxAgeDate));
    builder.AddSwitchIf(ExcludeNewFiles, "/MINAGE:" + age(UseMinAgeDays, MinAgeDays, MinAgeDate));
    builder.AddSwitchIf(ExcludeLADOldFiles, "/MAXLAD:" + age(UseMaxLADDays, MaxLADDays, MaxLADDate));
    builder.AddSwitchIf(ExcludeLADNewFiles, "/MINLAD:" + age(UseMinLADDays, MinLADDays, MinLADDate));
}

QStringList TOxRobocopyCopyAction::GetPropertyHelp() const {
    return TOxRobocopyMainAction::GetPropertyHelp() +
           QStringList{"CopyFlags=What to copy of each file (/COPY:): its data, attributes and times. Security, owner "
                       "and auditing are accepted but not copied here.",
                       "SetAttribInCopiedFiles=Attributes to give every copy (/A+:).",
                       "TurnOffAttribInCopiedFiles=Attributes to take off every copy (/A-:).",
                       "FATFileNames=Make the copies' names fit the 8.3 form of FAT (/FAT). It has no effect here.",
                       "FATFileTimes=Compare file times to two seconds, as FAT stores them (/FFT).",
                       "RestartableMode=Copy so that a broken copy can go on from where it stopped (/Z). It has no "
                       "effect here, where a file is only ever replaced by a complete copy."};
}

bool TOxRobocopyCopyAction::GetCommandLine(ICommandLineBuilder& builder) {
    if (!TOxRobocopyMainAction::GetCommandLine(builder))
        return false;
    // The letters go into one switch here, unlike the attributes below. The default set of data,
    // attributes and times gives /COPY:DAT.
    builder.AddSwitch("/COPY:" + Letters(CopyFlags.toInt(), "DATSOU"));
    AddAttributeSwitches(builder, "/A+:", SetAttribInCopiedFiles.toInt());
    AddAttributeSwitches(builder, "/A-:", TurnOffAttribInCopiedFiles.toInt());
    builder.AddSwitchIf(FATFileTimes, "/FFT");
    builder.AddSwitchIf(FATFileNames, "/FAT");
    builder.AddSwitchIf(RestartableMode, "/Z");
    return true;
}

QStringList TOxRobocopyMoveAction::GetPropertyHelp() const {
    return TOxRobocopyMainAction::GetPropertyHelp() +
           QStringList{"PreserveSourceDirTree=Move only the files and leave the source folders (/MOV). Off, the "
                       "folders are moved too (/MOVE)."};
}

bool TOxRobocopyMoveAction::GetCommandLine(ICommandLineBuilder& builder) {
    if (!TOxRobocopyMainAction::GetCommandLine(builder))
        return false;
    // The two switches differ by one letter but not in a small way: /MOV deletes the copied files
    // from the source, while /MOVE deletes the folders as well. The default, with
    // PreserveSourceDirTree off, is /MOVE.
    builder.AddSwitch(PreserveSourceDirTree ? "/MOV" : "/MOVE");
    return true;
}

bool TOxRobocopyMirrorAction::GetCommandLine(ICommandLineBuilder& builder) {
    if (!TOxRobocopyMainAction::GetCommandLine(builder))
        return false;
    // Mirroring takes in all subfolders, even empty ones, whatever IncludeSubDirs says, and
    // deletes from the destination what the source no longer has.
    builder.AddSwitch("/MIR");
    return true;
}

} // namespace Ox

#include "moc_OxRobocopyAction.cpp"

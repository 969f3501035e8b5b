#include "OxRobocopyAction.h"

#include "OxRobocopyOptions.h"
#include "Platform/System/CommandLine.h"
#include "Platform/System/Paths.h"

#include <QRegularExpression>

namespace Ox {
namespace {

/// The letters of a set's members; `alphabet` has one for each bit.
QString Letters(uint set, const QString& alphabet) {
    QString letters;
    for (qsizetype bit = 0; bit < alphabet.size(); ++bit)
        if (set & 1u << bit)
            letters += alphabet[bit];
    return letters;
}

void AddAttributeSwitches(ICommandLineBuilder& builder, const QString& name, uint attributes) {
    for (const QChar letter : Letters(attributes, "RSNAHTCOE"))
        builder.AddSwitch(name + letter);
}

/// Quotes do not keep the program from taking "/MIR" for a switch, so such a path is spelled in another way.
QString NotASwitch(const QString& path) {
    static const QRegularExpression switchShape("^/[A-Za-z0-9]+[+-]?(:|$)");
    return path.contains(switchShape) ? "/." + path : path;
}

void AddFolder(ICommandLineBuilder& builder, const QString& folder) {
    builder.AddValue(NotASwitch(folder.contains(' ') ? ExcludeTrailingPathDelimiter(folder) : folder));
}

QString QuotedNames(QStringList names) {
    for (QString& name : names)
        name = DoubleQuoteString(NotASwitch(name));
    return names.join(' ');
}

} // namespace

QString TOxRobocopyAction::GetFormattedDescription() const {
    return Describe(GetVerb() + ' ' + SourceDir + " to " + DestDir);
}

void TOxRobocopyAction::Validate(IOxActionValidationError& errors) const {
    if (TOxRobocopyOptions& options = RobocopyOptions(); options.GetRobocopyPath().isEmpty())
        errors.AddError("Robocopy Options", "The Robocopy.exe file path has not been specified", &options);
    errors.Require(SourceDir, "Source Directory", "The source directory must be specified");
    errors.Require(DestDir, "Destination Directory", "The destination directory must be specified");
}

bool TOxRobocopyAction::GetCommandLine(ICommandLineBuilder& builder) {
    builder.SetSeparator({});
    AddFolder(builder, ExpandRequired("Source Dir", SourceDir));
    AddFolder(builder, ExpandRequired("Destination Dir", DestDir));
    AddFilesParameter(builder);
    builder.AddSwitch("/NP");
    builder.AddArgument("/R:", QString::number(Retries));
    builder.AddArgument("/W:", QString::number(RetryWaitSec));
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
    if (const QString logFile = Expand("Log file", LogFile); !logFile.isEmpty()) {
        builder.AddArgument(AppendToLogFile ? "/LOG+:" : "/LOG:", logFile);
        builder.AddSwitch("/TEE");
    }
}

void TOxRobocopyAction::BeforeExecute(ICommandLineBuilder& builder) {
    SendMessage("Calling Robocopy with command line: " + builder.CommandLineText());
}

QString TOxRobocopyAction::GetExecutable() {
    return ExpandExpression(RobocopyOptions().GetRobocopyPath());
}

bool TOxRobocopyAction::InterpretResult(quint32 exitCode) {
    static const QHash<quint32, QString> meanings = {{0, "No changes"}, {1, "Copy successful"}, {2, "Extra files"},
                                                     {4, "Mismatches"}, {8, "Failed Copies"},   {16, "Fatal Error"}};
    const bool success = exitCode < 4;
    if (meanings.contains(exitCode))
        SendMessage("Done - " + meanings[exitCode], success ? stSuccess : stError);
    return success;
}

bool TOxRobocopyJobAction::GetCommandLine(ICommandLineBuilder& builder) {
    if (!TOxRobocopyAction::GetCommandLine(builder))
        return false;
    if (JobFiles.isEmpty())
        return FailWith(
            R"(Error : No Robocopy jobs have been specified. To run Robocopy without jobs, use the "Robocopy" action.)");
    for (qsizetype i = 0; i < JobFiles.size(); ++i)
        builder.AddIfSet("/JOB:", Expand("Jobfile " + QString::number(i), JobFiles[i]));
    return true;
}

QStringList TOxRobocopyMainAction::ExpandEach(const QString& caption, const QStringList& lines) const {
    QStringList expanded;
    for (const QString& line : lines)
        expanded << Expand(caption + line, line);
    return expanded;
}

void TOxRobocopyMainAction::AddFilesParameter(ICommandLineBuilder& builder) const {
    if (!IncludeFiles.isEmpty())
        builder.AddSwitch(QuotedNames(ExpandEach("Include file: ", IncludeFiles)) + ' ');
}

bool TOxRobocopyMainAction::GetCommandLine(ICommandLineBuilder& builder) {
    if (!TOxRobocopyAction::GetCommandLine(builder))
        return false;
    builder.AddSwitchIf(IncludeSubDirs, "/S");
    builder.AddSwitchIf(IncludeSubDirs && IncludeEmptyDirs, "/E");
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

    builder.AddIfSet("/XF ", QuotedNames(ExpandEach("Exclude file: ", ExcludeFiles)), TQuoteMode::Unchanged);
    QStringList folders = ExpandEach("Exclude dir: ", ExcludeDirs);
    std::ranges::transform(folders, folders.begin(), ExcludeTrailingPathDelimiter);
    builder.AddIfSet("/XD ", QuotedNames(folders), TQuoteMode::Unchanged);

    builder.AddSwitchIf(IncludeTaggedSame, "/IS");
    builder.AddSwitchIf(IncludeTaggedTweaked, "/IT");
    builder.AddSwitchIf(OnlyListFiles, "/L");
    builder.AddSwitchIf(WaitForSharesToBeDefined, "/TBD");
    builder.AddSwitchIf(DelayToFreeUpBandwidth > 0, "/IPG:" + QString::number(DelayToFreeUpBandwidth));
    return true;
}

void TOxRobocopyMainAction::AddLimits(ICommandLineBuilder& builder) const {
    builder.AddSwitchIf(ExcludeLargeFiles && MaxFileSizeBytes > 0, "/MAX:" + QString::number(MaxFileSizeBytes));
    builder.AddSwitchIf(ExcludeSmallFiles && MinFileSizeBytes > 0, "/MIN:" + QString::number(MinFileSizeBytes));
    const auto age = [](bool useDays, uint days, QDate date) {
        return useDays ? QString::number(days) : date.toString("yyyyMMdd");
    };
    builder.AddSwitchIf(ExcludeOldFiles, "/MAXAGE:" + age(UseMaxAgeDays, MaxAgeDays, MaxAgeDate));
    builder.AddSwitchIf(ExcludeNewFiles, "/MINAGE:" + age(UseMinAgeDays, MinAgeDays, MinAgeDate));
    builder.AddSwitchIf(ExcludeLADOldFiles, "/MAXLAD:" + age(UseMaxLADDays, MaxLADDays, MaxLADDate));
    builder.AddSwitchIf(ExcludeLADNewFiles, "/MINLAD:" + age(UseMinLADDays, MinLADDays, MinLADDate));
}

bool TOxRobocopyCopyAction::GetCommandLine(ICommandLineBuilder& builder) {
    if (!TOxRobocopyMainAction::GetCommandLine(builder))
        return false;
    builder.AddSwitch("/COPY:" + Letters(CopyFlags.toInt(), "DATSOU"));
    AddAttributeSwitches(builder, "/A+:", SetAttribInCopiedFiles.toInt());
    AddAttributeSwitches(builder, "/A-:", TurnOffAttribInCopiedFiles.toInt());
    builder.AddSwitchIf(FATFileTimes, "/FFT");
    builder.AddSwitchIf(FATFileNames, "/FAT");
    builder.AddSwitchIf(RestartableMode, "/Z");
    return true;
}

bool TOxRobocopyMoveAction::GetCommandLine(ICommandLineBuilder& builder) {
    if (!TOxRobocopyMainAction::GetCommandLine(builder))
        return false;
    builder.AddSwitch(PreserveSourceDirTree ? "/MOV" : "/MOVE");
    return true;
}

bool TOxRobocopyMirrorAction::GetCommandLine(ICommandLineBuilder& builder) {
    if (!TOxRobocopyMainAction::GetCommandLine(builder))
        return false;
    builder.AddSwitch("/MIR");
    return true;
}

} // namespace Ox

#include "moc_OxRobocopyAction.cpp"

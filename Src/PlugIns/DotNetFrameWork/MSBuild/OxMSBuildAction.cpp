/*
 * Turns the action's settings into an msbuild.exe command line, then reads the program's output
 * and reports the counts. Validate checks the settings, GetCommandLine builds the arguments and
 * AfterGetCommandLine resets the counters in FOutput. OnStdOutData passes output lines to FOutput,
 * and InterpretResult sends its totals as metrics. StructuredLogging decides most branches: with
 * it the logger assembly writes tagged lines that FOutput parses, without it MSBuild's own log
 * goes to the base class and the summary is counted.
 */
#include "OxMSBuildAction.h"

#include "Platform/System/CommandLine.h"
#include "Platform/System/Files.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"
#include "Platform/System/Strings.h"

namespace Ox {
namespace {

// Indexed by TMSLogLevel, so the order must stay that of the enum: llNormal is 2 and gives
// "normal".
constexpr const char* Verbosities[] = {"quiet", "minimal", "normal", "detailed", "diagnostic"};

/// Trailing backslashes that come in pairs are taken as already doubled for the closing quote.
QString QuoteMSBuildArg(const QString& value) {
    // Quotes the user typed are dropped first, since DoubleQuoteString adds its own.
    const QString text = StripQuotes(value);
    // Counts the backslashes at the end. Two lose one and four lose two, while an odd number such
    // as one or three is kept whole.
    const qsizetype trailing =
        std::find_if(text.rbegin(), text.rend(), [](QChar c) { return c != '\\'; }) - text.rbegin();
    return DoubleQuoteString(text.chopped(trailing % 2 == 0 ? trailing / 2 : 0));
}

// Trims the names, so "Clean; Build" becomes Clean;Build. If nothing in that list needs quoting,
// the semicolons alone are quoted, giving Clean";"Build. A list that needs quotes, holds a
// backslash or has an empty name, as after a trailing semicolon, is quoted as a whole.
QString QuoteTargets(const QString& targets) {
    QStringList names = StripQuotes(targets).split(';');
    for (QString& name : names)
        name = name.trimmed();
    const QString list = names.join(';');
    const bool isPlain = QuoteIfNeeded(list) == list && !list.contains('\\') && !names.contains(QString());
    return isPlain ? names.join(R"(";")") : DoubleQuoteString(list);
}

QString ProgramFolder() {
    return ExpandFileName("../../bin", LibraryFolder());
}

} // namespace

// The base class gets the tool's name, but the program that runs comes from GetExecutable, which
// asks TMSBuildLocator.
TMSBuildAction::TMSBuildAction() : TOxDotNetAction("msbuild.exe", TOxDotNetToolType::Framework, "v1.2") {
    OverrideSDKDefault = false;
}

void TMSBuildAction::Loaded() {
    // A version chosen by the user is kept. A .NET version that has no MSBuild of the same name
    // gives v4, so vUnknown does not outlast this call.
    if (MSBuildVersion == MSBuild::vUnknown)
        MSBuildVersion = TMSBuildLocator::GetMSBuildVersionFromName(GetSDKVersion());
}

void TMSBuildAction::Validate(IOxActionValidationError& errors) const {
    TOxDotNetAction::Validate(errors);
    // Checks just that a name is given. Whether the file exists is left to GetCommandLine, which
    // works on the expanded path.
    errors.Require(BuildFile, "Project File", "Project file has not been set");
    // The build makes the logger only where it finds mcs, so a machine may lack it until Mono is there.
    if (StructuredLogging && !FileExists(LoggerAssembly()))
        errors.AddError("StructuredLogging",
                        "The structured logger " + LoggerAssembly() +
                            " is missing. Turn StructuredLogging off, or install mcs (Mono) and build again.",
                        nullptr);
}

// Validate and AddLoggers both take the path from here, so the file that is checked is the one
// MSBuild is told to load.
QString TMSBuildAction::LoggerAssembly() const {
    return JoinPath(ProgramFolder(), TOxMSBuildStructuredOutputHelper::GetLoggerAssembly(MSBuildVersion));
}

QString TMSBuildAction::ProjectPath() const {
    // MSBuild starts in another folder, from which a relative path would lead elsewhere.
    const QString path = Expand("Project File", BuildFile).trimmed();
    return path.isEmpty() || IsAbsolutePath(path) ? path : ExpandFileName(path);
}

bool TMSBuildAction::GetCommandLine(ICommandLineBuilder& builder) {
    // True from v3.5 on. Older versions get neither /nr nor /m.
    const bool hasNodes = MSBuildVersion > MSBuild::v3;
    // The argument names below end in their own colon or comma, so nothing may come between them
    // and their values.
    builder.SetSeparator({});
    builder.AddArgument("/v:", Verbosities[int(LogLevel)]);
    builder.AddSwitchIf(DisableNodeReuse && hasNodes, "/nr:false");
    AddProperties(builder);
    builder.AddSwitchIf(NoLogo, "/nologo");
    // Blank targets leave the switch out, and MSBuild then builds the project's default ones.
    // QuoteTargets has already set the quotes, hence Unchanged.
    if (const QString targets = Expand("Targets", Targets).trimmed(); !targets.isEmpty())
        builder.AddArgument("/target:", QuoteTargets(targets), TQuoteMode::Unchanged);
    if (StructuredLogging)
        AddLoggers(builder);

    const QString project = ProjectPath();
    if (!FileExists(project))
        return FailWith("Project file does not exist : " + project);
    // A count of 0 gives a bare /m, which lets MSBuild use all processors; 4 gives /m:4.
    builder.AddSwitchIf(hasNodes, MaxCPUCount == 0 ? "/m" : "/m:" + QString::number(MaxCPUCount));
    builder.AddValue(project, TQuoteMode::Always);
    return true;
}

// Writes one /p: switch for each line that has a name, and with structured logging also lists the
// values in a message group. The lines are gathered first, so no empty group appears when there is
// nothing to show.
void TMSBuildAction::AddProperties(ICommandLineBuilder& builder) const {
    std::map<QString, QString, TLessIgnoringCase> firstValues;
    QStringList shown;
    for (const QString& line : Properties) {
        const TNameValue property = SplitNameValue(line);
        const QString key = property.Name.trimmed();
        if (key.isEmpty())
            continue;
        const QString name = Expand("Property name " + key, key);
        // When a name comes twice, try_emplace keeps the first value and both switches carry it.
        // With Config=Debug and then config=Release, both say Debug, so it does not matter which
        // one MSBuild obeys. Names are compared without regard to case and before expansion.
        const QString value = Expand("Value of " + name, firstValues.try_emplace(key, property.Value).first->second);
        builder.AddArgument("/p:", QuoteIfNeeded(name) + '=' + QuoteMSBuildArg(value), TQuoteMode::Unchanged);
        shown << name + " : " + value;
    }
    if (!StructuredLogging || shown.isEmpty())
        return;
    StartMessageGroup("Setting Project Properties");
    for (const QString& line : shown)
        SendMessage(line);
    EndMessageGroup();
}

void TMSBuildAction::AddLoggers(ICommandLineBuilder& builder) const {
    const QString assembly = LoggerAssembly();
    builder.AddArgument("/logger:OxmasterLogger,", assembly, TQuoteMode::Always);
    // At llQuiet a second logger from the same assembly is attached.
    if (LogLevel == TMSLogLevel::llQuiet)
        builder.AddArgument("/logger:NullLogger,", assembly, TQuoteMode::Always);
    // Turns off MSBuild's console logger, whose untagged lines would otherwise mix with those that
    // ProcessLine parses.
    builder.AddSwitch("/noconlog");
}

bool TMSBuildAction::AfterGetCommandLine() {
    // Without the reset, the counts of an earlier run of this object would be added to this one's.
    FOutput.Start();
    return true;
}

QString TMSBuildAction::GetExecutable() {
    // Empty when Locate finds nothing; OnExeNotFound has a wording for that case.
    const QString path = TMSBuildLocator::Locate(Architecture, MSBuildVersion);
    if (!path.isEmpty())
        SendLogMessage("Using : " + path);
    return path;
}

void TMSBuildAction::OnExeNotFound(const QString& executable) {
    // Without a version there is neither a name nor a setting to point to, so this case gets its
    // own message.
    if (MSBuildVersion == MSBuild::vUnknown)
        return SendMessage("The MSBuild version has not been chosen", stError);
    // The three values go into one arg call, which fills the places in a single pass, so a percent
    // sign in a path is not taken for another place.
    SendMessage(QString("MSBuild %1 was not found%2. Name the folder that holds it with %3.")
                    .arg(TMSBuildLocator::GetMSBuildVersionName(MSBuildVersion),
                         executable.isEmpty() ? QString() : " at " + executable,
                         TMSBuildLocator::DescribeSetting(Architecture, MSBuildVersion)),
                stError);
}

QString TMSBuildAction::GetStartingDir(const QString&) {
    if (!WorkingDirectory.trimmed().isEmpty())
        return Expand("Working Directory", WorkingDirectory);
    // Uses the same expanded path as the command line, so the folder matches the project that is
    // built.
    const QString folder = ExtractFilePath(ProjectPath());
    SendLogMessage("Working Folder : " + folder);
    return folder;
}

bool TMSBuildAction::GetLogProcessParameters() const {
    // With structured logging the parameters are logged at llDiagnostic alone.
    return LogProcessParameters && (!StructuredLogging || LogLevel == TMSLogLevel::llDiagnostic);
}

void TMSBuildAction::OnStdOutData(const QString& line) {
    // ProcessLine does the logging itself, so the base class must not get the line as well.
    if (StructuredLogging)
        return FOutput.ProcessLine(line);
    TOxDotNetAction::OnStdOutData(line);
    // MSBuild's own log has no tags, so the totals come from its closing summary.
    FOutput.CountSummary(line);
}

bool TMSBuildAction::InterpretResult(quint32 exitCode) {
    // Sent before the exit code is judged, so a failed build reports its counts too.
    SendMetricInt("Compiler", "Warnings", FOutput.WarningCount());
    SendMetricInt("Compiler", "Errors", FOutput.ErrorCount());
    return TOxDotNetAction::InterpretResult(exitCode);
}

void TMSBuildAction::OnFailure(quint32 exitCode) {
    // With structured logging the errors have already reached the log through FOutput.
    if (!StructuredLogging)
        TOxDotNetAction::OnFailure(exitCode);
}

QStringList TMSBuildAction::GetPropertyHelp() const {
    // The part before the first equals sign repeats the name of a property, so a renamed property
    // must be renamed here too.
    return TOxDotNetAction::GetPropertyHelp() +
           QStringList{
               "BuildFile=The project or solution file to build.",
               "Properties=MSBuild properties to set, one Name=Value on each line (/p:).",
               "LogLevel=How much MSBuild tells (/v:), from llQuiet to llDiagnostic.",
               "OutputToLog=Kept for older projects; it has no effect.",
               "Targets=The targets to build, separated by ; (/target:). Empty builds the default ones.",
               "NoLogo=Leave out MSBuild's banner (/nologo).",
               "StructuredLogging=Log MSBuild's messages, warnings and errors in groups by project and target, and "
               "count them.",
               "MaxCPUCount=How many processes may build at once (/m:); 0 uses every processor.",
               "DesignTimeShowAllTargets=Also list the imported targets on the step's page.",
               "DesignTimeShowAllProperties=Also list the imported properties on the step's page.",
               "DisableNodeReuse=Let no MSBuild process live on after the build (/nr:false).",
               "MSBuildVersion=Which msbuild.exe to run. vUnknown, the default, takes the one of the step's .NET "
               "version when the project is loaded.",
               "WorkingDirectory=The folder in which MSBuild starts; empty is the project file's folder."};
}

} // namespace Ox

#include "moc_OxMSBuildAction.cpp"

/*
 * Turns the settings of one step into a command line for the FxCop console program, runs it and
 * reports the result. `Execute` first settles the program's path and the start folder in two
 * fields, because building the parameters reads both. Each path is expanded with the reference to
 * the analyser's folder kept, and only then is that reference replaced. After the run, the exit
 * code alone decides about success, while the output goes to the log and yields a message count.
 */
#include "OxFxCopAction.h"

#include "ExternalTools/CommaText.h"
#include "ExternalTools/OxExternalTool.h"
#include "OxFxCopOptions.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

#include <QRegularExpression>

namespace Ox {
namespace {

// Each entry is a single bit, so one exit code can report several errors at once.
constexpr std::pair<quint32, const char*> ExitCodeBits[] = {
    {0x1, "No analysis performed"},
    {0x2, "An exception occurred"},
    {0x4, "Could not load the project file"},
    {0x8, "Could not load an assembly"},
    {0x10, "Could not load a rules library"},
    {0x20, "Could not import a report"},
    {0x40, "Could not create the output"},
    {0x80, "Invalid command-line"},
    {0x100, "Initialization error"},
    {0x200, "Assembly reference error"},
    {0x1000000, "Unknown error"},
};

} // namespace

QStringList TOxFxCopAction::GetPropertyAlias() const {
    return {"[FxCop]",
            "ProjectFile=FxCop Project File",
            "Targets=Target Assemblies",
            "Rules=Rule Assemblies",
            "Directories=Target Dependency Folders",
            "OutputFilename=Output Filename",
            "ImportReports=Imported Reports and Projects",
            "PlatformFolder=MsCorLib Folder",
            "AnalyzeTypes=Types To Analyze",
            "TransformationXSL=Output XSL Transform FIle",
            "CaptureOutput=Capture Output",
            "SummaryReport=Include Summary In Report",
            "VerboseReport=Verbose Report",
            "UpdateProjectFile=Update Project File"};
}

QStringList TOxFxCopAction::GetPropertyHelp() const {
    return {"ProjectFile=The FxCop project to analyse. The analyser starts in its folder.",
            "Targets=Assemblies or folders to analyse, separated by commas. Put a path with blanks in double quotes.",
            "Rules=Rule assemblies or folders, separated by commas. $(FxCopDir) is the analyser's folder.",
            "Directories=The folders that hold what the targets depend on, separated by commas.",
            "OutputFilename=The file to write the report to.",
            "ImportReports=Reports and FxCop projects to import, separated by commas.",
            "PlatformFolder=The folder of the mscorlib.dll that the targets were built against.",
            "AnalyzeTypes=The types and members to analyse, separated by commas; all of them when empty.",
            "TransformationXSL=An XSL file to apply to the console output.",
            "CaptureOutput=Write the analysis to the log.",
            "SummaryReport=Include a summary in the output.",
            "VerboseReport=Have the analyser say more about what it does.",
            "UpdateProjectFile=Save the results in the project file.",
            "OutXSL=An XSL file that the report refers to, so that a browser shows it formatted (/oXsl:).",
            "IgnoreGenerated=Leave out the code that a tool generated (/igc).",
            "Culture=The culture of the spelling rules, such as en-US (/culture:).",
            "ApplyXSLToReport=Also apply TransformationXSL to the report (/aXsl).",
            "AdditionalCommandLineArgs=More switches for the analyser, as they stand after their variables are "
            "expanded.",
            "ExludeRules=Rules to leave out, separated by commas, such as Microsoft.Design#CA1000 (/rid:-).",
            "SearchGac=Look for the targets' dependencies in the global assembly cache (/searchgac)."};
}

// What may stand in for a project file depends on `SearchGac`: with it, targets alone are enough;
// without it, both targets and rules are needed. Targets without rules therefore pass in the first
// case, and call for a project file in the second.
void TOxFxCopAction::Validate(IOxActionValidationError& errors) const {
    if (LocationOf(FxCopOptions()).isEmpty())
        errors.AddError("FxCop Options", "The path to FxCopCmd.exe has not been set in the options", FxCopOptions());
    if (!CaptureOutput)
        errors.Require(OutputFilename, "OutputFilename", "Either OutputFilename or CaptureOutput must be set");
    if (SearchGac && Targets.isEmpty())
        errors.Require(ProjectFile, "ProjectFile", "Either ProjectFile or Targets must be specified");
    else if (!SearchGac && (Targets.isEmpty() || Rules.isEmpty()))
        errors.Require(ProjectFile, "ProjectFile", "Either ProjectFile or both Targets and Rules must be specified");
}

bool TOxFxCopAction::Execute() {
    // This has to come first, since replacing the reference to the analyser's folder needs the
    // program's path, here and in `AddPath`.
    FExecutable = Expand("FxCopExe", LocationOf(FxCopOptions()));
    if (FExecutable.isEmpty())
        return FailWith("The path to the FxCop executable has not been set under Tools->Options->.NET Tools");
    // The quotes go before the folder is extracted, or an opening quote would end up in it. With
    // the program at C:\FxCop\FxCopCmd.exe, the project $(FxCopDir)\Samples\a.FxCop gives the
    // start folder C:\FxCop\Samples\.
    FStartFolder = ExtractFilePath(
        ReplaceFxCopDir(StripQuotes(ExpandKeepingFxCopDir("FxCop Project File", ProjectFile)), FExecutable));

    TProcess process(*this);
    process.Executable = FExecutable;
    process.StartFolder = FStartFolder;
    // Needs `FExecutable` and `FStartFolder` to be set already.
    process.SetCommandLine(GetParams());
    SendMessage("Calling FxCop with command line: " + process.Parameters);
    quint32 exitCode = 0;
    try {
        exitCode = process.Run();
    } catch (const EOxError& error) {
        return FailWith("Error running FXCop : " + MessageOf(error));
    }
    // The exit code of a stopped program is the host's, and its bits mean nothing.
    const bool success = !GetStopSignalled() && SendErrorMessage(exitCode);
    // A failed or stopped run logs its output even when capturing is off, so that the cause can be
    // seen.
    if (!success || CaptureOutput)
        LogOutput(process.Output());
    return success;
}

// Doubles the dollar sign of each reference so that `Expand` does not take it for a variable:
// $(fxcopdir)\Rules is passed on as $$(FxCopDir)\Rules. The lookbehind skips a reference that
// already has a second dollar sign, and the match ignores letter case.
QString TOxFxCopAction::ExpandKeepingFxCopDir(const QString& caption, const QString& expression) const {
    static const QRegularExpression unescaped("(?<!\\$)" + QRegularExpression::escape(FxCopDirReference),
                                              QRegularExpression::CaseInsensitiveOption);
    return Expand(caption, QString(expression).replace(unescaped, '$' + FxCopDirReference));
}

// Expects text that has been through `ExpandKeepingFxCopDir`. The reference is replaced before the
// path is fitted to the start folder, because only then is it a real path. The quotes keep a path
// with blanks in one argument.
void TOxFxCopAction::AddPath(ICommandLineBuilder& builder, const QString& name, const QString& expanded) const {
    builder.AddIfSet(name, PathForToolIn(FStartFolder, ReplaceFxCopDir(expanded, FExecutable)), TQuoteMode::Always);
}

TCommandLineBuilder TOxFxCopAction::GetParams() const {
    TCommandLineBuilder builder;
    // Switch names such as /p: and /rid:- bring their own delimiter, so nothing may come between
    // name and value.
    builder.SetSeparator({});
    // Repeats the switch for each item: the list a.dll,b.dll gives one /f: for a.dll and another
    // for b.dll. The list is expanded before it is split, so a single variable can hold several
    // items.
    const auto addPaths = [&](const QString& name, const QString& caption, const QString& list) {
        for (const QString& item : SplitCommaText(ExpandKeepingFxCopDir(caption, list)))
            AddPath(builder, name, item);
    };

    AddPath(builder, "/p:", ExpandKeepingFxCopDir("FxCop Project File", ProjectFile));
    addPaths("/f:", "Target Assemblies", Targets);
    addPaths("/r:", "Rule Assemblies", Rules);
    addPaths("/directory:", "Target Dependency Folders", Directories);
    addPaths("/i:", "Imported Reports and Projects", ImportReports);
    // Rules are names and not paths, so they skip `AddPath`. Microsoft.Design#CA1000 becomes
    // /rid:-Microsoft.Design#CA1000.
    for (const QString& rule : SplitCommaText(Expand("Exclude Rules", ExludeRules)))
        builder.AddIfSet("/rid:-", rule);
    AddPath(builder, "/o:", ExpandKeepingFxCopDir("Output Filename", OutputFilename));
    AddPath(builder, "/plat:", ExpandKeepingFxCopDir("MsCorLib Folder", PlatformFolder));
    // The quotes are those of the comma text. The analyser takes the whole list as one argument.
    builder.AddIfSet("/t:", Expand("Types To Analyze", AnalyzeTypes).remove('"'));

    // Kept in a variable because it is used twice: /aXsl is passed only if the transformation is
    // still not empty after its variables are expanded.
    const QString transformation = ExpandKeepingFxCopDir("Transformation XSL", TransformationXSL);
    AddPath(builder, "/cXsl:", transformation);
    builder.AddSwitchIf(ApplyXSLToReport && !transformation.isEmpty(), "/aXsl");
    AddPath(builder, "/oXsl:", ExpandKeepingFxCopDir("Out XSL", OutXSL));

    builder.AddSwitchIf(CaptureOutput, "/c");
    builder.AddSwitchIf(SummaryReport, "/s");
    builder.AddSwitchIf(VerboseReport, "/v");
    builder.AddSwitchIf(UpdateProjectFile, "/u");
    builder.AddSwitchIf(SearchGac, "/searchgac");
    builder.AddIfSet("/culture:", Culture);
    builder.AddSwitchIf(IgnoreGenerated, "/igc");
    // Goes in as one piece without added quotes, so the text can hold several switches with their
    // own quoting.
    builder.AddSwitch(Expand("Additional Command Line Arguments", AdditionalCommandLineArgs).trimmed());
    return builder;
}

// An exit code of 0x204 has the bits 0x4 and 0x200, so it logs the heading, "Could not load the
// project file" and "Assembly reference error". A code whose bits are all missing from the table
// logs nothing here, but still counts as a failure, since only 0 is a success.
bool TOxFxCopAction::SendErrorMessage(quint32 exitCode) const {
    QStringList texts;
    for (const auto& [bit, text] : ExitCodeBits)
        if (exitCode & bit)
            texts << text;
    if (!texts.isEmpty())
        texts.prepend("FXCOP ERROR(S):");
    for (const QString& text : texts)
        SendMessage(text, stError);
    return exitCode == 0;
}

// Also picks the number of messages out of the output. From "Messages  : 12 (3 new)" the prefix is
// cut off, the part up to the next blank is "12", and 12 is sent as the metric. Text that is no
// number gives 0. A successful run without `CaptureOutput` doesn't get here, so it sends no
// metric.
void TOxFxCopAction::LogOutput(const QStringList& lines) const {
    const QString countPrefix = "Messages  : ";
    for (const QString& line : lines) {
        SendMessage(line);
        if (line.startsWith(countPrefix))
            SendMetricInt("Static_Analysis", "Messages", line.sliced(countPrefix.size()).section(' ', 0, 0).toInt());
    }
}

} // namespace Ox

#include "moc_OxFxCopAction.cpp"

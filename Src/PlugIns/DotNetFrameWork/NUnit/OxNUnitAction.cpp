/*
 * Builds the command line of an NUnit console runner, and turns the XML file it writes into a step
 * result and metrics. GetCommandLine settles on a results path, with ChooseResultsFile noting what
 * lay there, and passes it to the runner in the syntax of the chosen version. InterpretResult
 * needs that state: it compares the file with the earlier one, reads the tests, sends the metrics
 * and decides whether the step passes. Execute drops the temporary results file at the end, so
 * whatever reads it has to run inside Execute.
 */
#include "OxNUnitAction.h"

#include "Host/Runner.h"
#include "Platform/System/Paths.h"

#include <QDir>
#include <QScopeGuard>

namespace Ox {

using enum TQuoteMode;

QString TOxNUnitAction::GetFormattedDescription() const {
    QStringList names;
    std::ranges::transform(Assemblies, std::back_inserter(names), ExtractFileName);
    return Describe(UseProjectFile ? ProjectFile : names.join(", "));
}

void TOxNUnitAction::Validate(IOxActionValidationError& errors) const {
    RequireLocation(errors, "NUnit Options",
                    "Path to nunit-console.exe not defined for [" + NUnitVersionNames[NUnitVersion] + ']');
    // Only the source in use has to be filled in; a leftover value in the other one is neither
    // checked nor run.
    if (UseProjectFile)
        errors.Require(ProjectFile, "Project File", "Project file has not been set");
    else
        errors.Require(Assemblies, "Assemblies", "No assemblies have been specified");
}

bool TOxNUnitAction::Execute() {
    // The guard also runs when an exception leaves Execute. Destroying the QTemporaryFile deletes
    // the file, unless ReadResults has switched that off.
    const auto removeTemporaryResults = qScopeGuard([this] { FTemporaryResults.reset(); });
    return TExternalToolAction::Execute();
}

QString TOxNUnitAction::GetStartingDir(const QString& executable) {
    // value(0) gives an empty string for an empty list, where operator[] would be out of range.
    // With several assemblies the first one decides the folder.
    const QString folder = FolderOf(UseProjectFile ? ProjectFile : Assemblies.value(0));
    return folder.isEmpty() ? ExtractFilePath(executable) : folder;
}

bool TOxNUnitAction::GetCommandLine(ICommandLineBuilder& builder) {
    builder.SetSeparator({});
    if (UseProjectFile)
        builder.AddValue(ToolPath(ExpandRequired("Project File", ProjectFile)));
    else
        for (const QString& assembly : Assemblies)
            builder.AddValue(ToolPath(Expand("Assembly", assembly)));
    // Has to come before either version's arguments, since both pass FResultsPath to the runner.
    ChooseResultsFile();
    NUnitVersion == TNUnitUtils::Version26 ? GetCommandLineFor2_6(builder) : GetCommandLineFor3_0(builder);
    SendMessage("Command Line: " + builder.CommandLineText());
    return true;
}

void TOxNUnitAction::GetCommandLineFor2_6(ICommandLineBuilder& builder) const {
    builder.AddIfSet("/framework:net-", GetFrameworkVersion());
    builder.AddIfSet("/fixture=", Expand("Fixture", Fixture), KeepQuotes);
    builder.AddArgument("/xml=", FResultsPath);
    builder.AddIfSet("/transform=", ToolPath(Expand("TransformFile", TransformFile)));
    builder.AddIfSet("/config=", Expand("ProjectConfig", ProjectConfig), KeepQuotes);
    builder.AddSwitchIf(NoLogo, "/nologo");
    builder.AddSwitchIf(XMLToConsole, "/xmlConsole");
    builder.AddSwitchIf(NoThread, "/nothread");
    builder.AddSwitchIf(NoShadow, "/noshadow");
    if (CategoryMaskType != TNUnitCategoryMaskType::None)
        builder.AddArgument(CategoryMaskType == TNUnitCategoryMaskType::Include ? "/Include:" : "/Exclude:",
                            Expand("CategoryMask", CategoryMask), KeepQuotes);
}

void TOxNUnitAction::GetCommandLineFor3_0(ICommandLineBuilder& builder) const {
    builder.AddIfSet("--framework:net-", GetFrameworkVersion());
    builder.AddIfSet("--test=", Expand("Fixture", Fixture), KeepQuotes);
    const QString transform = ToolPath(Expand("TransformFile", TransformFile));
    // In this syntax the transform is part of the result option, as in
    // "--result=out.xml;transform=t.xslt", and not an option of its own as in 2.6.
    builder.AddArgument("--result=", transform.isEmpty() ? FResultsPath : FResultsPath + ";transform=" + transform);
    builder.AddIfSet("--config=", Expand("ProjectConfig", ProjectConfig), KeepQuotes);
    builder.AddSwitchIf(NoLogo, "--noheader");
    // The sense is reversed from 2.6: with NoShadow false, 2.6 gets no switch, while 3.0 has to be
    // asked with "--shadowcopy".
    builder.AddSwitchIf(!NoShadow, "--shadowcopy");
    builder.AddIfSet("--where=", Expand("WhereExpression", WhereExpression), KeepQuotes);
    builder.AddSwitch("--trace=Verbose");
}

QString TOxNUnitAction::GetFrameworkVersion() const {
    // After the expansion, or the name of a variable would lose its letters too.
    return SetFrameworkVer ? Expand("FrameworkVer", FrameworkVer).remove('v') : QString();
}

void TOxNUnitAction::ChooseResultsFile() {
    FResultsPath = ToolPath(Expand("XMLOutputFile", XMLOutputFile));
    // If this object is executed more than once, a stamp left from the run before must not be
    // compared with this run's file.
    FEarlierResults.reset();
    if (!FResultsPath.isEmpty()) {
        FEarlierResults = QueryFile(FResultsPath);
        return;
    }
    // Qt replaces the X's with characters that make the name unique, and does so on opening, so
    // the path is read after open().
    QTemporaryFile& file = FTemporaryResults.emplace(QDir::temp().absoluteFilePath("OxNXXXXXX.tmp"));
    if (!file.open())
        throw EFailAction("Could not create a temporary results file: " + file.errorString());
    FResultsPath = file.fileName();
    file.close();
}

// True also when no file was there before, which includes each temporary one, or when none is
// there now. A file that was there counts as rewritten as soon as its time, size or identity
// differs.
bool TOxNUnitAction::RunWroteResults() const {
    const auto stamp = [](const TFileInfo& file) { return std::tie(file.LastWriteTime, file.Size, file.Identity); };
    const std::optional<TFileInfo> results = QueryFile(FResultsPath);
    return !FEarlierResults || !results || stamp(*results) != stamp(*FEarlierResults);
}

bool TOxNUnitAction::InterpretResult(quint32 exitCode) {
    // Results of an earlier run would be taken for those of this one.
    const bool wroteResults = RunWroteResults();
    if (!wroteResults)
        SendMessage("The runner did not write its results file: " + FResultsPath, stWarning);
    // A run that wrote nothing goes on with an empty list, not with nullopt, so metrics with zero
    // tests are still sent, and FailIfNoTests and the exit code decide.
    std::optional<TOxArrayOfNUnitTestResult> results = wroteResults ? ReadResults() : TOxArrayOfNUnitTestResult();
    if (!results)
        return false;
    if (TremmixRegisterResults && IsUnderTremmix() && wroteResults)
        RegisterResultsWithTremmix();

    const TOxUnitTestRun run(ExpandText(GetStepDescription()), std::move(*results));
    SendMetrics(run);
    // Tests that were not run do not count: with 0 passed, 0 failed and 3 not run the step fails.
    if (FailIfNoTests && run.Passed + run.Failed == 0)
        return FailWith("No tests were run");
    return exitCode == 0;
}

// A file that does not load as XML gives an empty list, not an exception. What is caught here
// comes from the contents, such as an "executed" value that is no boolean.
std::optional<TOxArrayOfNUnitTestResult> TOxNUnitAction::ReadResults() {
    try {
        return TNUnitUtils::LoadNUnitResultsFile(NUnitVersion, FResultsPath, QDateTime::currentDateTime());
    } catch (const EOxError& error) {
        // Keeps the file when Execute's guard destroys the object, so that the path logged below
        // still leads to it.
        if (FTemporaryResults)
            FTemporaryResults->setAutoRemove(false);
        SendMessage("Could not interpret NUnit results: " + MessageOf(error), stError);
        SendMessage("NUnit test results file: " + FResultsPath, stError);
        return std::nullopt;
    }
}

// InterpretResult can fail a run whose exit code is 0, over results it cannot interpret or
// FailIfNoTests. The code would explain nothing then, so the base class's handling is left out.
void TOxNUnitAction::OnFailure(quint32 exitCode) {
    if (exitCode != 0)
        TExternalToolAction::OnFailure(exitCode);
}

namespace {

/// A value as the service line writes it between quotes: a "|" ahead of each character that would end the value, the
/// message or the line, and a letter of its own for each line break.
QString ServiceLineValue(const QString& value) {
    // "it's [1]" becomes "it|'s |[1|]". The "|" is escaped as well, or one in the value would be
    // read as the start of an escape.
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\'':
        case '[':
        case ']':
        case '|':
            escaped += '|' + c;
            break;
        case '\n':
            escaped += "|n";
            break;
        case '\r':
            escaped += "|r";
            break;
        case 0x0085:
            escaped += "|x";
            break;
        case 0x2028:
            escaped += "|l";
            break;
        case 0x2029:
            escaped += "|p";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

// The message carries only a path, and a temporary file is normally deleted when Execute ends, so
// just a file named by XMLOutputFile is registered. One arg call fills in the five values
// together, so a "%2" inside the path is left alone.
void TOxNUnitAction::RegisterResultsWithTremmix() const {
    if (FTemporaryResults)
        return SendLogMessage("Action using temporary file for results, cannot register with Tremmix CI", stWarning);
    const auto text = [](bool value) { return value ? "true" : "false"; };
    // The path can come from the environment, so it must not end the message and start one of its own.
    SendLogMessage(QString("@@tremmix[importUnitTestResults type='nunit' filePatterns='%1' failIfTestFails='%2' "
                           "failIfTestErrors='%3' quiet='%4' verbose='%5']")
                       .arg(ServiceLineValue(FResultsPath), text(TremmixFailIfTestsFail), text(TremmixFailIfTestsError),
                            text(TremmixQuiet), text(TremmixVerbose)));
}

// Called before the verdict, so failed runs and runs without tests leave their metrics too.
void TOxNUnitAction::SendMetrics(const TOxUnitTestRun& run) const {
    const QString group = "Unit_Tests";
    SendMetricString(group, "Test_Results", run.AsXmlString());
    SendMetricString(group, "Test_Run_Name", run.Name);
    SendMetricInt(group, "Tests_Successful", run.Passed);
    SendMetricInt(group, "Tests_Failed", run.Failed);
    SendMetricInt(group, "Tests_Not_Run", run.NotRun);
    SendMetricInt(group, "Tests_Run_Time", run.DurationMs);
}

QStringList TOxNUnitAction::GetPropertyHelp() const {
    return TExternalToolAction::GetPropertyHelp() +
           QStringList{
               "UseProjectFile=Run the tests of the NUnit project ProjectFile. Off, those of Assemblies.",
               "ProjectFile=The NUnit project file, with UseProjectFile.",
               "Assemblies=The test assemblies, one on each line, without UseProjectFile.",
               "Fixture=Run only this fixture (2.6) or test (3.0).",
               "XMLOutputFile=The results file to write. Empty uses a temporary one.",
               "TransformFile=An XSLT file that the runner applies to the results.",
               "NoLogo=Leave out the runner's banner.",
               "XMLToConsole=With Version26, also write the XML results to the output.",
               "ProjectConfig=The configuration of the project to run, such as Debug.",
               "FailIfNoTests=Fail when no test passed and none failed.",
               "NoThread=With Version26, run the tests on the runner's main thread.",
               "SetFrameworkVer=Have the runner use the .NET version FrameworkVer.",
               "FrameworkVer=The .NET version, such as v4.0, with SetFrameworkVer.",
               "NoShadow=Run the assemblies where they are, without shadow copies.",
               "NUnitVersion=Which runner and syntax: Version26 or Version30.",
               "WhereExpression=With Version30, the expression that selects the tests, such as cat == Fast.",
               "CategoryMask=With Version26, the categories to include or exclude, separated by ,.",
               "CategoryMaskType=Whether CategoryMask includes (Include) or excludes (Exclude) its categories, or is "
               "not used (None).",
               "TremmixRegisterResults=Under the Tremmix CI server, log the line that has it import the results file.",
               "TremmixFailIfTestsFail=Have the server fail the build when a test fails.",
               "TremmixFailIfTestsError=Have the server fail the build when a test has an error.",
               "TremmixQuiet=Have the server import the results quietly.",
               "TremmixVerbose=Have the server import the results verbosely."};
}

} // namespace Ox

#include "moc_OxNUnitAction.cpp"

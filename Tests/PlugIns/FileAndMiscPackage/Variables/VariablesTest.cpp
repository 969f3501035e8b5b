#include "Support/PageTest.h"
#include "Variables/OxVariablesSaveLoadAction.h"

namespace Ox {
namespace {

const QString SaveIni = "action.variables.savetoini";
const QString LoadIni = "action.variables.loadfromini";
const QString LogValues = "action.variables.logvalues";
const QString Replace = "action.variable.replace";

class VariableActions : public TPageTest {
protected:
    VariableActions() {
        Preamble = R"(variables: {Text: v$(Build), Build: 7, Flag: {type: boolean, value: true}, Lines: "a\nb"})";
    }

    TRun Save(const QString& properties) { return RunStep(SaveIni, "INIFile: v.ini, " + properties); }
    TRun LoadBack(const QString& properties) { return RunStep(LoadIni, "INIFile: v.ini, " + properties); }
};

TEST_F(VariableActions, SavesTheListedVariablesOrAll) {
    Write("v.ini", "[CRVariables]\nOld=1\n");
    EXPECT_THAT(Save("Variables: [Text, Flag], EraseSection: false"), Succeeds());
    EXPECT_EQ(Read("v.ini"), "[CRVariables]\nOld=1\nText=v7\nFlag=True\n");

    EXPECT_THAT(Save("Variables: [Build, Lines]"), FailsWith("line break"));
    EXPECT_THAT(Read("v.ini"), HasText("Old=1"));
    EXPECT_THAT(Save("Variables: [Build, no name, Text]"), FailsWith("Error expanding variable: no name"));
    EXPECT_EQ(Read("v.ini"), "[CRVariables]\nOld=1\nText=v7\nFlag=True\nBuild=7\n");

    Preamble = "variables: {Text: v$(Build), Build: 7}";
    EXPECT_THAT(Save("SaveAll: true"), Succeeds());
    EXPECT_EQ(Read("v.ini"), "[CRVariables]\nBuild=7\nDOSCMD=/bin/sh\nPROJECTDIR=" + Path() + "\nText=v$(Build)\n");
    EXPECT_EQ(LoadBack("Variables: [Text], VariableTypes: [String]").Project->Root().ExpandText("%Text%"), "v7");
}

TEST_F(VariableActions, EncipheredValuesComeBackOnlyWithTheirKey) {
    const QString listed = "Variables: [Lines, Build, Flag], ";
    const QString typed = listed + "VariableTypes: [string, Integer, BOOLEAN], ";
    EXPECT_THAT(Save(listed + "EncryptionKey: sesame"), Succeeds());
    EXPECT_THAT(Read("v.ini"), AllOf(HasText("Lines=ox1."), HasText("Build=ox1."), HasText("Flag=True")));

    Preamble = "variables: {Lines: '', Build: 0, Flag: false}";
    const TRun run = LoadBack(typed + "EncryptionKey: sesame");
    EXPECT_EQ(run.Project->Root().ExpandText("%Lines% %Build% %Flag%"), "a\nb 7 True");
    EXPECT_THAT(run.Log, Contains("info: Set string variable \"Lines\""));
    EXPECT_THAT(LoadBack(typed + "EncryptionKey: other"), FailsWith("the key is wrong"));
    EXPECT_THAT(LoadBack(typed).Variable("Lines"), HasText("ox1."));
    EXPECT_THAT(Save(listed + "Cookie: damaged"), FailsWith("Encryption Key: "));

    const TOpenPages pages = OpenPages(SaveIni, "EncryptionKey: sesame");
    EXPECT_EQ(pages.Get("txtEncryptionKey"), "sesame");
    EXPECT_THAT(pages.Saved(), ElementsAre(HasText("Cookie: ox1.")));
}

TEST_F(VariableActions, LoadingCopesWithWhatIsMissing) {
    const QString text = "Variables: [Text], VariableTypes: [String], ";
    const QString lenient = text + "IgnoreFileNotFound: true, FailIfVariableNotInIniFile: false, ";
    EXPECT_THAT(LoadBack(text), FailsWith("File v.ini does not exist."));
    EXPECT_THAT(LoadBack(text + "IgnoreFileNotFound: true"), FailsWith("Variable not found in INI: Text"));
    EXPECT_THAT(LoadBack(lenient), Succeeds());
    EXPECT_FALSE(Exists("v.ini"));
    EXPECT_THAT(LoadBack(lenient + "CreateVarInINIifNotExists: true"), Succeeds());
    EXPECT_EQ(Read("v.ini"), "[CRVariables]\r\nText=v$(Build)\r\n");

    Write("v.ini", "[CRVariables]\nFlag=perhaps\nBuild=5000000000\nText=%Flag%");
    const TRun run = LoadBack("Variables: [Nil, Flag, Build, Text], VariableTypes: [String, Boolean, Integer, String], "
                              "FailIfVariableNotDefined: false");
    EXPECT_EQ(run.Project->Root().ExpandText("%Flag% %Build% %Text%"), "True 5000000000 %Flag%");
    EXPECT_THAT(LoadBack("Variables: [Nil]"), FailsWith("Variable not defined: Nil"));
    EXPECT_THAT(LoadBack("Variables: [Flag, Build], VariableTypes: [Boolean]"), FailsWith("setting variable Build "));
    EXPECT_THAT(LoadBack("Variables: [Flag], VariableTypes: [Real]"), FailsWith("for variable type: Real"));
}

TEST_F(VariableActions, ThePagesKeepListedNamesAndTheirTypes) {
    const TOpenPages load = OpenPages(LoadIni, "Variables: [Elsewhere, flag], VariableTypes: [Integer, boolean]");
    load.Find<QTableWidget>("gvVars").item(0, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(load.Get("lblSelected"), "3 variables selected");
    EXPECT_THAT(load.Saved(),
                ElementsAre("Variables: [Text, Flag, Elsewhere]", "VariableTypes: [String, Boolean, Integer]"));

    const TOpenPages log = OpenPages(LogValues, "VariablesToLog: [HOME, Build]");
    EXPECT_THAT(log.Saved(), ElementsAre("VariablesToLog: [Build, HOME]"));
    log.Click("btnUncheckAll");
    EXPECT_THAT(log.Saved(), IsEmpty());
}

TEST_F(VariableActions, ListedNamesFollowARename) {
    auto& step = static_cast<TOxVariablesSaveLoadAction&>(LoadStep(SaveIni, "Variables: [text, Flag]"));
    step.RenameVariableReference({"Text=Flag", "Flag=Build"});
    EXPECT_THAT(step.Variables, ElementsAre("Flag", "Build"));
}

TEST_F(VariableActions, LogsValues) {
    Preamble = "variables: {b: 2, A: b, Empty: ''}";
    EXPECT_THAT(RunStep(LogValues, "VariablesToLog: [$(A), $(Empty), Nil], FailIfNotDefined: false").Log,
                ElementsAre("info: Current variable values : ", "info: b = 2", "warning: Variable Nil not defined.",
                            "success: Success"));
    EXPECT_THAT(RunStep(LogValues, R"(VariableStorageString: "A\r\nNil")"), FailsWith("Variable Nil not defined."));
    EXPECT_THAT(RunStep(LogValues, "LogAllVariables: true").Log.mid(1, 2), ElementsAre("info: A = b", "info: b = 2"));
}

TEST_F(VariableActions, ReplacesInAFileKeepingItsForm) {
    using namespace Qt::StringLiterals;
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"\xFF\0 5% $(Text)\r\n%Build%\n"_ba, "\xFF\0 5% v7\r\n7\n"_ba},
        {"\xFF\xFE%\0F\0l\0a\0g\0%\0\n\0"_ba, "\xFF\xFET\0r\0u\0e\0\n\0"_ba},
        {"one\n%Nil%", "one\n%Nil%\n"},
        {"", ""},
    };
    for (const auto& [before, after] : cases) {
        Write("f", before);
        EXPECT_THAT(RunStep(Replace, "SourceFile: f, FailOnVariableErrors: false"), Succeeds());
        EXPECT_EQ(Read("f"), after);
    }
}

TEST_F(VariableActions, ReplacesFromAndToVariables) {
    const QString fromText = "SourceType: rfVariable, SourceVariable: Text";
    EXPECT_EQ(RunStep(Replace, fromText).Variable("Text"), "v7");
    EXPECT_THAT(RunStep(Replace, fromText + ", WriteBackToSource: false, DestFile: f"), Succeeds());
    EXPECT_EQ(Read("f"), "v7\r\n");

    const QString toVariable = "SourceFile: f, WriteBackToSource: false, DestType: rfVariable, DestVariable: ";
    EXPECT_EQ(RunStep(Replace, toVariable + "Lines").Variable("Lines"), "v7");
    EXPECT_THAT(RunStep(Replace, toVariable + "Nil"), FailsWith("Destination variable not defined: Nil"));
}

TEST_F(VariableActions, AFailedReplaceLeavesTheFile) {
    Write("f", "%Nil%");
    EXPECT_THAT(RunStep(Replace, "SourceFile: f").Log.mid(1),
                ElementsAre("error: An error occurred:", HasText("error: Could not expand variables: ")));
    const TFullDisk full(2);
    EXPECT_THAT(RunStep(Replace, "SourceFile: f, FailOnVariableErrors: false"), FailsWith("Could not save file: "));
    EXPECT_EQ(Read("f"), "%Nil%");
    EXPECT_THAT(Tree(), ElementsAre("f"));
}

} // namespace
} // namespace Ox

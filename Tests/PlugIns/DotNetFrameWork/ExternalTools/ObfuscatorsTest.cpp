#include "Host/Cipher.h"
#include "ToolTest.h"

namespace Ox {
namespace {

const QString Dotfuscator = "action.dotfuscator.execute";
const QString Demeanor = "action.demeanor.execute";
const QString XenoCode = "action.xenocode.execute";

class Obfuscators : public TToolTest {
protected:
    Obfuscators() {
        Install("Dotfuscator", {"DotfuscatorExe"});
        Install("Demeanor", {"DemeanorExe"});
        Install("XenoCode", {"XenoCodeLocation", "XenoCode2007Location"});
        Preamble = R"(variables: {Odd: 'x" /i \', Empty: ''})";
        Make({"c.xml"});
    }
};

TEST_F(Obfuscators, DotfuscatorGetsItsPropertiesAsOneSwitch) {
    ExpectArguments(Dotfuscator, {{"ConfigurationFile: c.xml, Properties: [a=]", {"c.xml"}},
                                  {"ConfigurationFile: c.xml, Properties: [a=1, b /q=$(Odd)], Verbosity: dvVerbose, "
                                   "InvestigateOnly: true",
                                   {"/v", "/i", R"(/p=a=1,b /q=x" /i \)", "c.xml"}}});
    EXPECT_THAT(
        RunStep(Dotfuscator, "ConfigurationFile: c.xml, Properties: [a=1, b=x y]").Log,
        ElementsAre(R"(info: Using commandline: /p=a="1",b="x y" c.xml)", "success: Return value is: $00000000"));
    EXPECT_THAT(RunStep(Dotfuscator, "ConfigurationFile: c.xml, Verbosity: dvQuiet").Log, ElementsAre("success: Done"));
    ExpectRefused(Dotfuscator, {{"ConfigurationFile: no.xml", "Configuration file does not exists"}});
}

TEST_F(Obfuscators, FailWithTheirExitCode) {
    Tool.Play({}, 255);
    EXPECT_THAT(RunStep(Dotfuscator, "ConfigurationFile: c.xml"), FailsWith("Return value is: $000000FF"));
    EXPECT_THAT(RunStep(Demeanor, "AssemblyName: a.dll"), FailsWith("ReturnValue is $000000FF"));
    EXPECT_THAT(RunStep(XenoCode, "ConfigFile: c.xml"), FailsWith("Return value is: $000000FF"));
}

TEST_F(Obfuscators, DemeanorGetsItsSwitchesAndFolders) {
    ExpectArguments(Demeanor,
                    {{"AssemblyName: a.dll, IsEnterprise: true", {"/names:alpha", "a.dll"}},
                     {R"(AssemblyName: a.dll, ObfuscateAll: true, CompilerControlled: true, InSitu: true, Verbose: true,
             Exclude: [A, B C, 'D" /all'], RegularExpressions: ['x /all'], Naming: dnoUnicode, OutputFolder: o/p/,
             ReportFile: r/r.xml, ForceParameters: true,
             ObfuscateCategories: [dcEnumerations, dcFields, dcMethods, dcParameters, dcProperties, dcTypes])",
                      {"/all", "/cc", "/insitu", "/v", R"(/x:A,B C,D" /all)", "/xr:x /all", "/names:unicode",
                       "/out:o/p/", "/report:r/r.xml", "/noEvents", "/noResources", "/forceparameters", "a.dll"}}});
    EXPECT_THAT(Tree(), IsSupersetOf({"o/p/", "r/"}));
}

TEST_F(Obfuscators, DemeanorPagesSuggestOutputsAndKeepEachEntrysKind) {
    const TOpenPages pages = OpenPages(Demeanor, "Exclude: [foo], RegularExpressions: [a.*]");
    for (const char* typed : {"b", "bin/App.dll"})
        pages.Set("edAssembly", typed);
    EXPECT_EQ(pages.Get("edReportFile"), "bin/Demeanor/AppReport.xml");
    pages.Set("edReportFile", "mine.xml");
    pages.Set("edAssembly", "lib/App.dll");

    Dialogs.Answers = {"Foo", "b.*", "c.*", "C.*", "a.*"};
    pages.Click("miStandard");
    pages.Click("miRegularExpression");
    for (int i = 0; i < 3; ++i)
        pages.Click("lvExcludeEdit");
    // An entry may keep its text, or change its letter case, but not take another's.
    EXPECT_THAT(Dialogs.Messages, ElementsAre("\"Foo\" is already in list", "\"a.*\" is already in list"));
    EXPECT_THAT(pages.Saved(), ElementsAre("AssemblyName: lib/App.dll", "Exclude: [foo]", "OutputFolder: lib/Demeanor",
                                           "ReportFile: mine.xml", "RegularExpressions: [a.*, C.*]"));
}

TEST_F(Obfuscators, XenoCodeSpeaksTheSyntaxOfItsVersion) {
    ExpectArguments(XenoCode,
                    {{"ConfigFile: c.xml, XenoCodeVersion: XenoCode2004, Preset: xcpNull",
                      {"c.xml", "~/tool/XenoCode", "/p", "null"}},
                     {"ConfigFile: c.xml, OutputFolder: my out, MapFile: m.map, Watermarks: [$(Nope) a, $(Empty)], "
                      "Preset: xpcSize, EncryptStrings: true, SuppressMarker: true, MSIPath: a.msi, "
                      "PathPrefix: $(Odd), PathReplacement: b",
                      {"c.xml", "/o", "my out", "/m", "m.map", "/w", "$(Nope) a", "/p", "size", "/allstrings",
                       "/suppressmarker", "/msi", "a.msi", "/pathmap", R"(x" /i \)", "b"}}});
    EXPECT_THAT(Tree(), IsSupersetOf({"my out/", "tool/XenoCode/"}));
    ExpectRefused(XenoCode,
                  {{"ConfigFile: no.xml", "File not specified or not found"},
                   {"ConfigFile: c.xml, OutputFolder: c.xml/out", "Could not create output folder"},
                   {"ConfigFile: c.xml, XenoCodeVersion: XenoCode2004, Preset: xpcMeta", "Meta preset not applicable"},
                   {"ConfigFile: c.xml, PathPrefix: a, PathReplacement: $(Empty)", "You must specify both"}});
}

TEST_F(Obfuscators, XenoCodesPassPhraseIsNeverLogged) {
    Tool.Play({}, 0, "echo \"$@\"");
    const TRun run = RunStep(XenoCode, "ConfigFile: c.xml, LogProcessParameters: true, PassPhrase: '" +
                                           EncryptString("open \"sesame\"") + '\'');
    EXPECT_THAT(Tool.Arguments().mid(3), ElementsAre("/passphrase", "open \"sesame\""));
    EXPECT_EQ(run.Log.filter("/passphrase").size(), 2);
    EXPECT_THAT(run.Log, Each(Not(HasText("sesame"))));
}

TEST_F(Obfuscators, XenoCodePagesFollowTheVersionAndHoldThreeWatermarks) {
    const TOpenPages pages = OpenPages(XenoCode, "ConfigFile: a/c.xcproj, Watermarks: [a, b]");
    EXPECT_EQ(pages.Get("lblConfigFile"), "Project File:");
    EXPECT_THAT(pages.Saved(), Contains("XenoCodeVersion: XenoCode2007"));
    pages.Click("rbXenoCode2004");
    EXPECT_EQ(pages.Get("lblConfigFile"), "Configuration File:");
    pages.Click("edMapFileBrowse");
    EXPECT_EQ(Dialogs.Requests.back().Start, "a/c.map");

    Dialogs.Answers = {"a", "c", "d"};
    for (int i = 0; i < 3; ++i)
        pages.Click("lbWatermarksAdd");
    pages.Set("cbPresets", "Null");
    EXPECT_THAT(pages.Saved(), IsSupersetOf({"Watermarks: [a, b, c]", "Preset: xcpNull"}));
}

} // namespace
} // namespace Ox

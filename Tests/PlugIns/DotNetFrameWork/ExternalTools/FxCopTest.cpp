/*
 * Checks the FxCop step from its settings to the command line, from the exit code to the log, and
 * from its pages back to saved settings, together with the comma-separated text used by its lists.
 * A fake tool records the arguments one by one, so a value that is split or joined wrongly shows
 * up.
 */
#include "ExternalTools/CommaText.h"
#include "ToolTest.h"

namespace Ox {
namespace {

const QString FxCop = "action.fxcop";

class FxCopAction : public TToolTest {
protected:
    FxCopAction() { Install("FxCop", {"FxCopExe"}); }
};

TEST(CommaText, SplitsWhatItJoins) {
    // The last item is empty, so the joined text ends in a comma that must yield an item again
    // when split.
    const QStringList items = {"a", "b c", "", "\"d\",e", ""};
    EXPECT_EQ(JoinCommaText(items), R"(a,"b c",,"""d"",e",)");
    EXPECT_EQ(SplitCommaText(JoinCommaText(items)), items);
    // Blanks and tabs separate items as well, without adding empty ones around a comma, and an
    // unclosed quote runs to the end.
    EXPECT_THAT(SplitCommaText(u" a b\t, c \"open"), ElementsAre("a", "b", "c", "open"));
}

TEST_F(FxCopAction, PassesEachValueAsOneArgument) {
    // Lists are split after expansion, so Both gives two targets, one with a space in it. The
    // doubled percent signs become single ones, and the resulting %Both% is not expanded again.
    Preamble = R"(variables: {Both: 'a.dll,"b c.dll"', Percent: '%%Both%%'})";
    Make({"sub/"});
    // Several values contain /u, which would become a switch of its own if they were split at the
    // space. Only the additional arguments are meant to be split. Targets and rules get one switch
    // per item, whereas the types share a single /t.
    ExpectArguments(
        FxCop,
        {{R"(Targets: $(Both) $(Percent), Rules: '$(fxcopdir)\Rules', ExludeRules: 'R#1,"x /u"', ApplyXSLToReport: true)",
          {"/f:a.dll", "/f:b c.dll", "/f:%Both%", "/r:~/tool/Rules", "/rid:-R#1", "/rid:-x /u", "/c"}},
         {R"(ProjectFile: sub/p.FxCop, Directories: 'C:\lib\', ImportReports: i.xml, OutputFilename: o.xml,
             PlatformFolder: /net, AnalyzeTypes: 'A,"B /u"', TransformationXSL: $(FxCopDir)c.xsl, ApplyXSLToReport: true,
             OutXSL: /o.xsl, CaptureOutput: false, SummaryReport: true, VerboseReport: true, UpdateProjectFile: true,
             SearchGac: true, Culture: de /u, IgnoreGenerated: true, AdditionalCommandLineArgs: /x /y)",
          {"/p:~/sub/p.FxCop", R"(/directory:C:\lib\)", "/i:~/i.xml", "/o:~/o.xml", "/plat:/net", "/t:A,B /u",
           "/cXsl:~/tool/c.xsl", "/aXsl", "/oXsl:/o.xsl", "/s", "/v", "/u", "/searchgac", "/culture:de /u", "/igc",
           "/x", "/y"}}});
    EXPECT_EQ(Tool.StartFolder(), Path("sub"));
    ExpectRefused(FxCop, {{"ProjectFile: p, ExludeRules: $(Nope)", "Exclude Rules: "},
                          {"ProjectFile: gone/p", "Error running FXCop : "}});
}

TEST_F(FxCopAction, DecodesTheExitCodeAndCountsMessages) {
    const QString quiet = "ProjectFile: p, CaptureOutput: false, OutputFilename: o";
    Tool.Play("Messages  : 12\n");
    EXPECT_THAT(RunStep(FxCop, quiet).Log, ElementsAre(R"(info: Calling FxCop with command line: /p:"p" /o:"o")"));
    EXPECT_THAT(RunStep(FxCop, "ProjectFile: p").Log, Contains("metric: Static_Analysis.Messages=12"));

    // The exit code is a set of flags: 0x14 is 0x10 plus 0x04, hence two error lines. The output
    // is logged on failure even though capturing is off.
    Tool.Play("Messages  : 3 new\n", 0x14);
    const TRun run = RunStep(FxCop, quiet);
    EXPECT_EQ(run.Result, TRunResult::Failed);
    EXPECT_THAT(run.Log.mid(1), ElementsAre("error: FXCOP ERROR(S):", "error: Could not load the project file",
                                            "error: Could not load a rules library", "info: Messages  : 3 new",
                                            "metric: Static_Analysis.Messages=3"));
}

TEST_F(FxCopAction, NeedsRulesUnlessItSearchesTheCache) {
    EXPECT_THAT(ValidateStep(FxCop, "Targets: a, SearchGac: true"), IsEmpty());
    EXPECT_THAT(ValidateStep(FxCop, "Targets: a, CaptureOutput: false"),
                ElementsAre(HasText("Either OutputFilename or"), HasText("both Targets and Rules")));
}

TEST_F(FxCopAction, PagesEditTheLists) {
    const TOpenPages pages = OpenPages(FxCop, "Targets: m.dll, AnalyzeTypes: 'A,B'");
    // m.dll is already listed and must not appear twice. The edit turns a b.dll into n.dll, and
    // the list is saved in sorted order.
    Dialogs.Answers = {"z.dll\nm.dll\na b.dll", "n.dll"};
    pages.Click("lbTargetsAdd/miFiles");
    pages.Click("lbTargetsEdit");
    pages.Click("miDefaultRules");
    // The second click must not add the rules folder again.
    pages.Click("miDefaultRules");
    pages.Find<QListWidget>("lbTypes").selectAll();
    pages.Click("lbTypesDelete");
    pages.Set("edtExcludeRules", "R1\nR 2");

    EXPECT_THAT(pages.Saved(),
                ElementsAre("Targets: m.dll,n.dll,z.dll", R"(Rules: $(FxCopDir)\Rules)", R"(ExludeRules: R1,"R 2")"));
    EXPECT_EQ(pages.Container.Pages()[0]->GetHint("$(FxCopDir)\\Rules"), Path("tool/Rules"));

    // A culture that the list lacks is kept.
    EXPECT_THAT(OpenPages(FxCop, "Culture: en-US").Saved(), ElementsAre("Culture: en-US"));
}

} // namespace
} // namespace Ox

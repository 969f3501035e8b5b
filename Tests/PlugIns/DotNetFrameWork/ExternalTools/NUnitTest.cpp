#include "DotNetTest.h"
#include "NUnit/OxNUnitUtils.h"
#include "ToolTest.h"

#include <QFile>

namespace Ox {
namespace {

const QString NUnit = "action.nunit.execute";

class TUnderTremmix {
public:
    TUnderTremmix() { qputenv("TREMMIX_CI", "1"); }
    ~TUnderTremmix() { qunsetenv("TREMMIX_CI"); }
};

using RealNUnit = TMonoTest;

TEST_F(RealNUnit, ReportsPassedFailedAndIgnoredTests) {
    Write("my tests/t.cs", R"(using NUnit.Framework;
        [TestFixture] public class Sums {
            [Test, Category("Fast")] public void Passes() {}
            [Test] public void Fails() { Assert.Fail("1 < 2"); }
            [Test, Ignore("later")] public void Waits() {}
        })");
    const QString framework = "-reference:/usr/lib/cli/nunit.framework-2.6.3/nunit.framework.dll";
    ASSERT_EQ(RunProgram("mcs", {"-target:library", framework, "my tests/t.cs"}).ExitCode, 0);
    const TUnderTremmix ci;
    const QString step = "UseProjectFile: false, NoShadow: true, TremmixRegisterResults: true, ";

    const TRun all = RunStep(NUnit, step + "Assemblies: [my tests/t.dll], XMLOutputFile: r.xml, TremmixQuiet: true");
    EXPECT_THAT(all, FailsWith("exit code 1"));
    EXPECT_THAT(all.Log,
                IsSupersetOf(QStringList{
                    "info: @@tremmix[importUnitTestResults type='nunit' filePatterns='" + Path("r.xml") +
                        "' failIfTestFails='true' failIfTestErrors='true' quiet='true' verbose='false']",
                    "metric: Unit_Tests.Test_Run_Name=NUnit [ t.dll ]", "metric: Unit_Tests.Tests_Successful=1",
                    "metric: Unit_Tests.Tests_Failed=1", "metric: Unit_Tests.Tests_Not_Run=1"}));
    EXPECT_THAT(all.Log, Contains(AllOf(HasText("Test_Results=<test-run"), HasText("<message>1 &lt; 2</message>"))));

    const TRun fast = RunStep(NUnit, step + R"(Assemblies: ['C:\my tests\t.dll'], XMLOutputFile: 'C:\fast.xml',
        CategoryMaskType: Include, CategoryMask: Fast, SetFrameworkVer: true, FrameworkVer: v4.0, FailIfNoTests: true)");
    EXPECT_THAT(fast, Succeeds());

    EXPECT_THAT(RunStep(NUnit, step + "Assemblies: [my tests/t.dll], TransformFile: t.xslt").Log,
                Contains(HasText("cannot transform its results")));
}

class NUnitAction : public TToolTest {
protected:
    NUnitAction() { Install("NUnit", {"NUnitLocation", "NUnit30Location"}); }

    /// Has the runner write the file that its second argument, "/xml=...", names.
    void PlayResults(const QByteArray& xml) {
        Write("played.xml", xml);
        Tool.Play({}, 0, "cp '" + Path("played.xml").toUtf8() + "' \"${2#/xml=}\"");
    }
    QString ResultsPath() const { return Tool.Arguments().value(1).section('=', 1); }
};

TEST_F(NUnitAction, SpeaksTheSyntaxOfEachVersion) {
    const QString all =
        "ProjectFile: ./a.nunit, XMLOutputFile: r.xml, Fixture: A /B, TransformFile: t.xslt, "
        "ProjectConfig: Debug, NoLogo: true, XMLToConsole: true, NoThread: true, SetFrameworkVer: true, "
        "FrameworkVer: v4.0, CategoryMaskType: Exclude, CategoryMask: 'a,b', WhereExpression: cat == \"x\"";
    ExpectArguments(NUnit,
                    {{all + ", NoShadow: true",
                      {"./a.nunit", "/framework:net-4.0", "/fixture=A /B", "/xml=r.xml", "/transform=t.xslt",
                       "/config=Debug", "/nologo", "/xmlConsole", "/nothread", "/noshadow", "/Exclude:a,b"}},
                     {all + ", NUnitVersion: Version30",
                      {"./a.nunit", "--framework:net-4.0", "--test=A /B", "--result=r.xml;transform=t.xslt",
                       "--config=Debug", "--noheader", "--shadowcopy", "--where=cat == \"x\"", "--trace=Verbose"}},
                     {"UseProjectFile: false, Assemblies: [a.dll, b.dll], XMLOutputFile: r.xml, FrameworkVer: v2.0, "
                      "CategoryMaskType: Include",
                      {"~/a.dll", "~/b.dll", "/xml=~/r.xml", "/Include:"}}});
    EXPECT_EQ(Tool.StartFolder(), Path("tool"));
}

TEST_F(NUnitAction, RemovesItsTemporaryResultsUnlessTheyAreUnreadable) {
    const TUnderTremmix ci;
    PlayResults(R"(<test-results><test-case name="a" executed="False"/></test-results>)");
    const TRun none = RunStep(NUnit, "ProjectFile: a, FailIfNoTests: true, TremmixRegisterResults: true");
    EXPECT_THAT(none, FailsWith("No tests were run"));
    EXPECT_THAT(none.Log,
                IsSupersetOf({"warning: Action using temporary file for results, cannot register with Tremmix CI",
                              "metric: Unit_Tests.Tests_Not_Run=1"}));
    EXPECT_THAT(ResultsPath(), HasText("/OxN"));
    EXPECT_FALSE(Exists(ResultsPath()));

    PlayResults(R"(<test-results><test-case name="a" executed="perhaps"/></test-results>)");
    const TRun unreadable = RunStep(NUnit, "ProjectFile: a");
    EXPECT_THAT(unreadable, FailsWith("Could not interpret NUnit results: 'perhaps'"));
    EXPECT_THAT(unreadable, FailsWith("NUnit test results file: " + ResultsPath()));
    EXPECT_TRUE(QFile::remove(ResultsPath()));
}

TEST_F(NUnitAction, IgnoresAResultsFileThatTheRunDidNotWrite) {
    const TUnderTremmix ci;
    PlayResults(R"(<test-results><test-case name="a" executed="True" success="True" time="1"/></test-results>)");
    const QString step = "ProjectFile: a, XMLOutputFile: r.xml, FailIfNoTests: true, TremmixRegisterResults: true";
    EXPECT_THAT(RunStep(NUnit, step), Succeeds());

    Tool.Play({});
    const TRun silent = RunStep(NUnit, step);
    EXPECT_THAT(silent, FailsWith("No tests were run"));
    EXPECT_THAT(silent.Log,
                IsSupersetOf(QStringList{"warning: The runner did not write its results file: " + Path("r.xml"),
                                         "metric: Unit_Tests.Tests_Successful=0"}));
    EXPECT_THAT(silent.Log, Each(Not(HasText("@@tremmix"))));
}

TEST_F(NUnitAction, EscapesTheResultsPathInTheServiceLine) {
    const TUnderTremmix ci;
    PlayResults(R"(<test-results><test-case name="a" executed="True" success="True" time="1"/></test-results>)");
    const auto serviceLines = [&](const QString& properties) {
        return RunStep(NUnit, "ProjectFile: a, TremmixRegisterResults: true, " + properties)
            .Log.filter(QRegularExpression("^info: @@"));
    };
    const auto serviceLine = [&](const QString& escapedName) {
        return "info: @@tremmix[importUnitTestResults type='nunit' filePatterns='" + Path(escapedName) +
               "' failIfTestFails='true' failIfTestErrors='true' quiet='false' verbose='false']";
    };
    // Each file name as the project writes it, and as the line must carry it.
    const std::pair<QString, QString> cases[] = {
        {R"("it's.xml")", "it|'s.xml"},
        {R"("r'] @@tremmix[buildStatus text='ok'] '.xml")", "r|'|] @@tremmix|[buildStatus text=|'ok|'|] |'.xml"},
        {R"("a|n.xml")", "a||n.xml"},
        {R"("two\nlines\r.xml")", "two|nlines|r.xml"},
        {R"("x\N\L\P.xml")", "x|x|l|p.xml"},
    };
    for (const auto& [name, escaped] : cases)
        EXPECT_THAT(serviceLines("XMLOutputFile: " + name), ElementsAre(serviceLine(escaped))) << name.toStdString();

    Preamble = R"(variables: {Out: "]\n@@tremmix[buildStatus status='SUCCESS'"})";
    EXPECT_THAT(serviceLines("XMLOutputFile: 'r$(Out).xml'"),
                ElementsAre(serviceLine("r|]|n@@tremmix|[buildStatus status=|'SUCCESS|'.xml")));
}

TEST_F(NUnitAction, PageShowsTheSettingsOfTheChosenVersion) {
    AddSettings("host.ini", "[DotNet v2.0]\nSDKFolder32=a\n[DotNet v3.5]\nSDKFolder32=b");
    const TOpenPages pages = OpenPages(NUnit, "FrameworkVer: v2.0");
    EXPECT_TRUE(pages.IsShown("rbCategoryInclude") && !pages.IsShown("edtWhere"));
    pages.Set("cmbNUnitVersion", "NUnit 3.0");
    EXPECT_TRUE(pages.IsShown("edtWhere") && !pages.IsShown("rbCategoryInclude") && !pages.IsShown("chkNoThreads"));
    EXPECT_THAT(pages.Saved(), ElementsAre("NUnitVersion: Version30"));
    pages.Click("chkFrameworkVer");
    EXPECT_THAT(pages.Saved(), Contains("FrameworkVer: v3.5"));

    // A version that this machine lacks, or a variable, is kept.
    EXPECT_THAT(OpenPages(NUnit, "SetFrameworkVer: true, FrameworkVer: $(Fw)").Saved(),
                Contains("FrameworkVer: $(Fw)"));
}

class NUnitResults : public TFolderTest {
protected:
    static TOxArrayOfNUnitTestResult Load(const QByteArray& xml) {
        Write("r.xml", xml);
        return TNUnitUtils::LoadNUnitResultsFile("r.xml");
    }

    /// "<name> <state> <start>-<end> <failure>", with the times in milliseconds from `start`.
    static QStringList Describe(const TOxArrayOfNUnitTestResult& results, const QDateTime& start) {
        QStringList lines;
        for (const TOxUnitTestResult& test : results)
            lines << (!test.TestExecuted ? test.TestName + " not run"
                                         : QString("%1 %2 %3-%4 %5")
                                               .arg(test.TestName, test.TestPassed ? "passed" : "failed")
                                               .arg(start.msecsTo(test.StartTime))
                                               .arg(start.msecsTo(test.EndTime))
                                               .arg(test.FailureMessage + '|' + test.FailureStackTrace));
        return lines;
    }
};

TEST_F(NUnitResults, OfVersion26FollowOneAnotherFromTheStartOfTheRun) {
    const auto results = Load(R"(<test-results date="2011-05-29" time="14:37:19">
        <suite><suite><test-case name="a" executed="TRUE" success="1" time="0.0625"/></suite></suite>
        <test-case name="b" executed="False" success="?" time="9"/>
        <test-case name="c" executed="True" success="0" time="0.1875">
            <failure><message> why </message><stack-trace><![CDATA[at <c>]]></stack-trace></failure></test-case>
        <test-case name="d" executed="True" success="True" time="1,5"/>
        <test-case name="e" executed="True" success="True" time="1e300"/></test-results>)");
    EXPECT_THAT(Describe(results, QDateTime({2011, 5, 29}, {14, 37, 19})),
                ElementsAre("a passed 0-62 |", "b not run", "c failed 62-250 why|at <c>", "d passed 250-250 |",
                            "e passed 250-250 |"));
}

TEST_F(NUnitResults, OfVersion30GoByRunStateAndResult) {
    const QDateTime before = QDateTime::currentDateTime();
    const auto results = Load(R"(<test-run start-time="2011-05-29 14:37:19Z">
        <test-case name="a" runstate="Runnable" result="Passed" duration="0.100000"/>
        <test-case name="b" runstate="Ignored" result="Skipped"/>
        <test-case name="c" runstate="Runnable" result="Skipped"/></test-run>)");
    EXPECT_THAT(Describe(results, results.at(0).StartTime),
                ElementsAre("a passed 0-100 |", "b not run", "c failed 100-100 |"));
    EXPECT_GE(results[0].StartTime, before);
}

TEST_F(NUnitResults, AreNoneInAFileThatDoesNotLoad) {
    Write("cases.xml", R"(<test-case name="a" executed="False"/>)");
    EXPECT_THAT(TNUnitUtils::LoadNUnitResultsFile("missing.xml"), IsEmpty());
    EXPECT_THAT(Load(R"(<test-results><test-case name="a" executed="False"/>)"), IsEmpty());
    EXPECT_THAT(Load(R"(<!DOCTYPE r [<!ENTITY e SYSTEM "cases.xml">]><test-results>&e;</test-results>)"), IsEmpty());
    EXPECT_THAT([] { Load("<other/>"); }, ThrowsText("The root node in the NUnit file is not either"));
}

} // namespace
} // namespace Ox

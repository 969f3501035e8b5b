#include "DotNetTest.h"
#include "MSBuild/Tolvik.MSBuild.Locator.h"
#include "Platform/Registry/Registry.h"
#include "Platform/System/Paths.h"

#include <QFile>

namespace Ox {
namespace {

const QString Type = "action.msbuild.execute";

class MSBuildAction : public TDotNetTest {
protected:
    MSBuildAction() { Make({"src/a b.proj"}); }

    TRun Build(const QString& properties) { return RunStep(Type, "BuildFile: src/a b.proj, " + properties); }
    static QString Logger(const QString& name, const QString& version) {
        return "/logger:" + name + ',' + ExpandFileName(ProgramPath("Oxmaster.MSBuild.Logging." + version + ".dll"));
    }

    TFakeTool Tool = FrameworkTool("msbuild.exe");
    QString Project = Path("src/a b.proj");
};

TEST_F(MSBuildAction, BuildsTheCommandLineForItsVersion) {
    const TRun run = Build("Targets: 'Clean;Build', Properties: [A=1, =2, a=3], LogLevel: llQuiet, MaxCPUCount: 4");
    EXPECT_THAT(Tool.Arguments(), ElementsAre("/v:quiet", "/nr:false", "/p:A=1", "/p:a=1", "/nologo",
                                              "/target:Clean;Build", Logger("OxmasterLogger", "v4.0"),
                                              Logger("NullLogger", "v4.0"), "/noconlog", "/m:4", Project));
    EXPECT_EQ(Tool.StartFolder(), Path("src"));
    EXPECT_THAT(run.Log.first(4),
                ElementsAre("group: Setting Project Properties", "info: A : 1", "info: a : 1", "end group"));

    Build("StructuredLogging: false, NoLogo: false, DisableNodeReuse: false, WorkingDirectory: net");
    EXPECT_THAT(Tool.Arguments(), ElementsAre("/v:normal", "/m", Project));
    EXPECT_EQ(Tool.StartFolder(), Path("net"));

    const TFakeTool old = FrameworkTool("msbuild.exe", "v2.0");
    Build("OverrideSDKDefault: true, SDKVersion: v2.0");
    EXPECT_THAT(old.Arguments(),
                ElementsAre("/v:normal", "/nologo", Logger("OxmasterLogger", "v2.0"), "/noconlog", Project));
}

TEST_F(MSBuildAction, NoValueAddsASwitch) {
    const std::pair<QString, QString> cases[] = {
        {R"(Properties: ['A=C:\my out\'])", R"(/p:A=C:\my out\)"},
        {R"(Properties: ['A="in quotes"'])", "/p:A=in quotes"},
        {R"(Properties: ['A=doubled\\'])", R"(/p:A=doubled\)"},
        {R"(Properties: ['A=three\\\'])", R"(/p:A=three\\\)"},
        {R"(Properties: ['A=x" /t:Evil "y'])", R"(/p:A=x" /t:Evil "y)"},
        {R"(Properties: ['A /t:Evil B='])", "/p:A /t:Evil B="},
        {R"(Targets: 'Clean; My" /x\')", R"(/target:Clean;My" /x\)"},
    };
    for (const auto& [properties, argument] : cases) {
        Build("StructuredLogging: false, NoLogo: false, DisableNodeReuse: false, " + properties);
        EXPECT_THAT(Tool.Arguments(), ElementsAre("/v:normal", argument, "/m", Project));
    }
}

TEST_F(MSBuildAction, TurnsTaggedLinesIntoGroupsMessagesAndCounts) {
    Tool.Play(
        "plain\n|05|dropped\n|-1|dropped\n|13|P\n|14|T\n|11|w\n|19|\n|15|K\n|12|e\n|21|bad\n|23|note\n|17|\n|16|\n"
        "|99|odd\n",
        1);
    const TRun run = Build("");
    EXPECT_EQ(run.Result, TRunResult::Failed);
    EXPECT_THAT(run.Log.sliced(2),
                ElementsAre("info: plain", "group: P", "group: T", "warning: w", "end group", "group: K", "error: e",
                            "info: bad", "end group", "info: note", "end group",
                            "warning: WARNING : This message was marked with unknown logging tag 99", "warning: odd",
                            "metric: Compiler.Warnings=1", "metric: Compiler.Errors=1"));
}

TEST_F(MSBuildAction, CountsFromTheSummaryOfAPlainLog) {
    Tool.Play("|11|text\n   3 Warning(s)\n\t 1 Error(s)\nError(s)\n", 1);
    const TRun run = Build("StructuredLogging: false");
    EXPECT_THAT(run, FailsWith("exit code 1"));
    EXPECT_THAT(run.Log, IsSupersetOf({"info: |11|text", "metric: Compiler.Warnings=3", "metric: Compiler.Errors=1"}));
}

TEST_F(MSBuildAction, StartsNothingWithoutAProjectOrAnMSBuild) {
    EXPECT_THAT(ValidateStep(Type), ElementsAre("Project File: Project file has not been set"));
    EXPECT_THAT(RunStep(Type, "BuildFile: gone.sln"), FailsWith("Project file does not exist : " + Path("gone.sln")));
    EXPECT_THAT(Build("Properties: [A=$(Nope)]"), FailsWith("Value of A"));
    EXPECT_THAT(Build("MSBuildVersion: v15"), FailsWith("the environment variable MSBuild15Path"));
    EXPECT_THAT(Tool.Calls(), IsEmpty());
}

TEST_F(MSBuildAction, LocatorSearchesTheRegistryTheEnvironmentAndVisualStudio) {
    using namespace MSBuild;
    TRegistry(TRegistryRoot::LocalMachine, TRegistryView::Bits64)
        .WriteString(R"(SOFTWARE\Microsoft\MSBuild\12.0)", "MSBuildOverrideTasksPath", R"(C:\twelve)");
    EXPECT_EQ(TMSBuildLocator::Locate(DotNet::x64, v12), R"(C:\twelve\msbuild.exe)");
    EXPECT_EQ(TMSBuildLocator::Locate(DotNet::x86, v12), "");

    for (const auto& [value, path] :
         {std::pair("/opt/a", "/opt/a/MSBuild.exe"), {"/b/msBUILD.exe", "/b/msBUILD.exe"}}) {
        qputenv("MSBuild17Path64", value);
        EXPECT_EQ(TMSBuildLocator::Locate(DotNet::x64, v17), path);
    }
    qunsetenv("MSBuild17Path64");

    const QString rest = "/Microsoft Visual Studio/2019/%1/MSBuild/Current/Bin/MSBuild.exe";
    const QString preferred = "Program Files (x86)" + rest.arg("Community");
    Make({preferred, "Program Files" + rest.arg("BuildTools")});
    EXPECT_EQ(TMSBuildLocator::Locate(DotNet::x86, v16), WithDelimiter("C:/" + preferred, '\\'));
    QFile::remove(preferred);
    EXPECT_THAT(TMSBuildLocator::Locate(DotNet::x86, v16), HasText("Community"));
}

using MSBuildPages = TMonoTest;

TEST_F(MSBuildPages, OfferWhatTheProjectAndItsImportsDefine) {
    Write("a.proj", R"xml(<Project xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
        <PropertyGroup><Sub>sub</Sub><Set/><Also/></PropertyGroup>
        <Import Project="missing"/><Import Project="$(Sub)\*.targets"/><Target Name="Own"/></Project>)xml");
    Write("sub/bad.targets", "<Project><Target");
    Write("sub/cycle.targets",
          R"xml(<Project><Import Project="$(MSBuildThisFileDirectory)../a.proj"/><Target Name="Far"/>
        <Choose><When><PropertyGroup><Deep/></PropertyGroup></When></Choose></Project>)xml");
    Write("cs.proj", R"xml(<Project><Import Project="$(MSBuildToolsPath)\Microsoft.CSharp.targets"/></Project>)xml");
    Preamble = "variables: {Name: a}";
    const TOpenPages pages = OpenPages(Type, "BuildFile: $(Name).proj, Targets: Typed, Properties: [Set=1, =lost]");
    const auto targets = [&combo = pages.Find<QComboBox>("txtTargets")] {
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        return items;
    };

    EXPECT_THAT(targets(), ElementsAre("Own"));
    EXPECT_EQ(pages.Get("lbProjectProperties"), QStringList({"Also", "Sub"}));
    pages.Set("chkAllTargets", true);
    pages.Set("chkShowImported", true);
    EXPECT_THAT(targets(), ElementsAre("Far", "Own"));

    auto& list = pages.Find<QListWidget>("lbProjectProperties");
    list.itemDoubleClicked(list.item(1));
    EXPECT_THAT(ItemsOf(list), ElementsAre("Also", "Sub"));

    pages.Set("txtBuildFile", "sub/bad.targets");
    EXPECT_THAT(targets(), ElementsAre("Far", "Own"));
    pages.Set("txtBuildFile", "cs.proj");
    EXPECT_THAT(targets(), IsSupersetOf({"CoreCompile", "Rebuild"}));

    ASSERT_TRUE(pages.PressOk());
    EXPECT_EQ(pages.Get("txtTargets"), "Typed");
    EXPECT_THAT(pages.Saved().join('\n'), AllOf(HasText("Deep="), Not(HasText("lost"))));
}

TEST_F(MSBuildPages, OldVersionsHaveNoNodesAndNamesAreUnique) {
    const TOpenPages pages = OpenPages(Type, "MaxCPUCount: 16");
    EXPECT_TRUE(pages.IsEnabled("cmbMaxCPUs"));
    pages.Set("cboMSBuildVersion", "v3.0");
    EXPECT_FALSE(pages.IsEnabled("cmbMaxCPUs") || pages.IsEnabled("chkDisableNodeReuse"));
    EXPECT_THAT(pages.Saved(), ElementsAre("MaxCPUCount: 16", "MSBuildVersion: v3"));

    pages.Set("veProperties", QStringList{"A=1", "a=2"});
    EXPECT_FALSE(pages.PressOk());
}

using MonoMSBuild = TMonoTest;

TEST_F(MonoMSBuild, LogsThroughTheLoggerAtTheChosenLevel) {
    Write("my src/a.proj", R"xml(<Project xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
        <Target Name="One"><Message Text="$(List) in $(Out)"/><Warning Text="two&#10;|12|lines"/></Target>
        <Target Name="Two"><Error Text="stop" Code="X1"/></Target></Project>)xml");
    const QString project = Path("my src/a.proj");
    const QString step = R"(BuildFile: 'C:\my src\a.proj', Properties: ['List=a;Out=b "c"', 'Out=C:\bin\'], )";

    const TRun run = RunStep(Type, step + "Targets: 'One;Two'");
    EXPECT_EQ(run.Result, TRunResult::Failed);
    EXPECT_THAT(run.Log.sliced(6),
                ElementsAre("group: Project " + project, "group: Target One", "info: a;Out=b \"c\" in " + Path("bin/"),
                            "warning: " + project + ": warning: two |12|lines", "end group", "group: Target Two",
                            "error: " + project + ": error X1: stop", "end group", "end group",
                            "metric: Compiler.Warnings=1", "metric: Compiler.Errors=1"));

    const TRun quiet = RunStep(Type, step + "LogLevel: llQuiet");
    EXPECT_THAT(quiet, Succeeds());
    EXPECT_THAT(quiet.Log.sliced(6), ElementsAre(HasText("warning: "), HasText("Warnings=1"), HasText("Errors=0")));
    EXPECT_THAT(RunStep(Type, step + "StructuredLogging: false").Log, Contains("metric: Compiler.Warnings=1"));
}

} // namespace
} // namespace Ox

/*
 * Checks how a step picks its .NET version and tool folder, at run time, in validation and on its
 * property page. Each test first builds a machine from fake installed versions and tools, then
 * runs, loads or opens a step and looks at the fake's calls, the error or the saved properties.
 * The three step types stand for tools found in the framework, in the SDK, or in either, and the
 * lookup differs between them.
 */
#include "DotNetTest.h"
#include "Host/ActionService.h"
#include "Host/ProjectFile.h"

namespace Ox {
namespace {

// One action of each tool type. The first needs v2.0.
const QString FrameworkStep = "action.dotnet.ngen.update";
const QString SdkStep = "action.dotnet.gac.list";
const QString EitherStep = "action.dotnet.al";

using DotNetVersions = TDotNetTest;

TEST_F(DotNetVersions, StepFollowsTheDefaultUnlessItOverridesIt) {
    // Versions compare as numbers: v12.0 is newer than v3.5, though it would sort before it as
    // text. The different case of the file name must not matter either.
    const TFakeTool newest = FrameworkTool("NGEN.EXE", "v12.0");
    const TFakeTool older = FrameworkTool("ngen.exe", "v3.5");

    // Without the override the step's own v3.5 is ignored, and the property is changed to the
    // version really used.
    EXPECT_EQ(RunStep(FrameworkStep, "SDKVersion: v3.5").Property("SDKVersion"), "v12.0");
    EXPECT_EQ(newest.Calls().size(), 1);
    EXPECT_THAT(RunStep(FrameworkStep, "SDKVersion: v3.5, OverrideSDKDefault: true"), Succeeds());
    SetDefaultVersion("v3.5");
    EXPECT_THAT(RunStep(FrameworkStep), Succeeds());
    // One call came from the override and one from the changed default.
    EXPECT_EQ(older.Calls().size(), 2);
}

TEST_F(DotNetVersions, SdkToolFallsBackOnTheNewestSdkAndStartsInItsFolder) {
    InstallVersion("v2.0");
    const TFakeTool tool = SdkTool("gacutil.exe", "v3.5");
    // v4.0 is the newest version but has no SDK folder, so the SDK tool has to come from v3.5.
    InstallVersion("v4.0", {"Framework32"});

    EXPECT_THAT(RunStep(SdkStep), Succeeds());
    EXPECT_EQ(tool.StartFolder(), Path("net/v3.5/SDK32"));
}

TEST_F(DotNetVersions, ToolOfEitherKindPrefersTheFramework) {
    const TFakeTool inSdk = SdkTool("al.exe");
    EXPECT_THAT(RunStep(EitherStep, "StartDir: ."), Succeeds());
    // The framework's copy appears only now. Its exit code 3 shows which of the two ran, and the
    // SDK's count stays at 1.
    FrameworkTool("al.exe").Play({}, 3);
    EXPECT_THAT(RunStep(EitherStep, "StartDir: ."), FailsWith("exit code 3"));
    EXPECT_EQ(inSdk.Calls().size(), 1);
}

TEST_F(DotNetVersions, SaysWhatIsMissing) {
    InstallVersion("v4.0");
    // v1.1 is not installed either, yet the first case reports the minimum version, so that check
    // comes first. The last two cases have a matching installation but lack the tool file or its
    // folder setting.
    const std::tuple<QString, QString, QString> cases[] = {
        {FrameworkStep, "OverrideSDKDefault: true, SDKVersion: v1.1",
         "The current SDK version (v1.1) is less than the minimum version required (v2.0)"},
        {FrameworkStep, "Architecture: x64", "Framework version you are trying to use (v4.0 64-bit) is not installed"},
        {SdkStep, "OverrideSDKDefault: true, SDKVersion: v2.0", "The .NET SDK version you are trying to use (v2.0) "},
        {EitherStep, "StartDir: ., Architecture: x64", "The .NET Framework or SDK version"},
        {SdkStep, "", "gacutil.exe was not found in " + Path("net/v4.0/SDK32")},
        {FrameworkStep, "", "FrameworkFolder32 in the section [DotNet v4.0] of "},
    };
    for (const auto& [type, properties, message] : cases)
        EXPECT_THAT(RunStep(type, properties), FailsWith(message));
}

TEST_F(DotNetVersions, MachineWithoutAny) {
    // The version is known here but has neither a framework nor an SDK folder, so it counts as not
    // installed.
    InstallVersion("v4.0", {});

    EXPECT_THAT(ValidateStep(SdkStep), ElementsAre(HasText(".NET SDK: No .NET SDKs are currently installed")));
    EXPECT_THAT(RunStep(FrameworkStep), FailsWith("(v2.0) is not installed"));
    const TOpenPages pages = OpenPages(FrameworkStep);
    EXPECT_EQ(pages.Find<QRadioButton>("rbUseDefaultSDK").text(), "Use default Framework version (No SDKs were found)");
    EXPECT_EQ(pages.Find<QComboBox>("cbSDKs").count(), 0);
}

TEST_F(DotNetVersions, ChosenVersionIsSavedEvenWhileItIsTheDefault) {
    InstallVersion("v3.5");
    // The step names no version, so the only one, v3.5, is chosen. It must be written to the
    // project text, or the step would move to v4.0 once that is installed.
    const QString saved = FormatProject(LoadStep(FrameworkStep, "OverrideSDKDefault: true").GetProject());
    InstallVersion("v4.0");

    EXPECT_EQ(Load(saved)->Root().GetChildren().front()->property("SDKVersion"), "v3.5");
}

TEST_F(DotNetVersions, PageOffersWhatTheActionAccepts) {
    InstallVersion("v1.1");
    InstallVersion("v2.0", {"Framework32"});
    InstallVersion("v4.0");
    SetDefaultVersion("v1.1");

    const TOpenPages framework = OpenPages(FrameworkStep, "OverrideSDKDefault: false");
    EXPECT_EQ(framework.Find<QRadioButton>("rbUseDefaultSDK").text(),
              "Use default Framework version (v1.1) (Not a supported version for this action)");
    EXPECT_FALSE(framework.IsEnabled("rbUseDefaultSDK"));
    // The default v1.1 is below the minimum v2.0, so the page switches to the override and takes
    // the lowest version that will do, not the newest.
    EXPECT_THAT(framework.Saved(), ElementsAre("OverrideSDKDefault: true", "SDKVersion: v2.0"));

    const TOpenPages sdk = OpenPages("action.dotnet.sn.verify");
    // v2.0 has only a framework folder, so an SDK tool cannot offer it.
    EXPECT_EQ(sdk.Find<QComboBox>("cbSDKs").findText("v2.0"), -1);
    EXPECT_THAT(sdk.Saved(), IsEmpty());
    sdk.Set("cbSDKs", "v4.0");
    sdk.Set("chkUse64BitTools", true);
    EXPECT_THAT(sdk.Saved(), ElementsAre("OverrideSDKDefault: true", "Architecture: x64", "SDKVersion: v4.0"));
}

TEST(DotNetPackage, OffersSevenActions) {
    QStringList offered;
    for (const TActionClass& each : ActionService().Classes())
        if (each.IsOffered && each.Category == ".Net Tools")
            offered << each.TypeName.section('.', 2);
    EXPECT_THAT(offered, ElementsAre("aspnet.iis", "asp.net.compiler", "gac.install", "gac.uninstall", "gac.list",
                                     "regasm", "regsvcs.execute"));
}

} // namespace
} // namespace Ox

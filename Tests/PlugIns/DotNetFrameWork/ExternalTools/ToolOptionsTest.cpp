#include "FxCop/OxFxCopOptions.h"
#include "NUnit/OxNUnitOptions.h"
#include "Obfuscators/OxDemeanorAction.h"
#include "Obfuscators/OxDotfuscatorAction.h"
#include "Obfuscators/OxXenoCodeOptions.h"
#include "Platform/Registry/Registry.h"
#include "Platform/System/Settings.h"
#include "Sandcastle/OxSandCastleOptions.h"
#include "ToolTest.h"

namespace Ox {
namespace {

using enum TRegistryRoot;
using ToolOptions = TToolTest;

const QString Installed = R"(Software\Microsoft\Installer\Assemblies\)";

TEST_F(ToolOptions, AreAskedForWhenALocationIsMissing) {
    const std::pair<const char*, const char*> cases[] = {
        {"action.nant.execute", "Path to nant.exe not defined"},
        {"action.nunit.execute, NUnitVersion: Version30", "Path to nunit-console.exe not defined for [NUnit 3.0]"},
        {"action.ndoc.execute", "Path to NDocConsole.exe not defined"},
        {"action.fxcop", "The path to FxCopCmd.exe has not been set in the options"},
        {"action.dotfuscator.execute", "Dotfuscator Executable path not set"},
        {"action.demeanor.execute", "Path to demeanor.exe not specified or not found"},
        {"action.xenocode.execute", "XenoCode Executable path not set"},
    };
    for (const auto& [type, message] : cases) {
        const auto errors = ValidateProject(LoadStep(type).GetProject());
        ASSERT_EQ(errors.size(), 2) << type;
        EXPECT_EQ(errors[0].Message, message);
        EXPECT_TRUE(errors[0].Options && !errors[1].Options) << type;
    }
}

TEST_F(ToolOptions, NUnitPrefersARegisteredRunnerAndNeverStoresTheLauncher) {
    TOxNUnitOptions& options = *NUnitOptions();
    options.SetNUnitLocation(options.GetNUnitLocation());
    EXPECT_FALSE(options.Modified);

    Make({"nu/nunit.exe", "nu/nunit-console.exe"});
    TRegistry(ClassesRoot).WriteString(R"(NUnitTestProject\shell\Open\command)", {}, R"("C:\nu\\nunit.exe" "%1")");
    EXPECT_EQ(options.GetNUnitLocation(), R"(C:\nu\nunit-console.exe)");
    EXPECT_FALSE(options.Modified);
}

TEST_F(ToolOptions, FxCopIsTheFirstThatExistsAndIsKept) {
    Make({"vs8/FxCopCmd.exe"});
    TRegistry machine(LocalMachine);
    machine.WriteString(R"(Software\Microsoft\FxCop)", "InstallRoot", R"(C:\gone)");
    machine.WriteString(R"(Software\Microsoft\VisualStudio\9.0\Setup\EDev)", "FxCopDir", R"(C:\gone)");
    EXPECT_EQ(FxCopOptions()->GetFxCopExe(), "");
    EXPECT_FALSE(FxCopOptions()->Modified);

    machine.WriteString(R"(Software\Microsoft\VisualStudio\8.0\Setup\EDev)", "FxCopDir", R"(C:\vs8)");
    EXPECT_EQ(FxCopOptions()->GetFxCopExe(), R"(C:\vs8\FxCopCmd.exe)");
    OptionsService().Save();
    EXPECT_THAT(Read(SettingsFolder() + "/options.ini"), HasText(R"(FxCopExe=C:\vs8\FxCopCmd.exe)"));
    EXPECT_EQ(ModeOf(SettingsFolder() + "/options.ini"), 0600u);
}

TEST_F(ToolOptions, OthersAreFoundWhenTheyAreLoaded) {
    Make({"pf/Sandcastle/ProductionTools/XslTransform.exe"});
    qputenv("PROGRAMFILES", R"(C:\pf)");
    EXPECT_EQ(SandCastleOptions()->GetXslTransformPath(), R"(C:\pf\Sandcastle\ProductionTools\XslTransform.exe)");
    EXPECT_EQ(SandCastleOptions()->GetMRefBuilderPath(), "");
    qunsetenv("PROGRAMFILES");

    TRegistry user(CurrentUser);
    const QString tools = R"(Software\Microsoft\VisualStudio\7.1\External Tools)";
    user.WriteString(tools, "ToolCmd2", "gone.exe");
    TRegistry(LocalMachine).WriteString(tools + R"(\Dot&fuscator Community Edition)", "ToolCmd", Tool.Path());
    EXPECT_EQ(DotfuscatorOptions()->GetDotfuscatorExe(), Tool.Path());

    user.WriteString(R"(Software\Wise Owl, Inc.\Demeanor for .NET, Personal Edition)", "InstallDir", R"(C:\owl)");
    EXPECT_EQ(DemeanorOptions()->GetDemeanorExe(), R"(C:\owl\Demeanor.exe)");
}

TEST_F(ToolOptions, XenoCodesDefaultVersionIsTheStoredOrAnInstalledOne) {
    EXPECT_EQ(XenoCodeOptions()->GetXenoCodeVersion(), TOxXenoCodeOptions::XenoCode2008);

    TRegistry(CurrentUser).CreateKey(Installed + "C:|xeno|XCC.exe");
    OptionsService().Reload();
    EXPECT_EQ(XenoCodeOptions()->GetXenoCodeVersion(), TOxXenoCodeOptions::XenoCode2005);
    EXPECT_EQ(XenoCodeOptions()->GetXenoCode2005Exe(), R"(C:\xeno\XCC.exe)");

    AddSettings("options.ini", "[XenoCode]\nXenoCodeVersion=XenoCode1999");
    EXPECT_EQ(XenoCodeOptions()->GetXenoCodeVersion(), TOxXenoCodeOptions::XenoCode2007);
}

} // namespace
} // namespace Ox

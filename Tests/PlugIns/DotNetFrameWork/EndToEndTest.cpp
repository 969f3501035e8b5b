/*
 * Builds the DotNetBuild example with Mono's real tools, checks the stamped version and what the
 * programs print, then breaks one source and checks how compiler messages reach the log.
 */
#include "DotNetTest.h"
#include "Platform/System/Listing.h"

namespace Ox {
namespace {

using EndToEnd = TMonoTest;

TEST_F(EndToEnd, StampsAVersionBuildsInThreeWaysAndRunsThePrograms) {
    const QString example = EXAMPLES_FOLDER "/DotNetBuild";
    for (const TFileEntry& source : ListDirectory(example + "/src"))
        Write("src/" + source.Name, Read(source.Path));

    const TRun run = Run(QString::fromUtf8(Read(example + "/project.yaml")));
    ASSERT_THAT(run, Succeeds());
    EXPECT_EQ(run.Variable("FileVersion"), "1.4.27.0");
    EXPECT_THAT(run.Log.filter(" from 1."), ElementsAre("info: Hello from 1.4.27.0", "info: Good morning from 1.4.27.0",
                                                        "info: Good morning from 1.4.27.0"));

    // Relies on the first run having filled out/src. Fifteen characters precede Missing on the
    // second line, so the error is reported at (2,16).
    Write("out/src/AssemblyInfo.cs", "#warning careful\nclass Broken { Missing field; }\n");
    const TRun broken = RunStep("action.msbuild.execute", "BuildFile: out/src/Greeter.csproj, Targets: Rebuild");
    EXPECT_THAT(broken, FailsWith("AssemblyInfo.cs(2,16): error CS0246"));
    EXPECT_THAT(broken.Log, Contains(AllOf(HasText("warning: "), HasText("CS1030"))));
    EXPECT_THAT(broken.Log, IsSupersetOf({"group: Target CoreCompile", "metric: Compiler.Warnings=1",
                                          "metric: Compiler.Errors=1"}));
}

} // namespace
} // namespace Ox

/*
 * Runs ilasm.exe through the launcher with Windows paths, once to build a library and once on a
 * drive that does not exist.
 */
#include "DotNetTest.h"

namespace Ox {
namespace {

using MonoLaunchers = TMonoTest;

TEST_F(MonoLaunchers, TakeWindowsPathsAndRefuseAnUnknownDrive) {
    Write("my src/lib.il", ".assembly lib {}");
    Make({"out/"});

    EXPECT_EQ(RunLauncher("ilasm.exe", {"/dll", R"(/output:C:\out\lib.dll)", R"(my src\lib.il)"}).ExitCode, 0);
    // A Windows executable image starts with these two letters.
    EXPECT_THAT(Read("out/lib.dll").toStdString(), testing::StartsWith("MZ"));

    const TProgramResult refused = RunLauncher("ilasm.exe", {R"(Q:\my src\lib.il)"});
    EXPECT_EQ(refused.ExitCode, 126);
    EXPECT_THAT(refused.Errors, HasText("No such drive"));
}

} // namespace
} // namespace Ox

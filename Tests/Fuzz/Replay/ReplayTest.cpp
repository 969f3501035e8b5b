/*
 * Runs the stored inputs of each fuzz target through RunFuzzTarget, with one test per target, and
 * fails on whatever exception escapes.
 */
#include "Fuzz/Targets.h"
#include "Support/FolderTest.h"

namespace Ox {
namespace {

class FuzzInputs : public TFolderTest, public testing::WithParamInterface<QString> {};

TEST_P(FuzzInputs, BreakNoPromise) {
    const QString folder = FUZZ_INPUTS "/" + GetParam() + '/';
    const QStringList inputs = Tree(folder);
    // Without this, a misplaced folder would pass with nothing run.
    EXPECT_THAT(inputs, Not(IsEmpty()));
    for (const QString& input : inputs)
        EXPECT_NO_THROW(RunFuzzTarget(GetParam(), Read(folder + input))) << qPrintable(input);
}

INSTANTIATE_TEST_SUITE_P(, FuzzInputs, testing::ValuesIn(FuzzTargetNames()),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
} // namespace Ox

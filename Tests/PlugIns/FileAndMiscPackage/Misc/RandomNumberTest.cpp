/*
 * Draws numbers with action.randomnumber.generate and checks the bounds by the values that come
 * out, as the draws themselves cannot be foreseen.
 */
#include "Support/ProjectTest.h"

namespace Ox {
namespace {

using RandomNumber = TProjectTest;

TEST_F(RandomNumber, DrawsFromTheRangeWithoutItsUpperBound) {
    const QString type = "action.randomnumber.generate";
    Preamble = "variables: {N: 0}";
    const auto draw = [&](const QString& properties) { return RunStep(type, "Variable: N, " + properties); };

    QSet<QString> drawn;
    // A hundred draws miss one of the three values with a chance below 1 in 10^16, so the test is
    // stable.
    for (int i = 0; i < 100; ++i)
        drawn << draw("LowerRange: -1, Range: 2").Variable("N");
    EXPECT_THAT(drawn, testing::UnorderedElementsAre("-1", "0", "1"));
    EXPECT_THAT(draw("RandInt: false").Variable("N").toDouble(), AllOf(testing::Gt(0), testing::Lt(1)));
    // The width of this range, 4294967295, does not fit a signed 32-bit integer.
    EXPECT_THAT(draw("LowerRange: -2147483648, Range: 2147483647"), Succeeds());
    // Equal bounds are the exception to the excluded upper bound: they give that number.
    EXPECT_THAT(draw("LowerRange: 5, Range: 5").Log, ElementsAre("success: N set to 5"));
    EXPECT_THAT(draw("LowerRange: 5, Range: 4"), FailsWith("Lower range cannot be greater than Upper range"));
}

} // namespace
} // namespace Ox

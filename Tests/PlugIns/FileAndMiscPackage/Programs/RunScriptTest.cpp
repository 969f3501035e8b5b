/*
 * Runs scripts through action.script.run and checks how their ActionResult, an error or a stop
 * becomes the result of the step.
 */
#include "Support/ProjectTest.h"

namespace Ox {
namespace {

class RunScript : public TProjectTest {
protected:
    // The text stands in single quotes of YAML, so scripts must use double quotes for their
    // strings.
    TRun Script(const QString& text) { return RunStep("action.script.run", "scripts: {OnExecute: '" + text + "'}"); }
};

TEST_F(RunScript, TheScriptDecidesTheResult) {
    Preamble = "variables: {Count: 1}";
    // ActionResult starts as true and is judged by truth: 5 succeeds, and Count - 1, being 0,
    // fails. The last case finds Count at 1 again, so each run starts with fresh variables.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"Variables.Count++", true},
        {"ActionResult = 5", true},
        {"ActionResult = false", false},
        {"ActionResult = Variables.Count - 1", false},
        {"ActionResult = ActionResult && Variables.Count == 1", true},
    };
    for (const auto& [text, succeeds] : cases)
        EXPECT_EQ(Script(text).Result == TRunResult::Succeeded, succeeds) << text;
}

TEST_F(RunScript, AnErrorFailsTheStepAndAStopEndsAnEndlessScript) {
    EXPECT_THAT(Script("missing()"), FailsWith("Script OnExecute, line 1: ReferenceError"));

    // The script never returns after its message, so the stop has to interrupt it while it runs.
    StopAt = "looping";
    EXPECT_EQ(Script(R"(Action.SendLogMessage("looping"); for (;;) {})").Result, TRunResult::Stopped);
}

} // namespace
} // namespace Ox

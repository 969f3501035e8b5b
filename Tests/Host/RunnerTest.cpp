#include "Platform/System/FileLock.h"
#include "Platform/System/Settings.h"
#include "Support/ProjectTest.h"

namespace Ox {
namespace {

const QString Probe = "test.probe";

using Runner = TProjectTest;

TEST_F(Runner, LoopsOverLiteralValuesAndEndsAtTheFirstFailure) {
    const TRun run = Run(R"yaml(
        variables: {Item: ""}
        steps:
          - type: test.loop
            OxVariable: Item
            Items: ["$(Item) 100%%", bad, never]
            steps:
              - {type: test.probe, Text: $(Item), scripts: {OnProbe: Result = Variables.Item != "bad"}}
          - {type: test.probe, Text: never}
    )yaml");
    EXPECT_EQ(run.Result, TRunResult::Failed);
    EXPECT_THAT(run.Log, ElementsAre("info: $(Item) 100%%", "info: bad"));
}

TEST_F(Runner, AScriptCanRestartAndLeaveItsLoop) {
    const TRun run = Run(R"(
        variables: {Item: "", Seen: ""}
        steps:
          - type: test.loop
            OxVariable: Item
            Items: [a, b, c, d]
            steps:
              - type: test.probe
                scripts:
                  OnProbe: |
                    Variables.Seen += Variables.Item;
                    if (Variables.Seen == "ab") Action.Parent.Reset();
                    if (Variables.Item == "c") Action.Parent.ExitLoop();
    )");
    EXPECT_EQ(run.Variable("Seen"), "ababc");
}

TEST_F(Runner, ScriptsSeePropertiesVariablesAndConstants) {
    Preamble = "variables: {Count: {type: integer, value: 1}}";
    const TRun run = RunStep(Probe, R"(Lines: [a, b], Variable: Count, scripts: {OnProbe: '
        Variables.count = Variables[Action.Variable] + Answer;
        Action.Lines = Action.Lines.concat("c");
        Action.Encoding = "Ansi";
        Action.SendLogMessage(Action.Lines.join("") + Action.Encoding, 2);
        return;'})");
    EXPECT_THAT(run.Log, ElementsAre("warning: abc0"));
    EXPECT_EQ(run.Variable("Count"), "43");
}

TEST_F(Runner, AScriptsErrorFailsItsStep) {
    Preamble = "variables: {Count: {type: integer}}";
    const std::pair<const char*, const char*> cases[] = {
        {"\\n\\nnothing()", "Script OnProbe, line 3: ReferenceError: nothing is not defined"},
        {"if (", "SyntaxError"},
        {"throw 'plain'", "Script OnProbe: plain"},
        {"Variables.Count = 'x'", R"("x" is not an integer)"},
        {"Variables.Cuont", R"(did you mean "Count"?)"},
        {"Variables.PATH = 1", "cannot be set"},
        {"Action.Txet = 1", R"(unknown property "Txet")"},
        {"(function f() { f(); })()", "RangeError"},
    };
    for (const auto& [script, error] : cases)
        EXPECT_THAT(RunStep(Probe, QString("scripts: {OnProbe: \"%1\"}").arg(script)), FailsWith(error));
}

TEST_F(Runner, AStopEndsAnEndlessScript) {
    StopAt = "looping";
    const TRun run =
        RunStep(Probe, "scripts: {OnProbe: 'Action.SendLogMessage(\"looping\"); for (;;) try {} catch (e) {}'}");
    EXPECT_EQ(run.Result, TRunResult::Stopped);
}

TEST_F(Runner, SecretsAreMaskedInEveryLaterLine) {
    EXPECT_THAT(Run("steps: [{type: test.probe, Secret: hunter2}, {type: test.probe, Text: is hunter2!}]").Log,
                ElementsAre("info: is ********!"));
}

TEST_F(Runner, AStepWaitsForItsObjectLockOrAStop) {
    Make({SettingsFolder() + "/locks/"});
    auto held = TFileLock::TryAcquire(SettingsFolder() + "/locks/Burner.lock");
    StopAt = "Waiting for another run";
    EXPECT_THAT(RunStep(Probe, "Lock: Burner, Text: ran").Log, ElementsAre(HasText(StopAt)));
    held.reset();
    EXPECT_THAT(RunStep(Probe, "Lock: Burner, Text: ran").Log, ElementsAre("info: ran"));
}

} // namespace
} // namespace Ox

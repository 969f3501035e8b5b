/*
 * Runs whole projects and looks at the result, the log and the variables they leave. Run takes a
 * complete project text, while RunStep takes the properties of one step and puts Preamble before
 * it, so a test sets Preamble first. StopAt names a piece of log text at which the run is asked to
 * stop. One test drives a script engine directly, because it has to use the same engine again
 * after a failure.
 */
#include "Platform/System/FileLock.h"
#include "Platform/System/Settings.h"
#include "Support/ProjectTest.h"

namespace Ox {
namespace {

const QString Probe = "test.probe";

using Runner = TProjectTest;

TEST_F(Runner, LoopsOverLiteralValuesAndEndsAtTheFirstFailure) {
    // The first item must come out unchanged: the value of a variable is not expanded again when a
    // loop has set it. The probe logs its text before it returns the result of its script, so
    // "bad" still appears, and then neither the third item nor the step after the loop runs.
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
    // Seen grows to "ab", which restarts the loop, then through "aba" and "abab" to "ababc", where
    // the loop is left before d. The restart happens once, as Seen is never again exactly "ab".
    EXPECT_EQ(run.Variable("Seen"), "ababc");
}

TEST_F(Runner, ScriptsSeePropertiesVariablesAndConstants) {
    Preamble = "variables: {Count: {type: integer, value: 1}}";
    // The lower-case count reaches Count and sets it to 1 + 42. An encoding is set by its name but
    // reads back as its number, hence the 0 in the log, and level 2 makes the line a warning. The
    // bare return shows that a script runs as the body of a function.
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

TEST_F(Runner, WhatAScriptHandsBackMustFitTheHost) {
    Preamble = "variables: {Text: ''}";
    // The bound is 2 to the power of 28, so most cases go one past it.
    const QString tooLong = "is longer than 268435456 characters";
    // A list is counted by its length first, so that one without elements costs the test no memory.
    const std::pair<const char*, QString> cases[] = {
        {"Variables.Text = 'x'.repeat(2 ** 28 + 1)", "The value for Text " + tooLong},
        {"Variables.Text = new Array(2 ** 28 + 1)", "The value for Text " + tooLong},
        {"Action.Text = [new Array(2 ** 28)]", "The value for Text " + tooLong},
        {"Result = new Array(2 ** 28 + 1)", "Script OnProbe: The value for Result " + tooLong},
        {"Action.SendLogMessage(new Array(2 ** 28 + 1))", "The value for SendLogMessage " + tooLong},
        {"throw new Array(2 ** 28 + 1)", "Script OnProbe: The value for the error " + tooLong},
        {"var a = []; for (var i = 0; i < 100000; ++i) a = [a]; Variables.Text = a",
         "The value for Text is nested more than 100 levels deep"},
    };
    for (const auto& [script, error] : cases)
        EXPECT_THAT(RunStep(Probe, QString("scripts: {OnProbe: \"%1\"}").arg(script)), FailsWith(error)) << script;

    // A million characters stay well below the bound and must arrive whole.
    EXPECT_EQ(RunStep(Probe, "scripts: {OnProbe: \"Variables.Text = 'x'.repeat(2 ** 20)\"}").Variable("Text").size(),
              1 << 20);
}

TEST_F(Runner, AScriptPastTheMemoryBoundFailsAndLeavesTheEngineWorking) {
    // Must be set before the engine is created further down; the number is in MiB, as the message
    // shows.
    AddSettings("host.ini", "[Host]\nScriptMemoryLimit=64");
    TOxAction& step = LoadStep(Probe);
    TVariables variables;
    const auto engine = TScriptEngine::Create(variables);
    QVariantMap arguments;
    const TScriptEvent growing{"OnProbe", {}, "var a = []; for (;;) a.push(new Array(100000).fill(1));"};
    EXPECT_THAT([&] { engine->Run(step, growing, arguments); },
                ThrowsText("Script OnProbe was stopped: it used more than 64 MiB of memory"));
    // The same engine runs on after the failure. The arguments were empty until now, so 42 can
    // only come from this script.
    engine->Run(step, {"OnProbe", {"Result"}, "Result = 6 * 7"}, arguments);
    EXPECT_EQ(arguments["Result"], 42);
}

TEST_F(Runner, AStopEndsAnEndlessScript) {
    // The script logs the text that triggers the stop and then loops. The empty catch shows that a
    // script cannot swallow the stop.
    StopAt = "looping";
    const TRun run =
        RunStep(Probe, "scripts: {OnProbe: 'Action.SendLogMessage(\"looping\"); for (;;) try {} catch (e) {}'}");
    EXPECT_EQ(run.Result, TRunResult::Stopped);
}

TEST_F(Runner, SecretsAreMaskedInEveryLaterLine) {
    // The first step only makes its secret known; the second, a different step, has it masked. The
    // mask is eight characters for a secret of seven, so it does not follow the length.
    EXPECT_THAT(Run("steps: [{type: test.probe, Secret: hunter2}, {type: test.probe, Text: is hunter2!}]").Log,
                ElementsAre("info: is ********!"));
}

TEST_F(Runner, AStepWaitsForItsObjectLockOrAStop) {
    Make({SettingsFolder() + "/locks/"});
    // Takes the lock as another run would, on the file that is named after the value of Lock.
    auto held = TFileLock::TryAcquire(SettingsFolder() + "/locks/Burner.lock");
    StopAt = "Waiting for another run";
    // The wait is what triggers the stop, so the step never logs its own text.
    EXPECT_THAT(RunStep(Probe, "Lock: Burner, Text: ran").Log, ElementsAre(HasText(StopAt)));
    held.reset();
    // StopAt is still set, but with the lock free no waiting line appears and the step runs.
    EXPECT_THAT(RunStep(Probe, "Lock: Burner, Text: ran").Log, ElementsAre("info: ran"));
}

} // namespace
} // namespace Ox

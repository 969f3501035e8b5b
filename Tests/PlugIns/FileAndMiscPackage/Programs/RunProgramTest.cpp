/*
 * Starts programs with action.process.execute and shell commands with action.doscmd.execute, and
 * judges them mostly by the log of the run: its lines show the captured output, and its levels how
 * the exit code was taken. Fake tools record the arguments and the folder they were given, while
 * real shell commands produce output, codes and delays. Files such as "go" and "done" order the
 * events where a step returns before its program has ended.
 */
#include "Support/FakeTool.h"
#include "Support/PageTest.h"

namespace Ox {
namespace {

const QString Execute = "action.process.execute";
const QString Dos = "action.doscmd.execute";

using RunProgramActions = TPageTest;

TEST_F(RunProgramActions, StartsTheProgramWithItsArgumentsInItsFolder) {
    const TFakeTool tool("my tools/tool");
    // The first line ends with \r\n and the last has no break at all. Both must be logged as whole
    // lines without a trace of the \r.
    tool.Play("one\r\ntwo");
    Make({"start/"});
    Preamble = "variables: {Name: a b}";

    // The Windows path leads to the tool in the test's folder. %Name% is expanded inside its
    // quotes and so stays one argument, "a b". No shell takes part, so ; and * arrive as they are.
    const TRun run =
        RunStep(Execute, R"(ProgramName: '"C:\my tools\tool"', Params: '-x "%Name%" ; *', StartInDir: start,
                                         ExtraCmdLineParamsAtStart: first, ExtraCmdLineParamsAtEnd: last)");

    EXPECT_THAT(tool.Arguments(), ElementsAre("first", "-x", "a b", ";", "*", "last"));
    EXPECT_EQ(tool.StartFolder(), Path("start"));
    EXPECT_THAT(run.Log, ElementsAre("group: Output from tool", "info: one", "info: two", "end group"));
}

TEST_F(RunProgramActions, JudgesTheExitCode) {
    // The program ends with 3 throughout. Without a property the step expects another code and
    // fails. Codes are compared as unsigned numbers: as a signed one 4294967295 would be -1, and 3
    // would be greater. With the check off, the code is only told as information and the step does
    // not fail.
    const std::pair<const char*, const char*> cases[] = {
        {"", "error"},
        {"ReturnCodeToCheck: 3", "success"},
        {"ReturnCodeToCheck: 3, ReturnCodeComparator: rcLessThan", "error"},
        {"ReturnCodeToCheck: 3, ReturnCodeComparator: rcGreaterThanEqualTo", "success"},
        {"ReturnCodeToCheck: 4294967295, ReturnCodeComparator: rcGreaterThan", "error"},
        {"ReturnCodeComparator: rcNotEqual", "success"},
        {"SuccessRC: 5", "success"},
        {"EnableReturnCodeCheck: false", "info"},
        {"scripts: {OnInterpretResult: Success = ExitCode == 3 && Action.ReturnCode == 3}", "success"},
    };
    for (const auto& [properties, level] : cases) {
        const TRun run = RunStep(Dos, QString("Command: echo unseen; exit 3, LogOutput: false, ") + properties);
        // The list must match completely, so the echoed word would show up here if LogOutput:
        // false let it through.
        EXPECT_THAT(run.Log, ElementsAre(level + QString(": Program returned code  : 3"))) << properties;
        EXPECT_EQ(run.Result == TRunResult::Failed, QString(level) == "error") << properties;
    }
}

TEST_F(RunProgramActions, CapturesOutputAsAsked) {
    Write("input", "from file\n");
    // Octal 344 is the byte E4, which is ä in code page 1252. Code page 1200 is UTF-16 with the
    // low byte first: the bytes 0A 01 are the one character Ċ, so its 0A must not be taken for a
    // line break, while 0A 00 is one.
    const std::pair<const char*, QStringList> cases[] = {
        {"Command: cat, InputFile: input, EnableLiveCapture: false", {"info: from file"}},
        {"Command: echo loud >&2", {"info: loud"}},
        {"Command: echo loud >&2, RedirectStdErr: false", {}},
        {R"(Command: printf '\344\n', OutputCodePage: 1252)", {"info: ä"}},
        {R"(Command: printf 'a\0\n\0\n\1\n\0', OutputCodePage: 1200)", {"info: a", "info: Ċ"}},
    };
    for (const auto& [properties, lines] : cases)
        EXPECT_EQ(RunStep(Dos, properties).Log.filter("info: "), lines) << properties;
}

TEST_F(RunProgramActions, RunsABatchFileOfItsStartFolder) {
    const TFakeTool batch("start/my job.bat");
    // The command has a blank and no quotes, yet it must run the file of that name and not a
    // program "my" with an argument.
    EXPECT_THAT(RunStep(Dos, "Command: my job.bat, StartInDir: start"), Succeeds());
    EXPECT_EQ(batch.Calls().size(), 1);
}

TEST_F(RunProgramActions, RunABatchFileThroughTheShellWithoutItsExecuteBit) {
    Write("start/build.bat", "echo built \"$@\" in ${PWD##*/}\n");
    Write("start/my job.CMD", "echo job \"$@\"\n");
    const std::pair<const char*, const char*> cases[] = {
        {"Command: build.bat one, StartInDir: start", "info: built one in start"},
        {"Command: '\"my job.CMD\" a b', StartInDir: start", "info: job a b"},
    };
    for (const auto& [properties, line] : cases)
        EXPECT_THAT(RunStep(Dos, properties).Log, Contains(line)) << properties;
    // This name differs from build.bat only in case, and the right one must run. The && shows that
    // a batch file also works as a part of a longer command.
    Write("start/BUILD.bat", "echo again\n");
    EXPECT_THAT(RunStep(Dos, "Command: start/BUILD.bat && echo then").Log, IsSupersetOf({"info: again", "info: then"}));
    EXPECT_THAT(RunStep(Execute, "ProgramName: start/build.bat, Params: '\"two words\"'").Log,
                Contains(HasText("info: built two words in ")));
}

TEST_F(RunProgramActions, NeedNotWait) {
    // The command cannot end before "go" exists, and that is made only after the step has
    // returned. A step that waited would therefore hang here.
    const TRun run =
        RunStep(Dos, "Command: 'until [ -e go ]; do sleep 0.01; done; echo >done', WaitForCompletion: false");
    EXPECT_THAT(run.Log, ElementsAre(HasText("warning: WARNING: To Capture Output"), "info: Program started."));
    // The program still runs at this point, so 259 is not a code that it ended with.
    EXPECT_EQ(run.Property("ReturnCode"), 259);
    Make({"go"});
    EXPECT_TRUE(WaitUntil([] { return Exists("done"); }));
}

TEST_F(RunProgramActions, TellsAStopFromATimeOut) {
    StopAt = "info: ready";
    // exec puts sleep in the place of the shell, so ending the process ends the sleep itself. A
    // stop and a time-out both give 999, and only the line "Terminated by user" tells them apart.
    EXPECT_THAT(RunStep(Dos, "Command: echo ready; exec sleep 100").Log,
                IsSupersetOf({"error: Program returned code  : 999", "error: Terminated by user"}));

    const TFastClock clock;
    const TRun run = RunStep(Dos, "Command: exec sleep 100, EnableTimeout: true, TimeoutLength: 1");
    EXPECT_THAT(run, FailsWith("Program returned code  : 999"));
    EXPECT_THAT(run.Log, Not(Contains(HasText("Terminated by user"))));
}

TEST_F(RunProgramActions, AStoppedProgramIsHeardUntilItEnds) {
    StopAt = "info: ready";
    // On SIGTERM the shell still writes about 109 KB, more than the 64 KiB a Linux pipe usually
    // holds. If nobody read on after the stop, seq would block and "bye" would never come.
    const TRun run = RunStep(Dos, "Command: 'trap \"seq 20000; echo bye; exit\" TERM; echo ready; "
                                  "while :; do sleep 0.01; done'");
    EXPECT_THAT(run.Log, IsSupersetOf({"info: 20000", "info: bye"}));
}

TEST_F(RunProgramActions, SaysWhyNothingWasStarted) {
    Make({"text"});
    // 'true' is quoted because YAML would read the bare word as a boolean and not as the name of a
    // program.
    const std::pair<const char*, const char*> cases[] = {
        {"ProgramName: no-such-program", "Program not found: no-such-program"},
        {"ProgramName: ./text", "text: Permission denied"},
        {"ProgramName: 'true', StartInDir: nowhere", "nowhere: No such file or directory"},
        {"ProgramName: 'true', InputFile: nothing", "nothing: No such file or directory"},
        {"ProgramName: 'true', Params: $(Nope)", "--> Variable \"Nope\" is not defined"},
        {"ProgramName: 'true', OutputCodePage: 4711", "Code page 4711 is not supported"},
    };
    for (const auto& [properties, error] : cases)
        EXPECT_THAT(RunStep(Execute, properties), FailsWith(error));
    EXPECT_THAT(ValidateStep(Dos), ElementsAre("DOS Command: The DOS command has not been set"));
}

TEST_F(RunProgramActions, PageLogsOutputOnlyWhileWaiting) {
    const TOpenPages pages = OpenPages(Dos, "Command: ls, OutputCodePage: 850");
    EXPECT_TRUE(pages.IsShown("txtCustomCodePage"));
    pages.Set("cboCodePage", "UTF8");
    // This click turns waiting off. With it the fields for the exit code and the output lose their
    // use, and LogOutput is saved as false although it was not clicked itself.
    pages.Click("chkWaitFor");
    EXPECT_FALSE(pages.IsShown("txtCustomCodePage") || pages.IsEnabled("txtSuccess") ||
                 pages.IsEnabled("chkLogOutput"));
    EXPECT_THAT(pages.Saved(),
                ElementsAre("WaitForCompletion: false", "LogOutput: false", "OutputCodePage: 65001", "Command: ls"));
}

} // namespace
} // namespace Ox

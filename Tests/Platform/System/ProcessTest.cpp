#include "Platform/System/ChildProcess.h"
#include "Platform/System/CommandLine.h"
#include "Support/FolderTest.h"

namespace Ox {
namespace {

using Processes = TFolderTest;

std::pair<std::optional<quint32>, QByteArray> RunShell(const QString& command, const QByteArray& stopAt = "never") {
    TChildProcess child({.Executable = CommandInterpreter, .Parameters = "/c " + command, .CaptureStdOut = true});
    QByteArray output;
    const auto exitCode = child.Wait([&](TOutputChannel, QByteArrayView bytes) { output += bytes; },
                                     [&] { return output.contains(stopAt); });
    return {exitCode, output};
}

TEST_F(Processes, CommandLinesSplitAsOnWindows) {
    const std::pair<QString, QStringList> cases[] = {
        {R"(  a  "b c"d "" )", {"a", "b cd", ""}},
        {R"(a\\b "c\\" d\"e f\\\"g)", {R"(a\\b)", R"(c\)", R"(d"e)", R"(f\"g)"}},
        {R"("a""b" "open end)", {R"(a"b)", "open end"}},
    };
    for (const auto& [text, arguments] : cases)
        EXPECT_EQ(SplitCommandLine(text), arguments);

    for (const QString value : {"", "a b\\", "\"", "\\\" /x \"", "two\nlines", "\\\\", "\"\""})
        EXPECT_THAT(SplitCommandLine("/s:" + QuoteIfNeeded(value) + " next"), ElementsAre("/s:" + value, "next"));
}

TEST_F(Processes, TheShellGetsItsCommandUntouched) {
    EXPECT_THAT(RunShell(R"(printf '%s|' "a  b" 'c\"d'; exit 7)"), testing::Pair(7, R"(a  b|c\"d|)"));
    EXPECT_EQ(RunShell("kill -KILL $$").first, 128 + 9);
}

TEST_F(Processes, AnInheritedPipeDoesNotKeepTheWaitGoing) {
    EXPECT_THAT(RunShell("(until [ -e go ]; do sleep 0.01; done; rm go) & echo done"), testing::Pair(0, "done\n"));
    Make({"go"});
    EXPECT_TRUE(WaitUntil([] { return !Exists("go"); }));
}

TEST_F(Processes, AStopAsksFirstAndThenKillsTheWholeGroup) {
    RunShell("trap 'echo >asked; exit' TERM; echo ready; while :; do sleep 0.01; done", "ready");
    EXPECT_TRUE(Exists("asked"));

    const TFastClock clock;
    const QByteArray output = RunShell("trap '' TERM; sleep 100 & echo $! ready; wait", "ready").second;
    const QString status = "/proc/" + output.split(' ').front() + "/status";
    EXPECT_TRUE(WaitUntil([&] { return !Exists(status) || Read(status).contains("zombie"); }));
}

} // namespace
} // namespace Ox

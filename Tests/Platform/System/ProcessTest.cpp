#include "Platform/System/ChildProcess.h"
#include "Platform/System/CommandLine.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"
#include "Platform/System/Strings.h"
#include "Support/FolderTest.h"

#include <QDir>

#include <csignal>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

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

class Keeper : public TFolderTest {
protected:
    /// The corbello-keeper processes that this process started.
    static QList<pid_t> Keepers() {
        QList<pid_t> keepers;
        for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QByteArray& id : Read("/proc/self/task/" + thread + "/children").split(' '))
                if (!id.isEmpty() && Read("/proc/" + id + "/comm") == "corbello-keeper\n")
                    keepers << id.toInt();
        return keepers;
    }

    /// Starts a program with `input` as its standard input, when that is a descriptor, and in `group`, when given.
    static pid_t Start(std::vector<const char*> arguments, int input, std::optional<pid_t> group) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (input >= 0)
            posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        if (group) {
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
            posix_spawnattr_setpgroup(&attributes, *group);
        }
        arguments.push_back(nullptr);
        pid_t id = 0;
        EXPECT_EQ(
            posix_spawn(&id, arguments.front(), &actions, &attributes, const_cast<char**>(arguments.data()), environ),
            0);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        return id;
    }
};

TEST_F(Keeper, OneServesEveryProgramAndAnotherStartsWhenItIsGone) {
    for (int count = 0; count < 3; ++count)
        EXPECT_EQ(RunShell("exit 3").first, 3);
    const QList<pid_t> keepers = Keepers();
    ASSERT_EQ(keepers.size(), 1);

    kill(keepers.front(), SIGKILL);
    const QString status = "/proc/" + QString::number(keepers.front()) + "/status";
    ASSERT_TRUE(WaitUntil([&] { return Read(status).contains("zombie"); }));
    EXPECT_THAT(RunShell("echo again"), testing::Pair(0, "again\n"));
    EXPECT_THAT(Keepers(), ElementsAre(Not(keepers.front())));
}

TEST_F(Keeper, EndsAProgramInItsSpareGroupWhenItWasNotToldThatItStarted) {
    // So it is when the process that starts the program is killed before it can say so.
    int ends[2] = {-1, -1};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends), 0);
    const QByteArray keeperPath = ToNativePath(JoinPath(LibraryFolder(), "corbello-keeper"));
    const pid_t keeper = Start({keeperPath.constData()}, ends[1], {});
    close(ends[1]);
    pid_t group = 0;
    ASSERT_EQ(recv(ends[0], &group, sizeof group, 0), ssize_t(sizeof group));
    const pid_t program = Start({"/bin/sleep", "100"}, -1, group);
    close(ends[0]);

    int status = 0;
    EXPECT_EQ(waitpid(program, &status, 0), program);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(waitpid(keeper, &status, 0), keeper);
}

} // namespace
} // namespace Ox

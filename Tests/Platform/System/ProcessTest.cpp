/*
 * Exercises child processes from both ends: how command lines are split and quoted, how a wait or
 * a stop behaves, and what becomes of programs when the process that started them dies. Most tests
 * hand a script to RunShell and judge its exit code and output, while the Keeper tests look in
 * /proc or start the keeper by hand with a socket and a shared table. Processes end in their own
 * time, so an end is awaited with WaitUntil or waitpid and not looked for just once.
 */
#include "Platform/System/ChildProcess.h"
#include "Platform/System/CommandLine.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"
#include "Platform/System/Strings.h"
#include "Support/FolderTest.h"

#include <QDir>

#include <csignal>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Ox {
namespace {

using Processes = TFolderTest;

// A script run without stopAt must not print the word "never", or it is stopped like one that
// reached its marker.
std::pair<std::optional<quint32>, QByteArray> RunShell(const QString& command, const QByteArray& stopAt = "never") {
    TChildProcess child({.Executable = CommandInterpreter, .Parameters = "/c " + command, .CaptureStdOut = true});
    QByteArray output;
    // The search is in all the output so far, so a marker that arrives in two pieces is still
    // found.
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

    // Each value is glued to a switch and followed by another argument, so a quote or a last
    // backslash that was escaped wrongly would swallow "next" or split the value.
    for (const QString value : {"", "a b\\", "\"", "\\\" /x \"", "two\nlines", "\\\\", "\"\""})
        EXPECT_THAT(SplitCommandLine("/s:" + QuoteIfNeeded(value) + " next"), ElementsAre("/s:" + value, "next"));
}

TEST_F(Processes, TheShellGetsItsCommandUntouched) {
    // The double space and the backslash before the quote would show any splitting or requoting on
    // the way to the shell.
    EXPECT_THAT(RunShell(R"(printf '%s|' "a  b" 'c\"d'; exit 7)"), testing::Pair(7, R"(a  b|c\"d|)"));
    // $$ is the shell itself, which dies of signal 9 without an exit code of its own and is
    // reported as 137.
    EXPECT_EQ(RunShell("kill -KILL $$").first, 128 + 9);
}

TEST_F(Processes, AnInheritedPipeDoesNotKeepTheWaitGoing) {
    // The background loop inherits the output pipe and holds it open until the file "go" appears,
    // so a wait for the end of the pipe would never return here.
    EXPECT_THAT(RunShell("(until [ -e go ]; do sleep 0.01; done; rm go) & echo done"), testing::Pair(0, "done\n"));
    // The loop removes the file, which proves that it was still running after the wait had
    // returned.
    Make({"go"});
    EXPECT_TRUE(WaitUntil([] { return !Exists("go"); }));
}

TEST_F(Processes, AStopAsksFirstAndThenKillsTheWholeGroup) {
    // "ready" is printed after the trap is set, otherwise the stop could arrive before the shell
    // is able to answer it.
    RunShell("trap 'echo >asked; exit' TERM; echo ready; while :; do sleep 0.01; done", "ready");
    EXPECT_TRUE(Exists("asked"));

    const TFastClock clock;
    // An ignored signal stays ignored in the programs that a shell starts, so neither the shell
    // nor the sleep ends on TERM. The first word of the output is the id of the sleep.
    const QByteArray output = RunShell("trap '' TERM; sleep 100 & echo $! ready; wait", "ready").second;
    const QString status = "/proc/" + output.split(' ').front() + "/status";
    // A killed program stays in /proc as a zombie until its parent collects it, so that counts as
    // ended too.
    EXPECT_TRUE(WaitUntil([&] { return !Exists(status) || Read(status).contains("zombie"); }));
}

class Keeper : public TFolderTest {
protected:
    /// The corbello-keeper processes that this process started.
    static QList<pid_t> Keepers() {
        // Linux lists a child under the thread that started it, hence the walk through all
        // threads. The name in comm is cut to 15 characters, which is just the length of this one.
        QList<pid_t> keepers;
        for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QByteArray& id : Read("/proc/self/task/" + thread + "/children").split(' '))
                if (!id.isEmpty() && Read("/proc/" + id + "/comm") == "corbello-keeper\n")
                    keepers << id.toInt();
        return keepers;
    }

    /// Starts a program with the descriptors given to their targets, and in a group of its own when asked.
    static pid_t Start(std::vector<const char*> arguments, const std::vector<std::pair<int, int>>& descriptors,
                       bool ownGroup) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // A copy made by dup2 loses close-on-exec, so a descriptor with that flag reaches the
        // program under its target number alone.
        for (const auto& [descriptor, target] : descriptors)
            posix_spawn_file_actions_adddup2(&actions, descriptor, target);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // The group id in fresh attributes is 0, which makes the program the leader of a new group
        // numbered like itself.
        if (ownGroup)
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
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
    // The keeper is a child of this process, so it remains a zombie until collected; the next
    // program is started only once it is surely dead.
    ASSERT_TRUE(WaitUntil([&] { return Read(status).contains("zombie"); }));
    EXPECT_THAT(RunShell("echo again"), testing::Pair(0, "again\n"));
    // A zombie would still be listed as a child, so a single other id also shows that the dead
    // keeper was collected.
    EXPECT_THAT(Keepers(), ElementsAre(Not(keepers.front())));
}

TEST_F(Keeper, EndsTheGroupsListedInItsTableWhenTheProcessThatListedThemEnds) {
    // As when that process is killed while its programs run: all it leaves is the table, and the socket closes.
    int ends[2] = {-1, -1};
    // Without close-on-exec the programs started below would inherit copies of both ends, and
    // closing ends[0] here would not close the socket for the keeper.
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends), 0);
    const int table = memfd_create("table", MFD_CLOEXEC);
    // A new memory file is empty, and touching a mapping beyond its end raises SIGBUS.
    ASSERT_EQ(ftruncate(table, 4096), 0);
    auto* const entries = static_cast<pid_t*>(mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, table, 0));
    const pid_t listed = Start({"/bin/sleep", "100"}, {}, true), cleared = Start({"/bin/sleep", "100"}, {}, true);
    // The entries lie behind empty ones, so the keeper must not stop at the first zero.
    entries[7] = listed;
    entries[8] = cleared;
    const QByteArray keeperPath = ToNativePath(JoinPath(LibraryFolder(), "corbello-keeper"));
    const pid_t keeper = Start({keeperPath.constData()}, {{ends[1], STDIN_FILENO}, {table, 3}}, false);
    close(ends[1]);
    // This has to come before the socket closes, since the keeper acts on what the table holds
    // then.
    entries[8] = 0;
    close(ends[0]);

    int status = 0;
    EXPECT_EQ(waitpid(listed, &status, 0), listed);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(waitpid(keeper, &status, 0), keeper);
    // The keeper has ended by now, so a 0, meaning still running, shows that it spared the cleared
    // group for good.
    EXPECT_EQ(waitpid(cleared, &status, WNOHANG), 0);
    kill(cleared, SIGKILL);
    EXPECT_EQ(waitpid(cleared, &status, 0), cleared);
    munmap(entries, 4096);
    close(table);
}

TEST_F(Keeper, EndsAProgramWhoseStarterEndsTheMomentThatItHasStartedIt) {
    // As a runner that is killed then: it leaves nothing that could end the program but the keeper.
    int ends[2] = {-1, -1};
    ASSERT_EQ(pipe(ends), 0);
    const pid_t starter = fork();
    if (starter == 0) {
        // The object is never deleted, and _exit runs no destructors, so the starter itself does
        // nothing to end the program.
        const quint32 program = (new TChildProcess({.Executable = "/bin/sleep", .Parameters = "100"}))->Id();
        _exit(write(ends[1], &program, sizeof program) == sizeof program ? 0 : 1);
    }
    // With this copy left open, a starter that died before writing would leave the read below
    // waiting forever.
    close(ends[1]);
    quint32 program = 0;
    EXPECT_EQ(read(ends[0], &program, sizeof program), ssize_t(sizeof program));
    close(ends[0]);
    int status = 0;
    ASSERT_EQ(waitpid(starter, &status, 0), starter);
    ASSERT_NE(program, 0u);
    // The program is a grandchild, which waitpid cannot wait for, so its state is read from /proc.
    const QString state = "/proc/" + QString::number(program) + "/status";
    EXPECT_TRUE(WaitUntil([&] { return !Exists(state) || Read(state).contains("zombie"); }));
}

TEST_F(Keeper, EndsTheProgramsWhenTheGroupOfTheirStarterIsKilled) {
    // As a build server ends a job: SIGKILL to the group that the runner leads.
    int ends[2] = {-1, -1};
    ASSERT_EQ(pipe(ends), 0);
    const pid_t starter = fork();
    if (starter == 0) {
        // In a group of its own, the starter can be killed by group without taking the test along.
        setpgid(0, 0);
        const quint32 program = (new TChildProcess({.Executable = "/bin/sleep", .Parameters = "100"}))->Id();
        if (write(ends[1], &program, sizeof program) == sizeof program)
            pause();
        _exit(1);
    }
    close(ends[1]);
    quint32 program = 0;
    EXPECT_EQ(read(ends[0], &program, sizeof program), ssize_t(sizeof program));
    close(ends[0]);
    ASSERT_NE(program, 0u);
    // A negative id addresses the whole group. It exists by now, as the starter made it before
    // writing the id.
    kill(-starter, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(starter, &status, 0), starter);
    const QString state = "/proc/" + QString::number(program) + "/status";
    const bool ended = WaitUntil([&] { return !Exists(state) || Read(state).contains("zombie"); });
    EXPECT_TRUE(ended);
    // Otherwise a failed test would leave the sleep running for the rest of its 100 seconds.
    if (!ended)
        kill(pid_t(program), SIGKILL);
}

TEST_F(Processes, AProgramStartsWithEverySignalHandledByDefaultAndNoneBlocked) {
    // Whatever this process ignores, catches or blocks.
    struct sigaction ignored {
    }, caught{}, before[2]{};
    // Ignored signals and the blocked mask pass through exec, while caught ones fall back to the
    // default there. The three states are set on three different signals, so that each line of the
    // status tests one of them.
    ignored.sa_handler = SIG_IGN;
    caught.sa_handler = [](int) {};
    sigaction(SIGUSR1, &ignored, &before[0]);
    sigaction(SIGUSR2, &caught, &before[1]);
    sigset_t blocked, was;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGWINCH);
    pthread_sigmask(SIG_BLOCK, &blocked, &was);
    // cat prints its own status, so the masks are those that came down through the shell.
    const QByteArray status = RunShell("cat /proc/self/status | grep -E '^Sig(Blk|Ign|Cgt)'").second;
    pthread_sigmask(SIG_SETMASK, &was, nullptr);
    sigaction(SIGUSR1, &before[0], nullptr);
    sigaction(SIGUSR2, &before[1], nullptr);
    EXPECT_EQ(status, "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\nSigCgt:\t0000000000000000\n");
}

} // namespace
} // namespace Ox

/*
 * Runs action.mutex in its two modes, a lock file and a named mutex, and checks who gets in, how a
 * wait ends and what remains on disk. Contention comes from other runners, started as processes
 * with other.yaml, and in one test from threads that use the file lock directly. A holder reports
 * "held" from inside its lock before the test goes on, and keeps the lock until it is killed.
 * Since there is one Holder, it must be killed before another lock is held elsewhere.
 */
#include "Platform/System/FileLock.h"
#include "Support/ProjectTest.h"

#include <QFile>
#include <QProcess>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ox {
namespace {

const QString Mutex = "action.mutex";
const QString FileMode = "FileName: build.lock";
const QString MutexMode = "Mode: mmGlobalMutex, MutexName: Build";

class MutexAction : public TProjectTest {
protected:
    // Keeps the files of the mutexes below the test's folder, where the tests can list them,
    // replace them and look at their modes.
    MutexAction() { AddSettings("host.ini", "[Host]\nMutexFolder=" + Path("shared/locks").toUtf8()); }

    static QString Around(const QString& lock, const QString& command) {
        return lock + ", steps: [{type: action.doscmd.execute, Command: '" + command + "'}]";
    }

    static void StartRunner(QProcess& runner) { runner.start(ProgramPath("corbello"), {"run", "other.yaml"}); }

    /// Has another runner take the lock and keep it.
    void HoldElsewhere(const QString& lock) {
        // The script never ends by itself, so the lock stays taken until the process is killed.
        Write("other.yaml", "steps: [{type: action.mutex, " + lock.toUtf8() +
                                R"(, steps: [{type: action.script.run, scripts: {OnExecute:
                                   'Action.SendLogMessage("held"); for (;;) {}'}}]}])");
        StartRunner(Holder);
        // The word may arrive in pieces, so the output is gathered until it is complete. A runner
        // that ends or stays silent fails the assertion, which leaves this helper but not the test
        // that called it.
        for (QByteArray output; !output.contains("held"); output += Holder.readAll())
            ASSERT_TRUE(Holder.waitForReadyRead());
    }

    void KillHolder() {
        // A kill gives the runner no chance to release the lock, so the next owner finds it
        // abandoned. Waiting for the end makes sure that the process is gone before the test goes
        // on.
        Holder.kill();
        ASSERT_TRUE(Holder.waitForFinished());
    }

    QProcess Holder;
};

TEST_F(MutexAction, SeveralRunnersNeverOverlap) {
    // Four runners with five steps each add 1 to the count 20 times. Each step reads, sleeps and
    // writes back, so two of them inside at once would read the same number and the sum would fall
    // short of 20.
    for (const QString& lock : {FileMode + ", DeleteOnUnlock: true", MutexMode}) {
        Write("count", "0");
        const QString step =
            "{type: action.mutex, " + Around(lock, "n=$(cat count); sleep 0.01; echo $((n + 1)) > count") + "}, ";
        // Each repeated step ends with a comma, also the last one, which YAML allows before the
        // closing bracket.
        Write("other.yaml", "steps: [" + step.repeated(5).toUtf8() + ']');
        std::array<QProcess, 4> runners;
        std::ranges::for_each(runners, StartRunner);
        for (QProcess& runner : runners)
            EXPECT_TRUE(runner.waitForFinished() && runner.exitCode() == 0);
        EXPECT_EQ(Read("count"), "20\n");
        EXPECT_FALSE(Exists("build.lock"));
    }
}

TEST_F(MutexAction, DeletingOnUnlockLetsNoSecondHolderIn) {
    // Deleting is the delicate part: a thread may have opened the file just before the holder
    // removes it, and would then lock a file without a name while another locks a new one. The
    // counters are atomic because three threads share them, and the threads are joined at the end
    // of their block, before the sum is read.
    std::atomic<int> holders = 0, overlaps = 0;
    const auto contend = [&] {
        for (int turn = 0; turn < 2000; ++turn) {
            if (const auto lock = TFileLock::TryAcquire("lock", {.DeleteOnUnlock = true})) {
                // A second holder shows as a count above 1. The next line also counts a holder
                // whose file has vanished, since anyone could then create and lock a new one.
                overlaps += ++holders > 1;
                overlaps += !Exists("lock");
                --holders;
            }
        }
    };
    { const std::jthread first(contend), second(contend), third(contend); }
    EXPECT_EQ(overlaps, 0);
}

TEST_F(MutexAction, AWaitEndsByTimeOutStopOrTheHoldersDeath) {
    const std::array<QString, 4> cases[] = {
        {FileMode, "Action Timed out.", "Using file", "info: Using file : build.lock"},
        {MutexMode, "Timed out after 1 minutes.", "Acquiring",
         "info: Mutex acquired...was abandoned by previous owner."},
    };
    for (const auto& [lock, timedOut, waitLine, lastLine] : cases) {
        HoldElsewhere(lock);
        {
            // The clock lives only in this block, so that the limit of one minute need not be
            // waited for and the later steps run without it.
            const TFastClock clock;
            // CreateNewMutex: false does no harm here, as the holder has already made the mutex.
            // Without a holder the same property fails at once.
            const QString limited = ", EnableTimeout: true, TimeoutLength: 1, CreateNewMutex: false";
            EXPECT_THAT(RunStep(Mutex, lock + limited), FailsWith(timedOut));
        }
        StopAt = waitLine;
        EXPECT_EQ(RunStep(Mutex, lock).Log.back(), "error: Action Timed out.");
        StopAt.clear();

        KillHolder();
        // In both modes the step now gets the lock, but only a mutex tells that its previous owner
        // died.
        EXPECT_EQ(RunStep(Mutex, lock).Log.back(), lastLine);
    }
    // The step before released the mutex in the regular way, so the abandonment is reported once
    // and not again.
    EXPECT_EQ(RunStep(Mutex, MutexMode).Log.back(), "info: Mutex acquired...");
}

TEST_F(MutexAction, TheLockEndsWithTheStepAlsoWhenAChildFails) {
    const TRun failed = RunStep(Mutex, Around(FileMode, "exit 1"));
    EXPECT_THAT(failed, Not(Succeeds()));

    // With a time-out, a lock that an earlier step left behind makes the next one fail instead of
    // waiting without end.
    const QString step = "{type: action.mutex, EnableTimeout: true, ";
    EXPECT_THAT(
        Run("steps: [" + step + FileMode + "}, " + step + Around(FileMode, "true") + "}, " + step + FileMode + "}]"),
        Succeeds());
    // As on Windows, the owner of a mutex may acquire it again.
    EXPECT_THAT(RunStep(Mutex, MutexMode + ", steps: [" + step + MutexMode + "}]"), Succeeds());
}

TEST_F(MutexAction, WhatWaitingCannotCureFailsAtOnce) {
    Make({"folder/", "readonly"});
    SetFileAttributes("readonly", faReadOnly);
    // No holder exists in these cases, and none sets a time-out: the error must come from the
    // first attempt.
    const std::pair<QString, QString> cases[] = {
        {"FileName: none, CreateNewFile: false", "File not found and \"Create New File\" not enabled."},
        {"FileName: none/lock", "none/lock: No such file"},
        {"FileName: folder", "Is a directory"},
        {"FileName: readonly", "Permission denied"},
        {"FileName: $(Unknown)", "Failed to expand file path."},
        {"Mode: mmGlobalMutex", "Failed to expand mutex name."},
        {MutexMode + ", CreateNewMutex: false", "Mutex object not found."},
    };
    for (const auto& [properties, message] : cases)
        EXPECT_THAT(RunStep(Mutex, properties), FailsWith(message));
}

TEST_F(MutexAction, ANameStaysInsideTheFolderOfMutexes) {
    // The name tries to climb out of the folder and, with 300 characters, exceeds the 255 bytes
    // that Linux file systems commonly allow. The file is therefore expected under hexadecimal
    // digits only.
    const QString lock = "Mode: mmGlobalMutex, MutexName: /../../" + QString(300, 'x');
    // The search runs inside the lock because the file exists only then: afterwards the tree holds
    // nothing but the empty folder and the output.
    EXPECT_THAT(RunStep(Mutex, Around(lock, "find shared -type f > seen")), Succeeds());
    EXPECT_THAT(Read("seen").toStdString(), testing::MatchesRegex("shared/locks/[0-9a-f]+.mutex\n"));
    EXPECT_THAT(Tree(), ElementsAre("seen", "shared/locks/"));
}

TEST_F(MutexAction, EveryUserMayTakeAMutexButNoneCanRedirectIt) {
    // A doubled percent sign reaches the shell as a single one, since %Name% is a variable in a
    // step. printf writes no line break, so the content of "name" can serve as a path below.
    const QString look = "stat -c %%a shared/locks shared/locks/* > modes; printf %%s shared/locks/* > name";
    EXPECT_THAT(RunStep(Mutex, Around(MutexMode, look)), Succeeds());
    // As /run/lock: a user may remove only its own files.
    EXPECT_EQ(Read("modes"), "1777\n666\n");

    Write("victim", "precious");
    // The same mutex name leads to the same file name, so the link lies exactly where the next
    // step wants its file. That path is free because the release removed the file.
    ASSERT_TRUE(QFile::link(Path("victim"), Read("name")));
    EXPECT_THAT(RunStep(Mutex, MutexMode), FailsWith("Failed to open mutex object"));
    EXPECT_EQ(Read("victim"), "precious");

    // A folder that an earlier version made for everyone without the sticky bit gets it.
    RunProgram("rm", {"-r", "shared/locks"});
    Make({"shared/locks/"});
    // The mode is set explicitly because the umask may have narrowed the one the folder was made
    // with.
    chmod("shared/locks", 0777);
    EXPECT_THAT(RunStep(Mutex, MutexMode), Succeeds());
    EXPECT_EQ(ModeOf("shared/locks"), 01777);

    // Where the folder is a link, the mutex might be anywhere.
    RunProgram("rm", {"-r", "shared/locks"});
    Make({"elsewhere/"});
    Link("shared/locks", Path("elsewhere"));
    EXPECT_THAT(RunStep(Mutex, MutexMode), FailsWith("is not a folder but a link"));
    EXPECT_THAT(Tree("elsewhere"), IsEmpty());
}

TEST_F(MutexAction, APlainUserNeitherRemovesNorEntersAMutexThatRootHolds) {
    if (const std::optional<QString> reason = LetInPlainUser())
        GTEST_SKIP() << qPrintable(*reason);
    Write("u/enter.yaml", "steps: [{type: action.mutex, " + MutexMode.toUtf8() +
                              ", steps: [{type: action.doscmd.execute, Command: 'touch entered'}]}]");
    // The plain user needs a folder of its own to create "entered" in.
    ASSERT_EQ(chown("u", Nobody, Nobody), 0);

    HoldElsewhere(MutexMode);
    EXPECT_NE(RunProgram("sh", {"-c", "rm -f shared/locks/*"}, {.User = Nobody}).ExitCode, 0);
    QProcess plainUser;
    plainUser.setChildProcessModifier([] {
        // The order matters: once the user ID is given up, the process may no longer change its
        // groups. This runs in the child before the program starts, so a failure can only end the
        // child.
        if (setgroups(0, nullptr) != 0 || setresgid(Nobody, Nobody, Nobody) != 0 ||
            setresuid(Nobody, Nobody, Nobody) != 0)
            _exit(126);
    });
    plainUser.start(ProgramPath("corbello"), {"run", "u/enter.yaml"});
    // Still running after a second means that the plain user waits for the lock, and the missing
    // file shows that its child step has not begun.
    EXPECT_FALSE(plainUser.waitForFinished(1000));
    EXPECT_FALSE(Exists("u/entered"));

    // The plain user takes over root's abandoned file, and leaves it free, since it cannot remove it.
    KillHolder();
    ASSERT_TRUE(plainUser.waitForFinished());
    EXPECT_EQ(plainUser.exitCode(), 0) << plainUser.readAll().constData();
    EXPECT_TRUE(Exists("u/entered"));
    EXPECT_THAT(Tree("shared/locks"), ElementsAre(HasText(".mutex")));
    // The message does not speak of an abandoned mutex, so the plain user's release was recorded
    // although the file is still there.
    EXPECT_EQ(RunStep(Mutex, MutexMode).Log.back(), "info: Mutex acquired...");

    ASSERT_EQ(chown("shared/locks", Nobody, Nobody), 0);
    EXPECT_THAT(RunStep(Mutex, MutexMode), FailsWith("belongs to another user"));
}

} // namespace
} // namespace Ox

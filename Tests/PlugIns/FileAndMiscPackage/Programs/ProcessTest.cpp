/*
 * Opens, prints and runs files with action.shell.execute, and ends processes with
 * action.process.close. For the first, a folder of fake tools is put at the front of PATH, so that
 * xdg-open and lp only record their arguments and end with the code they are told. For the second,
 * a real shell turns each signal into an exit code of its own, which shows what was sent. What
 * happens after a step has returned is seen by files that the programs leave.
 */
#include "Support/FakeTool.h"
#include "Support/PageTest.h"

#include <QDir>
#include <QProcess>

namespace Ox {
namespace {

const QString Shell = "action.shell.execute";

class ShellExecute : public TPageTest {
protected:
    // The member initializer saves the old PATH before this body changes it. The environment
    // belongs to the whole process, so the destructor must put it back for the tests that follow.
    ShellExecute() { qputenv("PATH", Path("bin").toUtf8() + ':' + FOuterPath); }
    ~ShellExecute() override { qputenv("PATH", FOuterPath); }

    TRun RunAndWait(const QString& properties) { return RunStep(Shell, "WaitForCompletion: true, " + properties); }

private:
    QByteArray FOuterPath = qgetenv("PATH");
};

TEST_F(ShellExecute, GivesTheFileToTheHandlerOfTheVerb) {
    const TFakeTool opener("bin/xdg-open"), printer("bin/lp"), program("tool");
    // The name starts like an option and contains a blank and quotes. It must reach the handler as
    // one argument, and as a full path, so that it cannot be read as an option.
    Make({"-a \"b\".txt", "start/"});
    const QString document = "FileSpec: '-a \"b\".txt', Parameters: -n 2, WorkingDir: start";

    // Without an Action the document is printed, with the parameters before the file. Opening it
    // hands over the file alone.
    EXPECT_THAT(RunAndWait(document), Succeeds());
    EXPECT_THAT(printer.Arguments(), ElementsAre("-n", "2", Path("-a \"b\".txt")));
    EXPECT_THAT(RunAndWait(document + ", Action: open").Log, IsEmpty());
    EXPECT_THAT(opener.Arguments(), ElementsAre(Path("-a \"b\".txt")));

    // A program is started itself instead of going to a handler. Its parameters are split at
    // blanks, but quotes hold "x y" together.
    EXPECT_THAT(RunAndWait("FileSpec: tool, Action: Open, Parameters: '\"x y\" z', WorkingDir: start"), Succeeds());
    EXPECT_THAT(program.Arguments(), ElementsAre("x y", "z"));
    EXPECT_EQ(program.StartFolder(), Path("start"));

    printer.Play({}, 1);
    EXPECT_THAT(RunAndWait(document), FailsWith("ShellExecute Failed with error: lp ended with code 1"));
    EXPECT_THAT(RunAndWait(document + ", Action: edit"), FailsWith("ShellExecute Failed with error: No application"));
    // The message shows the file as written in the step, not its expanded path.
    EXPECT_THAT(RunAndWait("FileSpec: $(PROJECTDIR)/none"), FailsWith("File does not exist: $(PROJECTDIR)/none"));
}

TEST_F(ShellExecute, AProgramThatWasWaitedForFailsByItsOwnEnd) {
    // As for xdg-open and lp: an exit code other than 0 fails, and so does a signal, as 128 + its number.
    const std::pair<QByteArray, QString> ends[] = {
        {"exit 0", {}},
        {"exit 3", "tool ended with code 3"},
        {"kill -TERM $$", "tool ended with code 143"},
        {"kill -KILL $$", "tool ended with code 137"},
    };
    const TFakeTool program("tool");
    for (const auto& [end, failure] : ends) {
        // The tool runs `end` in its own shell, so $$ is the tool itself. SIGTERM is 15 and gives
        // 128 + 15 = 143, SIGKILL is 9 and gives 137.
        program.Play({}, 0, end);
        const TRun run = RunAndWait("FileSpec: tool, Action: open");
        if (failure.isEmpty())
            EXPECT_THAT(run, Succeeds()) << end.toStdString();
        else
            EXPECT_THAT(run, FailsWith("ShellExecute Failed with error: " + failure)) << end.toStdString();
        // Code 3 would fail a step that waits. Without waiting nobody asks for the code, so the
        // step succeeds.
        program.Play({}, 3);
        EXPECT_THAT(RunStep(Shell, "FileSpec: tool, Action: open"), Succeeds()) << "without waiting";
    }
}

TEST_F(ShellExecute, OpenRunsABatchFileWithoutTheExecuteBitThroughTheShell) {
    Make({"start/"});
    for (const QString name : {"b.bat", "C.CMD"}) {
        // The script prints each argument and its folder with a "|" behind, so "x y" shows as one
        // argument. The output path is absolute because the script runs in another folder. Code 4
        // shows that the script's own end is judged.
        Write(name, "printf '%s|' \"$@\" \"$(pwd)\" > " + Path("out").toUtf8() + "; exit 4\n");
        EXPECT_THAT(RunAndWait("FileSpec: " + name + ", Action: open, Parameters: '\"x y\" z', WorkingDir: start"),
                    FailsWith("ShellExecute Failed with error: " + name + " ended with code 4"));
        EXPECT_EQ(Read("out"), "x y|z|" + Path("start").toUtf8() + '|');
    }
    Write("fine.bat", ": > " + Path("done").toUtf8());
    EXPECT_THAT(RunStep(Shell, "FileSpec: fine.bat, Action: open"), Succeeds());
    EXPECT_TRUE(WaitUntil([] { return Exists("done"); }));
}

TEST_F(ShellExecute, TheProgramOutlivesATimeOut) {
    const TFakeTool program("tool");
    // The tool waits for "go" for at most 600 times 0.05 seconds, about 30 seconds, so it does not
    // stay forever if the test fails earlier. Had the time-out killed it, "done" would never
    // appear.
    program.Play({}, 0, "for i in $(seq 600); do [ -e go ] && break; sleep 0.05; done; : > done");
    {
        const TFastClock clock;
        EXPECT_THAT(RunAndWait("FileSpec: tool, Action: open"), FailsWith("Timed Out waiting to open tool"));
    }
    Write("go");
    EXPECT_TRUE(WaitUntil([] { return Exists("done"); }));
}

TEST_F(ShellExecute, WildcardsAreRefused) {
    const TOpenPages pages = OpenPages(Shell, "FileSpec: a.txt");
    pages.Set("txtFileSpec", "a?.txt");
    EXPECT_FALSE(pages.PressOk());
    EXPECT_THAT(ValidateStep(Shell, "FileSpec: '*.txt'"), ElementsAre("Filename: A filename has not been specified"));
    // One message comes from the page and one from the validation of the step, so both paths
    // refuse wildcards.
    EXPECT_THAT(Dialogs.Messages, ElementsAre(HasText("Wildcards are not"), HasText("Wildcards are not")));
}

class CloseProcess : public TProjectTest {
protected:
    /// Starts a shell with the given traps, and closes it.
    TRun Close(const QString& traps, const QString& properties) {
        // "ready" is printed after the traps are set, so no signal can arrive before them. A shell
        // runs a trap only when its current command has ended, which the short sleeps keep quick.
        Process.start("/bin/sh", {"-c", traps + "; echo ready; while :; do sleep 0.05; done"});
        EXPECT_TRUE(Process.waitForReadyRead());
        return CloseID(QString::number(Process.processId()), properties);
    }

    TRun CloseID(const QString& id, const QString& properties = {}) {
        return RunStep("action.process.close", "ProcessID: " + id + ", " + properties);
    }

    QProcess Process;
};

TEST_F(CloseProcess, SendsTheChosenRequestAndWaitsForTheEnd) {
    // With SendWMClose the process gets SIGTERM and ends with 15, without it SIGINT and ends with
    // 2.
    for (const auto& [sendClose, exitCode] : {std::pair("true", 15), std::pair("false", 2)}) {
        const TRun run = Close("trap 'exit 15' TERM; trap 'exit 2' INT",
                               QString("Timeout: true, TimeoutLimit: 60, SendWMClose: ") + sendClose);
        EXPECT_THAT(run.Log, ElementsAre(HasText("Closing Process with ID"), HasText("Sending"), "success: Success"));
        ASSERT_TRUE(Process.waitForFinished());
        EXPECT_EQ(Process.exitCode(), exitCode);
    }
}

TEST_F(CloseProcess, TerminatesAProcessThatStaysButNotAfterAStop) {
    // The shell ignores SIGINT, so it outlives the request. After the stop it must still run,
    // because the next step closes the same process.
    StopAt = "Sending";
    EXPECT_EQ(Close("trap '' INT", "Timeout: true").Result, TRunResult::Stopped);

    StopAt.clear();
    const TFastClock clock;
    EXPECT_THAT(CloseID(QString::number(Process.processId()), "Timeout: true").Log,
                Contains("info: Timed out waiting for process to close. Terminating process."));
    ASSERT_TRUE(Process.waitForFinished());
    // A crash exit means that a signal ended the process, not its own exit.
    EXPECT_EQ(Process.exitStatus(), QProcess::CrashExit);
}

TEST_F(CloseProcess, NeverSignalsAGroupOrTheRunner) {
    const TFastClock secondThread;
    // Linux lets kill() reach a process by the ID of any of its threads, so comparing with the
    // process ID alone would not protect the runner. To kill(), 0 means the caller's own group and
    // a negative number another group.
    const QStringList ownThreads = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& id : ownThreads + QStringList{"0", "-2147483647", "2147483647"})
        EXPECT_THAT(CloseID(id), FailsWith("A window handle for the desired process ID")) << qPrintable(id);
    // 4294967297 is 2^32 + 1 and would become process 1 if it were cut to 32 bits.
    for (const QString id : {"abc", "99999999", "4294967297"})
        EXPECT_THAT(CloseID(id), FailsWith("Invalid Process ID : " + id));
}

} // namespace
} // namespace Ox

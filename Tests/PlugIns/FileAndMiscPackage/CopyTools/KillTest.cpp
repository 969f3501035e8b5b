/*
 * Interrupts xcopy and robocopy partway and checks what they leave behind. Each attempt clears the
 * destination, starts the tool, waits until the destination appears, sends a signal after a
 * slightly longer delay than the time before and compares the files found with their sources.
 * After the last attempt a full run must complete whatever that attempt left.
 */
#include "CopyToolsTest.h"

#include <QProcess>

#include <csignal>
#include <thread>

namespace Ox {
namespace {

using CopyTools = TCopyToolsTest;

/// Copies are written ahead on other threads; a kill or a stop must still leave only whole copies, and a stop only
/// those that were reported.
TEST_F(CopyTools, AKillOrAStopLeavesEachCopyWholeOrAbsent) {
    QStringList names;
    for (int index = 0; index < 200; ++index) {
        names << QString("d%1/f%2").arg(index % 4).arg(index);
        // Length and letter both depend on the index, so a cut-off or mixed-up copy shows: file 27
        // holds the letter b 65563 times.
        Write("in/" + names.back(), QByteArray(64 * 1024 + index, char('a' + index % 26)));
    }
    names.sort();
    const std::pair<QString, QStringList> tools[] = {{"xcopy", {"/S", "/Y", "/I"}}, {"robocopy", {"/S"}}};
    for (const auto& [tool, switches] : tools) {
        const QString out = tool + "-out";
        const QStringList arguments = QStringList{"in", out} + switches;
        for (int attempt = 0; attempt < 12; ++attempt) {
            const int signal = attempt % 2 ? SIGTERM : SIGKILL;
            ASSERT_EQ(RunProgram("rm", {"-rf", out}).ExitCode, 0);
            QProcess process;
            process.start(JoinPath(SystemFolder(), tool + ".exe"), arguments);
            ASSERT_TRUE(WaitUntil([&] { return Exists(out); }));
            std::this_thread::sleep_for(std::chrono::milliseconds(attempt));
            kill(pid_t(process.processId()), signal);
            ASSERT_TRUE(process.waitForFinished());
            const QString output = process.readAllStandardOutput();
            for (const QString& name : Tree(out)) {
                if (name.endsWith('/'))
                    continue; // A folder that was made for the next copy.
                EXPECT_TRUE(names.contains(name)) << qPrintable(tool + ": " + name);
                EXPECT_TRUE(Read(out + '/' + name) == Read("in/" + name)) << qPrintable(tool + ": " + name);
                // SIGKILL cannot be caught, so names still waiting to be written are lost; only
                // after SIGTERM must each copy have been named.
                const bool isReported = signal == SIGKILL || output.contains(ExtractFileName(name) + '\n');
                EXPECT_TRUE(isReported) << qPrintable(tool + ": " + name);
            }
        }
        // Robocopy returns 1 when it copied something and 0 when nothing was left to do, so both
        // pass.
        EXPECT_LT(RunProgram(JoinPath(SystemFolder(), tool + ".exe"), arguments).ExitCode, 2) << qPrintable(tool);
        EXPECT_EQ(Tree(out), names) << qPrintable(tool);
    }
}

} // namespace
} // namespace Ox

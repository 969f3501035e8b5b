// The program itself, under a real window system.

#include "Support/FolderTest.h"

#include <QProcess>

namespace Ox {
namespace {

/// What a user does, with the program as $0 and the project open in it. The display has no window manager to hand
/// the focus on.
constexpr const char* Opening = R"(
set -e
focus() { timeout 60 xdotool search --sync --onlyvisible --name "$1" windowfocus --sync; }
# Qt looks for the desktop's message bus, and the D-Bus library leaks a buffer over that.
echo 'leak:libdbus-1.so' >leaks
LSAN_OPTIONS=suppressions=leaks QT_QPA_PLATFORM=xcb "$0" project.yaml &
trap 'kill -KILL $! 2>/dev/null || true' EXIT
focus '^project.yaml - '
)";

// Waits for the title without an asterisk, the sign that nothing is unsaved, before it quits.
// `wait` has no time limit, so `tail` first gives the program 60 seconds to end; `wait` then makes
// its exit code that of the script.
constexpr const char* Ending = R"(
focus '^project.yaml - '
xdotool key ctrl+q
timeout 60 tail --pid=$! -s 0.05 -f /dev/null
wait $!
)";

class Desktop : public TFolderTest {
protected:
    /// Follows the journey between the opening and the ending, on a display of its own.
    TProgramResult Follow(const QString& journey, const QStringList& environment = {}) {
        QProcess server;
        // With `-displayfd 1` the server picks a free display number and prints it once it takes
        // connections, so no number is fixed here.
        server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1400x900x24", "-nolisten", "tcp", "-noreset"});
        const auto endServer = qScopeGuard([&] {
            server.terminate();
            server.waitForFinished();
        });
        EXPECT_TRUE(WaitUntil([&] { return server.waitForReadyRead(10), server.canReadLine(); }));
        const QString display = "DISPLAY=:" + server.readLine().trimmed();
        // The program's path follows the script and so becomes its $0. `-x` writes the commands to
        // the errors, where a failed journey shows how far it came.
        return RunProgram("env", environment + QStringList{display, "sh", "-xc", Opening + journey + Ending,
                                                           ProgramPath("corbello-designer")});
    }
};

TEST_F(Desktop, AStepIsAddedFilledInSavedAndRun) {
    Write("project.yaml", "steps: []");
    Write("in.txt", "payload");
    const TProgramResult journey = Follow(R"(
xdotool key ctrl+f type 'copy file'
xdotool key Return
focus '^Copy File'
xdotool type 'in.txt'
xdotool key Tab type 'out.txt'
xdotool key Return
focus '^project.yaml\* - '
xdotool key ctrl+s
focus '^project.yaml - '
xdotool key F9
timeout 60 sh -c 'until [ -e out.txt ]; do sleep 0.05; done'
)");
    // Zero means that every wait in the journey was met, as `set -e` ends the script at the first
    // that times out.
    EXPECT_EQ(journey.ExitCode, 0) << qPrintable(journey.Errors);
    EXPECT_EQ(Read("out.txt"), "payload");
    EXPECT_THAT(Read("project.yaml"), AllOf(HasText("action.files.copy"), HasText("Target: out.txt")));
}

TEST_F(Desktop, AProgramThatARunStartsInheritsNoKey) {
    Write("project.yaml", "steps: [{type: action.doscmd.execute, Command: 'env > env.txt; echo yes > done'}]");
    // `done` is written after `env.txt`, so once it has content the environment is there in full.
    const TProgramResult journey = Follow("xdotool key F9\ntimeout 60 sh -c 'until [ -s done ]; do sleep 0.05; done'\n",
                                          {"CORBELLO_KEY=key-of-this-host"});
    EXPECT_EQ(journey.ExitCode, 0) << qPrintable(journey.Errors);
    const QByteArray inherited = Read("env.txt");
    // Finding DISPLAY proves that an environment was written at all; a missing file would lack the
    // key too.
    EXPECT_TRUE(inherited.contains("DISPLAY=") && !inherited.contains("CORBELLO_KEY"));
}

TEST_F(Desktop, WithoutADisplayItSaysSoInOneLine) {
    // QT_QPA_PLATFORM goes as well, since it could choose a platform that needs no display.
    const TProgramResult result = RunProgram(
        "env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", ProgramPath("corbello-designer")});
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_EQ(result.Errors, "corbello-designer: there is no display to open a window on\n");
}

} // namespace
} // namespace Ox

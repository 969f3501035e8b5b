#pragma once

#include "CommandLineBuilder.h"
#include "Platform/System/ChildProcess.h"
#include "Platform/System/Encoding.h"

#include <chrono>

namespace Ox {

class TOxAction;

/// The exit code of a program that is not waited for.
constexpr quint32 StillActiveExitCode = 259;
/// The exit code of a program that was ended by a stop or a time-out.
constexpr quint32 TerminatedExitCode = 999;

/// Runs a program for an action, line by line of its output. A stop of the run ends the program.
class TProcess {
public:
    QString Executable;
    QString Parameters;
    QString StartFolder;
    QString InputFile;
    bool WaitForCompletion = true;
    bool CaptureOutput = true;
    /// Capture standard error too, in the same pipe as standard output so that their lines keep their order.
    bool RedirectStdErr = true;
    /// Capture standard error in a pipe of its own, whose lines `OnLine` can tell apart, though not their order.
    bool StdErrApart = false;
    /// Collect the captured lines in `Output`.
    bool KeepOutput = true;
    TEncoding OutputEncoding = TEncoding::Ansi();
    std::optional<std::chrono::milliseconds> Timeout;
    std::function<void(quint32 processId)> OnStarted;
    /// Receives each captured line as it comes.
    std::function<void(TOutputChannel, const QString&)> OnLine;

    explicit TProcess(const TOxAction& action) : FAction(action) {}

    /// Takes the parameters from a builder, and keeps its secrets out of the log.
    void SetCommandLine(const TCommandLineBuilder& builder);
    /// Gives the exit code. Throws EOSError when the program cannot be started.
    quint32 Run();

    const QStringList& Output() const { return FOutput; }
    bool TimedOut() const { return FTimedOut; }

private:
    void Deliver(TOutputChannel channel, const QStringList& lines);

    const TOxAction& FAction;
    QStringList FOutput;
    bool FTimedOut = false;
};

} // namespace Ox

#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Ox {

/// The command interpreter. Its "/c" hands the rest of the command line to the shell untouched.
inline const QString CommandInterpreter = QStringLiteral("/bin/sh");

/// The absolute path of a program. A bare name is looked for on the PATH and then in the current folder.
std::optional<QString> FindExecutable(const QString& name);

enum class TOutputChannel { StdOut, StdErr };

/// Where a program's standard error goes.
enum class TStdErrTarget {
    Nowhere,
    /// A pipe of its own, whose output arrives as TOutputChannel::StdErr. What the program writes to its two streams
    /// in quick turns then arrives in another order.
    OwnPipe,
    /// Where standard output goes, as one handle for both streams does on Windows, so their order is kept.
    StdOut,
};

struct TProcessStart {
    QString Executable;
    /// One text, split as by SplitCommandLine.
    QString Parameters;
    /// The current folder when empty.
    QString StartFolder;
    /// What the program reads on its standard input; nothing when empty.
    QString InputFile;
    /// Output that is not captured is dropped.
    bool CaptureStdOut = false;
    TStdErrTarget StdErr = TStdErrTarget::Nowhere;
    /// Whether the program's group ends with this process, however this process ends, until it is detached.
    bool EndsWithUs = true;
};

/// A started program, in a process group of its own. Destroying it ends the group, unless the program has exited
/// or was detached.
class TChildProcess {
public:
    using TOutputHandler = std::function<void(TOutputChannel, QByteArrayView)>;

    /// Throws EOSError when the program cannot be started.
    explicit TChildProcess(const TProcessStart& start);
    ~TChildProcess();
    Q_DISABLE_COPY_MOVE(TChildProcess)

    quint32 Id() const;
    /// Hands over the output until the program exits, and gives its exit code (128 + the signal that killed it).
    /// Gives nothing, with the program still running, once `shouldStop` says so.
    std::optional<quint32> Wait(const TOutputHandler& onOutput, const std::function<bool()>& shouldStop);
    /// Asks the program and all that it started to end, and kills what is left after a moment. Hands over what they
    /// write meanwhile.
    void Terminate(const TOutputHandler& onOutput = {});
    /// Lets the program run on by itself.
    void Detach();

private:
    void EndGroup(const TOutputHandler& onOutput);

    struct TState;
    std::unique_ptr<TState> FState;
};

} // namespace Ox

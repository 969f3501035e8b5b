#pragma once

#include <QString>

#include <csignal>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// What a program needs of its terminal.

namespace Ox {

/// Puts /dev/null in the place of a standard file that is closed, so that no file that the program opens takes its
/// number, which would make the log part of that file. Standard output counts as not written then. Call it first.
void GuardStandardFiles();

void WriteStdOut(const QString& text);
/// Writes UTF-8 as it is: the caller has made it printable.
void WriteStdOutUtf8(QByteArrayView text);
void WriteStdErr(const QString& text);
/// Writes what standard output still holds, and gives the system's reason why some of it could not be written, as on
/// a full disk, or nothing when everything was.
std::optional<QString> FinishStdOut();
/// The number of columns; 0 when standard output is no terminal.
int TerminalWidth();

bool InputIsTerminal();
/// What standard input holds, up to its end.
QByteArray ReadStdIn();
/// A line from the terminal on standard input, without its line break, after `prompt` on standard error. What is typed
/// is not shown, even when the program is ended while it waits.
QByteArray ReadHiddenLine(const QString& prompt);

/// Calls a function, on a thread of its own, for SIGINT, SIGTERM and SIGHUP. It also makes a closed pipe and an
/// exceeded file size limit ordinary errors. Create it before any other thread, which then leaves these signals to it,
/// so create it first in a program. When it ends, the thread that created it takes the signals again as before.
class TStopSignalWatcher {
public:
    /// Until `OnStop` gives it a function, a signal has the effect that it would have without the watcher.
    TStopSignalWatcher();
    explicit TStopSignalWatcher(std::function<void()> onStop);
    ~TStopSignalWatcher();
    Q_DISABLE_COPY_MOVE(TStopSignalWatcher)

    /// Calls `onStop` for the signals from now on; an empty function gives them back their own effect. Once this
    /// returns, the function given before is no longer being called.
    void OnStop(std::function<void()> onStop);

private:
    struct TState {
        std::mutex Mutex;
        std::function<void()> OnStop;
        bool IsClosing = false;
    };

    static void Watch(TState& state, const sigset_t& watched);

    std::shared_ptr<TState> FState = std::make_shared<TState>();
    sigset_t FSignals;
    sigset_t FOuterMask;
    std::thread FThread;
};

} // namespace Ox

#pragma once

#include <QString>

#include <csignal>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// What a program needs of its terminal.

namespace Ox {

void WriteStdOut(const QString& text);
/// Writes UTF-8 as it is: the caller has made it printable.
void WriteStdOutUtf8(QByteArrayView text);
void WriteStdErr(const QString& text);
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

    std::shared_ptr<TState> FState = std::make_shared<TState>();
    sigset_t FSignals;
    sigset_t FOuterMask;
    std::thread FThread;
};

} // namespace Ox

#pragma once

#include <QString>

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

/// Calls `onStop`, on a thread of its own, for SIGINT, SIGTERM and SIGHUP. It also makes a closed pipe and an
/// exceeded file size limit ordinary errors. Create it before any other thread.
class TStopSignalWatcher {
public:
    explicit TStopSignalWatcher(std::function<void()> onStop);
    ~TStopSignalWatcher();
    Q_DISABLE_COPY_MOVE(TStopSignalWatcher)

private:
    struct TState {
        std::mutex Mutex;
        bool IsClosing = false;
    };

    std::shared_ptr<TState> FState = std::make_shared<TState>();
    std::thread FThread;
};

} // namespace Ox

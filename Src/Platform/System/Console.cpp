#include "Console.h"

#include "Errors.h"
#include "Posix.h"
#include "Strings.h"

#include <QScopeGuard>

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace Ox {
namespace {

/// The first error number of a write to standard output, or 0.
std::atomic<int> StdOutError = 0;

void NoteStdOutError() {
    int none = 0;
    StdOutError.compare_exchange_strong(none, errno);
}

void FlushStdOut() {
    if (std::fflush(stdout) != 0)
        NoteStdOutError();
}

/// Writes standard output's buffer a moment after a line has come, so that a file or a pipe to a CI server gets many
/// lines in one system call, and still every line within a fraction of a second. A terminal gets each line at once,
/// and so do the first lines of a run: a short run, such as one that checks a file, would spend more system calls
/// on the thread that writes later than on writing them one by one.
class TDelayedFlush {
public:
    ~TDelayedFlush() {
        FThread.request_stop();
        if (FThread.joinable())
            FThread.join();
    }

    void Request() {
        if (FWritesAtOnce < WritesAtOnce && FWritesAtOnce.fetch_add(1) < WritesAtOnce) {
            FlushStdOut();
            return;
        }
        // A pending flush clears the flag before it flushes, so it takes along what was written before this call.
        if (FIsPending)
            return;
        const std::scoped_lock lock(FMutex);
        if (FIsPending.exchange(true))
            return;
        if (!FThread.joinable() && !StartThread()) {
            FIsPending = false;
            FlushStdOut();
            return;
        }
        FRequested.notify_one();
    }

private:
    static constexpr auto Delay = std::chrono::milliseconds(20);
    /// About as many as the system calls that starting, waking and ending the thread take.
    static constexpr int WritesAtOnce = 16;

    /// False where the system has no thread to spare, as under a tight limit of memory; each line is then written at
    /// once, as to a terminal.
    bool StartThread() {
        if (FHasNoThread)
            return false;
        try {
            FThread = std::jthread([this](std::stop_token stop) { Flush(stop); });
            return true;
        } catch (const std::system_error&) {
            FHasNoThread = true;
            return false;
        }
    }

    void Flush(std::stop_token stop) {
        // Signals go to the threads that wait for them.
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, nullptr);
        std::unique_lock lock(FMutex);
        while (FRequested.wait(lock, stop, [this] { return FIsPending.load(); })) {
            FRequested.wait_for(lock, stop, Delay, [] { return false; });
            FIsPending = false;
            lock.unlock();
            FlushStdOut();
            lock.lock();
        }
    }

    std::mutex FMutex;
    std::condition_variable_any FRequested;
    std::atomic<bool> FIsPending = false;
    std::atomic<int> FWritesAtOnce = 0;
    bool FHasNoThread = false;
    std::jthread FThread;
};

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
termios ShownTerminal;

void ShowTypingAndEnd(int signal) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &ShownTerminal);
    std::signal(signal, SIG_DFL);
    raise(signal);
}

/// Whether standard output is a terminal. A file or a pipe gets a buffer large enough that a long log takes few
/// system calls; the delayed flush still writes each line within its delay.
bool IsTerminalForOutput() {
    // The C library would take the size only with a buffer of the caller's.
    static char buffer[64 * 1024];
    const bool isTerminal = isatty(STDOUT_FILENO);
    if (!isTerminal)
        std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    return isTerminal;
}

void Write(FILE* stream, const QString& text) {
    const QByteArray bytes = Printable(text).toUtf8();
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

/// Lets a signal that the watcher's thread has taken act as its disposition says: by default it ends the program, and
/// a handler, such as the one that shows typing again, runs on this thread.
void ActAsWithoutWatcher(int signal) {
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(signal);
    pthread_sigmask(SIG_BLOCK, &one, nullptr);
}

} // namespace

void GuardStandardFiles() {
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(standard, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (standard == STDOUT_FILENO)
            NoteStdOutError();
        // The lowest free number is the one that is closed.
        open("/dev/null", standard == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
}

void WriteStdOut(const QString& text) {
    WriteStdOutUtf8(Printable(text).toUtf8());
}

void WriteStdOutUtf8(QByteArrayView text) {
    static const bool isTerminal = IsTerminalForOutput();
    static TDelayedFlush delayedFlush;
    // An empty view may have no data at all, which fwrite must not be given.
    if (!text.isEmpty() && std::fwrite(text.data(), 1, text.size(), stdout) != size_t(text.size()))
        NoteStdOutError();
    if (isTerminal)
        FlushStdOut();
    else
        delayedFlush.Request();
}

void WriteStdErr(const QString& text) {
    // What went to standard output before comes first, also where both go to one file.
    FlushStdOut();
    Write(stderr, text);
}

std::optional<QString> FinishStdOut() {
    FlushStdOut();
    if (const int error = StdOutError)
        return EOSError(error, {}).SystemMessage();
    return std::nullopt;
}

int TerminalWidth() {
    winsize size{};
    return ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

bool InputIsTerminal() {
    return isatty(STDIN_FILENO) == 1;
}

QByteArray ReadStdIn() {
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t size; (size = read(STDIN_FILENO, buffer, sizeof buffer)) != 0;)
        if (size > 0)
            bytes.append(buffer, size);
        else if (errno != EINTR)
            Posix::ThrowLastError("standard input");
    return bytes;
}

QByteArray ReadHiddenLine(const QString& prompt) {
    Posix::Check(tcgetattr(STDIN_FILENO, &ShownTerminal), "standard input");
    termios hidden = ShownTerminal;
    hidden.c_lflag &= ~ECHO;
    hidden.c_lflag |= ECHONL;
    std::vector<void (*)(int)> handlers;
    for (const int signal : EndingSignals)
        handlers.push_back(std::signal(signal, ShowTypingAndEnd));
    const auto showTyping = qScopeGuard([&] {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &ShownTerminal);
        for (size_t i = 0; i < handlers.size(); ++i)
            std::signal(EndingSignals[i], handlers[i]);
    });
    Posix::Check(tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden), "standard input");
    // The prompt comes once nothing is shown, so that whoever answers it types unseen.
    WriteStdErr(prompt);
    QByteArray line;
    char byte = 0;
    for (ssize_t size; (size = read(STDIN_FILENO, &byte, 1)) != 0 && byte != '\n';)
        if (size > 0)
            line += byte;
        else if (errno != EINTR)
            Posix::ThrowLastError("standard input");
    return line;
}

TStopSignalWatcher::TStopSignalWatcher() : TStopSignalWatcher(std::function<void()>()) {}

TStopSignalWatcher::TStopSignalWatcher(std::function<void()> onStop) {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGCHLD, SIG_DFL); // Were it inherited as ignored, exit codes would be lost.

    FState->OnStop = std::move(onStop);
    sigemptyset(&FSignals);
    sigaddset(&FSignals, SIGINT);
    sigaddset(&FSignals, SIGTERM);
    if (struct sigaction hangUp; sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN)
        sigaddset(&FSignals, SIGHUP); // Under nohup it stays ignored.
    pthread_sigmask(SIG_BLOCK, &FSignals, &FOuterMask);

    try {
        FThread = std::thread([state = FState, watched = FSignals] { Watch(*state, watched); });
    } catch (const std::system_error&) {
        // Where the system has no thread to spare, as under a tight limit of memory, the signals act as without the
        // watcher, and a stop ends the program.
        pthread_sigmask(SIG_SETMASK, &FOuterMask, nullptr);
    }
}

void TStopSignalWatcher::Watch(TState& state, const sigset_t& watched) {
    for (;;) {
        siginfo_t received;
        if (sigwaitinfo(&watched, &received) < 0) {
            if (errno == EINTR) // A handler of another signal has run on this thread.
                continue;
            return;
        }
        const std::scoped_lock lock(state.Mutex);
        if (state.IsClosing) {
            // Any signal but the watcher's own call to end goes to the thread that takes them again.
            const bool isCallToEnd =
                received.si_code == SI_QUEUE && received.si_pid == getpid() && received.si_value.sival_ptr == &state;
            if (!isCallToEnd)
                kill(getpid(), received.si_signo);
            return;
        }
        if (state.OnStop)
            state.OnStop();
        else
            ActAsWithoutWatcher(received.si_signo);
    }
}

TStopSignalWatcher::~TStopSignalWatcher() {
    {
        // Waits for a stop that is being handled, after which no other is.
        const std::scoped_lock lock(FState->Mutex);
        FState->IsClosing = true;
    }
    pthread_sigmask(SIG_SETMASK, &FOuterMask, nullptr);
    if (!FThread.joinable())
        return;
    // The thread ends on its own; waiting for that would add a hand-over between processors to the end of every run.
    pthread_sigqueue(FThread.native_handle(), SIGTERM, sigval{.sival_ptr = FState.get()});
    FThread.detach();
}

void TStopSignalWatcher::OnStop(std::function<void()> onStop) {
    const std::scoped_lock lock(FState->Mutex);
    FState->OnStop = std::move(onStop);
}

} // namespace Ox

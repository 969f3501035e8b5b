#include "Console.h"

#include "Strings.h"

#include <csignal>
#include <cstdio>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Ox {
namespace {

void Write(FILE* stream, const QString& text) {
    const QByteArray bytes = Printable(text).toUtf8();
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
}

} // namespace

void WriteStdOut(const QString& text) {
    Write(stdout, text);
}

void WriteStdErr(const QString& text) {
    Write(stderr, text);
}

int TerminalWidth() {
    winsize size{};
    return ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

TStopSignalWatcher::TStopSignalWatcher(std::function<void()> onStop) {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGCHLD, SIG_DFL); // Were it inherited as ignored, exit codes would be lost.

    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    if (struct sigaction hangUp; sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN)
        sigaddset(&stops, SIGHUP); // Under nohup it stays ignored.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    FThread = std::thread([this, stops, onStop = std::move(onStop)] {
        for (int received; sigwait(&stops, &received) == 0 && !FClosing;)
            onStop();
    });
}

TStopSignalWatcher::~TStopSignalWatcher() {
    FClosing = true;
    pthread_kill(FThread.native_handle(), SIGTERM);
    FThread.join();
}

} // namespace Ox

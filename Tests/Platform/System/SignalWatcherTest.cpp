// The stop-signal watcher, each case in a child process of its own, whose signals it may end.

#include "Platform/System/Console.h"
#include "Support/FolderTest.h"

#include <sys/wait.h>
#include <unistd.h>

namespace Ox {
namespace {

/// Runs `body` in a forked child, and tells how the child ended: its exit code, or 128 + the signal that ended it.
int InChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

/// Sends the process a signal, and gives it a while to act.
void Signal(int signal) {
    kill(getpid(), signal);
    std::this_thread::sleep_for(100ms);
}

bool IsBlocked(int signal) {
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, signal) == 1;
}

TEST(SignalWatcher, CallsItsFunctionWhileItHasOneAndElseLetsTheSignalAct) {
    for (const int signal : {SIGINT, SIGTERM})
        EXPECT_EQ(InChild([signal] {
                      std::atomic<int> stops = 0;
                      TStopSignalWatcher watcher([&] { ++stops; });
                      Signal(signal);
                      Signal(signal);
                      if (stops != 2)
                          return 1;
                      watcher.OnStop({});
                      Signal(signal);
                      return 0;
                  }),
                  128 + signal);

    EXPECT_EQ(InChild([] {
                  std::atomic<int> stops = 0;
                  TStopSignalWatcher watcher;
                  watcher.OnStop([&] { ++stops; });
                  Signal(SIGINT);
                  Signal(SIGTERM);
                  return stops.load();
              }),
              2);
}

TEST(SignalWatcher, OnceItEndsTheSignalsActAsBefore) {
    for (const int signal : {SIGINT, SIGTERM})
        EXPECT_EQ(InChild([signal] {
                      {
                          const TStopSignalWatcher watcher([] {});
                      }
                      if (IsBlocked(signal))
                          return 1;
                      Signal(signal);
                      return 0;
                  }),
                  128 + signal);

    // A mask that the program had before is kept.
    EXPECT_EQ(InChild([] {
                  sigset_t interrupt;
                  sigemptyset(&interrupt);
                  sigaddset(&interrupt, SIGINT);
                  pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);
                  {
                      const TStopSignalWatcher watcher([] {});
                  }
                  return IsBlocked(SIGINT) && !IsBlocked(SIGTERM) ? 0 : 1;
              }),
              0);
}

} // namespace
} // namespace Ox

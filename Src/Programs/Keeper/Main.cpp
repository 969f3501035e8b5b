// corbello-keeper GROUP: ends the process group that bears its own ID when the process that started it ends without
// having let it go, however that process ends (SIGKILL included). Its standard input is a socket whose other end only
// that process holds, so the system closes it when that process ends. It is started as the leader of the group, which
// so exists before the program is started in it, and its number cannot pass to another group while the keeper lives.
// Once it reads a byte, the program is in the group, and the keeper moves to GROUP, the group of the process that
// started it: from then on the group lives exactly as long as what the program started. That process lets the group go
// by killing the keeper.

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int TimeToEndInGoodOrderMilliseconds = 2000;
constexpr int PauseMilliseconds = 5;

/// False at the end of standard input.
bool ReadByte() {
    char byte = 0;
    ssize_t count = 0;
    while ((count = read(STDIN_FILENO, &byte, 1)) < 0 && errno == EINTR) {
    }
    return count > 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    // What ends the group of the process that started it must leave the keeper alone.
    const int stops[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    for (const int number : stops)
        std::signal(number, SIG_IGN);
    const pid_t group = getpid();
    if (ReadByte()) {
        setpgid(0, std::atoi(argv[1]));
        while (ReadByte()) {
        }
    }
    // As a stop would: ask first, then kill.
    kill(-group, SIGTERM);
    kill(-group, SIGCONT);
    for (int waited = 0; waited < TimeToEndInGoodOrderMilliseconds && kill(-group, 0) == 0; waited += PauseMilliseconds)
        poll(nullptr, 0, PauseMilliseconds);
    kill(-group, SIGKILL);
    return 0;
}

// corbello-keeper: ends the process groups of the programs that a process waits for when that process ends without
// having let them go, however it ends (SIGKILL included). One keeper serves a whole run. Its standard input is a
// sequenced-packet socket whose other end only that process holds, so the system closes it when that process ends.
//
// A program must be in a group that the keeper knows of from the moment it starts, or a kill in between would leave
// it running. So the keeper makes the groups first: it holds a few spare groups, each led by a holder, a fork of its
// own that only waits, and sends their numbers. The process starts its next program in the next of them and says
// "taken"; the keeper then ends that holder, so that the group lives exactly as long as what the program started, and
// makes another spare while the program runs. (With a few ready, a keeper that waits for the processor does not hold
// up the programs.) Once a program has ended, and before its group's number may be given out again, the process says
// "released", and the keeper forgets the group. When no holder can be started, the keeper sends the error as a
// negative number instead, and tries again when that has been read.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int TimeToEndInGoodOrderMilliseconds = 2000;
constexpr int PauseMilliseconds = 5;
constexpr std::size_t SpareGroups = 4;
const int Stops[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

/// What the other end says, in one packet: 'T' and a group for taken, 'R' and a group for released, 'N' for an error
/// read in place of a group.
struct TMessage {
    int Kind;
    pid_t Group;
};

/// Starts a holder in a group of its own, which it leads until it is killed, or the keeper ends.
pid_t StartHolder() {
    const pid_t keeper = getpid();
    const pid_t holder = fork();
    if (holder == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != keeper)
            _exit(0);
        setpgid(0, 0);
        close(STDIN_FILENO);
        // A stop that reaches the group before the program does ends the holder too.
        for (const int number : Stops)
            std::signal(number, SIG_DFL);
        while (true)
            pause();
    }
    if (holder < 0)
        return -errno;
    setpgid(holder, holder); // Either of the two makes the group; it exists once both have run.
    return holder;
}

void EndHolder(pid_t holder) {
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
}

bool Offer(pid_t group) {
    return send(STDIN_FILENO, &group, sizeof group, MSG_NOSIGNAL) == sizeof group;
}

bool Receive(TMessage& message) {
    ssize_t count = 0;
    while ((count = recv(STDIN_FILENO, &message, sizeof message, 0)) < 0 && errno == EINTR) {
    }
    return count == sizeof message;
}

bool AnyLives(const std::vector<pid_t>& groups) {
    return std::ranges::any_of(groups, [](pid_t group) { return kill(-group, 0) == 0; });
}

/// As a stop would: ask first, then kill.
void EndAll(const std::vector<pid_t>& groups) {
    for (const pid_t group : groups) {
        kill(-group, SIGTERM);
        kill(-group, SIGCONT);
    }
    for (int waited = 0; waited < TimeToEndInGoodOrderMilliseconds && AnyLives(groups); waited += PauseMilliseconds)
        poll(nullptr, 0, PauseMilliseconds);
    for (const pid_t group : groups)
        kill(-group, SIGKILL);
}

} // namespace

int main(int argc, char**) {
    if (argc != 1)
        return 2;
    // What ends the group of the process that started it must leave the keeper alone.
    for (const int number : Stops)
        std::signal(number, SIG_IGN);
    std::vector<pid_t> spares, held;
    std::size_t errorsOffered = 0;
    // Offers until there are enough spares, or one cannot be made.
    const auto offerSpares = [&] {
        while (spares.size() + errorsOffered < SpareGroups) {
            const pid_t spare = StartHolder();
            if (!Offer(spare))
                return false;
            if (spare <= 0) {
                ++errorsOffered;
                break;
            }
            spares.push_back(spare);
        }
        return true;
    };
    TMessage message{};
    for (bool connected = offerSpares(); connected && Receive(message);) {
        if (message.Kind == 'T' && std::erase(spares, message.Group) != 0) {
            EndHolder(message.Group);
            held.push_back(message.Group);
        } else if (message.Kind == 'N' && errorsOffered > 0) {
            --errorsOffered;
        } else if (message.Kind == 'R') {
            std::erase(held, message.Group);
        }
        connected = offerSpares();
    }
    // A spare's group holds a program only when the process ended between starting it and saying so, and a process
    // that ends in good order has released every other group.
    for (const pid_t spare : spares) {
        EndHolder(spare);
        if (kill(-spare, 0) == 0)
            held.push_back(spare);
    }
    if (!held.empty())
        EndAll(held);
    return 0;
}

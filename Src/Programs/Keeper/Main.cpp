// corbello-keeper: ends the process groups of the programs that a process waits for when that process ends without
// having let them go, however it ends (SIGKILL included). One keeper serves a whole run. Its standard input is a
// sequenced-packet socket whose other end only that process holds, so the system closes it when that process ends.
//
// A program must be in a group that the keeper knows of from the moment it starts, or a kill in between would leave
// it running. So the keeper makes the groups first: it holds a few spare groups, each led by a holder, a process of
// its own that only waits, and sends their numbers. The process starts its next program in the next of them and says
// "taken"; the keeper then ends that holder, so that the group lives exactly as long as what the program started, and
// makes another spare while the program runs. (With a few ready, a keeper that waits for the processor does not hold
// up the programs.) Once a program has ended, and before its group's number may be given out again, the process says
// "released", and the keeper forgets the group. When no holder can be started, the keeper sends the error as a
// negative number instead, and tries again when that has been read.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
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
/// read in place of a group, 'E' for its end in good order, when it has released every group that it took.
struct TMessage {
    int Kind;
    pid_t Group;
};

/// The stacks of the holders that have not been reaped.
std::vector<std::pair<pid_t, std::unique_ptr<char[]>>> HolderStacks;

/// What a holder does. It shares the keeper's memory, which makes it quick to start, and so calls nothing that writes
/// what the keeper uses: only system calls that succeed, on a stack of its own.
int Hold(void* keeper) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != *static_cast<const pid_t*>(keeper))
        return 0;
    close(STDIN_FILENO);
    close_range(STDERR_FILENO + 1, ~0U, 0);
    // A stop that reaches the group before the program does ends the holder too.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (const int number : Stops)
        sigaction(number, &byDefault, nullptr);
    while (true)
        pause();
}

/// Starts a holder in a group of its own, which it leads until it is killed, or the keeper ends.
pid_t StartHolder() {
    constexpr std::size_t StackSize = 16 * 1024;
    static const pid_t keeper = getpid();
    auto stack = std::make_unique_for_overwrite<char[]>(StackSize);
    const pid_t holder = clone(Hold, stack.get() + StackSize, CLONE_VM | SIGCHLD, const_cast<pid_t*>(&keeper));
    if (holder < 0)
        return -errno;
    setpgid(holder, holder); // The holder does not, so the group exists when it is offered.
    HolderStacks.emplace_back(holder, std::move(stack));
    return holder;
}

/// Waits for no holder: on a busy machine an end can take milliseconds to come, and the next offer should not.
void ReapEndedHolders() {
    pid_t ended = 0;
    while ((ended = waitpid(-1, nullptr, WNOHANG)) > 0)
        std::erase_if(HolderStacks, [ended](const auto& entry) { return entry.first == ended; });
}

bool Offer(pid_t group) {
    return send(STDIN_FILENO, &group, sizeof group, MSG_NOSIGNAL) == sizeof group;
}

/// Also reaps the holders that have ended meanwhile, which `childEnded` tells of.
bool Receive(TMessage& message, int childEnded) {
    while (true) {
        pollfd watched[] = {{STDIN_FILENO, POLLIN, 0}, {childEnded, POLLIN, 0}};
        if (poll(watched, std::size(watched), -1) < 0 && errno != EINTR)
            return false;
        if (watched[1].revents) {
            signalfd_siginfo news{};
            while (read(childEnded, &news, sizeof news) > 0) {
            }
            ReapEndedHolders();
        }
        if (watched[0].revents) {
            ssize_t count = 0;
            while ((count = recv(STDIN_FILENO, &message, sizeof message, 0)) < 0 && errno == EINTR) {
            }
            return count == sizeof message;
        }
    }
}

bool AnyLives(const std::vector<pid_t>& groups) {
    return std::ranges::any_of(groups, [](pid_t group) { return kill(-group, 0) == 0; });
}

/// As a stop would: ask first, then kill. A holder that has not yet been reaped would keep its group.
void EndAll(const std::vector<pid_t>& groups) {
    for (const pid_t group : groups) {
        kill(-group, SIGTERM);
        kill(-group, SIGCONT);
    }
    for (int waited = 0; waited < TimeToEndInGoodOrderMilliseconds && (ReapEndedHolders(), AnyLives(groups));
         waited += PauseMilliseconds)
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
    sigset_t childSignal;
    sigemptyset(&childSignal);
    sigaddset(&childSignal, SIGCHLD);
    sigprocmask(SIG_BLOCK, &childSignal, nullptr);
    const int childEnded = signalfd(-1, &childSignal, SFD_NONBLOCK | SFD_CLOEXEC);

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
    bool inGoodOrder = false;
    for (bool connected = offerSpares(); connected && Receive(message, childEnded);) {
        if (message.Kind == 'T' && std::erase(spares, message.Group) != 0) {
            kill(message.Group, SIGKILL); // The holder, reaped once it has ended.
            held.push_back(message.Group);
        } else if (message.Kind == 'N' && errorsOffered > 0) {
            --errorsOffered;
        } else if (message.Kind == 'R') {
            std::erase(held, message.Group);
        } else if (message.Kind == 'E') {
            inGoodOrder = true;
            break;
        }
        connected = offerSpares();
    }
    for (const pid_t spare : spares)
        kill(spare, SIGKILL);
    if (inGoodOrder)
        return 0;
    // A spare's group holds a program only when the process ended between starting it and saying so.
    for (const pid_t spare : spares) {
        waitpid(spare, nullptr, 0);
        if (kill(-spare, 0) == 0)
            held.push_back(spare);
    }
    if (!held.empty())
        EndAll(held);
    return 0;
}

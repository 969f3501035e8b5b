// corbello-keeper: ends the process groups of the programs that a process waits for when that process ends without
// having let them go, however it ends (SIGKILL included). One keeper serves a whole run. Its standard input is a
// sequenced-packet socket whose other end only that process holds, so the system closes it when that process ends.
//
// The groups are listed in a table that the process shares with the keeper, its descriptor 3: an array of group
// numbers, 0 for a free entry. A program's group must be listed from the moment the program starts, or a kill in
// between would leave it running; so the child that becomes the program makes its group and lists it before it starts
// the program. That child holds a copy of the socket until then, so the socket closes only once the entry is written.
// Once a program has ended, and before its group's number may be given out again, the process clears the entry.
// The keeper reads the table only when the socket has closed, so it never wakes while the programs run.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int TableDescriptor = 3;
constexpr std::chrono::milliseconds TimeToEndInGoodOrder{2000};
constexpr int PauseMilliseconds = 5;
const int Stops[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

/// Waits until the other end closes. With no events asked for, only the hang-up wakes the keeper, and no packet does.
void WaitForTheEnd() {
    pollfd lifeline{STDIN_FILENO, 0, 0};
    while (poll(&lifeline, 1, -1) < 0 && errno == EINTR) {
    }
}

/// The groups that the table lists now.
std::vector<pid_t> ListedGroups() {
    struct stat table {};
    if (fstat(TableDescriptor, &table) != 0 || table.st_size < off_t(sizeof(pid_t)))
        return {};
    const std::size_t size = std::size_t(table.st_size);
    void* const mapped = mmap(nullptr, size, PROT_READ, MAP_SHARED, TableDescriptor, 0);
    if (mapped == MAP_FAILED)
        return {};
    const auto* entries = static_cast<const std::atomic<pid_t>*>(mapped);
    std::vector<pid_t> groups;
    for (std::size_t index = 0; index < size / sizeof(pid_t); ++index)
        if (const pid_t group = entries[index].load(std::memory_order_acquire); group > 0)
            groups.push_back(group);
    munmap(mapped, size);
    return groups;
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
    // By the clock: on a busy machine a pause can last much longer than asked.
    const auto deadline = std::chrono::steady_clock::now() + TimeToEndInGoodOrder;
    while (std::chrono::steady_clock::now() < deadline && AnyLives(groups))
        poll(nullptr, 0, PauseMilliseconds);
    for (const pid_t group : groups)
        kill(-group, SIGKILL);
}

} // namespace

int main(int argc, char**) {
    if (argc != 1)
        return 2;
    // The keeper leads a group of its own, so that what ends the group of the process that started it, SIGKILL too,
    // leaves it to end the programs; a stop sent to the whole session must leave it alone as well.
    for (const int number : Stops)
        std::signal(number, SIG_IGN);
    WaitForTheEnd();
    if (const std::vector<pid_t> groups = ListedGroups(); !groups.empty())
        EndAll(groups);
    return 0;
}

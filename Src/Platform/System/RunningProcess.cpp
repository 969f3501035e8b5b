#include "RunningProcess.h"

#include "Posix.h"

#include <QFile>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>

namespace Ox {

using namespace Posix;

std::unique_ptr<TRunningProcess> TRunningProcess::Find(int id) {
    // To the system, 0 and below mean whole groups of processes.
    if (id <= 0 || id == getpid())
        return nullptr;
    TDescriptor folder(open(QByteArray("/proc/" + QByteArray::number(id)), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return nullptr;
    std::unique_ptr<TRunningProcess> process(new TRunningProcess(id, std::move(folder)));
    // A thread has an ID and a folder too, and signalling it would reach its process, which may be ours.
    if (process->Status("Tgid").toInt() != id || !process->IsRunning())
        return nullptr;
    return process;
}

TRunningProcess::~TRunningProcess() = default;

QByteArray TRunningProcess::Status(const QByteArray& field) const {
    const TDescriptor descriptor(openat(FFolder.Get(), "status", O_RDONLY | O_CLOEXEC));
    QFile file;
    if (!descriptor || !file.open(descriptor.Get(), QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.simplified().split(' ').value(1);
    return {};
}

bool TRunningProcess::IsRunning() const {
    // A zombie has ended, unless that is only its first thread.
    const QByteArray state = Status("State");
    return !state.isEmpty() && ((state != "Z" && state != "X") || Status("Threads").toInt() > 1);
}

void TRunningProcess::Send(TRequest request) const {
    const int number = request == TRequest::Close ? SIGTERM : request == TRequest::Quit ? SIGINT : SIGKILL;
    if (IsRunning() && kill(FId, number) != 0 && errno != ESRCH)
        throw EOSError(errno, QString());
}

TOwnMemory OwnMemory() {
    // statm counts pages: first those mapped, then those resident. A read of it allocates nothing.
    const TDescriptor statm(open("/proc/self/statm", O_RDONLY | O_CLOEXEC));
    char text[128] = {};
    if (!statm || read(statm.Get(), text, sizeof text - 1) <= 0)
        return {};
    char* end = nullptr;
    const qint64 mapped = strtoll(text, &end, 10), resident = strtoll(end, nullptr, 10);
    const qint64 pageSize = sysconf(_SC_PAGESIZE);
    return {mapped * pageSize, resident * pageSize};
}

std::optional<qint64> OwnAddressSpaceLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return qint64(std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<qint64>::max()));
}

} // namespace Ox

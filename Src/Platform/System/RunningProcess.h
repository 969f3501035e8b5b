#pragma once

#include "Descriptor.h"

#include <QString>

#include <memory>
#include <optional>

namespace Ox {

/// Any live process. It is not mistaken for a later one that is given the same ID.
class TRunningProcess {
public:
    /// What stands for WM_CLOSE, for WM_QUIT and for terminating: SIGTERM, SIGINT and SIGKILL.
    enum class TRequest { Close, Quit, Terminate };

    /// Nothing when no live process has the ID, or when it is our own.
    static std::unique_ptr<TRunningProcess> Find(int id);
    ~TRunningProcess();
    Q_DISABLE_COPY_MOVE(TRunningProcess)

    bool IsRunning() const;
    /// Does nothing once the process has ended. Throws EOSError when it may not be signalled.
    void Send(TRequest request) const;

private:
    TRunningProcess(int id, Posix::TDescriptor folder) : FId(id), FFolder(std::move(folder)) {}

    /// The first word of a line of the process's status; empty when the process is gone.
    QByteArray Status(const QByteArray& field) const;

    int FId;
    /// Its open folder in /proc, which stays that of this very process.
    Posix::TDescriptor FFolder;
};

struct TOwnMemory {
    /// The bytes of address space that the process has mapped, which its limit (`ulimit -v`) bounds.
    qint64 AddressSpace = 0;
    /// The bytes of that which lie in RAM.
    qint64 Resident = 0;
};

/// This process's memory. Any thread may ask, and asking allocates nothing.
TOwnMemory OwnMemory();
/// The most address space that this process may map (RLIMIT_AS), or nothing when that is not bounded.
std::optional<qint64> OwnAddressSpaceLimit();

} // namespace Ox

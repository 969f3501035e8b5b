#pragma once

#include "Descriptor.h"

#include <QString>

#include <memory>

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

/// The bytes of this process's memory that lie in RAM. Any thread may ask.
qint64 OwnResidentMemory();

} // namespace Ox

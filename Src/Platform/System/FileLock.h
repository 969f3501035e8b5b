#pragma once

#include "Descriptor.h"

#include <QString>

#include <memory>

namespace Ox {

struct TLockOptions {
    bool CreateIfMissing = true;
    bool DeleteOnUnlock = false;
    /// Let nobody but the owner read a new file.
    bool Private = false;
};

/// An exclusive lock on a file, among all processes. It ends with this object, or when the process dies.
class TFileLock {
public:
    /// Nothing when another holds the lock. Every other obstacle throws EOSError.
    static std::unique_ptr<TFileLock> TryAcquire(const QString& path, const TLockOptions& options = {});
    /// Waits while another holds the lock, which suits a lock that is only held for a moment. Throws EOSError.
    static std::unique_ptr<TFileLock> Acquire(const QString& path, const TLockOptions& options = {});
    ~TFileLock();
    Q_DISABLE_COPY_MOVE(TFileLock)

private:
    friend class TNamedMutex;

    static std::unique_ptr<TFileLock> Take(const QString& path, const TLockOptions& options, bool wait);

    TFileLock(Posix::TDescriptor file, QByteArray pathToDelete)
        : FFile(std::move(file)), FPathToDelete(std::move(pathToDelete)) {}

    Posix::TDescriptor FFile;
    /// Empty for a file that stays.
    QByteArray FPathToDelete;
};

/// A mutex among the processes of all users of the machine. Any text can name it, and case counts.
class TNamedMutex {
public:
    struct TOwnership {
        /// The mutex is released with the last copy of this.
        std::shared_ptr<const TFileLock> Lock;
        /// The previous owner died while holding it.
        bool WasAbandoned = false;

        explicit operator bool() const { return Lock != nullptr; }
    };

    explicit TNamedMutex(const QString& name);

    /// A mutex exists from when it is acquired until it is released.
    bool Exists() const;
    /// Owns nothing when another thread holds the mutex; the one that holds it may acquire it again. Throws EOSError.
    TOwnership TryAcquire() const;

private:
    TOwnership TryLockFile() const;

    QString FPath;
};

} // namespace Ox

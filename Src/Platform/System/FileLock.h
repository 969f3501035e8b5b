#pragma once

#include <QString>

#include <memory>

namespace Ox {

/// An exclusive lock on a file, among all processes. It ends with this object, or when the process dies.
class TFileLock {
public:
    /// Nothing when another holds the lock. Creates a missing file, and throws EOSError when that fails.
    static std::unique_ptr<TFileLock> TryAcquire(const QString& path);
    ~TFileLock();
    Q_DISABLE_COPY_MOVE(TFileLock)

private:
    explicit TFileLock(int descriptor) : FDescriptor(descriptor) {}

    int FDescriptor;
};

} // namespace Ox

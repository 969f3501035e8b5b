#include "FileLock.h"

#include "Paths.h"
#include "Posix.h"

#include <fcntl.h>
#include <sys/file.h>

namespace Ox {

using namespace Posix;

std::unique_ptr<TFileLock> TFileLock::TryAcquire(const QString& path) {
    TDescriptor file(Check(open(ToNativePath(path), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, DEFFILEMODE), path));
    if (flock(file.Get(), LOCK_EX | LOCK_NB) == 0)
        return std::unique_ptr<TFileLock>(new TFileLock(file.Release()));
    if (errno != EWOULDBLOCK)
        ThrowLastError(path);
    return nullptr;
}

TFileLock::~TFileLock() {
    close(FDescriptor);
}

} // namespace Ox

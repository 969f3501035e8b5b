#include "FileLock.h"

#include "IniFile.h"
#include "Paths.h"
#include "Posix.h"
#include "Settings.h"

#include <QCryptographicHash>

#include <fcntl.h>
#include <sys/file.h>

namespace Ox {

using namespace Posix;

namespace {

bool StillNames(const QByteArray& path, int descriptor) {
    struct stat named, opened;
    return stat(path, &named) == 0 && fstat(descriptor, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

TDescriptor OpenForLocking(const QString& path, bool create) {
    const int flags = O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (create ? O_CREAT : 0);
    TDescriptor file(Check(open(ToNativePath(path), flags, DEFFILEMODE), path));
    struct stat status;
    Check(fstat(file.Get(), &status), path);
    if (!S_ISREG(status.st_mode))
        ThrowNotAFile(path, status);
    if (IsReadOnly(status))
        ThrowReadOnly(path);
    return file;
}

QString MutexFolder() {
    const QString folder = HostSettings()->ReadString("Host", "MutexFolder");
    return ExpandFileName(folder.isEmpty() ? "locks" : folder, SettingsFolder());
}

/// A digest, so that no name is too long or means something in a path.
QString MutexFileName(const QString& name) {
    return QCryptographicHash::hash(ToBytes(name), QCryptographicHash::Sha256).toHex() + ".mutex";
}

} // namespace

std::unique_ptr<TFileLock> TFileLock::TryAcquire(const QString& path, const TLockOptions& options) {
    const QByteArray absolute = ToNativePath(IsAbsolutePath(path) ? path : JoinPath(GetCurrentDir(), path));
    while (true) {
        TDescriptor file = OpenForLocking(path, options.CreateIfMissing);
        if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK)
                ThrowLastError(path);
            return nullptr;
        }
        // The last holder may have deleted the file since we opened it, and a lock on that one keeps nobody out.
        if (StillNames(absolute, file.Get()))
            return std::unique_ptr<TFileLock>(
                new TFileLock(file.Release(), options.DeleteOnUnlock ? absolute : QByteArray()));
    }
}

TFileLock::~TFileLock() {
    // Deleting comes first: once the lock is gone, the file may be another's.
    if (!FPathToDelete.isEmpty() && StillNames(FPathToDelete, FDescriptor))
        unlink(FPathToDelete);
    close(FDescriptor);
}

TNamedMutex::TNamedMutex(const QString& name) : FPath(JoinPath(MutexFolder(), MutexFileName(name))) {}

bool TNamedMutex::Exists() const {
    return FileExists(FPath);
}

TNamedMutex::TOwnership TNamedMutex::TryAcquire() const {
    thread_local std::map<QString, std::weak_ptr<const TFileLock>> heldByThisThread;
    std::erase_if(heldByThisThread, [](const auto& each) { return each.second.expired(); });
    if (const auto held = heldByThisThread.find(FPath); held != heldByThisThread.end())
        return {held->second.lock()};

    ForceDirectories(ExtractFileDir(FPath));
    const std::shared_ptr<const TFileLock> lock = TFileLock::TryAcquire(FPath, {.DeleteOnUnlock = true});
    if (!lock)
        return {};
    // An owner marks the file by giving it a length. As releasing deletes it, only a dead owner's mark is ever found.
    const bool wasAbandoned = Check(lseek(lock->FDescriptor, 0, SEEK_END), FPath) > 0;
    Check(ftruncate(lock->FDescriptor, 1), FPath);
    heldByThisThread[FPath] = lock;
    return {lock, wasAbandoned};
}

} // namespace Ox

#include "FileLock.h"

#include "IniFile.h"
#include "Paths.h"
#include "Posix.h"
#include "Settings.h"

#include <QCryptographicHash>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/file.h>

namespace Ox {

using namespace Posix;

namespace {

bool StillNames(const QByteArray& path, int descriptor) {
    try {
        const TReached file(AT_FDCWD, path, FromNativePath(path));
        struct stat named, opened;
        return fstatat(file.Folder(), file.Name(), &named, 0) == 0 && fstat(descriptor, &opened) == 0 &&
               named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
    } catch (const EOSError&) {
        return false;
    }
}

TDescriptor OpenForLocking(const QString& path, const TLockOptions& options) {
    const int flags = O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (options.CreateIfMissing ? O_CREAT : 0);
    const TReached reached(path);
    TDescriptor file(Check(
        openat(reached.Folder(), reached.Name(), flags, options.Private ? S_IRUSR | S_IWUSR : DEFFILEMODE), path));
    struct stat status;
    Check(fstat(file.Get(), &status), path);
    if (!S_ISREG(status.st_mode))
        ThrowNotAFile(path, status);
    // Opening it for writing asked the system already.
    if (HasReadOnlyBit(status))
        ThrowReadOnly(path);
    return file;
}

/// False when another holds the lock.
bool TryLock(const TDescriptor& file, const QString& path) {
    if (flock(file.Get(), LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno != EWOULDBLOCK)
        ThrowLastError(path);
    return false;
}

void WaitForLock(const TDescriptor& file, const QString& path) {
    while (flock(file.Get(), LOCK_EX) != 0)
        if (errno != EINTR)
            ThrowLastError(path);
}

QString MutexFolder() {
    const QString folder = HostSettings()->ReadString("Host", "MutexFolder");
    return ExpandFileName(folder.isEmpty() ? "/run/lock/corbello" : folder, SettingsFolder());
}

/// The folder is not sticky, because whoever takes over an abandoned mutex has to delete its file in the end.
void CreateFolderForEveryone(const QString& path) {
    ForceDirectories(ExtractFileDir(path));
    if (mkdir(ToNativePath(path), ACCESSPERMS) != 0) {
        if (errno != EEXIST)
            ThrowLastError(path);
        return;
    }
    const TDescriptor folder(Check(open(ToNativePath(path), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC), path));
    Check(fchmod(folder.Get(), ACCESSPERMS), path);
}

/// A new file that is already locked, and open to every user, when it gets its name. Nothing when the name is taken.
TDescriptor CreateLocked(const QString& path) {
    CreateFolderForEveryone(ExtractFileDir(path));
    const QByteArray name = ToNativePath(path);
    QByteArray temporary = name + ".XXXXXX";
    TDescriptor file(Check(mkostemp(temporary.data(), O_CLOEXEC), path));
    const auto removeTemporary = qScopeGuard([&] { unlink(temporary); });
    Check(fchmod(file.Get(), DEFFILEMODE), path);
    Check(flock(file.Get(), LOCK_EX), path);
    if (link(temporary, name) == 0)
        return file;
    if (errno != EEXIST)
        ThrowLastError(path);
    return {};
}

/// A digest, so that no name is too long or means something in a path.
QString MutexFileName(const QString& name) {
    return QCryptographicHash::hash(ToBytes(name), QCryptographicHash::Sha256).toHex() + ".mutex";
}

} // namespace

std::unique_ptr<TFileLock> TFileLock::TryAcquire(const QString& path, const TLockOptions& options) {
    return Take(path, options, false);
}

std::unique_ptr<TFileLock> TFileLock::Acquire(const QString& path, const TLockOptions& options) {
    return Take(path, options, true);
}

std::unique_ptr<TFileLock> TFileLock::Take(const QString& path, const TLockOptions& options, bool wait) {
    const QByteArray absolute = ToNativePath(IsAbsolutePath(path) ? path : JoinPath(GetCurrentDir(), path));
    while (true) {
        TDescriptor file = OpenForLocking(path, options);
        if (wait)
            WaitForLock(file, path);
        else if (!TryLock(file, path))
            return nullptr;
        // The last holder may have deleted the file since we opened it, and a lock on that one keeps nobody out.
        if (StillNames(absolute, file.Get()))
            return std::unique_ptr<TFileLock>(
                new TFileLock(std::move(file), options.DeleteOnUnlock ? absolute : QByteArray()));
    }
}

TFileLock::~TFileLock() {
    // Deleting comes first: once the lock is gone, the file may be another's.
    if (!FPathToDelete.isEmpty() && StillNames(FPathToDelete, FFile.Get())) {
        try {
            const TReached file(AT_FDCWD, FPathToDelete, FromNativePath(FPathToDelete));
            unlinkat(file.Folder(), file.Name(), 0);
        } catch (const EOSError&) {
            // It can no longer be reached, so its name is not known to be ours.
        }
    }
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

    const TOwnership ownership = TryLockFile();
    heldByThisThread[FPath] = ownership.Lock;
    return ownership;
}

TNamedMutex::TOwnership TNamedMutex::TryLockFile() const {
    const QByteArray name = ToNativePath(FPath);
    const auto hold = [&](TDescriptor& file) {
        return std::shared_ptr<const TFileLock>(new TFileLock(std::move(file), name));
    };
    while (true) {
        // Other users may have put anything here, so no link is followed and nothing is written.
        TDescriptor file(open(name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!file) {
            if (errno != ENOENT)
                ThrowLastError(FPath);
            if (TDescriptor created = CreateLocked(FPath))
                return {hold(created)};
        } else if (!TryLock(file, FPath)) {
            return {};
        } else if (StillNames(name, file.Get())) {
            // An owner deletes the file before it lets go, unless it dies.
            return {.Lock = hold(file), .WasAbandoned = true};
        }
    }
}

} // namespace Ox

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

/// Every user may put files in the folder of mutexes, but only remove their own, as in /run/lock: one that removed a
/// held mutex's file would let a second holder in. Only root or this user may own the folder, since its owner could
/// put anything in its place, and it has to be a folder of its own rather than a link to another.
void PrepareFolderForEveryone(const QString& path) {
    const QByteArray name = ToNativePath(path);
    ForceDirectories(ExtractFileDir(path));
    const bool isNew = mkdir(name, ACCESSPERMS) == 0;
    if (!isNew && errno != EEXIST)
        ThrowLastError(path);
    const TDescriptor folder(open(name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder && (errno == ELOOP || errno == ENOTDIR))
        throw EOSError(TErrorCode::AccessDenied, path, "The folder of mutexes is not a folder but a link or a file");
    struct stat status;
    Check(fstat(Check(folder.Get(), path), &status), path);
    if (status.st_uid != 0 && status.st_uid != geteuid())
        throw EOSError(TErrorCode::AccessDenied, path, "The folder of mutexes belongs to another user");
    const bool othersMayRemove = (status.st_mode & (S_IWGRP | S_IWOTH)) && !(status.st_mode & S_ISVTX);
    if (isNew || (othersMayRemove && status.st_uid == geteuid()))
        Check(fchmod(folder.Get(), isNew ? ACCESSPERMS | S_ISVTX : (status.st_mode & ALLPERMS) | S_ISVTX), path);
    else if (othersMayRemove)
        throw EOSError(TErrorCode::AccessDenied, path,
                       "Other users may remove the files in the folder of mutexes: it needs the sticky bit (chmod +t)");
}

/// A mutex's file is one byte long while it is held, and empty while it is free: a new one, or one that its last holder
/// could not remove, being another user's. So a holder that died leaves a file that is one byte long.
constexpr off_t HeldSize = 1;

/// Other users may have put anything at a mutex's name. Its file is written only when it is a plain file with no other
/// name, which changes no file elsewhere.
struct stat MutexFileStatus(const TDescriptor& file, const QString& path) {
    struct stat status;
    Check(fstat(file.Get(), &status), path);
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1)
        throw EOSError(TErrorCode::AccessDenied, path, "Not a mutex but another kind of file, or a link to one");
    return status;
}

/// Should that fail, the next holder takes the mutex for abandoned, which is the lesser harm.
void MarkReleased(int descriptor) {
    [[maybe_unused]] const int ignored = ftruncate(descriptor, 0);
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
    // A free mutex may leave an empty file behind.
    struct stat status;
    return lstat(ToNativePath(FPath), &status) == 0 && !(S_ISREG(status.st_mode) && status.st_size < HeldSize);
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
    PrepareFolderForEveryone(ExtractFileDir(FPath));
    const QByteArray name = ToNativePath(FPath);
    const auto hold = [&](TDescriptor& file) {
        // The file is emptied before it is removed, in case it is another user's and stays.
        return std::shared_ptr<const TFileLock>(new TFileLock(std::move(file), name), [](const TFileLock* lock) {
            MarkReleased(lock->FFile.Get());
            delete lock;
        });
    };
    while (true) {
        // No link is followed, and a file of another user's is opened without O_CREAT, which a system that protects
        // such files in shared folders would refuse.
        TDescriptor file(open(name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!file && errno == ENOENT) {
            file = TDescriptor(open(name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, DEFFILEMODE));
            if (!file && errno == EEXIST)
                continue;
            // Every user may lock it, whatever the umask.
            if (file)
                Check(fchmod(file.Get(), DEFFILEMODE), FPath);
        }
        if (!file)
            ThrowLastError(FPath);
        if (!TryLock(file, FPath))
            return {};
        // The last holder may have removed the file since it was opened.
        if (!StillNames(name, file.Get()))
            continue;
        const bool wasAbandoned = MutexFileStatus(file, FPath).st_size >= HeldSize;
        Check(ftruncate(file.Get(), HeldSize), FPath);
        return {.Lock = hold(file), .WasAbandoned = wasAbandoned};
    }
}

} // namespace Ox

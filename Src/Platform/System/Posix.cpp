#include "Posix.h"

#include "Paths.h"

#include <QRandomGenerator>

#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>

namespace Ox::Posix {

namespace {

constexpr int LongestLinkChain = 40;
constexpr size_t StoredAttributesCapacity = 64;
/// Distinct enough for a listing to pass it over without a second look: nobody names a file of their own so.
constexpr char TemporaryPrefix[] = ".corbello-";
constexpr size_t TemporaryPrefixLength = sizeof TemporaryPrefix - 1;
constexpr int TemporaryDigits = 16;

TFileTime ToFileTime(const timespec& time) {
    return TFileTime(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
}

} // namespace

TReached::TReached(int parent, QByteArray native, const QString& path) : FParent(parent) {
    // The system takes a path shorter than PATH_MAX.
    qsizetype start = 0;
    while (native.size() - start >= PATH_MAX) {
        const QByteArrayView rest = QByteArrayView(native).sliced(start);
        const qsizetype end = rest.first(PATH_MAX - 1).lastIndexOf('/');
        if (end <= 0)
            throw EOSError(ENAMETOOLONG, path);
        // Only passed through, so it takes only the right to pass.
        FFolder = TDescriptor(openat(Folder(), rest.first(end).toByteArray(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!FFolder) {
            // Not found here is a folder on the way that is missing, which asks no further question of the path.
            const EOSError error(errno, path);
            if (error.Code() == TErrorCode::FileNotFound)
                throw EOSError(TErrorCode::PathNotFound, path, error.SystemMessage());
            throw error;
        }
        for (start += end; start < native.size() && native[start] == '/';)
            ++start;
    }
    FName = start == 0 ? std::move(native) : start == native.size() ? QByteArray(".") : native.sliced(start);
}

TReached::TReached(const QString& path) : TReached(AT_FDCWD, ToNativePath(path), path) {}

QByteArray TReached::ShortPath() const {
    if (Folder() == AT_FDCWD)
        return FName;
    return "/proc/self/fd/" + QByteArray::number(Folder()) + '/' + FName;
}

void ThrowLastError(const QString& path) {
    const EOSError error(errno, path);
    const QString folder = ExtractFileDir(ExcludeTrailingPathDelimiter(path));
    if (error.Code() == TErrorCode::FileNotFound && !folder.isEmpty() && !DirectoryExists(folder))
        throw EOSError(TErrorCode::PathNotFound, path, error.SystemMessage());
    throw error;
}

void ThrowReadOnly(const QString& path) {
    throw EOSError(EACCES, path);
}

void ThrowNotAFile(const QString& path, const struct stat& status) {
    if (S_ISDIR(status.st_mode))
        throw EOSError(EISDIR, path);
    throw EOSError(TErrorCode::AccessDenied, path, "Not a regular file");
}

bool IsReadOnlyAt(int folder, const char* name, const struct stat& status) {
    // Root passes every check of the system, so for root only the bit counts. The program never changes its user.
    static const bool isRoot = geteuid() == 0;
    if (HasReadOnlyBit(status))
        return true;
    if (isRoot || S_ISLNK(status.st_mode))
        return false;
    return faccessat(folder, name, W_OK, AT_EACCESS) != 0 && errno != ENOENT;
}

std::optional<TFileInfo> QueryAt(int folder, const char* name) {
    struct stat status;
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    const bool isLink = S_ISLNK(status.st_mode);
    if (struct stat target; isLink && fstatat(folder, name, &target, 0) == 0)
        status = target;
    return TFileInfo{
        .IsFile = S_ISREG(status.st_mode),
        .IsDirectory = S_ISDIR(status.st_mode),
        .IsLink = isLink,
        .IsReadOnly = IsReadOnlyAt(folder, name, status),
        .Size = S_ISREG(status.st_mode) ? status.st_size : 0,
        .LastWriteTime = ToFileTime(status.st_mtim),
        .Identity = {status.st_dev, status.st_ino},
    };
}

QByteArray FollowLinks(int folder, QByteArray path) {
    char target[PATH_MAX];
    for (int hop = 0; hop < LongestLinkChain; ++hop) {
        const ssize_t length = readlinkat(folder, path, target, sizeof target);
        if (length <= 0)
            return path;
        path = (target[0] == '/' ? QByteArray() : FolderOf(path)) + QByteArray(target, length);
    }
    throw EOSError(ELOOP, FromNativePath(path));
}

QByteArray FolderOf(const QByteArray& path) {
    return path.contains('/') ? path.first(path.lastIndexOf('/') + 1) : "./";
}

QByteArray TemporaryName() {
    const QByteArray digits = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    return TemporaryPrefix + QByteArray(TemporaryDigits - digits.size(), '0') + digits;
}

bool IsTemporaryName(const char* name) {
    if (std::strncmp(name, TemporaryPrefix, TemporaryPrefixLength) != 0)
        return false;
    const char* digits = name + TemporaryPrefixLength;
    return std::strlen(digits) == TemporaryDigits && std::all_of(digits, digits + TemporaryDigits, [](char digit) {
               return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
           });
}

void RemoveIfAbandoned(int folder, const char* name) noexcept {
    const TDescriptor file(openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened, named;
    if (!file || flock(file.Get(), LOCK_EX | LOCK_NB) != 0 || fstat(file.Get(), &opened) != 0 ||
        !S_ISREG(opened.st_mode))
        return;
    // Its writer may have given it its real name just before the lock was let go.
    if (fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino)
        unlinkat(folder, name, 0);
}

void RestoreAttributes(int descriptor, const QByteArray& stored, const QString& path) {
    // A file system without extended attributes can still take the file.
    if (!stored.isEmpty() && fsetxattr(descriptor, AttributesName, stored.data(), stored.size(), 0) != 0 &&
        errno != ENOTSUP)
        ThrowLastError(path);
}

QByteArray StoredAttributes(int descriptor) {
    char value[StoredAttributesCapacity];
    const ssize_t length = fgetxattr(descriptor, AttributesName, value, sizeof value);
    return length > 0 ? QByteArray(value, length) : QByteArray();
}

QByteArray StoredAttributes(const QByteArray& path) {
    char value[StoredAttributesCapacity];
    const ssize_t length = getxattr(path, AttributesName, value, sizeof value);
    return length > 0 ? QByteArray(value, length) : QByteArray();
}

QByteArray StoredAttributesAt(int folder, const char* name) {
    // The system reads extended attributes only by path or of a file opened for reading, and opening it could block
    // or be refused; the folder's entry in /proc gives a path that is short at any depth.
    if (folder == AT_FDCWD)
        return StoredAttributes(name);
    char path[64 + NAME_MAX];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d/%s", folder, name);
    return StoredAttributes(path);
}

} // namespace Ox::Posix

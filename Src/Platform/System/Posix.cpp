#include "Posix.h"

#include "Paths.h"

#include <QRandomGenerator>

#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace Ox::Posix {

namespace {

constexpr int LongestLinkChain = 40;
constexpr size_t StoredAttributesCapacity = 64;
/// Distinct enough for a listing to pass it over without a second look: nobody names a file of their own so.
constexpr char TemporaryPrefix[] = ".corbello-";
constexpr size_t TemporaryPrefixLength = sizeof TemporaryPrefix - 1;
constexpr int TemporaryDigits = 16;

#if defined(SYS_getxattrat)
constexpr long GetXattrAtCall = SYS_getxattrat;
#elif defined(__x86_64__) || defined(__aarch64__)
/// Linux 6.13 brought the call, which these headers do not know yet.
constexpr long GetXattrAtCall = 464;
#else
constexpr long GetXattrAtCall = -1;
#endif

/// The arguments of getxattrat.
struct TXattrArguments {
    alignas(8) quint64 Value;
    quint32 Size;
    quint32 Flags;
};

/// Reads the stored attributes of `name` in the open folder `folder` without a path through /proc, which costs more
/// than the reading itself. Nothing when the system lacks the call.
std::optional<QByteArray> StoredAttributesRelative(int folder, const char* name) {
    static std::atomic<bool> isMissing = GetXattrAtCall < 0;
    if (isMissing)
        return std::nullopt;
    char value[StoredAttributesCapacity];
    TXattrArguments arguments{.Value = quintptr(value), .Size = sizeof value, .Flags = 0};
    const long length = syscall(GetXattrAtCall, folder, name, 0, AttributesName, &arguments, sizeof arguments);
    if (length >= 0)
        return QByteArray(value, int(length));
    // A filter of system calls may refuse it with EPERM, which the call itself gives only for a file that can hold no
    // such attribute; the path through /proc then answers.
    if (errno == ENOSYS)
        isMissing = true;
    if (errno == ENOSYS || errno == EPERM)
        return std::nullopt;
    return QByteArray();
}

TFileTime ToFileTime(const timespec& time) {
    return TFileTime(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
}

/// A folder on the way to a path that is too long, with the part of the path that leads to it.
struct THeldFolder {
    QByteArray Way;
    std::shared_ptr<const TDescriptor> Folder;
};

/// The folders on the way to the last path reached of those that share them, each opened from the one before.
struct TChain {
    /// The count of CurrentFolderChanges when the chain began, as its first folder may have been reached from there.
    unsigned CurrentFolder;
    std::vector<THeldFolder> Folders;
};

/// Enough for the source and the destination of a copy, and a file set or a report besides.
constexpr size_t ChainsKept = 4;
/// In bytes, the longest part that is opened at once while a scope keeps the chains: so that what the kernel resolves
/// after the deepest folder that two paths share stays short, as each path is reached again from there.
constexpr qsizetype LongestChainedPart = 1024;

qsizetype SkipSlashes(const QByteArray& native, qsizetype start) {
    while (start < native.size() && native[start] == '/')
        ++start;
    return start;
}

} // namespace

std::atomic<unsigned> CurrentFolderChanges = 0;

} // namespace Ox::Posix

namespace Ox {

struct TLongPathScope::TState {
    /// The one that was active before, which is active again afterwards.
    TState* Outer;
    /// The most recently used last.
    std::vector<Posix::TChain> Chains;

    Posix::TChain& ChainFor(const QByteArray& native);
};

namespace {

thread_local TLongPathScope::TState* ActiveScope = nullptr;

} // namespace

TLongPathScope::TLongPathScope() : FState(new TState{ActiveScope, {}}) {
    ActiveScope = FState.get();
}

TLongPathScope::~TLongPathScope() {
    ActiveScope = FState->Outer;
}

/// The chain that holds the most of the folders on the way to `native`, cut back to those, or a new one.
Posix::TChain& TLongPathScope::TState::ChainFor(const QByteArray& native) {
    using namespace Posix;
    const unsigned start = CurrentFolderChanges;
    auto best = Chains.end();
    size_t bestShared = 0;
    for (auto chain = Chains.begin(); chain != Chains.end(); ++chain) {
        if (chain->CurrentFolder != start)
            continue;
        size_t shared = 0;
        for (const THeldFolder& folder : chain->Folders) {
            if (!native.startsWith(folder.Way) || native.size() == folder.Way.size() ||
                native[folder.Way.size()] != '/')
                break;
            ++shared;
        }
        if (shared > bestShared) {
            best = chain;
            bestShared = shared;
        }
    }
    if (best == Chains.end()) {
        if (Chains.size() >= ChainsKept)
            Chains.erase(Chains.begin());
        Chains.push_back({start, {}});
        return Chains.back();
    }
    best->Folders.resize(bestShared);
    std::rotate(best, best + 1, Chains.end());
    return Chains.back();
}

} // namespace Ox

namespace Ox::Posix {

TReached::TReached(int parent, QByteArray native, const QString& path) : FParent(parent) {
    // The system takes a path shorter than PATH_MAX.
    if (native.size() < PATH_MAX) {
        FName = std::move(native);
        return;
    }
    TChain* chain = parent == AT_FDCWD && ActiveScope ? &ActiveScope->ChainFor(native) : nullptr;
    qsizetype start = 0;
    if (chain && !chain->Folders.empty()) {
        FFolder = chain->Folders.back().Folder;
        start = SkipSlashes(native, chain->Folders.back().Way.size());
    }
    const qsizetype longest = chain ? LongestChainedPart : PATH_MAX - 1;
    while (native.size() - start > longest) {
        const QByteArrayView rest = QByteArrayView(native).sliced(start);
        const qsizetype end = rest.first(longest).lastIndexOf('/');
        if (end <= 0)
            throw EOSError(ENAMETOOLONG, path);
        // Only passed through, so it takes only the right to pass.
        TDescriptor folder(openat(Folder(), rest.first(end).toByteArray(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder) {
            // Not found here is a folder on the way that is missing, which asks no further question of the path.
            const EOSError error(errno, path);
            if (error.Code() == TErrorCode::FileNotFound)
                throw EOSError(TErrorCode::PathNotFound, path, error.SystemMessage());
            throw error;
        }
        FFolder = std::make_shared<const TDescriptor>(std::move(folder));
        if (chain)
            chain->Folders.push_back({native.first(start + end), FFolder});
        start = SkipSlashes(native, start + end);
    }
    FName = start == native.size() ? QByteArray(".") : native.sliced(start);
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

namespace {

/// What QueryAt finds but IsReadOnly; `status` is left as that of the entry, or of its target.
std::optional<TFileInfo> StatusAt(int folder, const char* name, struct stat& status) {
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    const bool isLink = S_ISLNK(status.st_mode);
    if (struct stat target; isLink && fstatat(folder, name, &target, 0) == 0)
        status = target;
    return TFileInfo{
        .IsFile = S_ISREG(status.st_mode),
        .IsDirectory = S_ISDIR(status.st_mode),
        .IsLink = isLink,
        .Size = S_ISREG(status.st_mode) ? status.st_size : 0,
        .LastWriteTime = ToFileTime(status.st_mtim),
        .Identity = {status.st_dev, status.st_ino},
    };
}

} // namespace

std::optional<TFileInfo> QueryAt(int folder, const char* name) {
    struct stat status;
    std::optional<TFileInfo> info = StatusAt(folder, name, status);
    if (info)
        info->IsReadOnly = IsReadOnlyAt(folder, name, status);
    return info;
}

std::optional<TFileInfo> QueryKindAndTimesAt(int folder, const char* name) {
    struct stat status;
    return StatusAt(folder, name, status);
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
    // Older systems read extended attributes only by path or of a file opened for reading, and opening it could block
    // or be refused; the folder's entry in /proc gives a path that is short at any depth.
    if (folder == AT_FDCWD)
        return StoredAttributes(name);
    if (auto stored = StoredAttributesRelative(folder, name))
        return *std::move(stored);
    char path[64 + NAME_MAX];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d/%s", folder, name);
    return StoredAttributes(path);
}

} // namespace Ox::Posix

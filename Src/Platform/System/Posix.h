#pragma once

// What the platform layer's own sources share. Nothing above the layer includes this.

#include "Descriptor.h"
#include "Errors.h"
#include "Listing.h"

#include <QSet>

#include <atomic>
#include <cerrno>
#include <memory>
#include <sys/stat.h>

namespace Ox::Posix {

/// A path of any length, as the system's calls that take a folder (openat, fstatat, unlinkat and the like) reach it:
/// a path that the system takes, from an open folder or the current one. This is how the layer reaches every path that
/// it is given, so that nothing above it knows how long a path may be. A path longer than the system takes is opened a
/// part at a time, each part from the folder before it and ending at a slash, and only the last of those folders stays
/// open, for as long as this lives; the kernel resolves the parts as it would have resolved the whole path. While a
/// TLongPathScope lives, the folders on the way stay open beyond that, and the next path is reached from the deepest
/// one that it shares with them.
class TReached {
public:
    /// `native` relative to the open folder `parent`; errors call it `path`. Throws EOSError when a folder on the way
    /// cannot be opened.
    TReached(int parent, QByteArray native, const QString& path);
    /// A path as the layer takes it, from the current folder.
    explicit TReached(const QString& path);

    int Folder() const { return FFolder ? FFolder->Get() : FParent; }
    /// From `Folder`.
    const QByteArray& Name() const { return FName; }
    /// For the few calls that take a path and no folder, which the system has for extended attributes only: a path to
    /// the same entry through the process's own entry for the open folder when the path is too long.
    QByteArray ShortPath() const;

private:
    int FParent;
    /// Shared with the chain of a TLongPathScope, which may let go of it first.
    std::shared_ptr<const TDescriptor> FFolder;
    QByteArray FName;
};

/// Counts the changes of the current folder, so that a chain of folders reached from one is never taken for the next.
extern std::atomic<unsigned> CurrentFolderChanges;

/// Throws errno as an EOSError, telling a missing file from a missing folder as Windows does.
[[noreturn]] void ThrowLastError(const QString& path);

/// Passes on the result of a system call, or throws when it reports a failure.
template <class TResult>
TResult Check(TResult result, const QString& path) {
    if (result < 0)
        ThrowLastError(path);
    return result;
}

[[noreturn]] void ThrowReadOnly(const QString& path);
[[noreturn]] void ThrowNotAFile(const QString& path, const struct stat& status);

/// The read-only attribute: the owner's missing write permission, which the layer enforces also for root.
inline bool HasReadOnlyBit(const struct stat& status) {
    return !(status.st_mode & S_IWUSR);
}

/// Whether `name` in the open folder `folder`, of that status, has the read-only bit or is a file that the system does
/// not let the running user write. A link itself is never read-only.
bool IsReadOnlyAt(int folder, const char* name, const struct stat& status);

/// What `name` in the open folder `folder` is, a link followed; nothing when it is not there.
std::optional<TFileInfo> QueryAt(int folder, const char* name);
/// QueryAt with IsReadOnly left false, for those who never look at it: asking costs a system call for each entry
/// when the user is not root.
std::optional<TFileInfo> QueryKindAndTimesAt(int folder, const char* name);
/// ListDirectory for `native` in the open folder `parent`. Entries and errors call it `folder`.
TFileEntries ListAt(int parent, const char* native, const QString& folder, const QString& pattern,
                    TFileAttributes mask);
/// The entries of the open folder `folder`, which errors call `path`, each with only the kind of the entry itself, as
/// the folder records it: IsFile, IsDirectory and IsLink, a link not followed. It asks nothing of the entries, where
/// the file system records their kinds.
TFileEntries ListKindsOpen(int folder, const QString& path);
/// The entries of the open folder `folder`, which errors call `path`.
TFileEntries ListOpen(int folder, const QString& path, const QString& pattern, TFileAttributes mask);

/// The names of the entries of the open folder `folder`, as a listing finds them, read from its start. Errors call it
/// `path`.
QSet<QByteArray> NamesIn(int folder, const QString& path);

/// Opens the folder `native`, relative to the open folder `parent`, however long the path. Errors call it `path`.
TDescriptor OpenFolder(int parent, QByteArrayView native, const QString& path);

/// The path that is left when the links that `path`, in the open folder `folder`, ends in are followed. It need not
/// exist, and is relative to `folder` unless a link leads to an absolute path.
QByteArray FollowLinks(int folder, QByteArray path);
/// The folder part of a system path, with its slash; "./" when there is none.
QByteArray FolderOf(const QByteArray& path);

/// A name for a file that is being written and is to take another's place. Every listing passes such names over.
QByteArray TemporaryName();
bool IsTemporaryName(const char* name);
/// Removes a file of a temporary name in the open folder `folder` that nobody is writing any more, as a kill leaves
/// it. Its writer holds a lock on it until it has its real name.
void RemoveIfAbandoned(int folder, const char* name) noexcept;

/// What the umask takes away from new files, read without changing it, as changing it would race with other threads;
/// nothing where the system does not tell.
std::optional<mode_t> CurrentUmask();

/// The extended attribute that holds "hidden", "system" and "archive".
inline constexpr const char* AttributesName = "user.corbello.attributes";
/// Gives an open file the stored attributes that another had. `stored` is empty when it had none.
void RestoreAttributes(int descriptor, const QByteArray& stored, const QString& path);
QByteArray StoredAttributes(int descriptor);
QByteArray StoredAttributes(const QByteArray& path);
/// Those of `name` in the open folder `folder`, a link followed.
QByteArray StoredAttributesAt(int folder, const char* name);
/// The attributes of a file that has these stored ones, as GetFileAttributes gives them.
TFileAttributes AttributesOf(const TFileInfo& info, const QByteArray& stored);

} // namespace Ox::Posix

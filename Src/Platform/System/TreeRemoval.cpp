#include "TreeRemoval.h"

#include "Listing.h"
#include "Paths.h"
#include "Posix.h"
#include "Strings.h"

#include <fcntl.h>

namespace Ox {

using namespace Posix;

namespace {

void RemoveAt(int folder, const QByteArray& name, int flags, const QString& path) {
    if (unlinkat(folder, name, flags) != 0 && errno != ENOENT)
        ThrowLastError(path);
}

TFileIdentity IdentityOf(const TDescriptor& folder, const QString& path) {
    struct stat status;
    Check(fstat(folder.Get(), &status), path);
    return {status.st_dev, status.st_ino};
}

/// Without a closing delimiter or ".", with which the system would follow a link.
QString EntryPath(const QString& folder) {
    const QString path = ExcludeTrailingPathDelimiter(folder);
    return path != "." && ExtractFileName(path) == "." ? EntryPath(ExtractFilePath(path)) : path;
}

} // namespace

void DeleteFileEvenIfReadOnly(const QString& path) {
    const TReached file(path);
    Check(unlinkat(file.Folder(), file.Name(), 0), path);
}

void TTreeRemover::Empty(const QString& folder) {
    const QString path = EntryPath(folder);
    if (GetFileInfo(path).IsLink)
        throw EOSError(TErrorCode::AccessDenied, path, "Is a link, and what a link points to is never removed");
    // An empty variable turns "$(Out)/" into this.
    if (IsSameFile(path, "/"))
        throw EOSError(TErrorCode::AccessDenied, path, "Is the root of the system, which is never emptied");
    if (IsRootOfADrive(path))
        throw EOSError(TErrorCode::AccessDenied, path, "Is the root of a drive, which is never emptied");
    const TReached reached(path);
    TDescriptor top(openat(reached.Folder(), reached.Name(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!top && errno == ENOENT)
        return;
    Check(top.Get(), path);
    EmptyFolder(std::move(top), path);
}

TDescriptor TTreeRemover::EnterAndEmpty(TDescriptor parent, const QByteArray& name, const QString& path) {
    TDescriptor folder(openat(parent.Get(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder && errno == ENOENT)
        return parent;
    Check(folder.Get(), path);
    // Only the folder that the walk is in stays open, so that no depth of tree uses up the descriptors. It goes back
    // by "..", and only to the folder that it came from: one that was moved meanwhile ends the walk.
    const TFileIdentity above = IdentityOf(parent, path);
    parent = TDescriptor();
    folder = EmptyFolder(std::move(folder), path);
    TDescriptor back(Check(openat(folder.Get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC), path));
    if (IdentityOf(back, path) != above)
        throw EOSError(TErrorCode::AccessDenied, path, "Was moved while it was being emptied");
    return back;
}

TDescriptor TTreeRemover::EmptyFolder(TDescriptor folder, const QString& path) {
    for (const TFileEntry& entry : ListAt(folder.Get(), ".", path, "*", faAnyFile)) {
        const QByteArray entryName = ToBytes(entry.Name);
        if (entry.IsDirectory && !entry.IsLink) {
            OnEnterFolder(entry.Path);
            folder = EnterAndEmpty(std::move(folder), entryName, entry.Path);
            OnFolder(entry.Path, [&] {
                if (const auto now = QueryAt(folder.Get(), entryName); now && now->IsReadOnly)
                    ThrowReadOnly(entry.Path);
                RemoveAt(folder.Get(), entryName, AT_REMOVEDIR, entry.Path);
            });
        } else {
            OnFile(entry.Path, [&] {
                if (entry.IsReadOnly && !entry.IsLink && !FDeleteReadOnlyFiles)
                    ThrowReadOnly(entry.Path);
                RemoveAt(folder.Get(), entryName, 0, entry.Path);
            });
        }
    }
    return folder;
}

} // namespace Ox

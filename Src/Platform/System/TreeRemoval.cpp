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

/// Without a closing delimiter or ".", with which the system would follow a link.
QString EntryPath(const QString& folder) {
    const QString path = ExcludeTrailingPathDelimiter(folder);
    return path != "." && ExtractFileName(path) == "." ? EntryPath(ExtractFilePath(path)) : path;
}

} // namespace

void DeleteFileEvenIfReadOnly(const QString& path) {
    Check(unlink(ToNativePath(path)), path);
}

void TTreeRemover::Empty(const QString& folder) {
    const QString path = EntryPath(folder);
    if (GetFileInfo(path).IsLink)
        throw EOSError(TErrorCode::AccessDenied, path, "Is a link, and what a link points to is never removed");
    // An empty variable turns "$(Out)/" into this.
    if (IsSameFile(path, "/"))
        throw EOSError(TErrorCode::AccessDenied, path, "Is the root of the system, which is never emptied");
    EmptyAt(AT_FDCWD, ToNativePath(path), path);
}

void TTreeRemover::EmptyAt(int parent, const QByteArray& name, const QString& path) {
    const TDescriptor folder(openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder && errno == ENOENT)
        return;
    Check(folder.Get(), path);

    for (const TFileEntry& entry : ListAt(folder.Get(), ".", path, "*", faAnyFile)) {
        const QByteArray entryName = ToBytes(entry.Name);
        if (entry.IsDirectory && !entry.IsLink) {
            OnEnterFolder(entry.Path);
            EmptyAt(folder.Get(), entryName, entry.Path);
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
}

} // namespace Ox

#include "Listing.h"

#include "Paths.h"
#include "Posix.h"

#include <dirent.h>
#include <fcntl.h>

namespace Ox {
namespace {

bool PassesMask(const TFileEntry& entry, TFileAttributes mask) {
    const TFileAttributes unwanted = ~mask & (faHidden | faSysFile);
    if (entry.IsDirectory && !(mask & faDirectory))
        return false;
    try {
        // Few entries have stored attributes, and finding that out is cheaper than reading them.
        return !unwanted || Posix::StoredAttributes(ToNativePath(entry.Path)).isEmpty() ||
               !(GetFileAttributes(entry.Path) & unwanted);
    } catch (const EOSError&) {
        return false; // It has vanished.
    }
}

bool ComesBefore(const QString& a, const QString& b) {
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
}

std::optional<TFileEntries> ListIfPresent(const QString& folder, const QString& pattern, TFileAttributes mask) {
    try {
        return ListDirectory(folder, pattern, mask);
    } catch (const EOSError& error) {
        if (!error.IsNotFound())
            throw;
        return std::nullopt;
    }
}

/// A link is entered only when links are followed and it does not lead back to a folder that the walk came through.
bool IsSafeToEnter(const TFileEntry& subfolder, const QString& parent, const QStringList& ancestors, bool followLinks) {
    if (!subfolder.IsLink)
        return true;
    const auto leadsBackTo = [&](const QString& path) { return IsAtOrAbove(subfolder.Identity, path); };
    return followLinks && !leadsBackTo(parent) && std::ranges::none_of(ancestors, leadsBackTo);
}

class TWalker {
public:
    TWalker(const TWalkOptions& options, const std::function<bool(const TFolder&)>& visit)
        : FOptions(options), FVisit(visit) {}

    bool Walk(const QString& path, const QString& relativePath) {
        auto entries = List(path);
        if (!entries)
            return true;
        const TFolder folder{path, relativePath, std::move(*entries)};
        return FVisit(folder) &&
               std::ranges::all_of(folder.Entries, [&](const auto& entry) { return Descend(folder, entry); });
    }

private:
    std::optional<TFileEntries> List(const QString& path) const {
        if (!FOptions.OnListingError)
            return ListIfPresent(path, "*", faAnyFile);
        try {
            return ListDirectory(path);
        } catch (const EOSError& error) {
            FOptions.OnListingError(path, error);
            return std::nullopt;
        }
    }

    bool Descend(const TFolder& parent, const TFileEntry& entry) {
        if (!entry.IsDirectory || !PassesMask(entry, FOptions.FolderMask) ||
            !IsSafeToEnter(entry, parent.Path, FAncestors, FOptions.FollowLinks))
            return true;
        const QString relativePath =
            parent.RelativePath.isEmpty() ? entry.Name : parent.RelativePath + DelimiterOf(parent.Path) + entry.Name;
        if (FOptions.ShouldEnter && !FOptions.ShouldEnter(entry, relativePath))
            return true;
        FAncestors.push_back(parent.Path);
        const bool finished = Walk(entry.Path, relativePath);
        FAncestors.pop_back();
        return finished;
    }

    const TWalkOptions& FOptions;
    const std::function<bool(const TFolder&)>& FVisit;
    QStringList FAncestors;
};

// Adds up a tree as WalkFolders and a mask of every entry but directories would list it, with the same errors, while
// it keeps only the subfolders: a size needs no name, path or order of a file, nor whether it is read-only.
class TTreeSummer {
public:
    TTreeSummer(TFileAttributes folderMask, const std::function<bool()>& stopped, TTreeSize& total)
        : FFolderMask(folderMask), FStopped(stopped), FTotal(total) {}

    bool Sum(const QString& path) {
        if (FStopped())
            return false;
        std::optional<TFileEntries> subfolders;
        try {
            subfolders = SumFilesAndListFolders(path);
        } catch (const EOSError& error) {
            if (!error.IsNotFound())
                throw;
        }
        return !subfolders || std::ranges::all_of(*subfolders, [&](const TFileEntry& subfolder) {
            return !PassesMask(subfolder, FFolderMask) || !IsSafeToEnter(subfolder, path, FAncestors, true) ||
                   Descend(path, subfolder);
        });
    }

private:
    bool Descend(const QString& parent, const TFileEntry& subfolder) {
        FAncestors.push_back(parent);
        const bool finished = Sum(subfolder.Path);
        FAncestors.pop_back();
        return finished;
    }

    TFileEntries SumFilesAndListFolders(const QString& folder) {
        const auto close = [](DIR* directory) { closedir(directory); };
        const QByteArray native = folder.isEmpty() ? QByteArray(".") : ToNativePath(folder);
        Posix::TDescriptor descriptor(Posix::Check(open(native, O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder));
        const std::unique_ptr<DIR, decltype(close)> directory(fdopendir(descriptor.Get()));
        if (!directory)
            Posix::ThrowLastError(folder);
        descriptor.Release();

        const QString prefix = IncludeTrailingPathDelimiter(folder);
        TFileEntries subfolders;
        while (const dirent* found = (errno = 0, readdir(directory.get()))) {
            const char* name = found->d_name;
            if (Posix::IsTemporaryName(name)) {
                // As in a listing: an unfinished copy is no file of the tree yet.
                Posix::RemoveIfAbandoned(dirfd(directory.get()), name);
                continue;
            }
            if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0)
                continue;
            struct stat status;
            if (fstatat(dirfd(directory.get()), name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT)
                    Posix::ThrowLastError(prefix + FromNativeName(name));
                continue; // It has vanished.
            }
            if (S_ISDIR(status.st_mode) || S_ISLNK(status.st_mode)) {
                // Only a folder or a link to one needs the whole story, and a link's size is that of its target.
                const auto info = Posix::QueryAt(dirfd(directory.get()), name);
                if (!info && errno != ENOENT)
                    Posix::ThrowLastError(prefix + FromNativeName(name));
                if (info && info->IsDirectory) {
                    const QString entryName = FromNativeName(name);
                    subfolders.push_back({*info, entryName, prefix + entryName});
                } else if (info) {
                    Add(info->Size);
                }
            } else {
                Add(S_ISREG(status.st_mode) ? status.st_size : 0);
            }
        }
        if (errno != 0)
            Posix::ThrowLastError(folder);
        std::ranges::sort(subfolders, ComesBefore, &TFileEntry::Name);
        return subfolders;
    }

    void Add(qint64 bytes) {
        ++FTotal.Files;
        FTotal.Bytes += bytes;
    }

    const TFileAttributes FFolderMask;
    const std::function<bool()>& FStopped;
    TTreeSize& FTotal;
    QStringList FAncestors;
};

} // namespace

TFileEntries Posix::ListAt(int parent, const char* native, const QString& folder, const QString& pattern,
                           TFileAttributes mask) {
    const auto close = [](DIR* directory) { closedir(directory); };
    TDescriptor descriptor(Check(openat(parent, native, O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder));
    const std::unique_ptr<DIR, decltype(close)> directory(fdopendir(descriptor.Get()));
    if (!directory)
        Posix::ThrowLastError(folder);
    descriptor.Release();

    const QString prefix = IncludeTrailingPathDelimiter(folder);
    const bool everyName = pattern == "*";
    TFileEntries entries;
    while (const dirent* found = (errno = 0, readdir(directory.get()))) {
        if (Posix::IsTemporaryName(found->d_name)) {
            Posix::RemoveIfAbandoned(dirfd(directory.get()), found->d_name);
            continue;
        }
        const QString name = FromNativeName(QByteArrayView(found->d_name, qstrlen(found->d_name)));
        if (name == u"." || name == u".." || !(everyName || MatchesWildcard(name, pattern)))
            continue;
        const auto info = Posix::QueryAt(dirfd(directory.get()), found->d_name);
        if (!info && errno != ENOENT)
            Posix::ThrowLastError(prefix + name);
        if (TFileEntry entry{info.value_or(TFileInfo()), name, prefix + name}; info && PassesMask(entry, mask))
            entries.push_back(std::move(entry));
    }
    if (errno != 0)
        Posix::ThrowLastError(folder);
    std::ranges::sort(entries, ComesBefore, &TFileEntry::Name);
    return entries;
}

TFileEntries ListDirectory(const QString& folder, const QString& pattern, TFileAttributes mask) {
    return Posix::ListAt(AT_FDCWD, folder.isEmpty() ? QByteArray(".") : ToNativePath(folder), folder, pattern, mask);
}

TFileEntries FindFiles(const QString& spec, TFileAttributes mask) {
    const QString name = ExtractFileName(spec);
    if (HasWildcard(name))
        return ListIfPresent(ExtractFilePath(spec), name, mask).value_or(TFileEntries());

    const auto info = name.isEmpty() || name == "." || name == ".." ? std::nullopt : QueryFile(spec);
    if (const TFileEntry entry{info.value_or(TFileInfo()), name, spec}; info && PassesMask(entry, mask))
        return {entry};
    return {};
}

TFileEntries TFolder::Matching(const QString& pattern, TFileAttributes mask) const {
    TFileEntries matches;
    std::ranges::copy_if(Entries, std::back_inserter(matches), [&](const TFileEntry& entry) {
        return MatchesWildcard(entry.Name, pattern) && PassesMask(entry, mask);
    });
    return matches;
}

bool WalkFolders(const QString& root, const TWalkOptions& options, const std::function<bool(const TFolder&)>& visit) {
    return TWalker(options, visit).Walk(root, {});
}

bool SumTree(const QString& root, TFileAttributes folderMask, const std::function<bool()>& stopped, TTreeSize& total) {
    return TTreeSummer(folderMask, stopped, total).Sum(root);
}

} // namespace Ox

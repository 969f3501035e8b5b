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
        if (!entry.IsDirectory || !PassesMask(entry, FOptions.FolderMask) || !IsSafeToEnter(parent, entry))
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

    bool IsSafeToEnter(const TFolder& parent, const TFileEntry& entry) const {
        if (!entry.IsLink)
            return true;
        const auto leadsBackTo = [&](const QString& path) { return IsAtOrAbove(entry.Identity, path); };
        return FOptions.FollowLinks && !leadsBackTo(parent.Path) && std::ranges::none_of(FAncestors, leadsBackTo);
    }

    const TWalkOptions& FOptions;
    const std::function<bool(const TFolder&)>& FVisit;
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

} // namespace Ox

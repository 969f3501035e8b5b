#include "Listing.h"

#include "Paths.h"
#include "Posix.h"
#include "Strings.h"

#include <algorithm>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <utility>

namespace Ox {

using namespace Posix;

namespace {

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
/// For a folder that is only passed through.
constexpr int PassFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

/// `readStored` gives the entry's stored attributes, which only some masks need.
template <class TReadStored>
bool PassesMask(const TFileEntry& entry, TFileAttributes mask, TReadStored readStored) {
    const TFileAttributes unwanted = ~mask & (faHidden | faSysFile);
    if (entry.IsDirectory && !(mask & faDirectory))
        return false;
    if (!unwanted)
        return true;
    // Few entries have stored attributes, and they are all that can make one hidden or system.
    const QByteArray stored = readStored();
    return stored.isEmpty() || !(AttributesOf(entry, stored) & unwanted);
}

/// For the entry `native` of the open folder `folder`.
bool PassesMaskAt(int folder, const char* native, const TFileEntry& entry, TFileAttributes mask) {
    return PassesMask(entry, mask, [&] { return StoredAttributesAt(folder, native); });
}

/// The order of listings, as Windows lists names: character by character in upper case, so "a", "B", "[x", "_a", and
/// two names that this finds equal by their code units. A character kept as a raw byte sorts as that byte.
// Most names are ASCII; the characters beyond are looked at only from the first that is not.
char16_t UpperAscii(char16_t c) {
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

char32_t SortCharacter(QStringView name, qsizetype& position) {
    if (const std::optional<char> byte = RawByteAt(name, position)) {
        position += 2;
        return uchar(*byte);
    }
    return QChar::toUpper(NextCodePoint(name, position));
}

bool ComesBeforeBeyondAscii(const QString& a, const QString& b, qsizetype start) {
    qsizetype i = start, j = start;
    while (i < a.size() && j < b.size())
        if (const char32_t x = SortCharacter(a, i), y = SortCharacter(b, j); x != y)
            return x < y;
    if (const bool aLeft = i < a.size(), bLeft = j < b.size(); aLeft != bLeft)
        return bLeft;
    return a < b;
}

bool ComesBefore(const QString& a, const QString& b) {
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    for (qsizetype i = 0, length = std::min(a.size(), b.size()); i < length; ++i) {
        if ((x[i].unicode() | y[i].unicode()) >= 0x80)
            return ComesBeforeBeyondAscii(a, b, i);
        if (const char16_t p = UpperAscii(x[i].unicode()), q = UpperAscii(y[i].unicode()); p != q)
            return p < q;
    }
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

/// An item as the sort sees it. `Head` holds the first eight characters of its name, folded, one to a byte from the
/// top, and zeros after a shorter name; it is 0 when one of them is not ASCII. Where two heads differ, they order the
/// names as ComesBefore does: at the first character that differs, or with the shorter name first.
template <class TItem>
struct TSortKey {
    quint64 Head;
    TItem* Item;
};

quint64 HeadOf(const QString& name) {
    quint64 head = 0;
    for (qsizetype i = 0; i < 8; ++i) {
        const char16_t c = i < name.size() ? name[i].unicode() : 0;
        if (c >= 0x80)
            return 0;
        head = head << 8 | UpperAscii(c);
    }
    return head;
}

/// Sorts by ComesBefore of the names that `nameOf` gives, deciding most comparisons by the heads of the names alone.
template <class TItem, class TNameOf>
void SortByName(std::vector<TItem>& items, TNameOf nameOf) {
    std::vector<TSortKey<TItem>> keys;
    keys.reserve(items.size());
    for (TItem& item : items)
        keys.push_back({HeadOf(nameOf(item)), &item});
    std::ranges::sort(keys, [&](const TSortKey<TItem>& a, const TSortKey<TItem>& b) {
        if (a.Head != b.Head && a.Head != 0 && b.Head != 0)
            return a.Head < b.Head;
        return ComesBefore(nameOf(*a.Item), nameOf(*b.Item));
    });
    std::vector<TItem> sorted;
    sorted.reserve(items.size());
    for (const TSortKey<TItem>& key : keys)
        sorted.push_back(std::move(*key.Item));
    items = std::move(sorted);
}

void SortByName(TFileEntries& entries) {
    SortByName(entries, [](const TFileEntry& entry) -> const QString& { return entry.Name; });
}

/// The folder's path with its delimiter, then the name: made at once, as a listing makes one for every entry.
QString JoinedPath(QStringView prefix, QStringView name) {
    QString path(prefix.size() + name.size(), Qt::Uninitialized);
    std::ranges::copy(name, std::ranges::copy(prefix, path.begin()).out);
    return path;
}

TFileIdentity IdentityOf(int descriptor, const QString& path) {
    struct stat status;
    Check(fstat(descriptor, &status), path);
    return {status.st_dev, status.st_ino};
}

/// Calls `take` with the name of each entry of the open folder `folder` but ".", ".." and the temporary files of
/// unfinished writes, which are no entries yet; it removes those that a kill left behind. The second argument is the
/// kind that the folder records for the entry, a link not followed: DT_UNKNOWN where the file system records none.
template <class TTake>
void ForEachName(int folder, const QString& path, TTake take) {
    alignas(dirent64) char buffer[32768];
    while (const ssize_t size = getdents64(folder, buffer, sizeof buffer)) {
        if (size < 0)
            ThrowLastError(path);
        for (ssize_t offset = 0; offset < size;) {
            const auto* found = reinterpret_cast<const dirent64*>(buffer + offset);
            offset += found->d_reclen;
            const char* name = found->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            if (IsTemporaryName(name))
                RemoveIfAbandoned(folder, name);
            else
                take(name, found->d_type);
        }
    }
}

/// The chain of folders from a walk's root down to the one that it is in. Each is opened from the one above it, so
/// that no depth makes a path too long. Only the root, every KeptEvery-th level and the Recent deepest ones stay open,
/// so that no depth uses up the descriptors; the walk opens the others again, from the nearest open one above, when
/// it comes back to them.
class TDescent {
public:
    /// Throws EOSError.
    void EnterRoot(const QString& path) {
        TDescriptor folder = OpenFolder(AT_FDCWD, path.isEmpty() ? QByteArray(".") : ToNativePath(path), path);
        const TFileIdentity identity = IdentityOf(folder.Get(), path);
        FLevels.push_back({{}, identity, false, std::move(folder), {}});
    }

    /// Enters a subfolder of the current folder as it was listed. Throws EOSError; one that has turned into a link
    /// since then counts as missing.
    void Enter(const TFileEntry& subfolder, const QByteArray& native) {
        const int flags = FolderFlags | (subfolder.IsLink ? 0 : O_NOFOLLOW);
        TDescriptor folder(openat(Current(), native, flags));
        if (!folder)
            throw EOSError(errno == ELOOP && !subfolder.IsLink ? ENOENT : errno, subfolder.Path);
        std::optional<TFolderIdentities> above;
        if (subfolder.IsLink)
            above = FoldersAbove(folder.Get());
        FLevels.push_back({native, subfolder.Identity, subfolder.IsLink, std::move(folder), std::move(above)});
        if (FLevels.size() <= Recent)
            return;
        if (const size_t leaving = FLevels.size() - 1 - Recent; leaving % KeptEvery != 0)
            FLevels[leaving].Folder = TDescriptor();
    }

    void Leave() { FLevels.pop_back(); }

    /// The folder that the walk is in, opened again when it was closed; -1 when the way back to it has gone, because
    /// it or one above it was moved or removed meanwhile.
    int Current() {
        const auto open = std::find_if(FLevels.rbegin(), FLevels.rend(), [](const TLevel& level) {
                              return bool(level.Folder);
                          }).base();
        for (auto level = open; level != FLevels.end(); ++level) {
            const int flags = FolderFlags | (level->IsLink ? 0 : O_NOFOLLOW);
            TDescriptor folder(openat(std::prev(level)->Folder.Get(), level->Name, flags));
            struct stat status;
            if (!folder || fstat(folder.Get(), &status) != 0 ||
                level->Identity != TFileIdentity{status.st_dev, status.st_ino})
                return -1;
            level->Folder = std::move(folder);
        }
        return FLevels.back().Folder.Get();
    }

    /// Whether the folder of this identity is one that the walk came through, or lies above one of them.
    bool LeadsBack(TFileIdentity folder) {
        // Without links, each folder lies right below the one that the walk came from; so only the root and the
        // targets of links need to know what lies above them.
        if (!FLevels.front().Above)
            FLevels.front().Above = FoldersAbove(FLevels.front().Folder.Get());
        return std::ranges::any_of(FLevels, [&](const TLevel& level) {
            return level.Identity == folder ||
                   (level.Above && std::ranges::find(*level.Above, folder) != level.Above->end());
        });
    }

private:
    using TFolderIdentities = std::vector<TFileIdentity>;

    struct TLevel {
        /// In the folder above.
        QByteArray Name;
        TFileIdentity Identity;
        bool IsLink;
        TDescriptor Folder;
        std::optional<TFolderIdentities> Above;
    };

    static constexpr size_t KeptEvery = 64;
    static constexpr size_t Recent = 64;

    /// The folders that ".." leads to from the open folder `folder`, up to the root of the system or to one that the
    /// running user may not pass through.
    static TFolderIdentities FoldersAbove(int folder) {
        TFolderIdentities above;
        TDescriptor parent;
        struct stat status;
        if (fstat(folder, &status) != 0)
            return above;
        for (TFileIdentity below{status.st_dev, status.st_ino};;) {
            // Going up needs only the right to pass through a folder, not to list it.
            parent = TDescriptor(openat(parent ? parent.Get() : folder, "..", PassFlags));
            if (!parent || fstat(parent.Get(), &status) != 0 || TFileIdentity{status.st_dev, status.st_ino} == below)
                return above;
            above.push_back(below = {status.st_dev, status.st_ino});
        }
    }

    std::vector<TLevel> FLevels;
};

/// How a walk reads a folder that it has entered.
using TReadFolder = std::function<TFileEntries(int folder, const QString& path)>;

class TWalker {
public:
    TWalker(const TWalkOptions& options, const TReadFolder& read, const std::function<bool(const TFolder&)>& visit)
        : FOptions(options), FRead(read), FVisit(visit) {}

    bool Walk(const QString& root) {
        if (Reach([&] { FDescent.EnterRoot(root); }, root, {}) && !FVisit(FFolders.back().Folder))
            return false;
        while (!FFolders.empty())
            if (!Advance())
                return false;
        return true;
    }

private:
    struct TVisited {
        TFolder Folder;
        size_t Next = 0;
    };

    /// Enters and visits the next subfolder of the folder that the walk is in, or goes back up when there is none.
    /// False when the visit says that the walk ends.
    bool Advance() {
        TVisited& current = FFolders.back();
        int descriptor = -1;
        while (current.Next < current.Folder.Entries.size()) {
            const TFileEntry& subfolder = current.Folder.Entries[current.Next++];
            if (!subfolder.IsDirectory || (subfolder.IsLink && !FOptions.FollowLinks))
                continue;
            if (descriptor < 0 && (descriptor = FDescent.Current()) < 0)
                break; // The way back has gone, and with it what is left of this folder.
            const QByteArray native = ToBytes(subfolder.Name);
            if (!PassesMaskAt(descriptor, native, subfolder, FOptions.FolderMask) ||
                (subfolder.IsLink && FDescent.LeadsBack(subfolder.Identity)))
                continue;
            const QString& parentPath = current.Folder.Path;
            const QString& parentRelative = current.Folder.RelativePath;
            const QString relativePath =
                parentRelative.isEmpty() ? subfolder.Name : parentRelative + DelimiterOf(parentPath) + subfolder.Name;
            if (FOptions.ShouldEnter && !FOptions.ShouldEnter(subfolder, relativePath))
                continue;
            // Entering adds to FFolders, which may move `current`.
            const TFileEntry entering = subfolder;
            return !Reach([&] { FDescent.Enter(entering, native); }, entering.Path, relativePath) ||
                   FVisit(FFolders.back().Folder);
        }
        FFolders.pop_back();
        FDescent.Leave();
        return true;
    }

    /// Enters a folder and reads it. False when it is missing or cannot be read, which the walk passes over.
    bool Reach(const std::function<void()>& enter, const QString& path, const QString& relativePath) {
        bool entered = false;
        try {
            enter();
            entered = true;
            const int descriptor = FDescent.Current();
            FFolders.push_back({{path, relativePath, FRead(descriptor, path), descriptor}});
            return true;
        } catch (const EOSError& error) {
            if (entered)
                FDescent.Leave();
            if (FOptions.OnListingError)
                FOptions.OnListingError(path, error);
            else if (!error.IsNotFound())
                throw;
            return false;
        }
    }

    const TWalkOptions& FOptions;
    const TReadFolder& FRead;
    const std::function<bool(const TFolder&)>& FVisit;
    TDescent FDescent;
    std::vector<TVisited> FFolders;
};

// Adds up a folder as a mask of every entry but directories would list it, with the same errors, and lists only its
// subfolders: a size needs no name, path or order of a file, nor whether it is read-only.
class TFolderSummer {
public:
    explicit TFolderSummer(TTreeSize& total) : FTotal(total) {}

    TFileEntries operator()(int folder, const QString& path) const {
        const QString prefix = IncludeTrailingPathDelimiter(path);
        TFileEntries subfolders;
        ForEachName(folder, path, [&](const char* name, unsigned char) {
            struct stat status;
            if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT)
                    ThrowLastError(prefix + FromNativeName(name));
                return; // It has vanished.
            }
            if (S_ISDIR(status.st_mode) || S_ISLNK(status.st_mode)) {
                // Only a folder or a link to one needs the whole story, and a link's size is that of its target.
                const auto info = QueryAt(folder, name);
                if (!info && errno != ENOENT)
                    ThrowLastError(prefix + FromNativeName(name));
                if (info && info->IsDirectory) {
                    const QString entryName = FromNativeName(name);
                    subfolders.push_back({*info, entryName, prefix + entryName});
                } else if (info) {
                    Add(info->Size);
                }
            } else {
                Add(S_ISREG(status.st_mode) ? status.st_size : 0);
            }
        });
        SortByName(subfolders);
        return subfolders;
    }

private:
    void Add(qint64 bytes) const {
        ++FTotal.Files;
        FTotal.Bytes += bytes;
    }

    TTreeSize& FTotal;
};

/// Lists only the subfolders of a folder, and adds its other entries whose names `wildcard` matches to `files`.
TFileEntries ReadFolderTimes(int folder, const QString& path, const TWildcard& wildcard, TTimedFiles& files) {
    const QString prefix = IncludeTrailingPathDelimiter(path);
    TFileEntries subfolders;
    ForEachName(folder, path, [&](const char* native, unsigned char) {
        const auto info = QueryKindAndTimesAt(folder, native);
        if (!info) {
            if (errno != ENOENT)
                ThrowLastError(prefix + FromNativeName(native));
            return; // It has vanished.
        }
        if (info->IsDirectory) {
            const QString name = FromNativeName(native);
            subfolders.push_back({*info, name, JoinedPath(prefix, name)});
        } else if (wildcard.MatchesEveryName() || wildcard.Matches(FromNativeName(native))) {
            files.Add(native, info->LastWriteTime);
        }
    });
    SortByName(subfolders);
    return subfolders;
}

/// The entries of the open folder `folder` that the pattern and the mask let through, each as `query` finds it.
template <class TQuery>
TFileEntries ListWith(int folder, const QString& path, const QString& pattern, TFileAttributes mask, TQuery query) {
    const QString prefix = IncludeTrailingPathDelimiter(path);
    const TWildcard wildcard(pattern);
    TFileEntries entries;
    ForEachName(folder, path, [&](const char* native, unsigned char) {
        const QString name = FromNativeName(QByteArrayView(native, qstrlen(native)));
        if (!wildcard.Matches(name))
            return;
        const auto info = query(folder, native);
        if (!info && errno != ENOENT)
            ThrowLastError(prefix + name);
        if (TFileEntry entry{info.value_or(TFileInfo()), name, JoinedPath(prefix, name)};
            info && PassesMaskAt(folder, native, entry, mask))
            entries.push_back(std::move(entry));
    });
    SortByName(entries);
    return entries;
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

} // namespace

QSet<QByteArray> Posix::NamesIn(int folder, const QString& path) {
    Check(lseek(folder, 0, SEEK_SET), path);
    QSet<QByteArray> names;
    ForEachName(folder, path, [&](const char* name, unsigned char) { names.insert(name); });
    return names;
}

TDescriptor Posix::OpenFolder(int parent, QByteArrayView native, const QString& path) {
    const TReached folder(parent, native.isEmpty() ? QByteArray(".") : native.toByteArray(), path);
    return TDescriptor(Check(openat(folder.Folder(), folder.Name(), FolderFlags), path));
}

TFileEntries Posix::ListOpen(int folder, const QString& path, const QString& pattern, TFileAttributes mask) {
    return ListWith(folder, path, pattern, mask, QueryAt);
}

TFileEntries Posix::ListKindsOpen(int folder, const QString& path) {
    const QString prefix = IncludeTrailingPathDelimiter(path);
    TFileEntries entries;
    ForEachName(folder, path, [&](const char* native, unsigned char type) {
        struct stat status;
        if (type == DT_UNKNOWN) {
            if (fstatat(folder, native, &status, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT)
                    ThrowLastError(prefix + FromNativeName(native));
                return; // It has vanished.
            }
            type = IFTODT(status.st_mode);
        }
        const QString name = FromNativeName(QByteArrayView(native, qstrlen(native)));
        TFileEntry entry{{}, name, JoinedPath(prefix, name)};
        entry.IsFile = type == DT_REG;
        entry.IsDirectory = type == DT_DIR;
        entry.IsLink = type == DT_LNK;
        entries.push_back(std::move(entry));
    });
    SortByName(entries);
    return entries;
}

TFileEntries Posix::ListAt(int parent, const char* native, const QString& folder, const QString& pattern,
                           TFileAttributes mask) {
    return ListOpen(OpenFolder(parent, native, folder).Get(), folder, pattern, mask);
}

TFileEntries ListDirectory(const QString& folder, const QString& pattern, TFileAttributes mask) {
    return ListAt(AT_FDCWD, folder.isEmpty() ? QByteArray(".") : ToNativePath(folder), folder, pattern, mask);
}

TFileEntries FindFiles(const QString& spec, TFileAttributes mask) {
    const QString name = ExtractFileName(spec);
    if (HasWildcard(name))
        return ListIfPresent(ExtractFilePath(spec), name, mask).value_or(TFileEntries());

    const auto info = name.isEmpty() || name == "." || name == ".." ? std::nullopt : QueryFile(spec);
    if (const TFileEntry entry{info.value_or(TFileInfo()), name, spec};
        info && PassesMask(entry, mask, [&] { return StoredAttributes(TReached(spec).ShortPath()); }))
        return {entry};
    return {};
}

TFileEntries TFolder::Matching(const QString& pattern, TFileAttributes mask) const {
    const TWildcard wildcard(pattern);
    TFileEntries matches;
    std::ranges::copy_if(Entries, std::back_inserter(matches), [&](const TFileEntry& entry) {
        return wildcard.Matches(entry.Name) && PassesMask(entry, mask, [&] {
                   return Descriptor >= 0 ? StoredAttributesAt(Descriptor, ToBytes(entry.Name))
                                          : StoredAttributes(TReached(entry.Path).ShortPath());
               });
    });
    return matches;
}

bool WalkFolders(const QString& root, const TWalkOptions& options, const std::function<bool(const TFolder&)>& visit) {
    const TReadFolder list = [](int folder, const QString& path) { return ListOpen(folder, path, "*", faAnyFile); };
    return TWalker(options, list, visit).Walk(root);
}

TTimedFiles::TTimedFiles(const QString& folder) : FPrefix(IncludeTrailingPathDelimiter(folder)) {}

TTimedFiles::TTimedFiles(const QString& path, TFileTime lastWriteTime) : FPrefix(path) {
    Add({}, lastWriteTime);
}

void TTimedFiles::Add(QByteArrayView name, TFileTime lastWriteTime) {
    FFiles.push_back({FNames.size(), lastWriteTime});
    FNames.append(name).append('\0');
}

QString TTimedFiles::PathOf(size_t file) const {
    return FPrefix + FromNativeName(FNames.constData() + FFiles[file].NameAt);
}

std::vector<size_t> TTimedFiles::InListingOrder(const std::function<bool(TFileTime)>& select) const {
    std::vector<std::pair<QString, size_t>> selected;
    for (size_t file = 0; file < FFiles.size(); ++file)
        if (select(FFiles[file].LastWriteTime))
            selected.emplace_back(FromNativeName(FNames.constData() + FFiles[file].NameAt), file);
    SortByName(selected, [](const std::pair<QString, size_t>& each) -> const QString& { return each.first; });
    std::vector<size_t> files;
    files.reserve(selected.size());
    for (const auto& each : selected)
        files.push_back(each.second);
    return files;
}

bool WalkFolderTimes(const QString& root, const QString& pattern, const std::function<bool(TTimedFiles&)>& visit) {
    const TWildcard wildcard(pattern);
    // The walk reads each folder right before it visits it.
    std::optional<TTimedFiles> files;
    const TReadFolder read = [&](int folder, const QString& path) {
        files.emplace(path);
        return ReadFolderTimes(folder, path, wildcard, *files);
    };
    return TWalker({}, read, [&](const TFolder&) { return visit(*files); }).Walk(root);
}

bool SumTree(const QString& root, TFileAttributes folderMask, const std::function<bool()>& stopped, TTreeSize& total) {
    if (stopped())
        return false;
    const TReadFolder sum = TFolderSummer(total);
    return TWalker({.FolderMask = folderMask}, sum, [&](const TFolder&) { return !stopped(); }).Walk(root);
}

} // namespace Ox

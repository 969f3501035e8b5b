#pragma once

#include "Errors.h"
#include "Files.h"

#include <QByteArray>

#include <functional>
#include <vector>

// What folders hold. Listings are sorted by name, ignoring case, and never hold "." or "..".
// A mask leaves out the entries that have faHidden, faSysFile or faDirectory while the mask lacks it.
// Folders are listed and walked at any depth: each is opened from the one above it, never by a path that the system
// would find too long, and a walk keeps few of them open.

namespace Ox {

struct TFileEntry : TFileInfo {
    QString Name;
    /// The folder as it was given, joined with the name.
    QString Path;
};
using TFileEntries = std::vector<TFileEntry>;

/// The entries of a folder, the current one when it is empty. Throws EOSError when it cannot be listed.
TFileEntries ListDirectory(const QString& folder, const QString& pattern = "*", TFileAttributes mask = faAnyFile);

/// The entries that match a path whose name may hold wildcards. A missing folder has none.
TFileEntries FindFiles(const QString& spec, TFileAttributes mask = faAnyFile);

/// A folder that a walk has come to.
struct TFolder {
    QString Path;
    /// The path from the walk's root, for which it is empty.
    QString RelativePath;
    TFileEntries Entries;
    /// The folder itself, open while it is visited and closed afterwards. Its entries are reached by name from here
    /// with the system's calls that take a folder (openat, fstatat, unlinkat and the like), at any depth, where
    /// `Path` joined with a name may be longer than the system takes.
    int Descriptor = -1;

    /// Asks about attributes through `Descriptor`, so only while the folder is visited.
    TFileEntries Matching(const QString& pattern, TFileAttributes mask = faAnyFile) const;
};

struct TWalkOptions {
    /// Which subfolders are entered.
    TFileAttributes FolderMask = faAnyFile;
    /// A link to a folder that holds the link is never entered.
    bool FollowLinks = true;
    /// Asked just before a subfolder is entered, with its path from the root.
    std::function<bool(const TFileEntry& subfolder, const QString& relativePath)> ShouldEnter;
    /// When set, hears of every folder that is missing or cannot be listed, and the walk goes on without that one.
    std::function<void(const QString& path, const EOSError& error)> OnListingError;
};

/// Visits `root` and then each of its subfolders, depth-first, until `visit` returns false; says whether it got to
/// the end. A folder that is missing or vanishes is passed over, and one that cannot be listed throws EOSError.
bool WalkFolders(const QString& root, const TWalkOptions& options, const std::function<bool(const TFolder&)>& visit);

/// Files with their last-write times, links followed, as a check of times takes them: a folder's files in the order
/// that the system gives them, each name as the system gives it, so that only the paths that the check reports are
/// made and put in the order of listings. A file can also be named on its own.
class TTimedFiles {
public:
    /// The files of the folder `folder`, when they are added by name.
    explicit TTimedFiles(const QString& folder);
    /// One file, by its path.
    TTimedFiles(const QString& path, TFileTime lastWriteTime);

    /// `name` as the system gives it.
    void Add(QByteArrayView name, TFileTime lastWriteTime);

    size_t Count() const { return FFiles.size(); }
    TFileTime LastWriteTime(size_t file) const { return FFiles[file].LastWriteTime; }
    /// The folder joined with the file's name, or the path that named it.
    QString PathOf(size_t file) const;
    /// The files of which `select` is true, in the order of listings.
    std::vector<size_t> InListingOrder(const std::function<bool(TFileTime)>& select) const;

private:
    struct TFile {
        /// In FNames, where the name ends with a NUL.
        qsizetype NameAt;
        TFileTime LastWriteTime;
    };

    QString FPrefix;
    QByteArray FNames;
    std::vector<TFile> FFiles;
};

/// Visits `root` and each of its subfolders as WalkFolders does with the default options, but hands `visit` the files
/// of each folder whose names match `pattern`, and no attribute but the last-write time; `visit` may move them away.
bool WalkFolderTimes(const QString& root, const QString& pattern, const std::function<bool(TTimedFiles&)>& visit);

/// What the entries of a tree other than its folders add up to, links followed.
struct TTreeSize {
    qint64 Files = 0;
    qint64 Bytes = 0;
};

/// Adds to `total` the entries that a walk from `root` with this folder mask, links followed, would list with a mask of
/// every entry but directories, and with the same errors. `stopped` is asked before each folder, and says whether the
/// sum ends there; the result says whether it got to the end.
bool SumTree(const QString& root, TFileAttributes folderMask, const std::function<bool()>& stopped, TTreeSize& total);

} // namespace Ox

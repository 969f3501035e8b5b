#pragma once

#include "Errors.h"
#include "Files.h"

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

/// WalkFolders with the default options, for a visit that looks at no entry's IsReadOnly, which is left false: a walk
/// that never asks costs the system one call fewer for each entry when the user is not root.
bool WalkFolderTimes(const QString& root, const std::function<bool(const TFolder&)>& visit);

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

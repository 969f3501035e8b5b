#pragma once

#include "Host/Action.h"
#include "Host/FileSet.h"
#include "Platform/System/Listing.h"

// What the actions on files and folders share.

namespace Ox {

/// The mask of every entry but directories.
constexpr TFileAttributes faAllButDirectories = faAnyFile & ~faDirectory;

struct TFileSearch {
    /// A path whose name may hold wildcards.
    QString Spec;
    TFileAttributes Mask = faAllButDirectories;
    bool Recurse = false;
    /// Which subfolders are searched; by default not the hidden and the system ones.
    TFileAttributes FolderMask = faDirectory;
};

/// Visits the matches of a folder before those of its subfolders. Says whether it got to the end, which a stop of the
/// run prevents. Throws EOSError for a folder that cannot be listed.
bool ForEachMatch(const TOxAction& action, const TFileSearch& search,
                  const std::function<void(const TFileEntry&)>& visit);

/// Fails the step when the project has no such set.
TFileSet& RequireFileSet(const TOxAction& action, const QString& name);
/// For work that cannot return early.
void ThrowIfStopped(const TOxAction& action);

/// Clears attributes ahead of a removal, which reports it if that did not work. What a link points to is left alone.
void TakeAttributesOff(const QString& path, TFileAttributes attributes);

/// While the description is too long, the folders of these paths are taken out of it, one path after the other.
QString ShortenDescription(QString description, const QStringList& paths);

} // namespace Ox

/*
 * Decides which files and folders a run is about. Entries of a name list are sorted into bare
 * names, which match in any folder, and paths, which are kept relative to a root so that one entry
 * serves both trees. The selection combines these lists with limits on size, times and attributes.
 */
#include "Selection.h"

#include "Platform/System/FileDetails.h"
#include "Platform/System/Paths.h"

namespace Ox {
namespace {

bool MatchesAny(const QString& text, const QStringList& patterns) {
    return std::ranges::any_of(patterns, [&](const QString& pattern) { return MatchesWildcard(text, pattern); });
}

} // namespace

void TNameList::Add(const QString& entry, const QStringList& roots) {
    if (entry.isEmpty())
        return;
    // Set even if the path turns out to lie below no root. The list then matches nothing, whereas
    // an empty list of files to copy would take them all.
    FIsEmpty = false;
    const QString path = ExcludeTrailingPathDelimiter(entry);
    if (ExtractFileName(path) == path) {
        FNames << path;
        return;
    }
    // A relative path may start at the current folder or at the root.
    for (const QString& root : roots)
        for (const QString& absolute : {ExpandFileName(path), ExpandFileName(path, root)})
            if (const auto below = PathBelow(root, absolute))
                FPaths << WithDelimiter(*below, '/');
    FPaths.removeDuplicates();
}

bool TNameList::Matches(const QString& folder, const QString& name) const {
    return MatchesAny(name, FNames) ||
           (!FPaths.isEmpty() && MatchesAny(WithDelimiter(JoinPath(folder, name), '/'), FPaths));
}

// The checks that ask the system about the file come last and run only if a limit needs them.
bool TSelection::TakesFile(const QString& folder, const TFileEntry& file) const {
    return (Files.IsEmpty() || Files.Matches(folder, file.Name)) && !ExcludedFiles.Matches(folder, file.Name) &&
           !(ExcludeLinks && file.IsLink) && Size.Holds(file.Size) && WriteTime.Holds(file.LastWriteTime) &&
           (AccessTime == AnyTime || AccessTime.Holds(GetLastAccessTime(file.Path))) && TakesAttributesOf(file);
}

bool TSelection::TakesFolder(const QString& parent, const TFileEntry& folder) const {
    return !ExcludedFolders.Matches(parent, folder.Name) && !(ExcludeLinks && folder.IsLink);
}

bool TSelection::TakesAttributesOf(const TFileEntry& file) const {
    if (!WantedAttributes && !ExcludedAttributes)
        return true;
    const TFileAttributes attributes = GetFileAttributes(file.Path);
    // Wanted attributes that are set but 0 take no file, unlike ones that are not set.
    return (!WantedAttributes || attributes & *WantedAttributes) && !(attributes & ExcludedAttributes);
}

} // namespace Ox

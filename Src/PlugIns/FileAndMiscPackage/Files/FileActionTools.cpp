#include "FileActionTools.h"

#include "Platform/System/Paths.h"

namespace Ox {

bool ForEachMatch(const TOxAction& action, const TFileSearch& search,
                  const std::function<void(const TFileEntry&)>& visit) {
    const auto visitAll = [&](const TFileEntries& matches) {
        for (const TFileEntry& entry : matches) {
            if (action.GetStopSignalled())
                break;
            visit(entry);
        }
        return !action.GetStopSignalled();
    };
    if (!search.Recurse)
        return visitAll(FindFiles(search.Spec, search.Mask));
    const QString pattern = ExtractFileName(search.Spec);
    return WalkFolders(ExtractFilePath(search.Spec), {.FolderMask = search.FolderMask},
                       [&](const TFolder& folder) { return visitAll(folder.Matching(pattern, search.Mask)); });
}

TFileSet& RequireFileSet(const TOxAction& action, const QString& name) {
    if (TFileSet* set = action.FindFileSet(name))
        return *set;
    throw EFailAction("FileSet \"" + name + "\" not found.");
}

void ThrowIfStopped(const TOxAction& action) {
    if (action.GetStopSignalled())
        throw EFailAction("The run was stopped");
}

void TakeAttributesOff(const QString& path, TFileAttributes attributes) {
    try {
        if (attributes != 0 && !GetFileInfo(ExcludeTrailingPathDelimiter(path)).IsLink)
            SetFileAttributes(path, GetFileAttributes(path) & ~attributes);
    } catch (const EOSError&) {
        // An entry that belongs to somebody else may be removable all the same.
    }
}

QString ShortenDescription(QString description, const QStringList& paths) {
    constexpr int longestDescription = 100;
    for (const QString& path : paths)
        if (description.size() > longestDescription)
            description.remove(ExtractFilePath(path));
    return description;
}

} // namespace Ox

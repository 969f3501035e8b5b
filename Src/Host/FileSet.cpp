#include "FileSet.h"

#include "Action.h"
#include "Platform/System/Listing.h"
#include "Platform/System/Paths.h"

#include <span>

namespace Ox {
namespace {

using TNames = std::span<const QString>;

QStringList SplitNames(QString path) {
    return path.replace('\\', '/').split('/', Qt::SkipEmptyParts);
}

/// With `orBelow`, also whether something below the path could match. The calls go only as deep as the pattern,
/// whatever the depth of the path.
bool Matches(TNames pattern, TNames path, bool orBelow) {
    if (pattern.empty())
        return path.empty();
    if (pattern.front() == u"**") {
        if (orBelow)
            return true;
        // "**" stands for any number of the path's first names.
        for (size_t skipped = 0; skipped <= path.size(); ++skipped)
            if (Matches(pattern.subspan(1), path.subspan(skipped), false))
                return true;
        return false;
    }
    if (path.empty())
        return orBelow;
    return MatchesWildcard(path.front(), pattern.front()) && Matches(pattern.subspan(1), path.subspan(1), orBelow);
}

class TPatterns {
public:
    TPatterns(const QStringList& patterns, const TOxAction& action, const QString& caption) {
        for (const QString& pattern : patterns) {
            const QString text = action.ExpandRequired(caption, pattern);
            QStringList names = SplitNames(IsPathDelimiter(text.back()) ? text + "**" : text);
            names.removeAll(".");
            const auto bothAny = [](const QString& a, const QString& b) { return a == u"**" && b == u"**"; };
            names.erase(std::unique(names.begin(), names.end(), bothAny), names.end());
            FPatterns << names;
        }
    }

    bool Match(const QStringList& path) const {
        return std::ranges::any_of(FPatterns, [&](const auto& pattern) { return Matches(pattern, path, false); });
    }

    bool MatchSomeBelow(const QStringList& folder) const {
        return std::ranges::any_of(FPatterns, [&](const auto& pattern) { return Matches(pattern, folder, true); });
    }

    bool MatchAllBelow(const QStringList& folder) const {
        return std::ranges::any_of(FPatterns, [&](const QStringList& pattern) {
            return pattern.endsWith("**") && Matches(pattern, folder, false);
        });
    }

private:
    QList<QStringList> FPatterns;
};

} // namespace

QString TFileSet::BaseDirectory(const TOxAction& action) const {
    const QString base = Base.isEmpty() ? QString() : action.ExpandRequired("Base of file set " + Name, Base);
    return ExcludeTrailingPathDelimiter(ExpandFileName(base));
}

const QStringList& TFileSet::Files(const TOxAction& action) {
    if (!FFiles)
        Refresh(action);
    return *FFiles;
}

qint64 TFileSet::TotalSize(const TOxAction& action) {
    Files(action);
    return FTotalSize;
}

void TFileSet::Refresh(const TOxAction& action) {
    const QString caption = "Pattern of file set " + Name;
    const TPatterns include(Include.isEmpty() ? QStringList{"**"} : Include, action, caption);
    const TPatterns exclude(Exclude, action, caption);
    const auto shouldEnter = [&](const TFileEntry&, const QString& relativePath) {
        const QStringList names = SplitNames(relativePath);
        return include.MatchSomeBelow(names) && !exclude.MatchAllBelow(names);
    };

    QStringList files;
    qint64 totalSize = 0;
    const bool finished = WalkFolders(BaseDirectory(action), {.ShouldEnter = shouldEnter}, [&](const TFolder& folder) {
        QStringList names = SplitNames(folder.RelativePath) << QString();
        for (const TFileEntry& entry : folder.Entries) {
            names.back() = entry.Name;
            if (!entry.IsDirectory && include.Match(names) && !exclude.Match(names)) {
                files << entry.Path;
                totalSize += entry.Size;
            }
        }
        return !action.GetStopSignalled();
    });
    if (!finished)
        throw EFailAction("Stopped while listing file set " + Name);
    FFiles = files;
    FTotalSize = totalSize;
}

} // namespace Ox

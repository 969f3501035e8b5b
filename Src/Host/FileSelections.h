#pragma once

#include <QStringList>

#include <deque>
#include <functional>

namespace Ox {

/// One file, or the files of a folder that match a pattern, with their folder inside an output such as a disc image.
class TFileSelection {
public:
    QString FPath;
    bool FIsFolder = false;
    bool FRecurse = false;
    /// Only ever shown.
    QString FSize;
    /// A wildcard, or with `FIsRegExpr` a regular expression. Read it with `GetRegExprPattern`.
    QString FRegExprPattern;
    bool FIsRegExpr = false;
    QString FDestination = "\\";

    TFileSelection() = default;
    /// From what `AsString` gives; an empty line gives the defaults. Throws EOxError for a malformed one.
    explicit TFileSelection(const QString& line);

    QString AsString() const;
    /// Empty for a file, and "*.*" for a folder that has none.
    QString GetRegExprPattern() const;
    /// "Path <Pattern>". Together with the destination, it identifies the selection in a list.
    QString GetSelection() const { return GenerateSelectionString(FPath, GetRegExprPattern()); }
    static QString GenerateSelectionString(const QString& path, const QString& pattern);

    /// Adds the paths of the selected files that exist.
    void ProcessSelection(QStringList& list) const;
    /// Adds the paths of the matching files, those of a folder before those of its subfolders. It ends early when
    /// `isStopped` says so. Throws for a bad regular expression and for a folder that cannot be listed.
    static void ProcessFolder(QStringList& list, const QString& path, const QString& pattern, bool recurse,
                              bool isRegExpr, bool includeHidden, const std::function<bool()>& isStopped = {});
};

/// Selections in their order, stored as a line each.
class TFileSelectionList {
public:
    TFileSelectionList() = default;
    explicit TFileSelectionList(const QStringList& lines);
    static TFileSelectionList LoadFromFile(const QString& fileName);

    TFileSelection& AddSelection(const QString& line = {});
    QStringList SaveSelections() const;
    /// In UTF-16.
    void SaveSelectionsToFile(const QString& fileName) const;
    /// A copy whose patterns are as they would be stored.
    TFileSelectionList Clone() const { return TFileSelectionList(SaveSelections()); }

    // `fullPath` is what `GetSelection` gives. Both texts are compared exactly.

    bool DoesSelectionExist(const QString& fullPath, const QString& destination) const;
    /// Null when there is none.
    TFileSelection* FindSelection(const QString& fullPath, const QString& destination);
    void DeleteSelection(const QString& fullPath, const QString& destination);

    int GetSelectionCount() const { return int(FSelections.size()); }
    /// Throws EOxError for an index outside the list.
    const TFileSelection& GetSelectionAtIndex(int index) const;
    auto begin() const { return FSelections.begin(); }
    auto end() const { return FSelections.end(); }

private:
    /// The count when there is none.
    int IndexOf(const QString& fullPath, const QString& destination) const;

    std::deque<TFileSelection> FSelections;
};

} // namespace Ox

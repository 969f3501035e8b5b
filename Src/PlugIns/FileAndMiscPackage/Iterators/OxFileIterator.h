#pragma once

#include "Host/Iterator.h"

#include <vector>

namespace Ox {

/// Paths in one text, a line feed between each two: a list of many paths in little more than their characters.
class TPathList {
public:
    TPathList() = default;
    explicit TPathList(const QStringList& paths);

    void Append(QStringView path);
    qsizetype Size() const { return qsizetype(FStarts.size()); }
    QStringView At(qsizetype index) const;
    QStringList ToList() const;
    /// The paths joined by line feeds.
    const QString& Joined() const { return FText; }

private:
    QString FText;
    std::vector<qsizetype> FStarts;
};

/// Runs its children for each match of a file specification, or for each file of a file set.
class TFileIterator : public TOxBaseIterator {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.file.iterator")
    Q_PROPERTY(QString FileSpec MEMBER FileSpec)
    Q_PROPERTY(bool Recurse MEMBER Recurse WRITE SetRecurse)
    Q_PROPERTY(bool IncludeFilePath MEMBER IncludeFilePath WRITE SetIncludeFilePath)
    Q_PROPERTY(int FileCount READ GetFileCount)
    Q_PROPERTY(int FileIndex READ GetFileIndex)
    Q_PROPERTY(bool FindAnyFile MEMBER FindAnyFile)
    Q_PROPERTY(bool UseFileSet MEMBER UseFileSet)
    Q_PROPERTY(QString FileSetName MEMBER FileSetName)
    Q_PROPERTY(bool FileSetRefreshBefore MEMBER FileSetRefreshBefore)
    Q_PROPERTY(bool FileSetRefreshAfterEach MEMBER FileSetRefreshAfterEach)
    Q_PROPERTY(bool StrictExtensionMatch MEMBER StrictExtensionMatch)
    Q_PROPERTY(bool IncludeRelativePath MEMBER IncludeRelativePath WRITE SetIncludeRelativePath)
    Q_PROPERTY(TIncludedAttributes IncludedAttributes MEMBER IncludedAttributes)
    Q_PROPERTY(bool DirectoriesOnly READ GetDirectoriesOnly WRITE SetDirectoriesOnly STORED false)

public:
    enum class TIncludedAttributes { FilesOnly, DirectoriesOnly, FilesAndDirectories };
    Q_ENUM(TIncludedAttributes)

    QString FileSpec;
    bool Recurse = false;
    bool IncludeFilePath = true;
    bool FindAnyFile = false;
    bool UseFileSet = false;
    QString FileSetName;
    bool FileSetRefreshBefore = true;
    bool FileSetRefreshAfterEach = false;
    bool StrictExtensionMatch = false;
    bool IncludeRelativePath = false;
    TIncludedAttributes IncludedAttributes = TIncludedAttributes::FilesAndDirectories;

    void SetRecurse(bool value);
    void SetIncludeFilePath(bool value);
    void SetIncludeRelativePath(bool value);
    int GetFileCount() const { return int(FPaths.Size()); }
    int GetFileIndex() const { return GetCurrentIteration() - 1; }
    // The older form of `IncludedAttributes`.
    bool GetDirectoriesOnly() const { return IncludedAttributes == TIncludedAttributes::DirectoriesOnly; }
    void SetDirectoriesOnly(bool value);

    QString GetActionName() const override { return "File/Fileset Iterator"; }
    QString GetFormattedDescription() const override;
    int GetHelpTopicID() const override { return 950; }
    QString GetQuickHelpFilename() const override { return "Plugins\\FileIterator.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QStringList GetHiddenProperties() const override { return {"FileIndex", "FileCount"}; }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool BeforeFirstIteration() override;
    QVariant GetCurrentValue() const override;
    void AfterEachIteration() override;
    void AfterLastIteration() override;

private:
    // These two give false after a stop.
    bool ListFileSpec(const QString& spec);
    bool ListFileSet();

    unsigned SearchMask() const;
    QStringList FilesOf(TFileSet& set, bool refresh);
    /// The value that the loop hands out for a path.
    QString ValueOf(QStringView path) const;
    void LogValues() const;

    /// Whole paths, whatever part of them is handed out, so that a refresh can tell equal names apart.
    TPathList FPaths;
    QString FBaseDirectory;
};

} // namespace Ox

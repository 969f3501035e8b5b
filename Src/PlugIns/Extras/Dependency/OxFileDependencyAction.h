#pragma once

#include "Host/Action.h"
#include "Host/PinnedProperties.h"
#include "Platform/System/Listing.h"

namespace Ox {

/// The files that were to give the reference date do not exist.
class EFileNotFoundException : public EOxError {
    using EOxError::EOxError;
};

/// Runs its children only when some of the listed files are newer than a reference date.
class TFileDependencyAction : public TOxAction, public IPinnedProperties {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.file.dependency")
    Q_PROPERTY(QString FileNames MEMBER FileNames)
    Q_PROPERTY(bool Fail MEMBER Fail)
    Q_PROPERTY(bool RecurseFolders MEMBER RecurseFolders)
    Q_PROPERTY(bool LogMatches MEMBER LogMatches)
    Q_PROPERTY(TDateMatchMode MatchMode MEMBER MatchMode)
    Q_PROPERTY(QDateTime StaticDate MEMBER StaticDate WRITE SetStaticDate)
    Q_PROPERTY(QString DateFileFolderPath MEMBER DateFileFolderPath)
    Q_PROPERTY(bool DateFolderRecurse MEMBER DateFolderRecurse)
    Q_PROPERTY(bool AllowTolerance MEMBER AllowTolerance)
    Q_PROPERTY(int ToleranceLength MEMBER ToleranceLength)
    Q_PROPERTY(bool FailIfFilesNonExistent MEMBER FailIfFilesNonExistent)
    Q_PROPERTY(bool AllowOverride MEMBER AllowOverride)
    Q_PROPERTY(TVariableName OverrideVariable MEMBER OverrideVariable)
    Q_PROPERTY(bool ExecuteOnFileNotFound MEMBER ExecuteOnFileNotFound)

public:
    enum TDateMatchMode { dmStatic, dmLastRun, dmFileFolderNewest, dmFileFolderOldest };
    Q_ENUM(TDateMatchMode)

    /// 1 January 2005.
    static constexpr TFileTime NeverRun = std::chrono::sys_days(std::chrono::year(2005) / 1 / 1);

    QString FileNames;
    bool Fail = false;
    bool RecurseFolders = false;
    bool LogMatches = true;
    TDateMatchMode MatchMode = dmLastRun;
    QDateTime StaticDate = QDateTime::currentDateTime();
    QString DateFileFolderPath;
    bool DateFolderRecurse = false;
    bool AllowTolerance = false;
    int ToleranceLength = 1;
    bool FailIfFilesNonExistent = false;
    bool AllowOverride = false;
    TVariableName OverrideVariable;
    bool ExecuteOnFileNotFound = false;

    void SetStaticDate(const QDateTime& value);
    TFileTime GetLastRunDateTime() const;
    void SetLastRunDateTime(TFileTime value) const;

    QString GetActionName() const override { return "File Dependency"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 5540; }
    QString GetQuickHelpFilename() const override { return "Plugins\\FileDependency.html"; }
    QStringList GetPinnedProperties() const override { return {"StaticDate"}; }
    bool Execute() override;
    TOxNextAction GetNextActionSource(TActionState state) override;

private:
    struct TFiles {
        /// In the order found: each a file named on its own or the files of a folder that a search came to.
        std::vector<TTimedFiles> Found;
        bool SomeMissing = false;

        bool IsEmpty() const;
        /// Of the files whose times `select` takes, the paths with their times, in reverse: the last line and the
        /// deepest folder first.
        std::vector<std::pair<QString, TFileTime>> LastFirst(const std::function<bool(TFileTime)>& select) const;
    };

    bool IsOverridden() const;
    bool FilesHaveChanged() const;
    TFileTime MatchDateTime() const;
    TFileTime FileFolderDateTime() const;
    TFiles ExpandPathNames(const QString& text, bool recurse) const;
    void FindMatches(const QString& mask, bool recurse, TFiles& files) const;
    void RememberRun() const;

    bool FFilesChanged = false;
    TFileTime FCheckBegan;
};

/// In the user's short date and long time format.
QString FormatTimestamp(TFileTime time);

} // namespace Ox

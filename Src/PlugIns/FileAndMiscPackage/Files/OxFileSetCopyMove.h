#pragma once

#include "Host/SetActions.h"

#include <QSet>

namespace Ox {

/// Copies or moves every file of a file set into a folder.
class TOxFileSetCopyMoveAction : public TFileSetBaseAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.fileset.copymove")
    Q_PROPERTY(QString DestinationFolder MEMBER DestinationFolder)
    Q_PROPERTY(bool RecreateHierarchy MEMBER RecreateHierarchy)
    Q_PROPERTY(bool Move MEMBER Move)
    Q_PROPERTY(bool FailIfFileNotFound MEMBER FailIfFileNotFound)
    Q_PROPERTY(bool RefreshBefore MEMBER RefreshBefore)
    Q_PROPERTY(TCopyOverwriteMode OverwriteMode MEMBER OverwriteMode)
    Q_PROPERTY(bool ClearAttributes MEMBER ClearAttributes)

public:
    enum TCopyOverwriteMode { owFail, owOverwrite, owReadOnly, owIgnore };
    Q_ENUM(TCopyOverwriteMode)

    QString DestinationFolder;
    bool RecreateHierarchy = true;
    bool Move = false;
    bool FailIfFileNotFound = false;
    bool RefreshBefore = false;
    TCopyOverwriteMode OverwriteMode = owFail;
    bool ClearAttributes = false;

    TOxFileSetCopyMoveAction() { SetCanTerminate(true); }

    QString GetActionName() const override { return "FileSet Copy/Move"; }
    QString GetFormattedDescription() const override;
    int GetHelpTopicID() const override { return 6330; }
    QString GetQuickHelpFilename() const override { return "FileSets.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;

protected:
    bool DoFileSetOperation(TFileSet& set) override;

private:
    QString Verb() const { return Move ? "Moving" : "Copying"; }
    bool DoFiles(TFileSet& set, const QString& destination);
    QString TargetOf(const QString& file, const QString& base, const QString& destination) const;
    void DoFile(const QString& source, const QString& target, qint64 size);
    /// Applies the overwrite mode. False skips the file.
    bool MayWriteTo(const QString& target) const;
    void ReportProgress(qint64 bytesDone);

    qint64 FTotalSize = 0;
    qint64 FBytesDone = 0;
    int FLastPercent = 0;
    QString FProgressText;
    /// Where this run has moved files to. Each holds the only copy of its file.
    QSet<QString> FMovedTo;
};

} // namespace Ox

#pragma once

#include "Host/Action.h"

namespace Ox {

/// Moves a directory within one file system.
class TOxMoveDirectoryAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.directory.move")
    Q_PROPERTY(QString Directory MEMBER Directory)
    Q_PROPERTY(QString DestinationDirectory MEMBER DestinationDirectory)

public:
    QString Directory;
    QString DestinationDirectory;

    QString GetActionName() const override { return "Move Directory"; }
    QString GetFormattedDescription() const override;
    QString GetActionKeywords() const override { return "Folder"; }
    int GetHelpTopicID() const override { return 3110; }
    QString GetQuickHelpFilename() const override { return "Plugins\\MoveDirectory.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;
};

/// Renames a directory or a file.
class TRenameDirAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.directory.rename")
    Q_PROPERTY(QString SourceDirectory MEMBER SourceDirectory)
    Q_PROPERTY(QString NewDirName MEMBER NewDirName)
    Q_PROPERTY(QString SourceFile MEMBER SourceFile)
    Q_PROPERTY(bool RenameDir MEMBER RenameDir)
    Q_PROPERTY(bool OverWriteExisting MEMBER OverWriteExisting)

public:
    QString SourceDirectory;
    QString NewDirName;
    QString SourceFile;
    bool RenameDir = true;
    bool OverWriteExisting = false;

    QString GetActionName() const override { return "Rename File or Directory"; }
    QString GetFormattedDescription() const override;
    int GetHelpTopicID() const override { return 2460; }
    QString GetQuickHelpFilename() const override { return "Plugins\\RenameDirectory.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    void Rename(const QString& source, const QString& newName) const;
};

} // namespace Ox

#pragma once

#include "Host/Action.h"

namespace Ox {

class TFileOrDirectoryAction : public TOxAction {
    Q_OBJECT
    Q_PROPERTY(QString FileOrDirectory MEMBER FileOrDirectory)
    Q_PROPERTY(bool Force MEMBER Force)

public:
    QString FileOrDirectory;
    bool Force = false;

    QString GetFormattedDescription() const override { return Describe(FileOrDirectory); }
    QString GetActionKeywords() const override { return "Folder"; }
    QStringList GetPropertyHelp() const override { return {"Force=Also create the missing directories above it."}; }
};

class TCreateDirectoryAction : public TFileOrDirectoryAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.directory.create")

public:
    QString GetActionName() const override { return "Create Directory"; }
    int GetHelpTopicID() const override { return 552; }
    QString GetQuickHelpFilename() const override { return "Plugins\\CreateDirectory.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;
};

class TDeleteDirectoryAction : public TFileOrDirectoryAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.directory.delete")
    Q_PROPERTY(bool DeleteTree MEMBER DeleteTree)
    Q_PROPERTY(bool DeleteReadOnly MEMBER DeleteReadOnly)
    Q_PROPERTY(bool DeleteHidden MEMBER DeleteHidden)
    Q_PROPERTY(bool LogDeletedFiles MEMBER LogDeletedFiles)
    Q_PROPERTY(bool EnableDelay MEMBER EnableDelay)
    Q_PROPERTY(bool FailIfNoDirectory MEMBER FailIfNoDirectory)

public:
    bool DeleteTree = false;
    bool DeleteReadOnly = false;
    bool DeleteHidden = false;
    bool LogDeletedFiles = false;
    bool EnableDelay = false;
    bool FailIfNoDirectory = false;

    TDeleteDirectoryAction() { SetCanTerminate(true); }

    QString GetActionName() const override { return "Delete Directory"; }
    QString GetFormattedDescription() const override;
    int GetHelpTopicID() const override { return 553; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DeleteDirectory.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QStringList GetHiddenProperties() const override { return {"Force"}; }
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    void Delete(const QString& directory) const;
};

/// Deletes everything below a directory, and keeps the directory.
class TCleanDirectoryAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.directory.clean")
    Q_PROPERTY(QString Directory MEMBER Directory)
    Q_PROPERTY(bool FailIfNoDirectory MEMBER FailIfNoDirectory)
    Q_PROPERTY(bool EnableDelay MEMBER EnableDelay)

public:
    QString Directory;
    bool FailIfNoDirectory = true;
    bool EnableDelay = false;

    TCleanDirectoryAction() { SetCanTerminate(true); }

    QString GetActionName() const override { return "Clean Directory"; }
    QString GetFormattedDescription() const override { return Describe(Directory); }
    QString GetActionKeywords() const override { return "Folder Directory Clean"; }
    int GetHelpTopicID() const override { return 5531; }
    QStringList GetPropertyHelp() const override;
    bool Execute() override;
};

} // namespace Ox

#pragma once

#include "Host/Action.h"

namespace Ox {

/// Sets, clears or leaves alone each attribute of the files of a specification or a file set.
class TSetFileAttributesAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.file.setattributes")
    Q_PROPERTY(QString FileSpec MEMBER FileSpec)
    Q_PROPERTY(QString FileSetName MEMBER FileSetName)
    Q_PROPERTY(bool Recurse MEMBER Recurse)
    Q_PROPERTY(TAttributeSetting Archive MEMBER Archive)
    Q_PROPERTY(TAttributeSetting Hidden MEMBER Hidden)
    Q_PROPERTY(TAttributeSetting ReadOnly MEMBER ReadOnly)
    Q_PROPERTY(TAttributeSetting SystemFile MEMBER SystemFile)
    Q_PROPERTY(bool LogAllFiles MEMBER LogAllFiles)
    Q_PROPERTY(bool FailIfFileNotFound MEMBER FailIfFileNotFound)
    Q_PROPERTY(bool UseFileSet MEMBER UseFileSet)

public:
    enum TAttributeSetting { asNone, asSet, asClear };
    Q_ENUM(TAttributeSetting)

    QString FileSpec;
    QString FileSetName;
    bool Recurse = false;
    TAttributeSetting Archive = asNone;
    TAttributeSetting Hidden = asNone;
    TAttributeSetting ReadOnly = asNone;
    TAttributeSetting SystemFile = asNone;
    bool LogAllFiles = false;
    bool FailIfFileNotFound = true;
    bool UseFileSet = false;

    TSetFileAttributesAction() { SetCanTerminate(true); }

    QString GetActionName() const override { return "Set File Attributes"; }
    QString GetFormattedDescription() const override;
    int GetHelpTopicID() const override { return 556; }
    QString GetQuickHelpFilename() const override { return "Plugins\\SetFileAttributes.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    /// The bits of the attributes that have this setting.
    unsigned BitsWith(TAttributeSetting setting) const;
    bool ProcessFileSet() const;
    bool ProcessFileSpec() const;
    void ProcessFile(const QString& file) const;
};

} // namespace Ox

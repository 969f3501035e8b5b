#pragma once

#include "Host/Action.h"

namespace Ox {

/// Tests whether a file, a folder, a match of a pattern or any file of a file set exists.
class TFileExistsAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.file.exists")
    Q_PROPERTY(QString FileOrDirectory MEMBER FileOrDirectory)
    Q_PROPERTY(QString FileSet MEMBER FileSet)
    Q_PROPERTY(bool FailIfExists READ GetFailIfExists WRITE SetFailIfExists STORED false)
    Q_PROPERTY(TFileExistsMode ExistsMode MEMBER ExistsMode)
    Q_PROPERTY(TVariableName Variable MEMBER Variable)
    Q_PROPERTY(bool UseFileSpec MEMBER UseFileSpec)

public:
    enum TFileExistsMode { feFailIfExists, feFailIfMissing, feIgnore };
    Q_ENUM(TFileExistsMode)

    QString FileOrDirectory;
    QString FileSet;
    TFileExistsMode ExistsMode = feFailIfMissing;
    TVariableName Variable;
    bool UseFileSpec = true;

    // The older form of `ExistsMode`.
    bool GetFailIfExists() const { return ExistsMode == feFailIfExists; }
    void SetFailIfExists(bool value) { ExistsMode = value ? feFailIfExists : feFailIfMissing; }

    QString GetActionName() const override { return "If File/Folder Exists"; }
    QString GetFormattedDescription() const override;
    QString GetActionKeywords() const override { return "Directory FileSet Check"; }
    int GetHelpTopicID() const override { return 551; }
    QString GetQuickHelpFilename() const override { return "Plugins\\CheckFileExists.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QStringList GetHiddenProperties() const override { return {"FailIfExists"}; }
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    bool IsAcceptable(bool found) const { return ExistsMode == feIgnore || found == (ExistsMode == feFailIfMissing); }
    /// Logs the result at the level that the mode gives it, and passes `found` on.
    bool Report(bool found, const QString& text) const;
    bool TestFileSpec() const;
    bool TestFileSet() const;
};

} // namespace Ox

/*
 * Declares the action that creates a text file, with its settings as Qt properties. MEMBER ties
 * each property to the public field of the same name, and the alias and help lists refer to these
 * names as plain strings, so a rename has to be made in all of them.
 */
#pragma once

#include "Host/Action.h"

namespace Ox {

class TOxCreateTextFileAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.textfile.create")
    Q_PROPERTY(QString FileContents MEMBER FileContents)
    Q_PROPERTY(bool OverwriteExisting MEMBER OverwriteExisting)
    Q_PROPERTY(QString NewFileName MEMBER NewFileName)
    Q_PROPERTY(bool CreateDirectory MEMBER CreateDirectory)
    Q_PROPERTY(TEncodingType Encoding MEMBER Encoding)
    Q_PROPERTY(bool WriteBOM MEMBER WriteBOM)

public:
    QString FileContents;
    // When false, an existing file makes Execute fail before the contents are expanded.
    bool OverwriteExisting = false;
    QString NewFileName;
    // Takes effect before the check for an existing file.
    bool CreateDirectory = true;
    TEncodingType Encoding = TEncodingType::UTF8;
    bool WriteBOM = false;

    QString GetActionName() const override { return "Create Text File"; }
    QString GetFormattedDescription() const override;
    QString GetActionKeywords() const override { return "New"; }
    int GetHelpTopicID() const override { return 3220; }
    QString GetQuickHelpFilename() const override { return "Plugins\\CreateTextFile.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    bool CreateFolder(const QString& folder) const;
};

} // namespace Ox

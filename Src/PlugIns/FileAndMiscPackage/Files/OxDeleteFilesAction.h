/*
 * Declares the step that deletes files by specification and keeps the number deleted in its last
 * run for scripts.
 */
#pragma once

#include "Host/Action.h"

namespace Ox {

/// Deletes the files of one folder that match a specification.
class TDeleteFilesAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.files.delete")
    Q_PROPERTY(QString FileSpec MEMBER FileSpec)
    Q_PROPERTY(bool DeleteReadOnly MEMBER DeleteReadOnly)
    Q_PROPERTY(bool DeleteHidden MEMBER DeleteHidden)
    Q_PROPERTY(bool FailIfNoFile MEMBER FailIfNoFile)
    Q_PROPERTY(int FilesAffected READ GetFilesAffected)

public:
    QString FileSpec;
    // When off, a read-only match is not passed over but fails the step, and the files after it
    // are kept.
    bool DeleteReadOnly = false;
    bool DeleteHidden = false;
    bool FailIfNoFile = true;

    // The step can be stopped between two files.
    TDeleteFilesAction() { SetCanTerminate(true); }

    int GetFilesAffected() const { return FFilesAffected; }

    QString GetActionName() const override { return "Delete File(s)"; }
    QString GetFormattedDescription() const override { return Describe(FileSpec); }
    int GetHelpTopicID() const override { return 550; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DeleteFiles.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QStringList GetHiddenProperties() const override { return {"FilesAffected"}; }
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    // Returns false when the folder is refused, a file fails or the step is stopped, and true when
    // nothing matches.
    bool DeleteMatches(const QString& spec);
    bool DeleteOne(const QString& file);

    // Set back to zero at the start of Execute, so it keeps the result of the last run until the
    // next.
    int FFilesAffected = 0;
};

} // namespace Ox

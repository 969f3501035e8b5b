/*
 * Declares the updater action, whose properties are stored under the names given to Q_PROPERTY and
 * set the course of Execute. The class is its own callback, through a private base, so the updater
 * object can report messages and run the scripts of this action.
 */
#pragma once

#include "Host/Action.h"
#include "Tolvik.AssemblyInfo.h"

namespace Ox {

/// Sets attributes in AssemblyInfo files: from a list, from a property set's version numbers, and from scripts.
class TOxAssemblyInfoUpdaterAction : public TOxAction, private ITolvikAssemblyInfoCallBack {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.assemblyinfo.update")
    Q_PROPERTY(QStringList Selection MEMBER Selection)
    Q_PROPERTY(bool BackupFiles MEMBER BackupFiles)
    Q_PROPERTY(bool Recurse MEMBER Recurse)
    Q_PROPERTY(QStringList Attributes MEMBER Attributes)
    Q_PROPERTY(bool FullyQualifyPropSet MEMBER FullyQualifyPropSet)
    Q_PROPERTY(bool UpdateOnly MEMBER UpdateOnly)
    Q_PROPERTY(bool UpdateAssemblyVersion MEMBER UpdateAssemblyVersion)
    Q_PROPERTY(bool UpdateAssemblyFileVersion MEMBER UpdateAssemblyFileVersion)
    Q_PROPERTY(QString PropertySetForVersion MEMBER PropertySetForVersion)

public:
    /// Files, and masks with "*" or "?".
    QStringList Selection;
    bool BackupFiles = true;
    // Affects masks only; a line that names a single file is used as it stands.
    bool Recurse = false;
    /// "Name=Value" lines.
    QStringList Attributes;
    // Applies to the attributes from the property set; names in Attributes are used as written.
    bool FullyQualifyPropSet = false;
    bool UpdateOnly = false;
    bool UpdateAssemblyVersion = false;
    bool UpdateAssemblyFileVersion = false;
    // Required by Validate as soon as one of the two version switches above is on.
    QString PropertySetForVersion;

    TOxAssemblyInfoUpdaterAction();

    QString GetActionName() const override { return "AssemblyInfo Updater"; }
    QStringList GetPropertyHelp() const override;
    QString GetFormattedDescription() const override;
    int GetHelpTopicID() const override { return 2500; }
    QString GetQuickHelpFilename() const override { return "Plugins\\AssemblyInfoUpdater.html"; }
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    /// "AssemblyVersion" and "AssemblyFileVersion", as far as the property set supplies them.
    QStringList AttributesFromSet() const;
    QStringList BuildFileList() const;
    // Gives the files in a fixed order, independent of the order in which the folders are walked.
    QStringList FilesMatching(const QString& mask) const;
    void AddListedEntries(TTolvikAssemblyInfo& updater) const;
    void AddVersionEntries(TTolvikAssemblyInfo& updater) const;
    // Throws EFailAction when the script fails, so a caller need not check a result.
    void RunScript(const QString& name, QVariantMap& arguments);

    void OnProcessFile(const QString& fileName, TTolvikAssemblyInfo& updater) override;
    void AssemblyInfoProcessMessage(const QString& text) override { SendMessage(text); }
    // Whatever the OnProcessEntry script leaves in EntryValue replaces `entryValue`.
    void AssemblyInfoProcessEntry(const QString& fileName, const QString& entryName, QString& entryValue) override;
};

} // namespace Ox

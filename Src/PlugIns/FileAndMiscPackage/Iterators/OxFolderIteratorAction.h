#pragma once

#include "Host/Iterator.h"

namespace Ox {

/// Runs its children for each subfolder of a folder; a folder comes right before its own subfolders.
class TFolderIterator : public TOxBaseIterator {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.folder.iterator")
    Q_PROPERTY(TVariableName VariableName MEMBER OxVariable)
    Q_PROPERTY(QString StartingFolder MEMBER StartingFolder)
    Q_PROPERTY(bool Recurse MEMBER Recurse WRITE SetRecurse)
    Q_PROPERTY(bool IncludeFolderPath MEMBER IncludeFolderPath WRITE SetIncludeFolderPath)
    Q_PROPERTY(bool IncludeHiddenSystem MEMBER IncludeHiddenSystem)

public:
    QString StartingFolder;
    bool Recurse = false;
    bool IncludeFolderPath = true;
    bool IncludeHiddenSystem = false;

    void SetRecurse(bool value);
    void SetIncludeFolderPath(bool value);

    QString GetActionName() const override { return "Folder Iterator"; }
    QString GetFormattedDescription() const override { return Describe(StartingFolder); }
    int GetHelpTopicID() const override { return 3210; }
    QString GetQuickHelpFilename() const override { return "Plugins\\FolderIterator.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool BeforeFirstIteration() override;
    QVariant GetCurrentValue() const override { return FFolders[GetCurrentIteration() - 1]; }
    void AfterLastIteration() override { FFolders.clear(); }

private:
    /// False after a stop.
    bool PopulateFolderList(const QString& root);

    QStringList FFolders;
};

} // namespace Ox

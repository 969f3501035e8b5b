#pragma once

#include "Host/Action.h"
#include "Platform/System/VersionInfo.h"

namespace Ox {

/// Puts fields of a file's version resource into variables.
class TOxExtractFileVerInfoAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.file.versioninfo.extract")
    Q_PROPERTY(QString FileName MEMBER FileName)
    Q_PROPERTY(QStringList VerInfoList MEMBER VerInfoList)
    Q_PROPERTY(bool IgnoreIfNotFound MEMBER IgnoreIfNotFound)
    Q_PROPERTY(bool IgnoreVerBlockMissing MEMBER IgnoreVerBlockMissing)

public:
    QString FileName;
    /// "Field=Variable" lines.
    QStringList VerInfoList;
    bool IgnoreIfNotFound = true;
    bool IgnoreVerBlockMissing = false;

    QString GetActionName() const override { return "Extract Version Info"; }
    QString GetFormattedDescription() const override { return GetActionName() + " [" + FileName + ']'; }
    int GetHelpTopicID() const override { return 3280; }
    QString GetQuickHelpFilename() const override { return "Plugins\\ExtractFileVersion.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;
    void RenameVariableReference(const QStringList& renames) override;

private:
    /// Logs why there is none.
    std::optional<TVersionInfo> ReadVersionBlock(const QString& file) const;
    /// One value for each line of the list; nothing when what is missing may not be ignored.
    std::optional<QStringList> ReadValues(const QString& file) const;
};

} // namespace Ox

#pragma once

#include "Host/ExecuteAction.h"
#include "Host/PinnedProperties.h"
#include "Platform/System/Files.h"

namespace Ox {

class TOxXCopyAction : public TOxExecuteAbstractAction, public IPinnedProperties {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.xcopy")
    Q_PROPERTY(QString Source MEMBER Source)
    Q_PROPERTY(QString Destination MEMBER Destination)
    Q_PROPERTY(QStringList ExcludeFiles MEMBER ExcludeFiles)
    Q_PROPERTY(TOxXCopyMode XCopyMode MEMBER XCopyMode)
    Q_PROPERTY(TOxXCopyLogMode XCopyLogMode MEMBER XCopyLogMode)
    Q_PROPERTY(bool OnlyArchiveFiles MEMBER OnlyArchiveFiles)
    Q_PROPERTY(bool TurnOffArchiveBit MEMBER TurnOffArchiveBit)
    Q_PROPERTY(bool CopyHiddenAndSys MEMBER CopyHiddenAndSys)
    Q_PROPERTY(bool OverwriteReadOnly MEMBER OverwriteReadOnly)
    Q_PROPERTY(bool CopyAttributes MEMBER CopyAttributes)
    Q_PROPERTY(bool OnlyFilesThatAlreadyExist MEMBER OnlyFilesThatAlreadyExist)
    Q_PROPERTY(bool CopyUsingShortNames MEMBER CopyUsingShortNames)
    Q_PROPERTY(bool CopyNetworkedFiles MEMBER CopyNetworkedFiles)
    Q_PROPERTY(bool CopyNewerFiles MEMBER CopyNewerFiles)
    Q_PROPERTY(bool CopyFilesChnagedAfter MEMBER CopyFilesChnagedAfter)
    Q_PROPERTY(bool Verify MEMBER Verify)
    Q_PROPERTY(bool IgnoreErrors MEMBER IgnoreErrors)
    Q_PROPERTY(QDate ChangedAfterDate MEMBER ChangedAfterDate)
    Q_PROPERTY(bool CopyOwnershipAndACL MEMBER CopyOwnershipAndACL)
    Q_PROPERTY(bool CopyFileAuditSettings MEMBER CopyFileAuditSettings)
    Q_PROPERTY(bool CopyEncryptedIfNotSupportedInDest MEMBER CopyEncryptedIfNotSupportedInDest)
    Q_PROPERTY(bool CopyEmptyDirectories MEMBER CopyEmptyDirectories)

public:
    enum TOxXCopyMode { mdNormal, mdRecursive, mdTest, mdDirStructure };
    Q_ENUM(TOxXCopyMode)
    enum TOxXCopyLogMode { logNormal, logQuiet, logVerbose };
    Q_ENUM(TOxXCopyLogMode)

    QString Source;
    QString Destination;
    QStringList ExcludeFiles;
    TOxXCopyMode XCopyMode = mdNormal;
    TOxXCopyLogMode XCopyLogMode = logNormal;
    bool OnlyArchiveFiles = false;
    bool TurnOffArchiveBit = false;
    bool CopyHiddenAndSys = false;
    bool OverwriteReadOnly = false;
    bool CopyAttributes = false;
    bool OnlyFilesThatAlreadyExist = false;
    bool CopyUsingShortNames = false;
    bool CopyNetworkedFiles = false;
    bool CopyNewerFiles = false;
    bool CopyFilesChnagedAfter = false;
    bool Verify = false;
    bool IgnoreErrors = false;
    QDate ChangedAfterDate = QDate::currentDate();
    bool CopyOwnershipAndACL = false;
    bool CopyFileAuditSettings = false;
    bool CopyEncryptedIfNotSupportedInDest = false;
    bool CopyEmptyDirectories = false;

    QString GetActionName() const override { return "XCopy"; }
    QString GetFormattedDescription() const override;
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 3240; }
    QString GetQuickHelpFilename() const override { return "Plugins\\XCopy.html"; }
    QStringList GetPinnedProperties() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    QString GetExecutable() override;
    QString GetStartingDir(const QString& executable) override;

private:
    bool AddExcludeList(ICommandLineBuilder& builder);
    void AddSwitches(ICommandLineBuilder& builder) const;

    /// Holds the exclude list while the program runs.
    std::optional<TTemporaryFolder> FExcludeFolder;
};

} // namespace Ox

#pragma once

#include "OxSdkToolAction.h"

namespace Ox {

/// Works on the global assembly cache.
class TOxGACAction : public TSdkToolAction {
    Q_OBJECT
    Q_PROPERTY(QString AssemblyName MEMBER AssemblyName)
    Q_PROPERTY(QString AssemblyPath MEMBER AssemblyPath)
    Q_PROPERTY(QString AssemblyListFile MEMBER AssemblyListFile)
    Q_PROPERTY(bool UseListFile MEMBER UseListFile)
    Q_PROPERTY(bool Force MEMBER Force)
    Q_PROPERTY(bool ReferenceCount MEMBER ReferenceCount)
    Q_PROPERTY(QString RefScheme MEMBER RefScheme)
    Q_PROPERTY(QString RefID MEMBER RefID)
    Q_PROPERTY(QString RefDescription MEMBER RefDescription)

public:
    QString AssemblyName;
    QString AssemblyPath;
    QString AssemblyListFile;
    bool UseListFile = false;
    bool Force = false;
    bool ReferenceCount = false;
    QString RefScheme;
    QString RefID;
    QString RefDescription;

    QStringList GetPropertyHelp() const override;

protected:
    TOxGACAction();

    /// The switches that installing and uninstalling share.
    void AddForceAndReference(ICommandLineBuilder& builder) const;
    void ValidateListOrPath(IOxActionValidationError& errors) const;
    QString DescribeListOrPath() const;
};

class TGACInstallAction : public TOxGACAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.gac.install")

public:
    QString GetActionName() const override { return "GAC Install"; }
    int GetHelpTopicID() const override { return 2630; }
    QString GetQuickHelpFilename() const override { return "Plugins\\GACInstall.html"; }
    QString GetFormattedDescription() const override { return DescribeListOrPath(); }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
};

class TGACUninstallAction : public TOxGACAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.gac.uninstall")
    Q_PROPERTY(bool UseAssemblyPath MEMBER UseAssemblyPath)

public:
    bool UseAssemblyPath = false;

    QString GetActionName() const override { return "GAC Uninstall"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2640; }
    QString GetQuickHelpFilename() const override { return "Plugins\\GACUninstall.html"; }
    QString GetFormattedDescription() const override;
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;

private:
    bool IsByName() const { return !UseListFile && !UseAssemblyPath; }
};

/// Lists or clears the download cache.
class TGACListAction : public TOxGACAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.gac.list")
    Q_PROPERTY(bool DeleteDownloadCache MEMBER DeleteDownloadCache)

public:
    bool DeleteDownloadCache = false;

    QString GetActionName() const override { return "GAC Download Cache"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2650; }
    QString GetQuickHelpFilename() const override { return "Plugins\\GACList.html"; }

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
};

} // namespace Ox

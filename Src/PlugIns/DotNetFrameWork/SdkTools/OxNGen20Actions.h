#pragma once

#include "OxSdkToolAction.h"

namespace Ox {

/// Runs the native image generator, whose command line begins with a verb.
class TOxNGen20BaseAction : public TSdkToolAction {
    Q_OBJECT
    Q_PROPERTY(bool Queued MEMBER Queued)
    Q_PROPERTY(bool Verbose MEMBER Verbose)

public:
    bool Queued = false;
    bool Verbose = false;

    QStringList GetPropertyHelp() const override;

protected:
    TOxNGen20BaseAction() : TSdkToolAction("ngen.exe", TOxDotNetToolType::Framework, "v2.0") {}

    virtual QString GetNGenCommand() const = 0;
    /// What the verb applies to.
    virtual void AddSubject(ICommandLineBuilder&) const {}
    /// Empty for a verb that takes none.
    virtual QString GetQueuePriority() const { return {}; }

    bool GetCommandLine(ICommandLineBuilder& builder) override;
    void BeforeExecute(ICommandLineBuilder& builder) override;
    QString GetStartingDir(const QString&) override { return {}; }
};

/// For the verbs that apply to one assembly.
class TOxNGen20AssemblyAction : public TOxNGen20BaseAction {
    Q_OBJECT
    Q_PROPERTY(bool UseAssemblyName MEMBER UseAssemblyName)
    Q_PROPERTY(QString AssemblyName MEMBER AssemblyName)
    Q_PROPERTY(QString AssemblyPath MEMBER AssemblyPath)
    Q_PROPERTY(bool Debug MEMBER Debug)
    Q_PROPERTY(bool Profile MEMBER Profile)
    Q_PROPERTY(bool NoDep MEMBER NoDep)
    Q_PROPERTY(bool UseExecConfig MEMBER UseExecConfig)
    Q_PROPERTY(QString ExeConfigPath MEMBER ExeConfigPath)
    Q_PROPERTY(bool UseAppBase MEMBER UseAppBase)
    Q_PROPERTY(QString AppBasePath MEMBER AppBasePath)

public:
    bool UseAssemblyName = false;
    QString AssemblyName;
    QString AssemblyPath;
    bool Debug = false;
    bool Profile = false;
    bool NoDep = false;
    bool UseExecConfig = false;
    QString ExeConfigPath;
    bool UseAppBase = false;
    QString AppBasePath;

    QString GetFormattedDescription() const override { return Describe(Assembly()); }

protected:
    void AddSubject(ICommandLineBuilder& builder) const override;
    QString GetStartingDir(const QString& executable) override;

private:
    const QString& Assembly() const { return UseAssemblyName ? AssemblyName : AssemblyPath; }
    QString ExpandOrFail(const QString& caption, const QString& expression, const QString& complaint) const;
    void AddAssemblyName(ICommandLineBuilder& builder) const;
    void AddScenarios(ICommandLineBuilder& builder) const;
    void AddConfig(ICommandLineBuilder& builder) const;
};

class TOxNGen20InstallAction : public TOxNGen20AssemblyAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.ngen.install")
    Q_PROPERTY(int QueuePriority MEMBER QueuePriority)

public:
    /// From 1, the highest, to 3.
    int QueuePriority = 3;

    QString GetActionName() const override { return "NGen 2.0 Install Native Image"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 5120; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetNGenInstall.html"; }

protected:
    QString GetNGenCommand() const override { return "install"; }
    QString GetQueuePriority() const override { return QString::number(QueuePriority); }
};

class TOxNGen20UninstallAction : public TOxNGen20AssemblyAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.ngen.uninstall")

public:
    QString GetActionName() const override { return "NGen 2.0 Uninstall Native Image"; }
    int GetHelpTopicID() const override { return 5130; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetNGenUninstall.html"; }

protected:
    QString GetNGenCommand() const override { return "uninstall"; }
};

class TOxNGen20UpdateAction : public TOxNGen20BaseAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.ngen.update")

public:
    QString GetActionName() const override { return "NGen 2.0 Update Native Images"; }
    int GetHelpTopicID() const override { return 5140; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetNGenUpdate.html"; }

protected:
    QString GetNGenCommand() const override { return "update"; }
};

} // namespace Ox

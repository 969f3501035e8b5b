#pragma once

#include "OxSdkToolAction.h"

namespace Ox {

/// Precompiles a web application, in place or into a folder.
class TASPNetCompilerAction : public TSdkToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.asp.net.compiler")
    Q_PROPERTY(TPathSpecifier UsePathSpecifier MEMBER UsePathSpecifier)
    Q_PROPERTY(QString FullMetabasePath MEMBER FullMetabasePath)
    Q_PROPERTY(QString VirtualDirPath MEMBER VirtualDirPath)
    Q_PROPERTY(QString PhysicalDirPath MEMBER PhysicalDirPath)
    Q_PROPERTY(bool MakeUpdatable MEMBER MakeUpdatable)
    Q_PROPERTY(bool Overwrite MEMBER Overwrite)
    Q_PROPERTY(bool Debug MEMBER Debug)
    Q_PROPERTY(bool UseTargetDir MEMBER UseTargetDir)
    Q_PROPERTY(QString TargetDirPath MEMBER TargetDirPath)
    Q_PROPERTY(bool FullRebuild MEMBER FullRebuild)
    Q_PROPERTY(TStrongName UseStrongName MEMBER UseStrongName)
    Q_PROPERTY(QString KeyFilePath MEMBER KeyFilePath)
    Q_PROPERTY(QString KeyContainerName MEMBER KeyContainerName)
    Q_PROPERTY(bool AllowPartiallyTrusted MEMBER AllowPartiallyTrusted)
    Q_PROPERTY(bool DelaySigning MEMBER DelaySigning)
    Q_PROPERTY(bool FixedNames MEMBER FixedNames)
    Q_PROPERTY(bool ErrorStack MEMBER ErrorStack)
    Q_PROPERTY(QString StartingDirectory MEMBER StartingDirectory)

public:
    enum TPathSpecifier { apVirtual, apMetabase, apVirtualPhysical };
    Q_ENUM(TPathSpecifier)
    enum TStrongName { snNone, snKeyFile, snKeyContainer };
    Q_ENUM(TStrongName)

    TPathSpecifier UsePathSpecifier = apVirtual;
    QString FullMetabasePath;
    QString VirtualDirPath = "/";
    QString PhysicalDirPath;
    bool MakeUpdatable = false;
    bool Overwrite = false;
    bool Debug = false;
    bool UseTargetDir = false;
    QString TargetDirPath;
    bool FullRebuild = false;
    TStrongName UseStrongName = snNone;
    QString KeyFilePath;
    QString KeyContainerName;
    bool AllowPartiallyTrusted = false;
    bool DelaySigning = false;
    bool FixedNames = false;
    bool ErrorStack = false;
    QString StartingDirectory;

    TASPNetCompilerAction() : TSdkToolAction("aspnet_compiler.exe", TOxDotNetToolType::Framework, "v2.0") {}

    QString GetActionName() const override { return "Precompile ASP.NET 2.0 Application"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 4950; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetASPCompiler.html"; }
    QString GetFormattedDescription() const override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    void BeforeExecute(ICommandLineBuilder& builder) override;
    QString GetStartingDir(const QString& executable) override;

private:
    void AddApplication(ICommandLineBuilder& builder) const;
    void AddTarget(ICommandLineBuilder& builder) const;
    void AddStrongName(ICommandLineBuilder& builder) const;
};

} // namespace Ox

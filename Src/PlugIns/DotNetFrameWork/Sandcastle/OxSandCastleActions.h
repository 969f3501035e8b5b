#pragma once

#include "ExternalTools/OxExternalTool.h"
#include "OxSandCastleOptions.h"

namespace Ox {

/// Reflects assemblies into a data file.
class TOxSandCastleMRefBuilderAction : public TExternalToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.sandcastle.mrefbuilder")
    Q_PROPERTY(bool UseInputFileSet MEMBER UseInputFileSet)
    Q_PROPERTY(QString InputFileSetName MEMBER InputFileSetName)
    Q_PROPERTY(QStringList Assemblies MEMBER Assemblies)
    Q_PROPERTY(QString OutputFile MEMBER OutputFile)
    Q_PROPERTY(QStringList DependencyAssemblies MEMBER DependencyAssemblies)
    Q_PROPERTY(bool UseDependencyFileSet MEMBER UseDependencyFileSet)
    Q_PROPERTY(QString DependencyFileSetName MEMBER DependencyFileSetName)
    Q_PROPERTY(bool IncludeInternal MEMBER IncludeInternal)
    Q_PROPERTY(bool IncludeNamespace MEMBER IncludeNamespace)

public:
    bool UseInputFileSet = false;
    QString InputFileSetName;
    QStringList Assemblies;
    QString OutputFile;
    QStringList DependencyAssemblies;
    bool UseDependencyFileSet = false;
    QString DependencyFileSetName;
    bool IncludeInternal = false;
    /// Stored and edited, but the program has no switch for it.
    bool IncludeNamespace = true;

    QString GetActionName() const override { return "SandCastle - MRefBuilder"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 7520; }
    QString GetQuickHelpFilename() const override { return "Plugins\\SandCastle-MRefBuilder.html"; }
    QString GetFormattedDescription() const override;
    void Validate(IOxActionValidationError& errors) const override;

protected:
    TToolOptions* ToolOptions() const override { return SandCastleOptions(); }
    int LocationIndex() const override { return TOxSandCastleOptions::MRefBuilder; }
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    QString GetStartingDir(const QString&) override { return FolderOf(OutputFile); }

private:
    QStringList FilesOfSet(const QString& name) const;
    QStringList FilesOfLines(const QString& caption, const QStringList& lines) const;
};

/// Builds topics from a manifest.
class TOxSandCastleBuildAssemblerAction : public TExternalToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.sandcastle.buildassembler")
    Q_PROPERTY(QString ManifestFile MEMBER ManifestFile)
    Q_PROPERTY(QString ConfigFile MEMBER ConfigFile)

public:
    QString ManifestFile;
    QString ConfigFile;

    QString GetActionName() const override { return "SandCastle - BuildAssembler"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 7530; }
    QString GetQuickHelpFilename() const override { return "Plugins\\SandCastle-BuildAssembler.html"; }
    QString GetFormattedDescription() const override { return Describe(ManifestFile); }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    TToolOptions* ToolOptions() const override { return SandCastleOptions(); }
    int LocationIndex() const override { return TOxSandCastleOptions::BuildAssembler; }
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    QString GetStartingDir(const QString&) override { return FolderOf(ConfigFile); }
};

/// Applies XSL transforms to an XML file.
class TOxSandCastleXslTransformAction : public TExternalToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.sandcastle.xsltransform")
    Q_PROPERTY(QStringList TransformFiles MEMBER TransformFiles)
    Q_PROPERTY(QString InputFile MEMBER InputFile)
    Q_PROPERTY(QString OutputFile MEMBER OutputFile)
    Q_PROPERTY(QStringList Arguments MEMBER Arguments)

public:
    QStringList TransformFiles;
    /// The XML file; not the standard input of the base class.
    QString InputFile;
    QString OutputFile;
    QStringList Arguments;

    QString GetActionName() const override { return "SandCastle - XslTransform"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 7510; }
    QString GetQuickHelpFilename() const override { return "Plugins\\Sandcastle-XslTransform.html"; }
    QString GetFormattedDescription() const override { return Describe(InputFile); }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    TToolOptions* ToolOptions() const override { return SandCastleOptions(); }
    int LocationIndex() const override { return TOxSandCastleOptions::XslTransform; }
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    QString GetStartingDir(const QString&) override { return FolderOf(InputFile); }
};

} // namespace Ox

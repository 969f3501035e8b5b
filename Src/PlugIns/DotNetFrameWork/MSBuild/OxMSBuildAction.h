/*
 * Declares the build step: the settings that are stored with a project, and the overrides through
 * which the base class runs msbuild.exe. The Q_PROPERTY entries expose the public fields by name,
 * and the pages bind their controls to those same names. FOutput holds what is learnt from the
 * output during a run, from AfterGetCommandLine to InterpretResult.
 */
#pragma once

#include "Base/OxDotNetAction.h"
#include "OxMSBuildStructuredOuput.h"
#include "Tolvik.MSBuild.Locator.h"

namespace Ox {

/// Builds a project or a solution with the msbuild.exe of a chosen version.
class TMSBuildAction : public TOxDotNetAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.msbuild.execute")
    Q_PROPERTY(QString BuildFile MEMBER BuildFile)
    Q_PROPERTY(QStringList Properties MEMBER Properties)
    Q_PROPERTY(TMSLogLevel LogLevel MEMBER LogLevel)
    Q_PROPERTY(bool OutputToLog MEMBER OutputToLog)
    Q_PROPERTY(QString Targets MEMBER Targets)
    Q_PROPERTY(bool NoLogo MEMBER NoLogo)
    Q_PROPERTY(bool StructuredLogging MEMBER StructuredLogging)
    Q_PROPERTY(int MaxCPUCount MEMBER MaxCPUCount)
    Q_PROPERTY(bool DesignTimeShowAllTargets MEMBER DesignTimeShowAllTargets)
    Q_PROPERTY(bool DesignTimeShowAllProperties MEMBER DesignTimeShowAllProperties)
    Q_PROPERTY(bool DisableNodeReuse MEMBER DisableNodeReuse)
    Q_PROPERTY(Ox::MSBuild::TMSBuildVersion MSBuildVersion MEMBER MSBuildVersion)
    Q_PROPERTY(QString WorkingDirectory MEMBER WorkingDirectory)

public:
    // The values index the verbosity names in GetCommandLine, and the page lists its levels in the
    // same order. A new level must be added in all three places.
    enum class TMSLogLevel { llQuiet, llMinimal, llNormal, llDetailed, llDiagnostic };
    Q_ENUM(TMSLogLevel)

    QString BuildFile;
    /// "Name=Value" lines.
    QStringList Properties;
    TMSLogLevel LogLevel = TMSLogLevel::llNormal;
    /// Kept for the projects that hold it; the output is always logged.
    bool OutputToLog = false;
    /// Separated by ";".
    QString Targets;
    bool NoLogo = true;
    // Decides who writes the log: our logger assembly through FOutput, or MSBuild's console logger
    // through the base class. Validate asks for the assembly when this is on.
    bool StructuredLogging = true;
    /// 0 for all processors.
    int MaxCPUCount = 0;
    // This and the next flag serve the pages; the command line does not depend on them.
    bool DesignTimeShowAllTargets = false;
    bool DesignTimeShowAllProperties = false;
    // Has an effect from v3.5 on, as older versions are not given the switch.
    bool DisableNodeReuse = true;
    // Loaded replaces vUnknown by the version that matches the step's .NET version.
    TMSBuildVersion MSBuildVersion = MSBuild::vUnknown;
    /// The project file's folder when blank.
    QString WorkingDirectory;

    TMSBuildAction();

    QString GetActionName() const override { return "MSBuild Project"; }
    QStringList GetPropertyHelp() const override;
    QString GetFormattedDescription() const override { return Describe(BuildFile); }
    int GetHelpTopicID() const override { return 2600; }
    QString GetQuickHelpFilename() const override { return "Plugins\\MSBuild.html"; }
    void Loaded() override;
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    bool AfterGetCommandLine() override;
    QString GetExecutable() override;
    void OnExeNotFound(const QString& executable) override;
    QString GetStartingDir(const QString& executable) override;
    bool GetLogProcessParameters() const override;
    // With structured logging the groups come from the logger's start and end tags instead.
    bool LogWithGroups() const override { return !StructuredLogging; }
    void OnStdOutData(const QString& line) override;
    bool KeepsLiveOutput() const override { return false; }
    bool InterpretResult(quint32 exitCode) override;
    void OnFailure(quint32 exitCode) override;

private:
    QString ProjectPath() const;
    void AddProperties(ICommandLineBuilder& builder) const;
    void AddLoggers(ICommandLineBuilder& builder) const;
    /// The assembly of the logger for the structured output, for the MSBuild version.
    QString LoggerAssembly() const;

    // Keeps a reference to this action and sends its messages through it, so it must not outlive
    // the action.
    TOxMSBuildStructuredOutputHelper FOutput{*this};
};

} // namespace Ox

/*
 * Declares the action that runs mage.exe, with its settings as public fields that Qt's meta-object
 * system reaches by name through Q_PROPERTY. ManifestType decides which of the fields matter for a
 * run. Two private flags carry state between the overridden steps: one from the expansion of
 * values to the result of GetCommandLine, the other from the tool's output to InterpretResult and
 * OnFailure.
 */
#pragma once

#include "OxSdkToolAction.h"

namespace Ox {

/// Creates or updates an application or deployment manifest, and can sign it.
class TOxMageAction : public TSdkToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.mage")
    Q_PROPERTY(QString ProjectPath MEMBER ProjectPath)
    Q_PROPERTY(QString ProjectName MEMBER ProjectName)
    Q_PROPERTY(QString ApplicationFilesPath MEMBER ApplicationFilesPath)
    Q_PROPERTY(QString Version MEMBER Version)
    Q_PROPERTY(bool InstallLocal MEMBER InstallLocal)
    Q_PROPERTY(TOxDotNetManifestMode ManifestType MEMBER ManifestType)
    Q_PROPERTY(QString Certificate MEMBER Certificate)
    Q_PROPERTY(QString CertPassword MEMBER CertPassword)
    Q_PROPERTY(bool SignManifest MEMBER SignManifest)
    Q_PROPERTY(QString ProviderUrl MEMBER ProviderUrl)
    Q_PROPERTY(QString AppManifestPath MEMBER AppManifestPath)
    Q_PROPERTY(QString AppToFile MEMBER AppToFile)
    Q_PROPERTY(QString DeployToFile MEMBER DeployToFile)
    Q_PROPERTY(QString UpdateTarget MEMBER UpdateTarget)
    Q_PROPERTY(QString TargetProcessor MEMBER TargetProcessor)
    Q_PROPERTY(QString TrustLevel MEMBER TrustLevel)

public:
    // Each mode has its own method for the arguments. A new mode needs a case in GetCommandLine as
    // well, or the command line stays empty.
    enum TOxDotNetManifestMode { mmApplication, mmDeployment, mmUpdate };
    Q_ENUM(TOxDotNetManifestMode)

    // What the tool assumes when it is not told.
    static constexpr const char* DefaultProcessor = "msil";
    // Serves both as the initial value of TrustLevel and as the value for which no switch is
    // written, so an untouched action leaves the choice to the tool.
    static constexpr const char* DefaultTrustLevel = "Intranet";

    QString ProjectPath;
    QString ProjectName;
    QString ApplicationFilesPath;
    QString Version;
    // Read only with mmDeployment.
    bool InstallLocal = true;
    TOxDotNetManifestMode ManifestType = mmApplication;
    // Optional. Setting it is what makes the tool sign the manifest; SignManifest has no part in
    // that.
    QString Certificate;
    // Holds enciphered text or an expression that gives it, never the plain password. It is
    // deciphered only while the command line is built.
    QString CertPassword;
    bool SignManifest = false;
    // Read only with mmDeployment, where the command line asks for it as a required value.
    QString ProviderUrl;
    QString AppManifestPath;
    QString AppToFile;
    QString DeployToFile;
    // Takes the place of AppToFile and DeployToFile with mmUpdate, which reads neither of them.
    QString UpdateTarget;
    QString TargetProcessor = DefaultProcessor;
    QString TrustLevel = DefaultTrustLevel;

    TOxMageAction();

    QString GetActionName() const override { return "Manifest Generation and Editing Tool [MAGE]"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 6900; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetMage.html"; }
    QString GetFormattedDescription() const override { return Describe(ProjectName); }
    QStringList GetReadOnlyProperties() const override { return {"CertPassword"}; }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    // The tool starts in the project's folder, so relative paths in the other properties count
    // from there. The executable's own folder, passed in, is ignored.
    QString GetStartingDir(const QString&) override { return ExpandWorkingDirectory(ProjectPath); }
    void OnProcessOutput(const QStringList& lines) override;
    // Both conditions are needed: exit code 0 after a rejected argument is a failure, and so is
    // exit code 1 with nothing rejected.
    bool InterpretResult(quint32 exitCode) override { return exitCode == 0 && !FArgumentRejected; }
    void OnFailure(quint32 exitCode) override;

private:
    // Tells ValueOf whether the expression has to be there; it is handed on as a true or false to
    // the expansion.
    enum TNeed { Optional, Required };

    /// A failure is logged and remembered, and gives an empty text, so that one run reports all of them.
    QString ValueOf(const QString& caption, const QString& expression, TNeed need);
    void SetApplicationArguments(ICommandLineBuilder& builder);
    void SetDeploymentArguments(ICommandLineBuilder& builder);
    void SetUpdateArguments(ICommandLineBuilder& builder);
    void SetGlobalArguments(ICommandLineBuilder& builder);

    // Holds for one call of GetCommandLine, which sets it to true, lets ValueOf lower it and
    // returns it.
    bool FAllExpanded = true;
    /// The tool says so in its output, but still exits with 0.
    bool FArgumentRejected = false;
};

} // namespace Ox

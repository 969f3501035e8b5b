/*
 * Declares the build step that runs FxCop: its settings are public members, exposed as properties
 * of the same names, by which the step's pages bind to them. The private methods build the command
 * line and interpret the result. They are const and read the two fields of the current run, which
 * `Execute` must fill before it calls `GetParams`.
 */
#pragma once

#include "Host/Action.h"
#include "Host/CommandLineBuilder.h"

namespace Ox {

/// Runs the FxCop analyser over a project file or over assemblies. Its lists are comma texts; see CommaText.h.
class TOxFxCopAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.fxcop")
    Q_PROPERTY(QString ProjectFile MEMBER ProjectFile)
    Q_PROPERTY(QString Targets MEMBER Targets)
    Q_PROPERTY(QString Rules MEMBER Rules)
    Q_PROPERTY(QString Directories MEMBER Directories)
    Q_PROPERTY(QString OutputFilename MEMBER OutputFilename)
    Q_PROPERTY(QString ImportReports MEMBER ImportReports)
    Q_PROPERTY(QString PlatformFolder MEMBER PlatformFolder)
    Q_PROPERTY(QString AnalyzeTypes MEMBER AnalyzeTypes)
    Q_PROPERTY(QString TransformationXSL MEMBER TransformationXSL)
    Q_PROPERTY(QString OutXSL MEMBER OutXSL)
    Q_PROPERTY(bool IgnoreGenerated MEMBER IgnoreGenerated)
    Q_PROPERTY(QString Culture MEMBER Culture)
    Q_PROPERTY(bool CaptureOutput MEMBER CaptureOutput)
    Q_PROPERTY(bool SummaryReport MEMBER SummaryReport)
    Q_PROPERTY(bool VerboseReport MEMBER VerboseReport)
    Q_PROPERTY(bool UpdateProjectFile MEMBER UpdateProjectFile)
    Q_PROPERTY(bool ApplyXSLToReport MEMBER ApplyXSLToReport)
    Q_PROPERTY(QString AdditionalCommandLineArgs MEMBER AdditionalCommandLineArgs)
    Q_PROPERTY(QString ExludeRules MEMBER ExludeRules)
    Q_PROPERTY(bool SearchGac MEMBER SearchGac)

public:
    QString ProjectFile;
    // With `Rules`, or with `SearchGac`, this can take the place of a project file.
    QString Targets;
    QString Rules;
    QString Directories;
    QString OutputFilename;
    QString ImportReports;
    QString PlatformFolder;
    QString AnalyzeTypes;
    // Applied to the console output, and to the report too if `ApplyXSLToReport` is set.
    QString TransformationXSL;
    // Only referred to by the report, in contrast to `TransformationXSL`, which is applied.
    QString OutXSL;
    bool IgnoreGenerated = false;
    QString Culture;
    // On by default, so a new step passes validation without an output file.
    bool CaptureOutput = true;
    bool SummaryReport = false;
    bool VerboseReport = false;
    bool UpdateProjectFile = false;
    // Has no effect while `TransformationXSL` is empty.
    bool ApplyXSLToReport = false;
    QString AdditionalCommandLineArgs;
    // The pages bind to this property by a string with the same spelling, so a new name has to be
    // changed in both places.
    QString ExludeRules;
    bool SearchGac = false;

    // As the step can be stopped during a run, `Execute` checks for a stop before it interprets
    // the exit code.
    TOxFxCopAction() { SetCanTerminate(true); }

    QString GetActionName() const override { return "FxCop"; }
    int GetHelpTopicID() const override { return 3820; }
    QString GetQuickHelpFilename() const override { return "Plugins\\FxCop.html"; }
    QString GetFormattedDescription() const override { return Describe(ProjectFile); }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    TCommandLineBuilder GetParams() const;
    /// Like `Expand`, but leaves the references to the analyser's folder.
    QString ExpandKeepingFxCopDir(const QString& caption, const QString& expression) const;
    // `expanded` may still contain the reference to the analyser's folder, but no other variables.
    void AddPath(ICommandLineBuilder& builder, const QString& name, const QString& expanded) const;
    /// Logs what the bits of the exit code mean, and says whether it is that of a success.
    bool SendErrorMessage(quint32 exitCode) const;
    void LogOutput(const QStringList& lines) const;

    // Of the current run.
    QString FExecutable;
    // The folder of the project file, against which the paths of the command line are set.
    QString FStartFolder;
};

} // namespace Ox

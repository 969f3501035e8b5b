/*
 * Declares the step that runs NUnit's console runner, with its settings as public members that
 * Q_PROPERTY exposes by name. The base class drives the run through the protected overrides:
 * command line and starting folder before it, exit code and results after it. The private fields
 * carry the results path, and what was known about it, from one of these calls to the next, so
 * they belong to a single run at a time.
 */
#pragma once

#include "ExternalTools/OxExternalTool.h"
#include "OxNUnitOptions.h"
#include "Platform/System/Files.h"

#include <QTemporaryFile>

namespace Ox {

/// Runs an NUnit console runner, and reports the results that it writes as metrics.
class TOxNUnitAction : public TExternalToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.nunit.execute")
    Q_PROPERTY(bool UseProjectFile MEMBER UseProjectFile)
    Q_PROPERTY(QString ProjectFile MEMBER ProjectFile)
    Q_PROPERTY(QStringList Assemblies MEMBER Assemblies)
    Q_PROPERTY(QString Fixture MEMBER Fixture)
    Q_PROPERTY(QString XMLOutputFile MEMBER XMLOutputFile)
    Q_PROPERTY(QString TransformFile MEMBER TransformFile)
    Q_PROPERTY(bool NoLogo MEMBER NoLogo)
    Q_PROPERTY(bool XMLToConsole MEMBER XMLToConsole)
    Q_PROPERTY(QString ProjectConfig MEMBER ProjectConfig)
    Q_PROPERTY(bool FailIfNoTests MEMBER FailIfNoTests)
    Q_PROPERTY(bool NoThread MEMBER NoThread)
    Q_PROPERTY(bool SetFrameworkVer MEMBER SetFrameworkVer)
    Q_PROPERTY(QString FrameworkVer MEMBER FrameworkVer)
    Q_PROPERTY(bool NoShadow MEMBER NoShadow)
    Q_PROPERTY(Ox::TNUnitUtils::TNUnitVersion NUnitVersion MEMBER NUnitVersion)
    Q_PROPERTY(QString WhereExpression MEMBER WhereExpression)
    Q_PROPERTY(QString CategoryMask MEMBER CategoryMask)
    Q_PROPERTY(TNUnitCategoryMaskType CategoryMaskType MEMBER CategoryMaskType)
    Q_PROPERTY(bool TremmixRegisterResults MEMBER TremmixRegisterResults)
    Q_PROPERTY(bool TremmixFailIfTestsFail MEMBER TremmixFailIfTestsFail)
    Q_PROPERTY(bool TremmixFailIfTestsError MEMBER TremmixFailIfTestsError)
    Q_PROPERTY(bool TremmixQuiet MEMBER TremmixQuiet)
    Q_PROPERTY(bool TremmixVerbose MEMBER TremmixVerbose)

public:
    enum class TNUnitCategoryMaskType { None, Include, Exclude };
    Q_ENUM(TNUnitCategoryMaskType)

    bool UseProjectFile = true;
    // Used only with UseProjectFile on; otherwise Assemblies is used, and the value here is kept
    // but ignored.
    QString ProjectFile;
    QStringList Assemblies;
    QString Fixture;
    // Empty means a temporary file that lasts for the run, and then no registration with the CI
    // server.
    QString XMLOutputFile;
    QString TransformFile;
    bool NoLogo = false;
    // Has no effect with Version30, whose command line leaves it out; the same goes for NoThread.
    bool XMLToConsole = false;
    QString ProjectConfig;
    bool FailIfNoTests = false;
    bool NoThread = false;
    bool SetFrameworkVer = false;
    QString FrameworkVer;
    bool NoShadow = false;
    TNUnitUtils::TNUnitVersion NUnitVersion = TNUnitUtils::Version26;
    // Used for Version30 only, while CategoryMask and CategoryMaskType are used for Version26
    // only.
    QString WhereExpression;
    QString CategoryMask;
    TNUnitCategoryMaskType CategoryMaskType = TNUnitCategoryMaskType::None;
    bool TremmixRegisterResults = false;
    // This flag and the three after it are only passed on in the registration message; they do not
    // change the result of this step.
    bool TremmixFailIfTestsFail = true;
    bool TremmixFailIfTestsError = true;
    bool TremmixQuiet = false;
    bool TremmixVerbose = false;

    TOxNUnitAction() { LiveCapture = true; }

    QString GetActionName() const override { return "NUnit"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2610; }
    QString GetQuickHelpFilename() const override { return "Plugins\\NUnit.html"; }
    QString GetFormattedDescription() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

protected:
    TToolOptions* ToolOptions() const override { return NUnitOptions(); }
    // The version doubles as the index of the runner's path in NUnitOptions(), so the locations
    // there must be added in the order of the enumerators.
    int LocationIndex() const override { return NUnitVersion; }
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    QString GetStartingDir(const QString& executable) override;
    bool InterpretResult(quint32 exitCode) override;
    void OnFailure(quint32 exitCode) override;

private:
    void GetCommandLineFor2_6(ICommandLineBuilder& builder) const;
    void GetCommandLineFor3_0(ICommandLineBuilder& builder) const;
    /// Expanded; empty when none is to be passed.
    QString GetFrameworkVersion() const;
    void ChooseResultsFile();
    /// Whether the results file is not the one that was there before the run.
    bool RunWroteResults() const;
    /// Nothing when the file cannot be read, which has been logged.
    std::optional<TOxArrayOfNUnitTestResult> ReadResults();
    void RegisterResultsWithTremmix() const;
    void SendMetrics(const TOxUnitTestRun& run) const;

    // Set anew by ChooseResultsFile for each command line; InterpretResult and its helpers rely on
    // it.
    QString FResultsPath;
    /// What was at the results path before the run.
    std::optional<TFileInfo> FEarlierResults;
    /// While a run without an `XMLOutputFile` is under way.
    std::optional<QTemporaryFile> FTemporaryResults;
};

} // namespace Ox

#pragma once

#include "Action.h"
#include "Process.h"

namespace Ox {

/// Adds a time-out to an action.
class TOxMultiExecAction : public TOxAction {
    Q_OBJECT
    Q_PROPERTY(bool EnableTimeout MEMBER EnableTimeout)
    Q_PROPERTY(uint TimeoutLength MEMBER TimeoutLength)

public:
    bool EnableTimeout = false;
    /// In minutes.
    uint TimeoutLength = 0;

    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
};

/// Runs one program. A subclass names it, builds its command line and judges its exit code.
class TOxExecuteAbstractAction : public TOxMultiExecAction {
    Q_OBJECT
    Q_PROPERTY(QString ExtraCmdLineParamsAtStart MEMBER ExtraCmdLineParamsAtStart)
    Q_PROPERTY(QString ExtraCmdLineParamsAtEnd MEMBER ExtraCmdLineParamsAtEnd)
    Q_PROPERTY(bool LogProcessParameters MEMBER LogProcessParameters)

public:
    QString ExtraCmdLineParamsAtStart;
    QString ExtraCmdLineParamsAtEnd;
    bool LogProcessParameters = false;

    // Settings that a subclass sets, or publishes.

    bool WaitForCompletion = true;
    /// Kept for the projects that hold it; a program here has no window to hide.
    bool HideWindow = true;
    bool CaptureOutput = true;
    /// Hand captured lines to `OnStdOutData` and `OnStdErrData` as they come.
    bool LiveCapture = false;
    /// Capture standard error with standard output, in the order of their lines, all handed to `OnStdOutData`.
    bool RedirectStdErr = true;
    /// Capture standard error apart, for `OnStdErrData`, at the cost of the order between the two streams.
    bool StdErrApart = false;
    QString InputFile;
    uint ProcessID = 0;

    TOxExecuteAbstractAction();

    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    bool Execute() override;

    bool GetTimedOut() const { return FTimedOut; }

protected:
    // The hooks, in the order of their calls. One that gives false has logged why, and nothing is started.

    virtual bool BeforeGetCommandLine() { return true; }
    virtual bool GetCommandLine(ICommandLineBuilder& builder) = 0;
    virtual bool AfterGetCommandLine() { return true; }
    virtual void BeforeExecute(ICommandLineBuilder&) {}
    virtual QString GetExecutable() = 0;
    /// Logs the error.
    virtual void OnExeNotFound(const QString& executable);
    /// The project's folder when empty.
    virtual QString GetStartingDir(const QString& /*executable*/) { return {}; }
    virtual bool GetLogProcessParameters() const { return LogProcessParameters; }
    virtual QString GetParametersStrToLog(const ICommandLineBuilder& builder) const;
    /// Whether what is logged for the output goes into a message group.
    virtual bool LogWithGroups() const { return true; }
    /// Logs the line.
    virtual void OnStdOutData(const QString& line) { SendMessage(line); }
    /// Called only with `StdErrApart`.
    virtual void OnStdErrData(const QString& line) { OnStdOutData(line); }
    /// Whether `OnProcessOutput` needs the lines although they have been handed over live.
    virtual bool KeepsLiveOutput() const { return true; }
    /// Logs the lines, unless they have been handed over live.
    virtual void OnProcessOutput(const QStringList& lines);
    virtual bool InterpretResult(quint32 exitCode) { return exitCode == 0; }
    virtual void OnSuccess() {}
    /// Logs the exit code.
    virtual void OnFailure(quint32 exitCode);

    /// For the current run; called from `BeforeExecute`.
    void SetOutputEncoding(TEncoding encoding) { FOutputEncoding = encoding; }
    /// Lets the user's script change the verdict. It follows `InterpretResult`, unless that has called it.
    bool OnInterpretResultScript(bool success, quint32 exitCode);

private:
    bool BuildCommandLine(TCommandLineBuilder& builder);
    /// `program` is where `executable` was found.
    quint32 RunProgram(const QString& executable, const QString& program, const TCommandLineBuilder& builder);
    bool Judge(quint32 exitCode);

    std::optional<TEncoding> FOutputEncoding;
    bool FTimedOut = false;
    bool FResultScriptHasRun = false;
};

} // namespace Ox

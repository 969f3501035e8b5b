#pragma once

#include "Host/ExecuteAction.h"

namespace Ox {

/// Runs a program that the user names, and compares its exit code with a value.
class TCustomRunProgramAction : public TOxExecuteAbstractAction {
    Q_OBJECT
    Q_PROPERTY(QString ProgramName MEMBER ProgramName)
    Q_PROPERTY(QString Params MEMBER Params)
    Q_PROPERTY(QString StartInDir MEMBER StartInDir)
    Q_PROPERTY(bool WaitForCompletion MEMBER WaitForCompletion)
    Q_PROPERTY(bool HideWindow MEMBER HideWindow)
    Q_PROPERTY(bool LogOutput MEMBER CaptureOutput)
    Q_PROPERTY(bool CaptureOutput MEMBER CaptureOutput)
    Q_PROPERTY(bool RedirectStdErr MEMBER RedirectStdErr)
    Q_PROPERTY(bool EnableLiveCapture MEMBER EnableLiveCapture)
    Q_PROPERTY(QString InputFile MEMBER InputFile)
    Q_PROPERTY(int OutputCodePage MEMBER OutputCodePage)
    Q_PROPERTY(bool EnableReturnCodeCheck MEMBER EnableReturnCodeCheck)
    Q_PROPERTY(uint ReturnCodeToCheck MEMBER ReturnCodeToCheck)
    Q_PROPERTY(TOxRunReturnCodeComparator ReturnCodeComparator MEMBER ReturnCodeComparator)
    Q_PROPERTY(uint SuccessRC MEMBER ReturnCodeToCheck WRITE SetSuccessRC STORED false)
    Q_PROPERTY(uint ReturnCode READ GetReturnCode)
    Q_PROPERTY(uint ProcessID READ GetProcessID)

public:
    enum TOxRunReturnCodeComparator {
        rcLessThan,
        rcLessThanEqualTo,
        rcEqualTo,
        rcNotEqual,
        rcGreaterThanEqualTo,
        rcGreaterThan
    };
    Q_ENUM(TOxRunReturnCodeComparator)

    static constexpr int DefaultCodePage = 1;

    QString ProgramName;
    QString Params;
    QString StartInDir;
    bool EnableLiveCapture = true;
    int OutputCodePage = DefaultCodePage;
    bool EnableReturnCodeCheck = true;
    uint ReturnCodeToCheck = 0;
    TOxRunReturnCodeComparator ReturnCodeComparator = rcEqualTo;

    /// The older form of the check: every code up to `value` is a success.
    void SetSuccessRC(uint value);
    uint GetReturnCode() const { return FReturnCode; }
    uint GetProcessID() const { return ProcessID; }

    QString GetActionName() const override { return "Execute Program"; }
    QString GetFormattedDescription() const override { return Describe(ProgramName); }
    int GetHelpTopicID() const override { return 511; }
    QString GetQuickHelpFilename() const override { return "Plugins\\RunProgram.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QStringList GetHiddenProperties() const override { return {"ReturnCode", "CaptureOutput", "SuccessRC"}; }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    virtual QString GetCommandLineParams() const;

    bool GetCommandLine(ICommandLineBuilder& builder) override;
    void BeforeExecute(ICommandLineBuilder& builder) override;
    QString GetExecutable() override;
    QString GetStartingDir(const QString& executable) override;
    bool KeepsLiveOutput() const override { return false; }
    bool InterpretResult(quint32 exitCode) override;
    void OnFailure(quint32) override {}

private:
    static constexpr uint UnknownReturnCode = 2147483647;

    bool PassesCheck(quint32 exitCode) const;

    uint FReturnCode = UnknownReturnCode;
};

class TRunProgramAction : public TCustomRunProgramAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.process.execute")

public:
    QString GetActionKeywords() const override { return "Run Launch Application Executable"; }
};

/// Runs `Params` through the command interpreter.
class TCustomRunDosCMDAction : public TCustomRunProgramAction {
    Q_OBJECT

public:
    QString GetActionName() const override { return "Run DOS Command / Batch File"; }
    QString GetFormattedDescription() const override { return Describe(Params); }
    int GetHelpTopicID() const override { return 512; }
    QString GetQuickHelpFilename() const override { return "Plugins\\RunDosCommand.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QStringList GetHiddenProperties() const override;
    void Validate(IOxActionValidationError& errors) const override;

protected:
    QString GetCommandLineParams() const override;
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    QString GetExecutable() override { return ExpandExpression("%DOSCMD%"); }
};

class TRunDosCMDAction : public TCustomRunDosCMDAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.doscmd.execute")
    Q_PROPERTY(QString Params MEMBER Params STORED false)
    Q_PROPERTY(QString Command MEMBER Params)
};

} // namespace Ox

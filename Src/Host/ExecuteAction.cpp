#include "ExecuteAction.h"

#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

namespace Ox {

QStringList TOxMultiExecAction::GetPropertyAlias() const {
    return {"[Timeout]", "EnableTimeout=Enable Timeout", "TimeoutLength=Timeout (minutes)"};
}

QStringList TOxMultiExecAction::GetPropertyHelp() const {
    return {"EnableTimeout=End the program when it has not finished in time.",
            "TimeoutLength=How many minutes the program may run."};
}

TOxExecuteAbstractAction::TOxExecuteAbstractAction() {
    SetCanTerminate(true);
    AddScript("OnInterpretResult", {"Success", "ExitCode"});
}

QStringList TOxExecuteAbstractAction::GetPropertyAlias() const {
    return TOxMultiExecAction::GetPropertyAlias() +
           QStringList{"[Extra Command Line Parameters]", "ExtraCmdLineParamsAtStart=Extra Params At Start",
                       "ExtraCmdLineParamsAtEnd=Extra Params At End", "[Logging]",
                       "LogProcessParameters=Log Process Parameters"};
}

QStringList TOxExecuteAbstractAction::GetPropertyHelp() const {
    return TOxMultiExecAction::GetPropertyHelp() +
           QStringList{"ExtraCmdLineParamsAtStart=Text to put at the start of the command line.",
                       "ExtraCmdLineParamsAtEnd=Text to put at the end of the command line.",
                       "LogProcessParameters=Log the program, its command line and its start folder."};
}

bool TOxExecuteAbstractAction::Execute() {
    FOutputEncoding.reset();
    FTimedOut = false;
    ProcessID = 0;

    TCommandLineBuilder builder;
    if (!BuildCommandLine(builder))
        return false;
    BeforeExecute(builder);
    const QString executable = GetExecutable();
    const std::optional<QString> program = FindExecutable(executable);
    if (!program) {
        OnExeNotFound(executable);
        return false;
    }
    return Judge(RunProgram(executable, *program, builder));
}

bool TOxExecuteAbstractAction::BuildCommandLine(TCommandLineBuilder& builder) {
    if (!BeforeGetCommandLine())
        return false;
    builder.AddSwitch(Expand("Extra Params At Start", ExtraCmdLineParamsAtStart).trimmed());
    if (!GetCommandLine(builder))
        return false;
    builder.AddSwitch(Expand("Extra Params At End", ExtraCmdLineParamsAtEnd).trimmed());
    return AfterGetCommandLine();
}

quint32 TOxExecuteAbstractAction::RunProgram(const QString& executable, const QString& program,
                                             const TCommandLineBuilder& builder) {
    TProcess process(*this);
    // Found once: the same search again would find the same file.
    process.Executable = program;
    process.SetCommandLine(builder);
    process.StartFolder = GetStartingDir(executable);
    process.InputFile = Expand("Input File", InputFile);
    process.WaitForCompletion = WaitForCompletion;
    process.CaptureOutput = CaptureOutput;
    process.RedirectStdErr = RedirectStdErr;
    process.StdErrApart = StdErrApart;
    process.KeepOutput = !LiveCapture || KeepsLiveOutput();
    process.OutputEncoding = FOutputEncoding.value_or(process.OutputEncoding);
    if (EnableTimeout)
        process.Timeout = std::chrono::minutes(TimeoutLength);
    process.OnStarted = [this](quint32 id) { ProcessID = id; };

    bool grouped = false;
    process.OnLine = [&](TOutputChannel channel, const QString& line) {
        if (LogWithGroups() && !std::exchange(grouped, true))
            StartMessageGroup("Output from " + ExtractFileName(executable));
        if (LiveCapture)
            channel == TOutputChannel::StdOut ? OnStdOutData(line) : OnStdErrData(line);
    };

    if (GetLogProcessParameters()) {
        // An argument or a folder that holds a line break, as a variable can, must not pass for a line of the log.
        SendMessage(LineBreaksAsRawBytes("Executing: " + executable + ' ' + GetParametersStrToLog(builder)));
        SendMessage(LineBreaksAsRawBytes("Starting in: " + ExpandFileName(process.StartFolder)));
    }
    const quint32 exitCode = process.Run();
    FTimedOut = process.TimedOut();
    if (WaitForCompletion && CaptureOutput)
        OnProcessOutput(process.Output());
    if (grouped)
        EndMessageGroup();
    if (FTimedOut)
        SendMessage(QString("The program was ended after its time-out of %1 minute(s)").arg(TimeoutLength), stWarning);
    return exitCode;
}

bool TOxExecuteAbstractAction::Judge(quint32 exitCode) {
    FResultScriptHasRun = false;
    bool success = InterpretResult(exitCode);
    if (WaitForCompletion && !FResultScriptHasRun)
        success = OnInterpretResultScript(success, exitCode);
    success ? OnSuccess() : OnFailure(exitCode);
    return success;
}

void TOxExecuteAbstractAction::OnExeNotFound(const QString& executable) {
    SendMessage(executable.isEmpty() ? "The program to run has not been set" : "Program not found: " + executable,
                stError);
}

QString TOxExecuteAbstractAction::GetParametersStrToLog(const ICommandLineBuilder& builder) const {
    return builder.CommandLineText();
}

void TOxExecuteAbstractAction::OnProcessOutput(const QStringList& lines) {
    if (!LiveCapture)
        for (const QString& line : lines)
            SendMessage(line);
}

void TOxExecuteAbstractAction::OnFailure(quint32 exitCode) {
    SendMessage(QString("The program ended with exit code %1").arg(exitCode), stError);
}

bool TOxExecuteAbstractAction::OnInterpretResultScript(bool success, quint32 exitCode) {
    FResultScriptHasRun = true;
    QVariantMap arguments{{"Success", success}, {"ExitCode", exitCode}};
    return ExecuteScript("OnInterpretResult", arguments) && arguments["Success"].toBool();
}

} // namespace Ox

#include "moc_ExecuteAction.cpp"

#include "FRunProg.h"

#include "Platform/System/Files.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

namespace Ox {

void TCustomRunProgramAction::SetSuccessRC(uint value) {
    ReturnCodeToCheck = value;
    ReturnCodeComparator = rcLessThanEqualTo;
    EnableReturnCodeCheck = true;
}

QStringList TCustomRunProgramAction::GetPropertyAlias() const {
    return TOxExecuteAbstractAction::GetPropertyAlias() + QStringList{"[Program]",
                                                                      "ProgramName=Program File",
                                                                      "Params=Parameters",
                                                                      "StartInDir=Start In Directory",
                                                                      "WaitForCompletion=Wait For Completion",
                                                                      "LogOutput=Log Output",
                                                                      "EnableLiveCapture=Live Output Capture",
                                                                      "HideWindow=Hide Window",
                                                                      "[Return Code]",
                                                                      "EnableReturnCodeCheck=Check Return Code",
                                                                      "ReturnCodeToCheck=Value",
                                                                      "ReturnCodeComparator=Comparator"};
}

QStringList TCustomRunProgramAction::GetPropertyHelp() const {
    return TOxExecuteAbstractAction::GetPropertyHelp() +
           QStringList{
               "ProgramName=The program to run. A bare name is looked for on the PATH.",
               "Params=The program's command line. Put an argument with blanks in double quotes.",
               "StartInDir=The directory in which the program starts; the project's when empty.",
               "LogOutput=Capture Output and send to action log. (Wait For Completion must be enabled for this option to work.)",
               "HideWindow=Start the program with its window hidden, on systems that can do so.",
               "WaitForCompletion=Wait for the program to end before going on.",
               "EnableReturnCodeCheck=Enable this option to check the return code from the program (Wait For Completion must be enabled.)",
               "EnableLiveCapture=Enable this option to capture output \"Live\" from the program. (Both Wait For Completion and Capture Output must be enabled for this option to work.)",
               "CaptureOutput=The same as LogOutput, under its older name.",
               "RedirectStdErr=With LogOutput, also capture what the program writes to standard error.",
               "InputFile=A file whose contents the program reads as its standard input.",
               "OutputCodePage=The code page of the program's output, such as 65001 for UTF-8. 1 is the OEM code page, "
               "that of host.ini.",
               "ReturnCodeToCheck=The return code that ReturnCodeComparator compares with.",
               "ReturnCodeComparator=How the return code must compare with ReturnCodeToCheck for the step to succeed: "
               "rcEqualTo, for example, succeeds only on that code.",
               "SuccessRC=The older form of the check: every return code up to this one is a success. Setting it sets "
               "ReturnCodeToCheck and rcLessThanEqualTo.",
               "ReturnCode=The program's return code after the step, for scripts.",
               "ProcessID=The process ID of the program, for the OnInterpretResult script of a step that waits."};
}

void TCustomRunProgramAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(ProgramName, "Program", "The program to execute has not been set");
}

QString TCustomRunProgramAction::GetCommandLineParams() const {
    return ExpandExpression(Params).trimmed();
}

bool TCustomRunProgramAction::GetCommandLine(ICommandLineBuilder& builder) {
    if (!WaitForCompletion && CaptureOutput)
        SendMessage("WARNING: To Capture Output you must enable Wait For Completion. No output will be captured.",
                    stWarning);
    FReturnCode = UnknownReturnCode;
    try {
        builder.AddSwitch(GetCommandLineParams());
        ExpandExpression(StartInDir); // So that a fault in it is reported in the same way.
        return true;
    } catch (const EVariableError& error) {
        SendMessage("Unable to Execute Program  : ", stError);
        return FailWith("--> " + MessageOf(error));
    }
}

void TCustomRunProgramAction::BeforeExecute(ICommandLineBuilder&) {
    LiveCapture = EnableLiveCapture;
    if (OutputCodePage != DefaultCodePage)
        SetOutputEncoding(TEncoding::ForCodePage(OutputCodePage));
}

QString TCustomRunProgramAction::GetExecutable() {
    return StripQuotes(ExpandRequired("Program Name", ProgramName));
}

QString TCustomRunProgramAction::GetStartingDir(const QString&) {
    return Expand("Start In Directory", StartInDir);
}

bool TCustomRunProgramAction::PassesCheck(quint32 exitCode) const {
    switch (ReturnCodeComparator) {
    case rcLessThan:
        return exitCode < ReturnCodeToCheck;
    case rcLessThanEqualTo:
        return exitCode <= ReturnCodeToCheck;
    case rcEqualTo:
        return exitCode == ReturnCodeToCheck;
    case rcNotEqual:
        return exitCode != ReturnCodeToCheck;
    case rcGreaterThanEqualTo:
        return exitCode >= ReturnCodeToCheck;
    case rcGreaterThan:
        return exitCode > ReturnCodeToCheck;
    }
    return false;
}

bool TCustomRunProgramAction::InterpretResult(quint32 exitCode) {
    FReturnCode = exitCode;
    if (!WaitForCompletion) {
        if (exitCode != StillActiveExitCode)
            return FailWith("Program execution failed with error code " + QString::number(exitCode));
        SendMessage("Program started.");
        return true;
    }

    const bool success = OnInterpretResultScript(!EnableReturnCodeCheck || PassesCheck(exitCode), exitCode);
    if (success && CaptureOutput && EnableReturnCodeCheck)
        return true;
    const TStatusTag level = !success ? stError : EnableReturnCodeCheck ? stSuccess : stInformation;
    SendMessage("Program returned code  : " + QString::number(exitCode), level);
    if (exitCode == TerminatedExitCode && !GetTimedOut())
        SendMessage("Terminated by user", stError);
    return success;
}

QStringList TCustomRunDosCMDAction::GetPropertyAlias() const {
    return TCustomRunProgramAction::GetPropertyAlias() +
           QStringList{"[Dos Command]",
                       "StartInDir=Start In Directory",
                       "LogOutput=Capture Output",
                       "HideWindow=Hide Window",
                       "Command=DOS Command or batch file to run (including parameters)",
                       "WaitForCompletion=Wait For Completion",
                       "EnableLiveCapture=Live Output Capture"};
}

QStringList TCustomRunDosCMDAction::GetPropertyHelp() const {
    return TCustomRunProgramAction::GetPropertyHelp() +
           QStringList{"Command=The line to hand to the command interpreter.",
                       "SuccessRC=The highest return code that counts as a success.",
                       "ProgramName=It has no effect here: the command interpreter is %DOSCMD%.",
                       "Params=Command under its older name."};
}

QStringList TCustomRunDosCMDAction::GetHiddenProperties() const {
    return TCustomRunProgramAction::GetHiddenProperties() + QStringList{"ProgramName", "Params"};
}

void TCustomRunDosCMDAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(Params, "DOS Command", "The DOS command has not been set");
}

QString TCustomRunDosCMDAction::GetCommandLineParams() const {
    // The name of a batch file, standing alone, may have blanks in it.
    const QString command = TCustomRunProgramAction::GetCommandLineParams();
    const bool isBatchFile = command.endsWith(".bat") && !command.contains('"') && !command.contains('\'') &&
                             (FileExists(command) || FileExists(JoinPath(StartInDir, command)));
    return isBatchFile ? '"' + command + '"' : command;
}

bool TCustomRunDosCMDAction::GetCommandLine(ICommandLineBuilder& builder) {
    builder.AddSwitch("/c");
    return TCustomRunProgramAction::GetCommandLine(builder);
}

} // namespace Ox

#include "moc_FRunProg.cpp"

// robocopy SOURCE DESTINATION [FILE]... [SWITCH]...: the program behind the Robocopy actions. See Docs/CopyTools.md.

#include "Job.h"
#include "Programs/CopyTools/Engine/Switches.h"

int main(int argumentCount, char** arguments) {
    using namespace Ox;
    TReport report;
    try {
        const TRobocopySettings settings = ReadRobocopySettings(ProgramArguments(argumentCount, arguments));
        if (!settings.LogFile.isEmpty())
            report.OpenLog(settings.LogFile, settings.AppendToLog, settings.AlsoToConsole);
        return TRobocopyJob(settings, report).Run();
    } catch (const std::exception& error) {
        report.Fatal(MessageOf(error));
        return FatalExitCode;
    }
}

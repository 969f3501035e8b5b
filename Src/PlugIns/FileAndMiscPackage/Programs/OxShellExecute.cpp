#include "OxShellExecute.h"

#include "Host/Dialogs.h"
#include "Platform/System/Clock.h"
#include "Platform/System/Files.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Shell.h"

namespace Ox {

constexpr std::chrono::minutes LongestWait(1);

bool TOxShellExecute::CheckFileSpec(const QString& value) {
    if (!HasWildcard(value))
        return true;
    UserDialogs().MessageDlg(
        "Wildcards are not allowed.  Use with the FileIterator action to perform action on multiple files.",
        TMessageKind::Error);
    return false;
}

void TOxShellExecute::SetFileSpec(const QString& value) {
    if (CheckFileSpec(value))
        FileSpec = value;
}

QString TOxShellExecute::GetFormattedDescription() const {
    return Describe(Action + ' ' + FileSpec);
}

QStringList TOxShellExecute::GetPropertyHelp() const {
    return {"FileSpec=The file to open or print, without wildcards.",
            "Action=The verb: open starts a program or opens the file with its application, print prints it. Any "
            "other verb fails.",
            "Parameters=The program's arguments for open, or the printer options for print.",
            "WorkingDir=The folder in which the program starts.",
            "WaitForCompletion=Wait, up to a minute, for the program to end, and fail if it fails."};
}

void TOxShellExecute::Validate(IOxActionValidationError& errors) const {
    errors.Require(FileSpec, "Filename", "A filename has not been specified");
}

bool TOxShellExecute::Execute() {
    const QString file = ExpandExpression(FileSpec);
    const QString parameters = ExpandExpression(Parameters);
    const QString folder = ExpandExpression(WorkingDir);
    if (!FileExists(file))
        return FailWith("File does not exist: " + FileSpec);

    try {
        TShellExecution execution(Action, file, parameters, folder);
        const Clock::TTime deadline = Clock::Now() + LongestWait;
        if (!WaitForCompletion || execution.Wait([&] { return Terminated || Clock::Now() >= deadline; }))
            return true;
    } catch (const EOSError& error) {
        return FailWith("ShellExecute Failed with error: " + error.SystemMessage());
    }
    return !Terminated && FailWith("Timed Out waiting to " + Action + ' ' + file);
}

} // namespace Ox

#include "moc_OxShellExecute.cpp"

#include "OxCloseProcessAction.h"

#include "Platform/System/Numbers.h"
#include "Platform/System/RunningProcess.h"

namespace Ox {
namespace {

using TRequest = TRunningProcess::TRequest;

/// No process has this ID.
constexpr int InvalidProcessID = 99999999;
constexpr std::chrono::milliseconds TimeBetweenLooks(100);

} // namespace

QString TOxCloseProcessAction::GetFormattedDescription() const {
    return QString("%1 Process [ PID:%2 ]").arg(SendWMClose ? "Close" : "Quit").arg(ProcessIDInt);
}

QStringList TOxCloseProcessAction::GetPropertyAlias() const {
    return {"[Close Process]", "ProcessID=Process ID", "Timeout=Timeout", "TimeoutLimit=Timeout Limit",
            "SendWMClose=Send Close"};
}

QStringList TOxCloseProcessAction::GetPropertyHelp() const {
    return {"ProcessID=The Windows Process ID of the process to send the close process message to",
            "Timeout=Set to true to close the process if it doesn't quit in a resonable time",
            "TimeoutLimit=The time to wait before closing the process",
            "SendWMClose=Set this to send a WM_Close message, otherwise a WM_Quit will be sent",
            "ProcessIDInt=ProcessID as a number, after the step has read it."};
}

bool TOxCloseProcessAction::Execute() {
    const QString id = ExpandRequired("ProcessID", ProcessID);
    ProcessIDInt = TryStrToInt(id).value_or(InvalidProcessID);
    if (ProcessIDInt == InvalidProcessID)
        return FailWith("Invalid Process ID : " + id);

    SendMessage("Closing Process with ID " + QString::number(ProcessIDInt));
    const auto process = TRunningProcess::Find(ProcessIDInt);
    if (!process)
        return FailWith("A window handle for the desired process ID could not be found.");

    SendMessage(QString("Sending main window a %1 message").arg(SendWMClose ? "WM_CLOSE" : "WM_QUIT"));
    try {
        process->Send(SendWMClose ? TRequest::Close : TRequest::Quit);
        if (Timeout && !WaitOrTerminate(*process))
            return false;
    } catch (const EOSError& error) {
        return FailWith("Unable to close the process : " + error.SystemMessage());
    }
    SendMessage("Success", stSuccess);
    return true;
}

bool TOxCloseProcessAction::WaitOrTerminate(const TRunningProcess& process) const {
    const qint64 looks = std::chrono::seconds(std::max(TimeoutLimit, 0)) / TimeBetweenLooks + 1;
    for (qint64 look = 0; look < looks; ++look) {
        if (!Sleep(TimeBetweenLooks))
            return false;
        if (!process.IsRunning())
            return true;
    }
    SendMessage("Timed out waiting for process to close. Terminating process.");
    process.Send(TRequest::Terminate);
    return true;
}

} // namespace Ox

#include "moc_OxCloseProcessAction.cpp"

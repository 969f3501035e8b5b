#include "OxMutexAction.h"

#include "Platform/System/IniFile.h"
#include "Platform/System/Settings.h"

namespace Ox {

constexpr std::chrono::milliseconds TimeBetweenAttempts(50);

QStringList TOxMutexAction::GetPropertyHelp() const {
    return {"Mode=What is locked while the children run: mmFileLock the file FileName, mmGlobalMutex the mutex "
            "MutexName, which keeps apart the runs of every user of the machine.",
            "FileName=The lock file, with mmFileLock. Variables are expanded.",
            "MutexName=The name of the mutex, with mmGlobalMutex. Names are case-sensitive.",
            "CreateNewFile=Create the lock file when it does not exist, instead of failing.",
            "DeleteOnUnlock=Delete the lock file when the lock is freed.",
            "CreateNewMutex=Create the mutex when it does not exist, instead of failing.",
            "TimeoutLength=How many minutes to wait for the lock, with EnableTimeout.",
            "EnableTimeout=Fail when the lock has not been had within TimeoutLength. Off, the step waits as long as "
            "it takes."};
}

QString TOxMutexAction::GetFormattedDescription() const {
    const QString& name = Mode == mmFileLock ? FileName : MutexName;
    if (name.isEmpty())
        return GetActionName();
    return (Mode == mmFileLock ? "Lock File [ " : "Acquire Mutex [ ") + name + " ]";
}

bool TOxMutexAction::Execute() {
    FStartTime = Clock::Now();
    SendMessage("Mutex action running...");
    if (FLock)
        throw EFailAction("An internal error has occurred. This action is already holding the mutex value. Please "
                          "report this error to " +
                          HostSettings()->ReadString("Host", "SupportAddress", "the maintainers of Corbello"));

    Mode == mmFileLock ? AcquireFile() : AcquireMutex();
    if (!FLock)
        throw EFailAction("Action Timed out.");
    if (GetChildren().empty())
        Release();
    return true;
}

TOxNextAction TOxMutexAction::GetNextActionSource(TActionState state) {
    const TOxNextAction next = TOxAction::GetNextActionSource(state);
    if (next != TOxNextAction::RunChildren)
        Release();
    return next;
}

bool TOxMutexAction::GetTimedOut() const {
    return EnableTimeout &&
           std::chrono::floor<std::chrono::minutes>(Clock::Now() - FStartTime) >= std::chrono::minutes(TimeoutLength);
}

auto TOxMutexAction::KeepTrying(const auto& attempt) const {
    auto lock = attempt();
    while (!lock && !GetTimedOut() && Sleep(TimeBetweenAttempts))
        lock = attempt();
    return lock;
}

void TOxMutexAction::AcquireFile() {
    const std::optional<QString> path = TryExpandExpression("File Path", FileName, true);
    if (!path)
        throw EFailAction("Failed to expand file path.");
    SendMessage("Using file : " + *path);
    try {
        const TLockOptions options{.CreateIfMissing = CreateNewFile, .DeleteOnUnlock = DeleteOnUnlock};
        FLock = KeepTrying([&] { return TFileLock::TryAcquire(*path, options); });
    } catch (const EOSError& error) {
        if (!CreateNewFile && error.IsNotFound())
            throw EFailAction("File not found and \"Create New File\" not enabled.");
        throw EFailAction("Failed to open lock file : " + MessageOf(error));
    }
}

TNamedMutex TOxMutexAction::GetMutexObject() const {
    const std::optional<QString> name = TryExpandExpression("Mutex Name", MutexName, true);
    if (!name)
        throw EFailAction("Failed to expand mutex name.");
    const QString globalName = "Global\\" + *name;
    SendMessage("Accessing mutex " + globalName);
    const TNamedMutex mutex(globalName);
    if (!CreateNewMutex && !mutex.Exists())
        throw EFailAction("Mutex object not found. Create new mutex option is disabled.");
    return mutex;
}

void TOxMutexAction::AcquireMutex() {
    const TNamedMutex mutex = GetMutexObject();
    SendMessage("Acquiring mutex lock...");
    TNamedMutex::TOwnership ownership;
    try {
        ownership = KeepTrying([&] { return mutex.TryAcquire(); });
    } catch (const EOSError& error) {
        throw EFailAction((mutex.Exists() ? "Failed to open mutex object : " : "Failed to create new mutex object : ") +
                          error.SystemMessage());
    }

    FLock = ownership.Lock;
    if (FLock)
        SendMessage(ownership.WasAbandoned ? "Mutex acquired...was abandoned by previous owner." : "Mutex acquired...");
    else if (GetStopSignalled())
        SendMessage("Stopped.", stError);
    else
        throw EFailAction(QString("Timed out after %1 minutes.").arg(TimeoutLength));
}

} // namespace Ox

#include "moc_OxMutexAction.cpp"

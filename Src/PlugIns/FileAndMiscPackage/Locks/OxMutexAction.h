#pragma once

#include "Host/Action.h"
#include "Platform/System/Clock.h"
#include "Platform/System/FileLock.h"

namespace Ox {

/// Keeps runs apart: holds a lock file or a named mutex while its children run.
class TOxMutexAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.mutex")
    Q_PROPERTY(TOxMutexMode Mode MEMBER Mode)
    Q_PROPERTY(QString FileName MEMBER FileName)
    Q_PROPERTY(QString MutexName MEMBER MutexName)
    Q_PROPERTY(bool CreateNewFile MEMBER CreateNewFile)
    Q_PROPERTY(bool DeleteOnUnlock MEMBER DeleteOnUnlock)
    Q_PROPERTY(bool CreateNewMutex MEMBER CreateNewMutex)
    Q_PROPERTY(uint TimeoutLength MEMBER TimeoutLength)
    Q_PROPERTY(bool EnableTimeout MEMBER EnableTimeout)

public:
    enum TOxMutexMode { mmFileLock, mmGlobalMutex };
    Q_ENUM(TOxMutexMode)

    TOxMutexMode Mode = mmFileLock;
    QString FileName;
    QString MutexName;
    bool CreateNewFile = true;
    bool DeleteOnUnlock = false;
    bool CreateNewMutex = true;
    /// In minutes.
    uint TimeoutLength = 0;
    bool EnableTimeout = false;

    TOxMutexAction() { SetCanTerminate(true); }

    QString GetActionName() const override { return "Mutex/Lock File Action"; }
    QString GetFormattedDescription() const override;
    QStringList GetPropertyHelp() const override;
    QString GetActionKeywords() const override { return "critical section"; }
    int GetHelpTopicID() const override { return 1565; }
    QString GetQuickHelpFilename() const override { return "Plugins\\Mutex.html"; }
    void ResetBuildStatus() override { Release(); }
    bool Execute() override;
    TOxNextAction GetNextActionSource(TActionState state) override;
    void ProjectRunEnded() override { Release(); }

private:
    void AcquireFile();
    void AcquireMutex();
    TNamedMutex GetMutexObject() const;
    void Release() { FLock.reset(); }
    bool GetTimedOut() const;
    /// Repeats the attempt until it gives a lock, the time is up or the run is stopped.
    auto KeepTrying(const auto& attempt) const;

    std::shared_ptr<const TFileLock> FLock;
    Clock::TTime FStartTime;
};

} // namespace Ox

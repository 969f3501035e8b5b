#pragma once

#include "Host/Action.h"

namespace Ox {

class TRunningProcess;

/// Asks a process to end, and may terminate it when it does not.
class TOxCloseProcessAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.process.close")
    Q_PROPERTY(QString ProcessID MEMBER ProcessID)
    Q_PROPERTY(int ProcessIDInt MEMBER ProcessIDInt STORED false)
    Q_PROPERTY(bool Timeout MEMBER Timeout)
    Q_PROPERTY(int TimeoutLimit MEMBER TimeoutLimit)
    Q_PROPERTY(bool SendWMClose MEMBER SendWMClose)

public:
    QString ProcessID;
    /// What the last run made of `ProcessID`.
    int ProcessIDInt = 0;
    bool Timeout = false;
    /// In seconds.
    int TimeoutLimit = 3;
    bool SendWMClose = false;

    TOxCloseProcessAction() { SetCanTerminate(true); }

    QString GetActionName() const override { return "Close Process"; }
    QString GetFormattedDescription() const override;
    QString GetActionKeywords() const override { return "Window"; }
    int GetHelpTopicID() const override { return 5550; }
    QString GetQuickHelpFilename() const override { return "Plugins\\CloseProcess.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QStringList GetHiddenProperties() const override { return {"ProcessIDInt"}; }
    bool Execute() override;

private:
    /// False after a stop.
    bool WaitOrTerminate(const TRunningProcess& process) const;
};

} // namespace Ox

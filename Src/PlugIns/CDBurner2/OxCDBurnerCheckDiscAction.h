#pragma once

#include "OxCDBurnerBaseAction.h"

namespace Ox {

/// Runs up to eight steps on a drive: ejecting, loading, pausing and waiting for a disc.
class TOxCDCheckReadyAction : public TOxCDBurnerBaseAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.burner.checkready")
    Q_PROPERTY(QString CDBurner MEMBER CDBurner)
    Q_PROPERTY(TCheckDiscActionType Action1 MEMBER Action1)
    Q_PROPERTY(TCheckDiscActionType Action2 MEMBER Action2)
    Q_PROPERTY(TCheckDiscActionType Action3 MEMBER Action3)
    Q_PROPERTY(TCheckDiscActionType Action4 MEMBER Action4)
    Q_PROPERTY(TCheckDiscActionType Action5 MEMBER Action5)
    Q_PROPERTY(TCheckDiscActionType Action6 MEMBER Action6)
    Q_PROPERTY(TCheckDiscActionType Action7 MEMBER Action7)
    Q_PROPERTY(TCheckDiscActionType Action8 MEMBER Action8)

public:
    enum TCheckDiscActionType {
        cdatNothing,
        cdatEject,
        cdatLoad,
        cdatWait5sec,
        cdatWait10sec,
        cdatWait30sec,
        cdatWait60sec,
        cdatCheckDiscReady_Fail,
        cdatCheckDiscReady_NoFail,
    };
    Q_ENUM(TCheckDiscActionType)

    static constexpr int StepCount = 8;

    TCheckDiscActionType Action1 = cdatNothing;
    TCheckDiscActionType Action2 = cdatNothing;
    TCheckDiscActionType Action3 = cdatNothing;
    TCheckDiscActionType Action4 = cdatNothing;
    TCheckDiscActionType Action5 = cdatNothing;
    TCheckDiscActionType Action6 = cdatNothing;
    TCheckDiscActionType Action7 = cdatNothing;
    TCheckDiscActionType Action8 = cdatNothing;

    QString GetActionName() const override { return "Check CD Ready"; }
    int GetHelpTopicID() const override { return 2160; }
    QString GetQuickHelpFilename() const override { return "Plugins\\CheckCDReady.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;

protected:
    bool DoAction() override;

private:
    enum class TVerdict { Fail, Continue, Succeed };

    TVerdict DoAnAction(TCheckDiscActionType step);
    TVerdict MoveTray(void (TDiscRecorder::*move)(), const QString& done, const QString& failed);
    TVerdict Pause(std::chrono::seconds duration);
    bool CheckIfReady(std::chrono::seconds timeout);
};

} // namespace Ox

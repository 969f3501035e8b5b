#include "OxCDBurnerCheckDiscAction.h"

#include "IMAPI2Utils.h"
#include "Platform/System/Strings.h"

namespace Ox {

using namespace std::chrono_literals;

QStringList TOxCDCheckReadyAction::GetPropertyAlias() const {
    QStringList lines{"[Check Ready]", "CDBurner=CD/DVD Burner Alias"};
    for (int number = 1; number <= StepCount; ++number)
        lines << QString("Action%1=Action %1").arg(number);
    return lines;
}

QStringList TOxCDCheckReadyAction::GetPropertyHelp() const {
    QStringList lines{BurnerHelp(),
                      "Action1=The first thing to do: cdatNothing nothing, cdatEject open the tray, cdatLoad close it, "
                      "cdatWait5sec to cdatWait60sec wait, cdatCheckDiscReady_Fail wait up to 10 seconds for a disc "
                      "and fail without one, cdatCheckDiscReady_NoFail the same but go on without one. A disc that "
                      "is ready ends the step with success."};
    for (int number = 2; number <= StepCount; ++number)
        lines << QString("Action%1=What to do after Action%2, from the same choices.").arg(number).arg(number - 1);
    return lines;
}

bool TOxCDCheckReadyAction::DoAction() {
    for (const TCheckDiscActionType step : {Action1, Action2, Action3, Action4, Action5, Action6, Action7, Action8}) {
        const TVerdict verdict = DoAnAction(step);
        if (verdict != TVerdict::Continue || Terminated)
            return verdict == TVerdict::Succeed;
    }
    return true;
}

TOxCDCheckReadyAction::TVerdict TOxCDCheckReadyAction::DoAnAction(TCheckDiscActionType step) {
    switch (step) {
    case cdatNothing:
        break;
    case cdatEject:
        return MoveTray(&TDiscRecorder::EjectMedia, "Disc ejected", "Disc eject failed : ");
    case cdatLoad:
        return MoveTray(&TDiscRecorder::CloseTray, "Disc loaded", "Disc load failed : ");
    case cdatWait5sec:
        return Pause(5s);
    case cdatWait10sec:
        return Pause(10s);
    case cdatWait30sec:
        return Pause(30s);
    case cdatWait60sec:
        return Pause(60s);
    case cdatCheckDiscReady_Fail:
        return CheckIfReady(10s) ? TVerdict::Succeed : TVerdict::Fail;
    case cdatCheckDiscReady_NoFail:
        return CheckIfReady(10s) ? TVerdict::Succeed : TVerdict::Continue;
    }
    return TVerdict::Continue;
}

TOxCDCheckReadyAction::TVerdict TOxCDCheckReadyAction::MoveTray(void (TDiscRecorder::*move)(), const QString& done,
                                                                const QString& failed) {
    try {
        (Recorder().*move)();
    } catch (const EOxError& error) {
        SendMessage(failed + MessageOf(error), stError);
        return TVerdict::Fail;
    }
    SendMessage(done, stSuccess);
    return TVerdict::Continue;
}

TOxCDCheckReadyAction::TVerdict TOxCDCheckReadyAction::Pause(std::chrono::seconds duration) {
    SendMessage(QString("Waiting %1 seconds...").arg(duration.count()));
    return Sleep(duration) ? TVerdict::Continue : TVerdict::Fail;
}

bool TOxCDCheckReadyAction::CheckIfReady(std::chrono::seconds timeout) {
    SendMessage("Waiting for media..");
    TMedium medium;
    try {
        for (auto remaining = timeout; !medium.IsSupported() && remaining > 0s; remaining -= 1s) {
            medium = Recorder().CurrentMedium();
            if (!Sleep(1s))
                return false;
        }
    } catch (const EDiscError& error) {
        return FailWith("Error checking disc status : " + MessageOf(error) + CRLF +
                        TIMAPI2Utils::GetIMAPIErrorString(error));
    }
    if (!medium.IsSupported())
        return FailWith("Disc not ready");
    LogMedium(medium, stSuccess);
    return true;
}

} // namespace Ox

#include "moc_OxCDBurnerCheckDiscAction.cpp"

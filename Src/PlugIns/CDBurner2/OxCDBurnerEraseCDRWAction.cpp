#include "OxCDBurnerEraseCDRWAction.h"

#include "IMAPI2Utils.h"

namespace Ox {

QStringList TOxCDEraseCDRWAction::GetPropertyAlias() const {
    return {"[Erase CDRW]", "CDBurner=CD/DVD Burner Alias", "QuickErase=Quick Erase"};
}

QStringList TOxCDEraseCDRWAction::GetPropertyHelp() const {
    return {BurnerHelp(), "QuickErase=Erase only what leads to the data, instead of the whole disc.",
            "EjectAfter=Has no effect on an erase."};
}

bool TOxCDEraseCDRWAction::DoAction() {
    RequireMedium(&TMedium::IsErasable);
    SendMessage("Erasing...");
    FShownPercent = -1;
    try {
        Recorder().EraseMedia(!QuickErase, [this](int percent) { EraseUpdate(percent); });
    } catch (const EOxError& error) {
        return FailWith("Error erasing : " + TIMAPI2Utils::GetIMAPIErrorString(error));
    }
    SendMessage("Erasing done.", stSuccess);
    return true;
}

void TOxCDEraseCDRWAction::EraseUpdate(int percent) {
    Aborting(); // Only to tell the user that the stop has been seen.
    if (std::exchange(FShownPercent, percent) != percent)
        SendProgress("Erasing..", percent);
}

} // namespace Ox

#include "moc_OxCDBurnerEraseCDRWAction.cpp"

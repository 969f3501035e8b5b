#include "OxDotNetASPdotNETIISRegAction.h"

namespace Ox {

bool TASPIISRegGeneric::GetCommandLine(ICommandLineBuilder& builder) {
    FOutputAccepted = true;
    return TFreeOptionsToolAction::GetCommandLine(builder);
}

void TASPIISRegGeneric::OnStdOutData(const QString& line) {
    TFreeOptionsToolAction::OnStdOutData(line);
    if (line.contains("Invalid arguments") || line.contains("ASP.NET REGISTRATION OPTIONS"))
        FOutputAccepted = false;
}

void TASPIISRegGeneric::OnStdErrData(const QString& line) {
    TFreeOptionsToolAction::OnStdErrData(line);
    FOutputAccepted = false;
}

void TASPIISRegGeneric::OnFailure(quint32 exitCode) {
    if (exitCode == 0 && !FOutputAccepted)
        SendMessage("The tool reported an error, or did not accept its arguments", stError);
    else
        TFreeOptionsToolAction::OnFailure(exitCode);
}

} // namespace Ox

#include "moc_OxDotNetASPdotNETIISRegAction.cpp"

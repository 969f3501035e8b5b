#include "OxDiskInfoAction.h"

#include "Platform/System/Disks.h"

namespace Ox {

QString TDiskInfoAction::GetFormattedDescription() const {
    return GetActionName() + " [ Drive " + (DriveFromVariable ? '%' + DriveVariable + '%' : Drive + ':') + " ]";
}

QStringList TDiskInfoAction::GetPropertyAlias() const {
    return {"[Drive]",
            "Drive=Drive Letter",
            "DriveVariable=Drive Variable",
            "DriveFromVariable=Get Drive From Variable",
            "[Variable]",
            "OxVariable=Variable To Set"};
}

QStringList TDiskInfoAction::GetPropertyHelp() const {
    return {"Drive=The letter of a drive of the settings, without a colon.",
            "OxVariable=The variable that receives the free space in bytes.",
            "DriveVariable=A variable that holds the letter, with or without a colon.",
            "DriveFromVariable=Take the letter from that variable."};
}

void TDiskInfoAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(Drive, "Drive Letter", "The Drive to check has not been set");
    errors.Require(OxVariable, "Variable", "The Variable to save the disk free space to has not been set");
}

bool TDiskInfoAction::Execute() {
    const QString variable = ExpandRequired("Variable name", OxVariable);
    const QString drive = DriveFromVariable ? ReadDriveVariable() : Drive;
    if (drive.size() != 1)
        return FailWith("Drive letter must be a single character: " + drive);
    SendMessage("Getting free space on drive " + drive + ':');
    if (!IsVariableDefined(variable))
        return FailWith("Variable :" + variable + " - is not defined!");

    if (drive[0].unicode() > 'z' || !drive[0].isLetter())
        return FailWith("Error getting drive info : \"" + drive + "\" is not a drive letter");
    const std::optional<qint64> free = DiskFree(drive[0].toUpper());
    if (!free)
        return FailWith("Error getting drive info : -1");
    SetVariable(variable, *free);
    SendMessage("Set Variable \"" + variable + "\" to \"" + QString::number(*free) + '"', stSuccess);
    return true;
}

QString TDiskInfoAction::ReadDriveVariable() const {
    if (!IsVariableDefined(DriveVariable))
        throw EFailAction("Drive variable not found : \"" + DriveVariable + '"');
    SendMessage("Reading drive letter from variable \"" + DriveVariable + '"');
    const QString text = GetVariableAsString(DriveVariable);
    return text.size() == 2 && text[1] == ':' ? text.first(1) : text;
}

} // namespace Ox

#include "moc_OxDiskInfoAction.cpp"

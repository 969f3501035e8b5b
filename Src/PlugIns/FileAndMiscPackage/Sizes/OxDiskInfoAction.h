#pragma once

#include "Host/Action.h"

namespace Ox {

/// Puts the free bytes of a drive into a variable.
class TDiskInfoAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.disk.getfreespace")
    Q_PROPERTY(QString Drive MEMBER Drive)
    Q_PROPERTY(TVariableName OxVariable MEMBER OxVariable)
    Q_PROPERTY(TVariableName DriveVariable MEMBER DriveVariable)
    Q_PROPERTY(bool DriveFromVariable MEMBER DriveFromVariable)

public:
    QString Drive = "C";
    TVariableName OxVariable;
    TVariableName DriveVariable;
    bool DriveFromVariable = false;

    QString GetActionName() const override { return "Get Disk Free Space"; }
    QString GetFormattedDescription() const override;
    QString GetActionKeywords() const override { return "Drive"; }
    int GetHelpTopicID() const override { return 1570; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DiskFreeSpace.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    QString ReadDriveVariable() const;
};

} // namespace Ox

#pragma once

#include "OxCDBurnerBaseAction.h"

namespace Ox {

/// Writes an image file to a blank disc.
class TOxCDBurnISOAction : public TOxCDBurnerBaseAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.burner.burniso")
    Q_PROPERTY(QString CDBurner MEMBER CDBurner)
    Q_PROPERTY(bool CloseDisc MEMBER CloseDisc)
    Q_PROPERTY(bool TestWrite MEMBER TestWrite)
    Q_PROPERTY(bool EjectAfter MEMBER EjectAfter)
    Q_PROPERTY(QString ISOFile MEMBER ISOFile)
    Q_PROPERTY(TIMAPI2BurnVerificationLevel BurnVerificationLevel MEMBER BurnVerificationLevel)

public:
    QString ISOFile;

    QString GetActionName() const override { return "Burn ISO Image"; }
    int GetHelpTopicID() const override { return 2150; }
    QString GetQuickHelpFilename() const override { return "Plugins\\BurnISO.html"; }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QString GetFormattedDescription() const override;
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool DoAction() override;
};

} // namespace Ox

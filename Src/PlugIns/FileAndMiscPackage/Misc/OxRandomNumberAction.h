#pragma once

#include "Host/Action.h"

namespace Ox {

class TOxRandomNumberAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.randomnumber.generate")
    Q_PROPERTY(TVariableName Variable MEMBER Variable)
    Q_PROPERTY(bool RandInt MEMBER RandInt)
    Q_PROPERTY(int LowerRange MEMBER LowerRange)
    Q_PROPERTY(int Range MEMBER Range)

public:
    TVariableName Variable;
    bool RandInt = true;
    int LowerRange = 0;
    /// The upper bound, which is never drawn itself unless it equals the lower one.
    int Range = 100;

    QString GetActionName() const override { return "Generate Random Number"; }
    QStringList GetPropertyHelp() const override;
    QString GetFormattedDescription() const override;
    int GetHelpTopicID() const override { return 9000; }
    QString GetQuickHelpFilename() const override { return "Plugins\\GenerateRandomNumber.html"; }
    void Validate(IOxActionValidationError& errors) const override;
    bool Execute() override;

private:
    QVariant Draw() const;
};

} // namespace Ox

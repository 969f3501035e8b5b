/*
 * Declares the page for the date difference action.
 */
#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TDateDiffActionFrame : public TPropertyPage {
public:
    TDateDiffActionFrame();

    void ReadActionData(TOxAction& action) override;
    void WriteActionData(TOxAction& action) override;

private:
    void OfferResultVariables(const TOxAction& action, int resultType);

    // The choices start out empty and are filled by ReadActionData, since the variables are known
    // only through the action.
    QComboBox* cbStartVariable = TextChoice("cbStartVariable", "StartDateVariableName", {});
    QComboBox* cbEndVariable = TextChoice("cbEndVariable", "EndDateVariableName", {});
    QComboBox* cbResultVariable = TextChoice("cbResultVariable", "ResultVariableName", {});
};

} // namespace Ox

/*
 * Declares the encryption step's page, which adds password handling to the reading and writing of
 * TPropertyPage.
 */
#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TDeedworksEncryptPkgFrame : public TPropertyPage {
public:
    TDeedworksEncryptPkgFrame();

    void ReadActionData(TOxAction& action) override;
    void WriteActionData(TOxAction& action) override;

private:
    QLineEdit* edtPwd = Edit("edtPwd");
};

} // namespace Ox

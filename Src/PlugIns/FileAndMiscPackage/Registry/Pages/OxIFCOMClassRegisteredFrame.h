#pragma once

#include "Host/Ui/PropertyPage.h"

#include <QTimer>

namespace Ox {

class TOxIfCOMClassRegFrame : public TPropertyPage {
public:
    TOxIfCOMClassRegFrame();

    void ReadActionData(TOxAction& action) override;

private:
    void CheckClassID();

    QLineEdit* txtClassID = Edit("txtClassID", "CLSID");
    QLabel* lblWarning = Label("Warning : This does not appear to be a valid GUID", "lblWarning");
    /// Holds the warning back while the user is still typing.
    QTimer FWarningTimer;
};

} // namespace Ox

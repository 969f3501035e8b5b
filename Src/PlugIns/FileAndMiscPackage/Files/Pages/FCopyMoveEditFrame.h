#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

/// The page of Copy File(s) and Move File(s).
class TCopyFrame : public TPropertyPage {
public:
    TCopyFrame();

    void ReadActionData(TOxAction& action) override;

private:
    TBrowseRequest DestinationRequest(const QString& text) const;

    QCheckBox* chkDestIsDir = Check("chkDestIsDir", "Destination is a directory", "TargetIsDir");
    QCheckBox* chkFailIfZero = Check("chkFailIfZero", {}, "FailIfZeroFiles");
    QCheckBox* chkLogFiles = Check("chkLogFiles", {}, "LogFilesAffected");
};

} // namespace Ox

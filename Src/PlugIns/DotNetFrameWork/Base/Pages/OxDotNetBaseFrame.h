#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TOxDotNetAction;

/// The first page of a TOxDotNetAction. Below the groups that a subclass adds, it offers the .NET versions.
class TDotNetToolBaseFrame : public TPropertyPage {
public:
    explicit TDotNetToolBaseFrame(const QString& pageName);

    void ReadActionData(TOxAction& action) override;
    void WriteActionData(TOxAction& action) override;

protected:
    QRadioButton* rbUseDefaultSDK = Radio("rbUseDefaultSDK", {});
    QRadioButton* rbUseSDK = Radio("rbUseSDK", "Use");
    QComboBox* cbSDKs = Choice("cbSDKs", {}, {});
    QCheckBox* chkUse64BitTools = Check("chkUse64BitTools", "Use 64-bit tools");
    QGroupBox* pnlSDKVersion = Group({}, {rbUseDefaultSDK, Line({rbUseSDK, cbSDKs}), chkUse64BitTools});

private:
    void ShowDefaultVersion(const TOxDotNetAction& action);
    void ListVersions(const TOxDotNetAction& action);
};

/// The versions alone, for an action whose first page has no room for them.
class TDotNetToolGenericVersionFrame : public TDotNetToolBaseFrame {
public:
    TDotNetToolGenericVersionFrame() : TDotNetToolBaseFrame("Framework Version") {}

    void ReadActionData(TOxAction& action) override;
};

} // namespace Ox

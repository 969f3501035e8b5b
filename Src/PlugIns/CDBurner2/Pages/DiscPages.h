#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

/// The controls that the pages of several disc actions have.
class TDiscPage : public TPropertyPage {
protected:
    using TPropertyPage::TPropertyPage;

    /// "cbBurner", the aliases of the options.
    QComboBox* BurnerCombo();
    QLabel* AliasNote(const QString& menu = "Tools->Options");
    QComboBox* VerificationCombo();
    QWidgetList WriteChecks();
    QWidgetList FileSystemChecks();
    TRow SizeLimit();
    QLineEdit* BootImageEdit();
    QCheckBox* PreserveTimesCheck();
};

class TBurnCDFrame : public TDiscPage {
public:
    TBurnCDFrame();
};

class TCreateISOFrame : public TDiscPage {
public:
    TCreateISOFrame();
};

class TBurnISOFrame : public TDiscPage {
public:
    TBurnISOFrame();
};

class TCheckDiscFrame : public TDiscPage {
public:
    TCheckDiscFrame();

    void ReadActionData(TOxAction& action) override;

private:
    QComboBox* cbBurner = BurnerCombo();
};

class TEraseCDRWFrame : public TDiscPage {
public:
    TEraseCDRWFrame();
};

} // namespace Ox

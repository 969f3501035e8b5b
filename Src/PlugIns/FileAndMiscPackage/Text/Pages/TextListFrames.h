#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

/// The page of a TCustomTextListAction.
class TTextListFrame : public TPropertyPage {
public:
    using TPropertyPage::TPropertyPage;

protected:
    /// Adds the source, the action's own options and the output variable.
    void AddControls(const TRows& options);
};

class TSortFrame : public TTextListFrame {
public:
    TSortFrame();
};

class TOxTextGetLineFrame : public TTextListFrame {
public:
    TOxTextGetLineFrame();

    void WriteActionData(TOxAction& action) override;
};

} // namespace Ox

#pragma once

#include "Host/Ui/PropertyEditors.h"
#include "Host/Ui/PropertyPage.h"

namespace Ox {

/// The page of all three registry actions.
class TReadRegistryFrame : public TPropertyPage {
public:
    TReadRegistryFrame();

    void ReadActionData(TOxAction& action) override;

private:
    QComboBox* RootChoice();
    QComboBox* VariableChoice();
    bool EditsDeleteAction() const;

    /// "Allow create key" when setting, "Delete Key" when deleting.
    QCheckBox* chkAllowCreate = Check("chkAllowCreate", "Allow create key");
};

class TRegRootPropertyEditor : public TPropertyEditor {
public:
    QStringList GetValues(const TOxAction& action) const override;
};

} // namespace Ox

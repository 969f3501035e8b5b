#pragma once

#include "Host/Ui/PropertyPage.h"
#include "NDoc/OxNDocAction.h"

namespace Ox {

/// A page that depends on the version chosen on another page.
class IOxNDocPropertyPage {
public:
    virtual void NDocVersionChanged(TOxNDocOptions::TNDocVersion version) = 0;

protected:
    ~IOxNDocPropertyPage() = default;
};

class TNDocDocumenterFrame : public TPropertyPage, public IOxNDocPropertyPage {
public:
    TNDocDocumenterFrame();

    void ReadActionData(TOxAction& action) override;
    void WriteActionData(TOxAction& action) override;
    void NDocVersionChanged(TOxNDocOptions::TNDocVersion version) override;

private:
    using TDocumenter = TOxNDocAction::TDocumenter;

    /// Lists the documenters of a version, or all of them, and selects `wanted` when it is among them.
    void Offer(std::optional<TOxNDocOptions::TNDocVersion> version, TDocumenter wanted);
    void ShowChosenDocumenter();
    void KeepEditedRows();
    void RefuseRepeatedName(QTableWidgetItem& cell);

    QComboBox* cbDocumenter = Choice("cbDocumenter", {}, {});
    TFixedValueListEditor* veProps = NameValueGrid("veProps", {}, "Property", "Value");
    /// The working copy of each documenter's lines.
    std::map<TDocumenter, QStringList> FLines;
    TDocumenter FShown = TOxNDocAction::docDefault;
};

} // namespace Ox

#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TFileSelectionList;

/// The files of Burn CD/DVD and Create ISO Image.
class TCDFileSelectionFrame : public TPropertyPage {
public:
    TCDFileSelectionFrame();

    void ReadActionData(TOxAction& action) override;
    void WriteActionData(TOxAction& action) override;

private:
    TFileSelectionList Selections() const;
    void DisplayFileSelections();
    void EditList();

    /// As they are stored, so that a malformed one is not lost by merely opening the page.
    QStringList FLines;

    QListWidget* lbFiles = Adopt(new QListWidget, "lbFiles");
    QCheckBox* CheckBoxIncludeHidden =
        Check("CheckBoxIncludeHidden", "Include Hidden Files and Directories", "IncludeHiddenFiles");
};

} // namespace Ox

#pragma once

#include "Host/Options.h"
#include "Host/Ui/PropertyPage.h"

class QStackedWidget;

namespace Ox {

/// The pages of every options class in the catalogue, each built when it is first shown. OK saves them.
class TOptionsDialog : public TDialogForm {
public:
    TOptionsDialog();

    bool Validate() override;

private:
    struct TSection {
        const TOptionsClass* Class;
        TOxOptionsObject* Options;
        /// Null until the section has been shown.
        QWidget* Tabs = nullptr;
        std::vector<TOptionsPage*> Pages;
    };

    void ShowSection(TSection& section);

    /// In the order of the list.
    std::vector<TSection> FSections;
    QListWidget* FList = Adopt(new QListWidget, "lstOptions");
    QStackedWidget* FStack;
};

} // namespace Ox

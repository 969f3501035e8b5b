#pragma once

#include "Host/Ui/PropertyPage.h"

class QTabWidget;

namespace Ox {

/// A step's pages and script events as tabs. OK writes them to the step.
class TStepDialog : public TDialogForm {
public:
    explicit TStepDialog(TOxAction& step);
    ~TStepDialog() override;

    bool Validate() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddScriptTab(const TScriptEvent& script);
    void ActivatePage(int tab);

    TOxAction& FStep;
    TPageContainer FContainer;
    TPropertyPage* FActivePage = nullptr;
    QTabWidget* FTabs;
    QLineEdit* FDescription = Edit("edtStepDescription");
    /// In the order of the step's events.
    std::vector<TMemo*> FScripts;
};

/// Puts a page into a frame that scrolls when the window is too small for it.
QWidget* Scrollable(QWidget* page);

} // namespace Ox

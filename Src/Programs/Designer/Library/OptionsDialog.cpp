/*
 * Lists the options classes that have pages and builds the pages of a class as tabs when it is
 * first selected. Validate checks the pages built so far, writes them back to their options
 * objects and then saves once.
 */
#include "OptionsDialog.h"

#include "ActionPalette.h"
#include "Platform/System/Strings.h"
#include "StepDialog.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace Ox {

TOptionsDialog::TOptionsDialog() : TDialogForm("Options"), FStack(new QStackedWidget) {
    for (const TOptionsClass& each : OptionsService().Classes())
        if (!each.Pages.empty())
            FSections.push_back({&each, OptionsService().GetOptions(*each.Type)});
    // Sorted before the list is filled, because a row number of the list serves as the index into
    // FSections.
    std::ranges::sort(FSections, TLessIgnoringCase(), [](const TSection& each) { return each.Options->GetName(); });
    for (const TSection& section : FSections) {
        auto* item = new QListWidgetItem(PackageIcon(section.Class->IconName), section.Options->GetName(), FList);
        item->setToolTip(section.Options->GetCategory());
    }

    FList->setSpacing(2);
    FList->setFixedWidth(std::max(170, FList->sizeHintForColumn(0) + 24));
    FStack->setMinimumSize(600, 440);
    Add({Line({FList, FStack})});
    OnChange(FList, [this] { ShowSection(FSections[FList->currentRow()]); });
    if (!FSections.empty()) {
        FList->setCurrentRow(0);
        // A repeated call for the same section only brings its tabs to the front.
        ShowSection(FSections.front());
    }
}

void TOptionsDialog::ShowSection(TSection& section) {
    if (!section.Tabs) {
        auto* tabs = new QTabWidget;
        FStack->addWidget(section.Tabs = tabs);
        for (const auto create : section.Class->Pages) {
            std::unique_ptr<TOptionsPage> page = create();
            page->ReadOptions(*section.Options);
            const QString name = page->GetPageName().isEmpty() ? section.Options->GetName() : page->GetPageName();
            // The plain pointer is kept for Validate, since the next line gives the page away.
            section.Pages.push_back(page.get());
            tabs->addTab(Scrollable(page.release()), name);
        }
        setTabOrder(FList, tabs);
    }
    FStack->setCurrentWidget(section.Tabs);
}

bool TOptionsDialog::Validate() {
    for (size_t row = 0; row < FSections.size(); ++row) {
        // A section that was never shown has no pages and passes.
        if (!std::ranges::all_of(FSections[row].Pages, &TForm::Validate)) {
            FList->setCurrentRow(int(row));
            return false;
        }
    }
    // Starts only after every section has passed, so a refusal leaves all options as they were.
    for (const TSection& section : FSections)
        for (TOptionsPage* page : section.Pages)
            page->WriteOptions(*section.Options);
    OptionsService().Save();
    return true;
}

} // namespace Ox

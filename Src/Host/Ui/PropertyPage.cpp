#include "PropertyPage.h"

#include "Host/Options.h"

namespace Ox {

void TPropertyPage::ReadActionData(TOxAction& action) {
    Action = &action;
    ReadBindings(action);
}

void TPropertyPage::WriteActionData(TOxAction& action) {
    WriteBindings(action);
}

TPageContainer::TPageContainer(TOxAction& action) : FAction(action) {
    for (const auto create : ActionService().GetClass(action.GetTypeName()).Pages)
        FPages.emplace_back(create())->FContainer = this;
    for (const auto& page : FPages)
        page->ReadActionData(action);
}

TPropertyPage* TPageContainer::FindInvalidPage() const {
    const auto invalid = std::ranges::find_if_not(FPages, &TForm::Validate);
    return invalid == FPages.end() ? nullptr : invalid->get();
}

void TPageContainer::Write() const {
    for (const auto& page : FPages)
        page->WriteActionData(FAction);
}

void TOptionsPage::ReadOptions(TOxOptionsObject& options) {
    ReadBindings(options);
}

void TOptionsPage::WriteOptions(TOxOptionsObject& options) {
    WriteBindings(options);
}

} // namespace Ox

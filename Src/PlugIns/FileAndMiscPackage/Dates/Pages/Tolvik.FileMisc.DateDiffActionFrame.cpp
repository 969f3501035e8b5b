/*
 * Edits an action that measures the time between two dates. The user picks a start variable, an
 * end that is now or another variable, and the form of the result. The variable lists depend on
 * the action, so they are filled when it is read, and the list for the result is filled again
 * whenever the result type changes.
 */
#include "Tolvik.FileMisc.DateDiffActionFrame.h"

#include "Dates/Tolvik.FileMisc.DateDiffAction.h"
#include "Text/Pages/VariableChoice.h"

namespace Ox {

using enum TDateDiffAction::TEndDateSource;
using TResultType = TDateDiffAction::TResultType;

TDateDiffActionFrame::TDateDiffActionFrame() : TPropertyPage("Date Diff") {
    auto* rbVariable = Radio("rbVariable", "Variable", "EndDateSource", dsVariable);
    // The entries stand in the order of TResultType: the index is cast to that type and back on
    // this page.
    auto* cbResultType =
        Choice("cbResultType", "ResultType",
               {"Formatted", "Years", "Months", "Days", "Hours", "Minutes", "Seconds", "MilliSeconds"});
    auto* cbTimeFormat = Choice("cbTimeFormat", "TimeFormat",
                                {"Default", "Full", "Short Abbreviated", "Short Colon Separated",
                                 "Short Colon Separated Zero Padded", "Full Time Abbreviated"});
    auto* lblExample = Label({}, "lblExample");

    Group("Start DateTime Variable", {cbStartVariable});
    Group("End DateTime Source", {Radio("rbNow", "Now", "EndDateSource", dsNow), Line({rbVariable, cbEndVariable})});
    Group("Result", {{"Output Format", cbResultType},
                     {"Format Type", {cbTimeFormat, lblExample}},
                     {"Output Variable", cbResultVariable}});

    EnableWhen({cbEndVariable}, rbVariable);
    // A time format matters only for text; the other types give a plain number.
    EnableWhen({cbTimeFormat, lblExample}, [=] { return cbResultType->currentIndex() == int(TResultType::Formatted); });
    OnChange(cbResultType, [=, this] { OfferResultVariables(*Action, cbResultType->currentIndex()); });
    Rule([=] {
        // One example for each entry of cbTimeFormat, in the same order, because its index picks
        // the text.
        const QStringList examples = {"1 minute 5 seconds", "2 hours 1 minute 5 seconds", "1m 5s", "1:5.23", "1:05:023",
                                      "2h 1m 5s 23ms"};
        lblExample->setText(examples[cbTimeFormat->currentIndex()]);
    });
}

// The lists are filled before the base class reads the values, so that the stored names have
// entries to select.
void TDateDiffActionFrame::ReadActionData(TOxAction& action) {
    OfferVariables(*cbStartVariable, action.GetVariablesList());
    OfferVariables(*cbEndVariable, action.GetVariablesList());
    // Takes the type from the action, as cbResultType does not show it yet.
    OfferResultVariables(action, int(static_cast<TDateDiffAction&>(action).ResultType));
    TPropertyPage::ReadActionData(action);
}

void TDateDiffActionFrame::WriteActionData(TOxAction& action) {
    auto& step = static_cast<TDateDiffAction&>(action);
    // The base class writes every bound control, cbEndVariable included. With Now as the end that
    // box is disabled, so the name the action had before is put back afterwards.
    const TVariableName oldEndVariable = step.EndDateVariableName;
    TPropertyPage::WriteActionData(action);
    if (step.EndDateSource != dsVariable)
        step.EndDateVariableName = oldEndVariable;
}

void TDateDiffActionFrame::OfferResultVariables(const TOxAction& action, int resultType) {
    QStringList names = action.GetVariablesList(true);
    // Uses the same test as the action does when it runs, so the list offers only variables that
    // it will accept.
    names.removeIf([&](const QString& name) {
        return !TDateDiffAction::Accepts(action.GetVariableType(name), TResultType(resultType));
    });
    OfferVariables(*cbResultVariable, names);
}

} // namespace Ox

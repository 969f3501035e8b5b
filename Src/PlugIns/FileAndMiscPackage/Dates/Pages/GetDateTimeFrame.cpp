/*
 * Lets the user choose where a date comes from, how it is formatted and moved, and which variable
 * receives it. The constructor builds three groups, and most controls are tied to a property of
 * the action by name. Rules and signals keep the dependent parts in step: the example text, the
 * type labels and the controls that are enabled. Validate demands the variables the chosen
 * settings need.
 */
#include "GetDateTimeFrame.h"

#include "Dates/OxDateTimeAction.h"
#include "Platform/System/DateFormat.h"
#include "Platform/System/Strings.h"

namespace Ox {

// AddSource has to come first: the preview rule set up in AddOutput reads rbCurrent, which is null
// until then.
TGetDateTimeFrame::TGetDateTimeFrame() : TPropertyPage("GetDateTime") {
    AddSource();
    AddOutput();
    AddManipulation();
}

void TGetDateTimeFrame::AddSource() {
    using enum TDateTimeAction::TDateSource;
    rbCurrent = Radio("rbCurrent", "Use current date/time (when action is run)", "DateSource", UseCurrent);
    auto* rbSpecified = Radio("rbSpecified", "Use specific date/time", "DateSource", UseSpecified);
    rbVariable = Radio("rbVariable", "Use DateTime Variable", "DateSource", UseInputVariable);
    Group("Date/time", {rbCurrent, Line({rbSpecified, dtpDate, dtpTime}),
                        Line({rbVariable, cbInputVariable, TypeLabel("lblInputType", cbInputVariable)})});
    // Gives both buttons the width of the wider one, so the controls behind them start at the same
    // place in the two rows.
    for (QRadioButton* radio : {rbSpecified, rbVariable})
        radio->setMinimumWidth(std::max(rbSpecified->sizeHint().width(), rbVariable->sizeHint().width()));

    dtpDate->setCalendarPopup(true);
    dtpDate->setMinimumDate({100, 1, 1});
    dtpDate->setDisplayFormat("yyyy-MM-dd");
    dtpTime->setDisplayFormat("HH:mm:ss");
    // One stored value feeds two widgets. It is converted to local time because the pickers know
    // no zone. With rbCurrent ticked they show the present moment instead of the stored date.
    const auto show = [this](const QVariant& stored) {
        const QDateTime date =
            rbCurrent->isChecked() ? QDateTime::currentDateTime() : stored.toDateTime().toLocalTime();
        dtpDate->setDate(date.date());
        dtpTime->setTime(date.time());
    };
    // Bound to dtpDate alone, but reading back goes through PickedDate, so the time is stored
    // along with the day.
    Bind(dtpDate, "TheDate", show, [this] { return PickedDate(); });
    connect(dtpDate, &QDateEdit::dateChanged, this, [this] { UpdatePreview(); });
    connect(dtpTime, &QTimeEdit::timeChanged, this, [this] { UpdatePreview(); });

    EnableWhen({dtpDate, dtpTime}, rbSpecified);
    EnableWhen({cbInputVariable}, rbVariable);
}

void TGetDateTimeFrame::AddOutput() {
    Group("Date/Time format (not available for DateTime Variables)", {Line({edtFormat, chkForceSeparators}), lblDate});
    Group("Put into variable", {Line({cbVariable, TypeLabel("lblType", cbVariable)})});
    // With no variable chosen the type is empty, which also differs from DateTime, so the format
    // can be edited then as well.
    EnableWhen({edtFormat}, [this] { return TypeOfChoice(*cbVariable) != TVariableType::DateTime; });
    Rule([this] { UpdatePreview(); });
}

void TGetDateTimeFrame::AddManipulation() {
    const QStringList units = {"Seconds", "Minutes", "Hours", "Days", "Weeks", "Months", "Years"};
    Group("Manipulate date/time",
          {Line({Choice("cbManipulationType", "ManipulationType", {"Add", "Subtract"}),
                 Edit("edtManipulationValue", "ManipulationValue"),
                 Choice("cbManipulationUnit", "ManipulationUnit", units)}),
           Note("This allows you to add or subtract a period of time to/from the date before it is output to the "
                "variable")});
}

// Gathers all problems first, so the user sees them in one message. An input variable is demanded
// only if it is the chosen source.
bool TGetDateTimeFrame::Validate() {
    QString problems;
    if (rbVariable->isChecked() && cbInputVariable->currentText().isEmpty())
        problems += "No Input variable selected" + CRLF;
    if (cbVariable->currentText().isEmpty())
        problems += "No Output variable selected";
    if (!problems.isEmpty())
        UserDialogs().MessageDlg(problems, TMessageKind::Error);
    return problems.isEmpty();
}

// Expands the format as the action will, so variables in it show their values. The example is the
// date before any period is applied; an empty format or an invalid date clears it.
void TGetDateTimeFrame::UpdatePreview() {
    const QString format = Action->ExpandText(edtFormat->text());
    const QDateTime date = rbCurrent->isChecked() ? QDateTime::currentDateTime() : PickedDate();
    const auto separators = chkForceSeparators->isChecked() ? TDateSeparators::Literal : TDateSeparators::OfLocale;
    lblDate->setText(format.isEmpty() || !date.isValid() ? "" : "Example: " + FormatDateTime(format, date, separators));
}

std::optional<TVariableType> TGetDateTimeFrame::TypeOfChoice(const QComboBox& combo) const {
    const QString name = combo.currentText();
    // An empty choice is caught here, so the action is not asked for the type of a variable
    // without a name.
    return name.isEmpty() ? std::nullopt : std::optional(Action->GetVariableType(name));
}

QLabel* TGetDateTimeFrame::TypeLabel(const QString& name, const QComboBox* combo) {
    QLabel* label = Label({}, name);
    // The rule copies both pointers, as it runs long after this method has returned the label to
    // the caller's layout.
    Rule([=, this] {
        const auto type = TypeOfChoice(*combo);
        // The names are indexed by the type's value and must keep the order of TVariableType.
        label->setText(type ? "Type: " + VariableTypeNames[int(*type)] : "");
    });
    return label;
}

} // namespace Ox

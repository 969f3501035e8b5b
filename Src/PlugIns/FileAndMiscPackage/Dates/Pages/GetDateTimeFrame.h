/*
 * Declares the page for setting a variable to a date, with its controls as members so that rules
 * and the preview can reach them after construction.
 */
#pragma once

#include "Host/Ui/PropertyPage.h"

#include <QDateTimeEdit>

namespace Ox {

class TGetDateTimeFrame : public TPropertyPage {
public:
    TGetDateTimeFrame();

    bool Validate() override;

private:
    void AddSource();
    void AddOutput();
    void AddManipulation();
    void UpdatePreview();
    // The two pickers together, taken as local time.
    QDateTime PickedDate() const { return {dtpDate->date(), dtpTime->time()}; }
    /// Nothing when no variable is chosen.
    std::optional<TVariableType> TypeOfChoice(const QComboBox& combo) const;
    /// A label that names the type of the chosen variable.
    QLabel* TypeLabel(const QString& name, const QComboBox* combo);

    // Both are set in AddSource, not here, because radio buttons need the enum values used there.
    QRadioButton* rbCurrent = nullptr;
    QRadioButton* rbVariable = nullptr;
    // Widgets with an initialiser exist before the constructor's body runs, so the Add methods can
    // use them in any group.
    QDateEdit* dtpDate = Adopt(new QDateEdit, "dtpDate");
    QTimeEdit* dtpTime = Adopt(new QTimeEdit, "dtpTime");
    QComboBox* cbInputVariable = VariableCombo("cbInputVariable", "InputVariable");
    QComboBox* cbVariable = VariableCombo("cbVariable", "OxVariable");
    QLineEdit* edtFormat = Edit("edtFormat", "DateFormat");
    QCheckBox* chkForceSeparators = Check("chkForceSeparators", "Force date separators", "ForceSeparators");
    QLabel* lblDate = Note({}, "lblDate");
};

} // namespace Ox

#include "OxIFCOMClassRegisteredFrame.h"

#include "Platform/Registry/ComClasses.h"
#include "Registry/OxIFCOMClassRegistered.h"

namespace Ox {

constexpr std::chrono::milliseconds WarningDelay(500);

TOxIfCOMClassRegFrame::TOxIfCOMClassRegFrame() : TPropertyPage("COM Class") {
    auto* rbClassID = Radio("rbClassID", "Identify by class ID (GUID)", "UseProgID", false);
    auto* rbProgID = Radio("rbProgID", "Identify by programmatic ID (ie word.document)", "UseProgID", true);
    auto* txtProgID = Edit("txtProgID", "ProgID");
    auto* boxInvert = Check("boxInvert", "Invert behaviour (ie check if COM class is not registered)", "Invert");
    auto* boxDoFail = Check("boxDoFail", {}, "FailIfNotRegistered");

    Group("COM class", {rbClassID, Indented(txtClassID), Indented(lblWarning), rbProgID, Indented(txtProgID)});
    Group("Behaviour", {boxInvert, boxDoFail});

    const auto chooseByTyping = [this](QLineEdit* edit, QRadioButton* radio) {
        OnChange(edit, [=] {
            if (!edit->text().isEmpty())
                radio->setChecked(true);
        });
    };
    chooseByTyping(txtClassID, rbClassID);
    chooseByTyping(txtProgID, rbProgID);
    OnChange(txtClassID, [this] { CheckClassID(); });
    Rule([=] {
        boxDoFail->setText(boxInvert->isChecked() ? "Action fails if COM class registered"
                                                  : "Action fails if COM class not registered");
    });

    lblWarning->hide();
    FWarningTimer.setSingleShot(true);
    connect(&FWarningTimer, &QTimer::timeout, lblWarning, &QWidget::show);
}

void TOxIfCOMClassRegFrame::ReadActionData(TOxAction& action) {
    TPropertyPage::ReadActionData(action);
    CheckClassID();
}

void TOxIfCOMClassRegFrame::CheckClassID() {
    FWarningTimer.stop();
    const QString text = txtClassID->text();
    const bool hasVariable = text.contains('%') || text.contains("$(");
    if (text.isEmpty() || hasVariable || IsClassID(TOxIfCOMClassRegistered::WithBraces(text)))
        lblWarning->hide();
    else if (lblWarning->isHidden())
        FWarningTimer.start(WarningDelay);
}

} // namespace Ox

/*
 * Declares the file dependency step's two pages.
 */
#pragma once

#include "Host/Ui/PropertyPage.h"
#include "Platform/System/Files.h"

namespace Ox {

class TDependencyFileFrame : public TPropertyPage {
public:
    TDependencyFileFrame();
};

class TDependencyDateFrame : public TPropertyPage {
public:
    TDependencyDateFrame();

    void ReadActionData(TOxAction& action) override;
    void WriteActionData(TOxAction& action) override;

private:
    void AddDateGroup();
    void AddOptionsGroup();
    QWidget* StaticDatePanel();
    QWidget* LastRunPanel();

    TFileTime FLastRun;
    // Set by the buttons of LastRunPanel and cleared on reading, so that WriteActionData leaves an
    // untouched last run alone.
    bool FLastRunChanged = false;
};

} // namespace Ox

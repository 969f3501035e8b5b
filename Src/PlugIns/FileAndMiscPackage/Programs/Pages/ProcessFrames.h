#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TOxShellExecuteFrame : public TPropertyPage {
public:
    TOxShellExecuteFrame();

    bool Validate() override;

private:
    QString FileSpecHint() const;

    QLineEdit* txtFileSpec = FileEdit("txtFileSpec", "FileSpec", "Select File", "All Files(*.*)|*.*");
};

class TCloseProcessFrame : public TPropertyPage {
public:
    TCloseProcessFrame();
};

} // namespace Ox

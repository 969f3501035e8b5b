#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TMSILAssemblerFrame : public TPropertyPage {
public:
    TMSILAssemblerFrame();

private:
    void AddSources();
    void AddCompilerOptions();
    void AddDirectiveOverrides();
    TSpinEdit* NumberEdit(const QString& name, const QString& property);
    void BrowseForSource();

    TMemo* txtSource = Memo("txtSource");
    QString FLastSource;
};

} // namespace Ox

#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TFileIteratorFrame : public TPropertyPage {
public:
    TFileIteratorFrame();

private:
    void CouplePathOptions();

    QCheckBox* chkRecurse = Check("chkRecurse", "Recurse", "Recurse");
    QCheckBox* chkIncludeFilePath =
        Check("chkIncludeFilePath", "Include path when setting variable", "IncludeFilePath");
    QCheckBox* chkIncludeRelativePath =
        Check("chkIncludeRelativePath", "Include relative path when setting variable", "IncludeRelativePath");
};

class TFolderIteratorFrame : public TPropertyPage {
public:
    TFolderIteratorFrame();
};

} // namespace Ox

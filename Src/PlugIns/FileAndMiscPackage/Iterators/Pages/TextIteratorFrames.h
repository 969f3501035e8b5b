#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TListIteratorFrame : public TPropertyPage {
public:
    TListIteratorFrame();
};

class TListIteratorSeparatorFrame : public TPropertyPage {
public:
    TListIteratorSeparatorFrame();
};

class TReadTextFileIteratorFrame : public TPropertyPage {
public:
    TReadTextFileIteratorFrame();
};

} // namespace Ox

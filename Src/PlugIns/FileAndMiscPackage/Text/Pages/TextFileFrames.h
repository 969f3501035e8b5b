/*
 * Declares three property pages that add only a constructor to the base class.
 */
#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TCreateFileFrame : public TPropertyPage {
public:
    TCreateFileFrame();
};

class TReadFileFrame : public TPropertyPage {
public:
    TReadFileFrame();
};

class TWriteToTextFileFrame : public TPropertyPage {
public:
    TWriteToTextFileFrame();
};

} // namespace Ox

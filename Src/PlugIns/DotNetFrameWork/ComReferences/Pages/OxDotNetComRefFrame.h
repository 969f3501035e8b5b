/*
 * Declares the options page, whose whole content is set up in its constructor.
 */
#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TDotNetComRefFrame : public TPropertyPage {
public:
    TDotNetComRefFrame();
};

} // namespace Ox

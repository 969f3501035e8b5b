#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TRandomFrame : public TPropertyPage {
public:
    TRandomFrame();
};

} // namespace Ox

#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

class TMutexActionFrame : public TPropertyPage {
public:
    TMutexActionFrame();
};

} // namespace Ox

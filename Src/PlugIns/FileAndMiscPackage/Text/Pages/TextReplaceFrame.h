#pragma once

#include "Host/Ui/PropertyPage.h"

namespace Ox {

/// The page of Text Replace (Deprecated).
class TfrmTextReplace : public TPropertyPage {
public:
    TfrmTextReplace();
};

} // namespace Ox

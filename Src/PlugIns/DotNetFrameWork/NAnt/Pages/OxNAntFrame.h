#pragma once

#include "ExternalTools/Pages/ToolPages.h"

namespace Ox {

class TNAntFrame : public TPropertyPage {
public:
    TNAntFrame();
};

class TNAntOptionsFrame : public TToolOptionsPage {
public:
    TNAntOptionsFrame();
};

} // namespace Ox

#pragma once

#include "ExternalTools/Pages/ToolPages.h"

namespace Ox {

class TDotfuscatorFrame : public TPropertyPage {
public:
    TDotfuscatorFrame();
};

class TDotfuscatorOptionsFrame : public TToolOptionsPage {
public:
    TDotfuscatorOptionsFrame();
};

} // namespace Ox

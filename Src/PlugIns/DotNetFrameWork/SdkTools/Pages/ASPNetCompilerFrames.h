#pragma once

#include "Base/Pages/OxDotNetBaseFrame.h"

namespace Ox {

class TASPNetCompilerFrame : public TDotNetToolBaseFrame {
public:
    TASPNetCompilerFrame();
};

class TASPNetTargetFrame : public TPropertyPage {
public:
    TASPNetTargetFrame();
};

class TASPNetStrongNameFrame : public TPropertyPage {
public:
    TASPNetStrongNameFrame();
};

} // namespace Ox

#pragma once

#include "CompilerPage.h"

namespace Ox {

class TVBDOTNETCompilerMainFrame : public TCompilerMainFrame {
public:
    TVBDOTNETCompilerMainFrame();
};

class TVBDotNetCompilerAssembliesFrame : public TCompilerPage {
public:
    TVBDotNetCompilerAssembliesFrame();
};

class TVBDotNetDebuggingFrame : public TCompilerPage {
public:
    TVBDotNetDebuggingFrame();
};

class TVBDotNetCompilerOptionsFrame : public TCompilerPage {
public:
    TVBDotNetCompilerOptionsFrame();
};

class TVBDotNetCompilerResourcesFrame : public TCompilerPage {
public:
    TVBDotNetCompilerResourcesFrame();
};

} // namespace Ox

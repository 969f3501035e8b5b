/*
 * Declares the five pages of the C# compiler action, which add nothing but a constructor to their
 * base classes because their whole layout is built there.
 */
#pragma once

#include "CompilerPage.h"

namespace Ox {

class TCSharpCompilerMainFrame : public TCompilerMainFrame {
public:
    TCSharpCompilerMainFrame();
};

class TCSharpCompilerDebuggingFrame : public TCompilerPage {
public:
    TCSharpCompilerDebuggingFrame();
};

class TCSharpCompilerAssembliesFrame : public TCompilerPage {
public:
    TCSharpCompilerAssembliesFrame();
};

class TCSharpCompilerOptionsFrame : public TCompilerPage {
public:
    TCSharpCompilerOptionsFrame();
};

class TCSharpCompilerResourcesFrame : public TCompilerPage {
public:
    TCSharpCompilerResourcesFrame();
};

} // namespace Ox

/*
 * Declares the five pages of the J# compiler action, which add nothing but a constructor to their
 * base classes because their whole layout is built there.
 */
#pragma once

#include "CompilerPage.h"

namespace Ox {

class TJSharpCompilerMainFrame : public TCompilerMainFrame {
public:
    TJSharpCompilerMainFrame();
};

class TJSharpCompilerDebuggingFrame : public TCompilerPage {
public:
    TJSharpCompilerDebuggingFrame();
};

class TJSharpCompilerAssembliesFrame : public TCompilerPage {
public:
    TJSharpCompilerAssembliesFrame();
};

class TJSharpCompilerOptionsFrame : public TCompilerPage {
public:
    TJSharpCompilerOptionsFrame();
};

class TJSharpCompilerResourcesFrame : public TCompilerPage {
public:
    TJSharpCompilerResourcesFrame();
};

} // namespace Ox

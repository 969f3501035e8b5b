#pragma once

#include "Base/Pages/OxDotNetBaseFrame.h"

namespace Ox {

class TOxRegasmActionFrame : public TDotNetToolBaseFrame {
public:
    TOxRegasmActionFrame();

private:
    void BindMode();

    QRadioButton* rbAssemblyReg = Radio("rbAssemblyReg", "Register assembly");
    QRadioButton* rbUnreg = Radio("rbUnreg", "Unregister assembly");
    QCheckBox* cbGenRegFile = Check("cbGenRegFile", "Generate reg file (/reg):");
    QCheckBox* cbTlb = Check("cbTlb", {}, "UnregisterTlb");
};

class TRegSvcsFrame : public TPropertyPage {
public:
    TRegSvcsFrame();

private:
    void BrowseForTypeLibrary();

    QLineEdit* txtAssemblyPath = FileEdit("txtAssemblyPath", "AssemblyFile", "Select Assembly to Register",
                                          "DLL Files (*.dll)|*.dll|" + AllFiles);
    QLineEdit* txtTLBFile = Edit("txtTLBFile", "TlbFileName");
};

} // namespace Ox

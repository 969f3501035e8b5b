/*
 * Declares the pages for type library export and import; those derived directly from TPropertyPage
 * hold the strong name, references and logging settings of an import.
 */
#pragma once

#include "Base/Pages/OxDotNetBaseFrame.h"

namespace Ox {

class TTLBExportFrame : public TDotNetToolBaseFrame {
public:
    TTLBExportFrame();
};

class TTLBImportFrame : public TDotNetToolBaseFrame {
public:
    TTLBImportFrame();
};

class TTLBImportSNFrame : public TPropertyPage {
public:
    TTLBImportSNFrame();
};

class TTLBImportReferencesFrame : public TPropertyPage {
public:
    TTLBImportReferencesFrame();
};

class TTLBImpLoggingFrame : public TPropertyPage {
public:
    TTLBImpLoggingFrame();
};

} // namespace Ox

#include "FxCop/OxFxCopAction.h"
#include "FxCop/OxFxCopOptions.h"
#include "FxCop/Pages/OxFxCopFrames.h"
#include "NAnt/OxNAnt.h"
#include "NAnt/Pages/OxNAntFrame.h"
#include "NDoc/OxNDocAction.h"
#include "NDoc/Pages/OxNDOCFrame.h"
#include "NDoc/Pages/OxNDocDocumenterFrame.h"
#include "NUnit/OxNUnitAction.h"
#include "NUnit/Pages/OxNUnitFrames.h"
#include "Obfuscators/OxDemeanorAction.h"
#include "Obfuscators/OxDotfuscatorAction.h"
#include "Obfuscators/OxXenoCodeAction.h"
#include "Obfuscators/Pages/OxDemeanorFrames.h"
#include "Obfuscators/Pages/OxDotfuscatorFrames.h"
#include "Obfuscators/Pages/OxXenoCodeFrames.h"
#include "OxDotNetReg.h"
#include "Sandcastle/OxSandCastleActions.h"
#include "Sandcastle/Pages/OxSandCastleFrames.h"

namespace Ox {

void CatalogueExternalTools() {
    const QString& tools = DotNetToolsCategory;
    TActionService& actions = ActionService();
    actions.CatalogueAction<TNAntAction, TNAntFrame>("Build Tools", "NANT");
    actions.CatalogueAction<TOxSandCastleMRefBuilderAction, TSandCastleMRefBuilderFrame,
                            TSandCastleMRefBuilderOptionsFrame>(tools, "SANDCASTLE");
    actions.CatalogueAction<TOxSandCastleBuildAssemblerAction, TSandCastleBuildAssemblerFrame>(tools, "SANDCASTLE");
    actions.CatalogueAction<TOxSandCastleXslTransformAction, TSandCastleXslTransformFrame,
                            TSandCastleXslTransformArgumentsFrame>(tools, "SANDCASTLE");
    actions.CatalogueAction<TOxNUnitAction, TNUnitActionFrame, TNUnitActionOptionFrame>("Unit Testing", "NUNIT");
    actions.CatalogueAction<TOxNDocAction, TNDOCFrame, TNDocDocumenterFrame>("Help Compilers", "NDOC");
    actions.CatalogueAction<TOxFxCopAction, TFrameFxCopTargets, TFrameFxCopRules, TFrameFxCopAdditional,
                            TFrameFxCopTypesAndMembers, TFrameFxCopOptions>(tools, "FXCOP");
    actions.CatalogueAction<TOxDotfuscatorAction, TDotfuscatorFrame>(tools, "DOTFUSCATOR");
    actions.CatalogueAction<TOxDemeanorAction, TDemeanorPEFrame, TDemeanorExcludeFrame>(tools, "DEMEANOR");
    actions.CatalogueAction<TOxXenoCodeAction, TXenoCodeFrame, TXenoCodeOptFrame>(tools, "XENOCODE");

    TOptionsService& options = OptionsService();
    options.CatalogueOptions<TOxNAntOptions, TNAntOptionsFrame>("NANT");
    options.CatalogueOptions<TOxSandCastleOptions, TSandCastleOptionsFrame>("SANDCASTLE");
    options.CatalogueOptions<TOxNUnitOptions, TNUnitOptionsFrame>("NUNIT");
    options.CatalogueOptions<TOxNDocOptions, TNDocOptionsFrame>("NDOC");
    options.CatalogueOptions<TOxFxCopOptions, TFxCopOptionsFrame>("FXCOP");
    options.CatalogueOptions<TOxDotfuscatorOptions, TDotfuscatorOptionsFrame>("DOTFUSCATOR");
    options.CatalogueOptions<TOxDemeanorOptions, TDemeanorOptionsFrame>("DEMEANOR");
    options.CatalogueOptions<TOxXenoCodeOptions, TXenoCodeOptionsFrame>("XENOCODE");
}

} // namespace Ox

/*
 * Registers the external tools with the host, first their actions and then their options. The
 * actions go to the action service under a category and a short key, and the options classes go to
 * the options service under the same keys.
 */
#include "FxCop/OxFxCopAction.h"
#include "FxCop/OxFxCopOptions.h"
#include "NAnt/OxNAnt.h"
#include "NDoc/OxNDocAction.h"
#include "NUnit/OxNUnitAction.h"
#include "Obfuscators/OxDemeanorAction.h"
#include "Obfuscators/OxDotfuscatorAction.h"
#include "Obfuscators/OxXenoCodeAction.h"
#include "OxDotNetReg.h"
#include "Sandcastle/OxSandCastleActions.h"

namespace Ox {

void CatalogueExternalTools() {
    const QString& tools = DotNetToolsCategory;
    TActionService& actions = ActionService();
    // A new tool needs an entry here and, if it has options, one in the second block. The keys are
    // plain strings that the compiler cannot compare, so a misspelt one would go unnoticed in the
    // build.
    actions.CatalogueAction<TNAntAction>("Build Tools", "NANT");
    actions.CatalogueAction<TOxSandCastleMRefBuilderAction>(tools, "SANDCASTLE");
    actions.CatalogueAction<TOxSandCastleBuildAssemblerAction>(tools, "SANDCASTLE");
    actions.CatalogueAction<TOxSandCastleXslTransformAction>(tools, "SANDCASTLE");
    actions.CatalogueAction<TOxNUnitAction>("Unit Testing", "NUNIT");
    actions.CatalogueAction<TOxNDocAction>("Help Compilers", "NDOC");
    actions.CatalogueAction<TOxFxCopAction>(tools, "FXCOP");
    actions.CatalogueAction<TOxDotfuscatorAction>(tools, "DOTFUSCATOR");
    actions.CatalogueAction<TOxDemeanorAction>(tools, "DEMEANOR");
    actions.CatalogueAction<TOxXenoCodeAction>(tools, "XENOCODE");

    // The three Sandcastle actions share one key, so a single options class is registered for
    // them.
    TOptionsService& options = OptionsService();
    options.CatalogueOptions<TOxNAntOptions>("NANT");
    options.CatalogueOptions<TOxSandCastleOptions>("SANDCASTLE");
    options.CatalogueOptions<TOxNUnitOptions>("NUNIT");
    options.CatalogueOptions<TOxNDocOptions>("NDOC");
    options.CatalogueOptions<TOxFxCopOptions>("FXCOP");
    options.CatalogueOptions<TOxDotfuscatorOptions>("DOTFUSCATOR");
    options.CatalogueOptions<TOxDemeanorOptions>("DEMEANOR");
    options.CatalogueOptions<TOxXenoCodeOptions>("XENOCODE");
}

} // namespace Ox

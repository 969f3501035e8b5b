/*
 * Registers TMSBuildAction with the action service under DotNetToolsCategory, with its icon.
 */
#include "Host/ActionService.h"
#include "OxDotNetReg.h"
#include "OxMSBuildAction.h"

namespace Ox {

void CatalogueMSBuild() {
    ActionService().CatalogueAction<TMSBuildAction>(DotNetToolsCategory, "MSBUILDICON");
}

} // namespace Ox

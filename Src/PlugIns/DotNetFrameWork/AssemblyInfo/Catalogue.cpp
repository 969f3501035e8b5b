/*
 * Enters the AssemblyInfo updater and the AssemblyInfo property set loader in the action
 * catalogue, both under the category for .NET tools.
 */
#include "Host/ActionService.h"
#include "OxAssemblyInfoToPropertySetAction.h"
#include "OxAssemblyInfoUpdaterAction.h"
#include "OxDotNetReg.h"

namespace Ox {

void CatalogueAssemblyInfo() {
    TActionService& actions = ActionService();
    actions.CatalogueAction<TOxAssemblyInfoUpdaterAction>(DotNetToolsCategory, "ASSEMBLYUPATER");
    actions.CatalogueAction<TAssemblyInfoToPropSetAction>(DotNetToolsCategory, "ASSEMBLYINFOPROPSET");
}

} // namespace Ox

#include "Host/ActionService.h"
#include "OxAssemblyInfoToPropertySetAction.h"
#include "OxAssemblyInfoUpdaterAction.h"
#include "OxDotNetReg.h"
#include "Pages/AssemblyInfoFrames.h"

namespace Ox {

void CatalogueAssemblyInfo() {
    TActionService& actions = ActionService();
    actions.CatalogueAction<TOxAssemblyInfoUpdaterAction, TAssemblyInfoUpdaterFrame, TAssemblyInfoUpdaterEntriesFrame>(
        DotNetToolsCategory, "ASSEMBLYUPATER");
    actions.CatalogueAction<TAssemblyInfoToPropSetAction, TAssemblyInfoToPropSetFrame>(DotNetToolsCategory,
                                                                                       "ASSEMBLYINFOPROPSET");
}

} // namespace Ox

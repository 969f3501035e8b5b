#include "Host/ActionService.h"
#include "OxDotNetReg.h"
#include "OxMSBuildAction.h"
#include "Pages/MSBuildFrames.h"

namespace Ox {

void CatalogueMSBuild() {
    ActionService().CatalogueAction<TMSBuildAction, TMSBuildProjectFrame, TMSBuildPropertyFrame>(DotNetToolsCategory,
                                                                                                 "MSBUILDICON");
}

} // namespace Ox

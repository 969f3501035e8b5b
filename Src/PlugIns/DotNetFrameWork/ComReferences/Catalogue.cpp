/*
 * Registers the COM reference fix in the .NET tools category as FIXCOMREFS.
 */
#include "Host/ActionService.h"
#include "OxDotNetComRefAction.h"
#include "OxDotNetReg.h"

namespace Ox {

void CatalogueComReferences() {
    ActionService().CatalogueAction<TOxDotNetComReferenceFixAction>(DotNetToolsCategory, "FIXCOMREFS");
}

} // namespace Ox

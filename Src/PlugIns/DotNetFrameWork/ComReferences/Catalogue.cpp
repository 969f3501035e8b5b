#include "Host/ActionService.h"
#include "OxDotNetComRefAction.h"
#include "OxDotNetReg.h"
#include "Pages/OxDotNetComRefFrame.h"

namespace Ox {

void CatalogueComReferences() {
    ActionService().CatalogueAction<TOxDotNetComReferenceFixAction, TDotNetComRefFrame>(DotNetToolsCategory,
                                                                                        "FIXCOMREFS");
}

} // namespace Ox

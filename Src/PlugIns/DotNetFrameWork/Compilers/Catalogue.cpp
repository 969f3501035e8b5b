/*
 * Registers the command line compilers and the project compilers with the host's action service,
 * all in the one category for .NET tools.
 */
#include "Host/ActionService.h"
#include "OxCSharpCompilerAction.h"
#include "OxDotNetReg.h"
#include "OxJSharpDotNetCompilerAction.h"
#include "OxVBDotNetCompilerAction.h"
#include "Projects/OxBorlandCSBuilderProjCompilerAction.h"
#include "Projects/OxCSProjCompilerAction.h"
#include "Projects/OxJSharpProjCompilerAction.h"
#include "Projects/OxVBProjCompilerAction.h"

namespace Ox {

void CatalogueCompilers() {
    TActionService& actions = ActionService();
    // Each action type is paired with a string of its own, and no two of them are alike. It is
    // separate from the SerializeAs name of the class: here "CSHARPCOMPILER" stands beside
    // "action.donet.csharp".
    actions.CatalogueAction<TOxCSharpCompilerAction>(DotNetToolsCategory, "CSHARPCOMPILER");
    actions.CatalogueAction<TOxVBDotNetCompilerAction>(DotNetToolsCategory, "VBNETCOMPILER");
    actions.CatalogueAction<TOxJSharpCompilerAction>(DotNetToolsCategory, "JSHARPCOMPILER");
    actions.CatalogueAction<TOxCSProjCompilerAction>(DotNetToolsCategory, "CSHARPPROJECT");
    actions.CatalogueAction<TOxVBProjCompilerAction>(DotNetToolsCategory, "VBNETPROJECT");
    actions.CatalogueAction<TOxJSProjCompilerAction>(DotNetToolsCategory, "JSHARPPROJECT");
    actions.CatalogueAction<TOxBorlandCSBuilderProjCompilerAction>(DotNetToolsCategory, "CSBUILDERPROJECT");
}

} // namespace Ox

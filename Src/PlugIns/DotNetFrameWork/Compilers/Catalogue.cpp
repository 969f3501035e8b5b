#include "Host/ActionService.h"
#include "OxCSharpCompilerAction.h"
#include "OxDotNetReg.h"
#include "OxJSharpDotNetCompilerAction.h"
#include "OxVBDotNetCompilerAction.h"
#include "Pages/CSharpPages.h"
#include "Pages/JSharpPages.h"
#include "Pages/OxProjectCompilerFrame.h"
#include "Pages/VBDotNetPages.h"
#include "Projects/OxBorlandCSBuilderProjCompilerAction.h"
#include "Projects/OxCSProjCompilerAction.h"
#include "Projects/OxJSharpProjCompilerAction.h"
#include "Projects/OxVBProjCompilerAction.h"

namespace Ox {

void CatalogueCompilers() {
    TActionService& actions = ActionService();
    actions.CatalogueAction<TOxCSharpCompilerAction, TCSharpCompilerMainFrame, TCSharpCompilerDebuggingFrame,
                            TCSharpCompilerAssembliesFrame, TCSharpCompilerOptionsFrame, TCSharpCompilerResourcesFrame>(
        DotNetToolsCategory, "CSHARPCOMPILER");
    actions.CatalogueAction<TOxVBDotNetCompilerAction, TVBDOTNETCompilerMainFrame, TVBDotNetCompilerAssembliesFrame,
                            TVBDotNetDebuggingFrame, TVBDotNetCompilerOptionsFrame, TVBDotNetCompilerResourcesFrame>(
        DotNetToolsCategory, "VBNETCOMPILER");
    actions.CatalogueAction<TOxJSharpCompilerAction, TJSharpCompilerMainFrame, TJSharpCompilerDebuggingFrame,
                            TJSharpCompilerAssembliesFrame, TJSharpCompilerOptionsFrame, TJSharpCompilerResourcesFrame>(
        DotNetToolsCategory, "JSHARPCOMPILER");
    actions.CatalogueAction<TOxCSProjCompilerAction, TProjectCompilerFrame>(DotNetToolsCategory, "CSHARPPROJECT");
    actions.CatalogueAction<TOxVBProjCompilerAction, TVBProjPropertyPage>(DotNetToolsCategory, "VBNETPROJECT");
    actions.CatalogueAction<TOxJSProjCompilerAction, TJSharpPropertyPage>(DotNetToolsCategory, "JSHARPPROJECT");
    actions.CatalogueAction<TOxBorlandCSBuilderProjCompilerAction, TCSharpBuilderPropertyPage>(DotNetToolsCategory,
                                                                                               "CSBUILDERPROJECT");
}

} // namespace Ox

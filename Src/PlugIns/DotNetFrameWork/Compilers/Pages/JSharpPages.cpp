/*
 * Lays out the pages of the J# compiler action, mostly from the shared rows of TCompilerMainFrame
 * and TCompilerPage. What is special to J# is bound here to the SecureScoping, DisableLangExt and
 * JCPA properties.
 */
#include "JSharpPages.h"

namespace Ox {

TJSharpCompilerMainFrame::TJSharpCompilerMainFrame() {
    AddSources(poSelectFile, "Optional - eg. dir1\\dir2\\", "eg. *.jsl");
    // No extra rows: the output group holds just the file and the target.
    AddOutput(AllFiles);
}

TJSharpCompilerDebuggingFrame::TJSharpCompilerDebuggingFrame() : TCompilerPage("Debugging") {
    Group("Debugging", {DebugRow()});
    Group("Warnings", {WarningLevelRow(), SupressWarningsRow(), WarnAsErrorRow()});
}

TJSharpCompilerAssembliesFrame::TJSharpCompilerAssembliesFrame() : TCompilerPage("Assemblies") {
    Group("Assemblies",
          {ReferencesRow(), AssemblyLocationsRow(),
           Check("chkSecureScoping", "Make package-scoped members internal to the assembly", "SecureScoping")});
}

TJSharpCompilerOptionsFrame::TJSharpCompilerOptionsFrame() : TCompilerPage("Options") {
    // Columns sets the four check boxes out together as one entry of the group.
    Group("Options",
          {DefinesRow(poSelectDir), MainClassRow("Main method"), BaseAddressRow(), CodePageRow(),
           Columns({OptimizeCheck(), Check("chkDisableLang", "Disable language extensions", "DisableLangExt"),
                    NoLogoCheck(), Utf8Check()})});
    // The grid edits the "package=namespace" lines of JCPA, with the package in the first column
    // and the namespace in the second.
    Group("Java/COM package associations", {NameValueGrid("ValueListEditor1", "JCPA", "Package", "Namespace")});
}

TJSharpCompilerResourcesFrame::TJSharpCompilerResourcesFrame() : TCompilerPage("Resources") {
    AddManagedResources("Create links to managed resources");
    // One file, not a list as on the C# page.
    Group("Win32 resources",
          {{"Resource file:", FileEdit("txtWin32Res", "Win32Resources", "Select File", Win32ResourceFilter)}});
}

} // namespace Ox

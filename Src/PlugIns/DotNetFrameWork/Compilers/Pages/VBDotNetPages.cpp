/*
 * Lays out the pages of the VB.NET compiler action from the shared rows and the editors for
 * settings such as imports, strong names and the language options. The constructors do all the
 * work, and the editors are bound by name to the properties that TOxVBDotNetCompilerAction
 * publishes. Rows for settings that class does not publish are left out.
 */
#include "VBDotNetPages.h"

namespace Ox {

TVBDOTNETCompilerMainFrame::TVBDOTNETCompilerMainFrame() {
    AddSources(poSelectFile, "Optional - eg. dir1\\dir2\\", "eg. *.vb");
    // The check box is passed as an extra row and so appears below the target it qualifies.
    AddOutput(AllFiles, {Check("chkTargetCF", "Target the .NET Compact Framework", "TargetCF")});
}

TVBDotNetCompilerAssembliesFrame::TVBDotNetCompilerAssembliesFrame() : TCompilerPage("Assemblies") {
    // Namespaces are not files, so the browse button is hidden. The members not named keep their
    // defaults, which makes the comma the separator, as in "System,System.Data".
    const TPathList imports{.Caption = "Edit Namespaces Import", .Title = "Namespaces", .HideBrowse = true};
    Group("Assemblies", {ReferencesRow(),
                         AssemblyLocationsRow(),
                         ModulesRow(),
                         {"Import namespaces:", PathListEdit("txtImports", "Imports", imports)}});
    // Container and key file are two sources for the signing key; the check box below them decides
    // whether signing is partial.
    Group("Strong name", {{"Key container:", FileEdit("txtKeyContainer", "KeyContainer")},
                          {"Key file:", FileEdit("txtKeyfile", "KeyFile")},
                          Check("chkdelaysign", "Partially sign the assembly (/delaysign)", "DelaySign")});
}

TVBDotNetDebuggingFrame::TVBDotNetDebuggingFrame() : TCompilerPage("Debugging") {
    // Ticking the box turns checking off, the reverse of the C# page, where a tick turns it on.
    Group("Debugging",
          {DebugRow(), Check("chkRemoveIntChecks", "Disable interger overflow checking", "RemoveIntChecks")});
    // Has no warning level row because the VB action publishes no such property.
    Group("Warnings", {SupressWarningsRow(), WarnAsErrorRow(),
                       Check("chkNoCode",
                             "Prevent compiler from displaying code for syntax-related errors and warnings", "Quiet")});
}

TVBDotNetCompilerOptionsFrame::TVBDotNetCompilerOptionsFrame() : TCompilerPage("Options") {
    // Has no code page row, again because the action publishes no CodePage.
    Group("Code", {DefinesRow(poSelectFile),
                   {"Root namespace:", Edit("txtRootNamespace", "RootNameSpace")},
                   MainClassRow("Sub Main procedure"),
                   BaseAddressRow(),
                   OptimizeCheck()});
    // The SDK path takes a whole row under a label of its own, which leaves room for the long
    // explanation.
    Group("Compiler", {Label("SDK path (location of mscorlib.dll and microsoft.visualbasic.dll)"),
                       FolderEdit("txtSDKPath", "SDKPath", "Select the SDK directory"), NoLogoCheck(), Utf8Check(),
                       Check("chkVerbose", "Output extra information during compilation", "Verbose")});
}

// The ampersand is doubled because Qt takes a single one in such texts as the mark of a shortcut
// key.
TVBDotNetCompilerResourcesFrame::TVBDotNetCompilerResourcesFrame() : TCompilerPage("Resources && Language") {
    AddManagedResources("Create links to managed resources");
    Group(
        "Win32 resources",
        {{"Icon file:", FileEdit("txtICOFile", "Icon", "Select File", "Icon Files (*.ico)|*.ico|All Files (*.*)|*.*")},
         {"Resource file:", FileEdit("txtWin32Res", "Win32Resources", "Select File", Win32ResourceFilter)}});
    // The two comparison texts follow the order of TVBDotNetOptionCompare: OptCompareBinary is 0
    // and OptCompareText is 1.
    Group("Language", {Check("chkExplicit", "Require explicit declaration of variables", "OptionExplicit"),
                       Check("chkStrict", "Enforce strict type sematics", "OptionStrict"),
                       {"String comparison:", Choice("cbStringCompare", "OptionCompare",
                                                     {"Binary (default)", "Use Locale-specific text semantics"})}});
}

} // namespace Ox

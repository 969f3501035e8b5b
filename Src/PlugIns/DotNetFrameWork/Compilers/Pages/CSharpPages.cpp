/*
 * Lays out the pages of the C# compiler action. The constructors do all the work: they put rows
 * into groups and give each editor a widget name and the name of the property it edits. Rows
 * shared with other languages come from TCompilerMainFrame and TCompilerPage, and the C#-only ones
 * are made here. Property names are plain strings, so a misspelt one is not noticed when the code
 * is compiled.
 */
#include "CSharpPages.h"

#include "Compilers/OxCSharpCompilerAction.h"

namespace Ox {

TCSharpCompilerMainFrame::TCSharpCompilerMainFrame() {
    AddSources(poSelectDir, "Optional - blank = All subdirectories", "eg. *.cs");
    // The XML documentation row is handed over as an extra row and so ends up below the target, in
    // the same group.
    AddOutput("Text Files (*.txt)|*.txt|All Files (*.*)|*.*",
              {{"XML documentation:",
                FileEdit("txtDoco", "DocFile", "Select File", "XML Files (*.xml)|*.xml|All Files (*.*)|*.*")}});
}

TCSharpCompilerDebuggingFrame::TCSharpCompilerDebuggingFrame() : TCompilerPage("Debugging") {
    Group("Debugging", {DebugRow(), Check("chkChecked", "Check integer arithmetic at run time", "Checked"),
                        Check("chkFullPath", "Specify the absolute path to the file in compiler output", "FullPaths")});
    Group("Warnings", {WarningLevelRow(), SupressWarningsRow(), WarnAsErrorRow()});
}

TCSharpCompilerAssembliesFrame::TCSharpCompilerAssembliesFrame() : TCompilerPage("Assemblies") {
    Group("Assemblies", {ReferencesRow(), AssemblyLocationsRow(), ModulesRow(),
                         Check("chkDoNotImport", "Do not import standard library (mscorlib.dll)", "NoSTDLib")});
}

TCSharpCompilerOptionsFrame::TCSharpCompilerOptionsFrame() : TCompilerPage("Options") {
    // "Default" takes index 0, which moves the alignments up by one: FileAlignments[0] is entry 1
    // of the combo box. It is wrapped in a list so that + joins two lists.
    const QStringList alignments = QStringList("Default") + TOxCustomCSharpCompilerAction::FileAlignments;
    Group("Code", {DefinesRow(poSelectDir),
                   MainClassRow("Main method"),
                   BaseAddressRow(),
                   CodePageRow(),
                   {"File alignment:", Choice("cbFileAlign", "FileAlign", alignments)},
                   OptimizeCheck(),
                   Check("chkUnsafe", "Enable unsafe mode", "CompileUnsafe")});
    Group("Compiler", {Check("chkIncremental", "Enable incremental compilation", "Incremental"),
                       Check("chkNoConfig", "Do not compile with the csc.rsp file (/noconfig)", "NoConfig"),
                       NoLogoCheck(), Utf8Check()});
}

TCSharpCompilerResourcesFrame::TCSharpCompilerResourcesFrame() : TCompilerPage("Resources") {
    AddManagedResources("Create links to a managed resources");
    // Icons and resources are edited as lists here, unlike on the J# and VB pages, which take one
    // file for each. The separator is left at its default, so two icons are stored as
    // "a.ico,b.ico".
    Group("Win32 resources",
          {Label("Insert .ico files into the output file"),
           PathListEdit("txtICOFile", "Icon", {"Insert ico file into output file", "Add Icons", "*.ico"}),
           Label("Insert Win32 resources into the output file"),
           PathListEdit("txtWin32Res", "Win32Resources",
                        {"Insert Resource Files into output file", "Resource Files", "*.res"})});
}

} // namespace Ox

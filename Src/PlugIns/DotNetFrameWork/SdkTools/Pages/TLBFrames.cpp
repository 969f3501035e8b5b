/*
 * Builds the property pages for exporting and importing type libraries. The controls are bound to
 * the step's properties by name, so the constructors hold layout and file filters and little else.
 * The references page alone has behaviour of its own: a button that moves a typed path into the
 * bound list. Inputs use FileEdit and outputs SaveFileEdit, since an output need not exist yet.
 */
#include "TLBFrames.h"

#include "FileFilters.h"

namespace Ox {

using namespace SdkFilters;

TTLBExportFrame::TTLBExportFrame() : TDotNetToolBaseFrame("TLB Export Options") {
    Group("Files", {{"Assembly", FileEdit("txtAssembly", "AssemblyName", "Select File", Assembly)},
                    {"Type library output file",
                     SaveFileEdit("txtOutput", "OutputFile", "Select File", "TypeLibrary Files (*.tlb)|*.tlb")},
                    {"Capitalization file", FileEdit("txtCapFile", "NamesCaseFile", "Select File",
                                                     OrAny("Capitalization File (*.txt)|*.txt"))}});
    Group("Options", {Check("chkNoLogo", "Don't display Logo", "NoLogo"),
                      Check("chkNoSuccess", "Don't display success messages", "Silent")});
}

// Qt takes a single ampersand in a label or tab as the mark of a shortcut key, so it is doubled to
// show as one.
TTLBImportFrame::TTLBImportFrame() : TDotNetToolBaseFrame("Files && Options") {
    // A filter is a run of descriptions and patterns divided by bars, and a semicolon joins the
    // patterns of one entry. The first entry here therefore shows both kinds of file together, and
    // the next two show one kind each.
    const QString libraries =
        OrAny("TLB & DLL Files (*.tlb;*.dll)|*.tlb;*.dll|TLB Files (*.tlb)|*.tlb|DLL Files (*.dll)|*.dll");
    Group("Files",
          {{"Type library name", FileEdit("txtAssembly", "TypeLibraryName", "Select File", libraries)},
           {"Resource ID", Edit("txtResourceID", "ResourceID")},
           {"Assembly output file", SaveFileEdit("txtOutput", "AssemblyOutFile", "Select File", OrAny(Assemblies))}});
    Group("Options",
          {{"Namespace", Edit("edtNamespace", "Namespace")},
           {"Version number of assembly", Edit("edtVersionNum", "AsmVersion")},
           Check("chkUnsafe", "Produce interfaces without runtime security checks (/unsafe)", "AllowUnsafe"),
           Check("chkPrimary", "Produce a primary interop assembly (/primary)", "Primary"),
           Check("chkSysArray", "Import SAFEARRAY as System.Array (/sysarray)", "SysArray"),
           Check("chkTransform", "Apply the [out, retval] parameter transformation to methods of disp only interfaces",
                 "Transform")});
}

TTLBImportSNFrame::TTLBImportSNFrame() : TPropertyPage("Strong Name") {
    Group("Strong name",
          {{"Public key file", FileEdit("txtPublicKeyFile", "PublicKeyFile", "Select File", OrAny(KeyFile))},
           {"Key file", FileEdit("txtKeyFile", "KeyFile", "Select File", OrAny(KeyFile))},
           {"Key container", FileEdit("txtKeyContainerFile", "KeyContainer", "Select File", Any)},
           Check("chkDelaySign", "Delay sign", "DelaySign")});
}

TTLBImportReferencesFrame::TTLBImportReferencesFrame() : TPropertyPage("References") {
    // No property is named for this edit: its text reaches the step only through memReferences,
    // which is bound to References.
    auto* txtRef = FileEdit("txtRef", {}, "Select File", Assemblies);
    auto* memReferences = Memo("memReferences", "References");
    // The lambda copies the pointers, because the constructor's locals are gone by the time of a
    // click. The list is read, extended by one line and set again, and the edit is then cleared
    // for the next path.
    auto* accept = Button("txtRefAccept", "Add", [=] {
        memReferences->SetLines(memReferences->Lines() << txtRef->text());
        txtRef->clear();
    });
    Group("References", {Line({txtRef, accept}), memReferences,
                         Check("chkStrict", "Only use assemblies specified here", "StrictRef")});
}

TTLBImpLoggingFrame::TTLBImpLoggingFrame() : TPropertyPage("Logging") {
    Group("Logging options", {Check("chkNoLogo", "Supress logo (/nologo)", "NoLogo"),
                              Check("chkSilent", "Suppress all output except errors (/silent)", "Silent"),
                              Check("chkVerbose", "Display extra information (/verbose)", "Verbose")});
}

} // namespace Ox

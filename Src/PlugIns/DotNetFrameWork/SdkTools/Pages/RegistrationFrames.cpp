#include "RegistrationFrames.h"

#include "FileFilters.h"
#include "Platform/System/Paths.h"
#include "SdkTools/OxDotNetRegSvcsAction.h"
#include "SdkTools/OxDotNetRegasmAction.h"

namespace Ox {

TOxRegasmActionFrame::TOxRegasmActionFrame() : TDotNetToolBaseFrame("Regasm Options") {
    auto* txtRegFile = SaveFileEdit("txtRegFile", "GenRegFile", "Select File", "Reg File (*.reg)|*.reg");
    auto* txtTlbFile = SaveFileEdit("txtTlbFile", "ExportToTLB", "Select File", "TypeLibrary File (*.tlb)|*.tlb");
    Group("RegAsm mode", {Columns({rbAssemblyReg, rbUnreg})});
    Group("Assembly", {FileEdit("txtAssemblyPath", "AssemblyPath", "Select File", SdkFilters::Assembly)});
    Group("Options", {cbGenRegFile, Indented(txtRegFile), cbTlb, Indented(txtTlbFile),
                      Columns({Check("chkCodebase", "Create a codebase entry in the registry", "Codebase"),
                               Check("chkRegistered", "Only refer to already registered type libraries", "Registered"),
                               Check("chkVerbose", "Verbose output", "Verbose"),
                               Check("chkNoLogo", "Suppres the Microsoft startup banner", "NoLogo"),
                               Check("chkSilent", "Suppress success messages", "Silent")})});

    BindMode();
    EnableWhen({cbGenRegFile, txtRegFile}, rbAssemblyReg);
    OnChange(cbGenRegFile, [this] { cbTlb->setChecked(cbTlb->isChecked() && !cbGenRegFile->isChecked()); });
    OnChange(cbTlb, [this] { cbGenRegFile->setChecked(cbGenRegFile->isChecked() && !cbTlb->isChecked()); });
    Rule([this] {
        cbTlb->setText(rbUnreg->isChecked() ? "Unregister type library (/tlb):"
                                            : "Generate and register type library (/tlb):");
    });
}

void TOxRegasmActionFrame::BindMode() {
    using enum TOxRegasmAction::TRegAsmMode;
    const auto show = [this](const QVariant& value) {
        const int mode = value.toInt();
        (mode == asmUnregister ? rbUnreg : rbAssemblyReg)->setChecked(true);
        cbGenRegFile->setChecked(mode == asmGenerateRegFile);
        if (mode != asmUnregister)
            cbTlb->setChecked(mode == asmGenAndRegTLB);
    };
    Bind(rbUnreg, "RegAsmMode", show, [this]() -> int {
        if (rbUnreg->isChecked())
            return asmUnregister;
        return cbGenRegFile->isChecked() ? asmGenerateRegFile : cbTlb->isChecked() ? asmGenAndRegTLB : asmRegister;
    });
}

TRegSvcsFrame::TRegSvcsFrame() : TPropertyPage("Regsvcs Options") {
    using enum TRegsvcsAction::TSvcCreateMode;
    const QString mode = "CreateMode";
    Group("Assembly", {txtAssemblyPath});
    Group(
        "RegSvcs mode",
        {Radio("rbFindCreate", "Find or create COM+ application and register types (/fc)", mode, raFindCreate),
         Radio("rbFindRegister", "Find existing COM+ application and register types (/fc /exapp)", mode, raFindExpect),
         Radio("rbCreateRegister", "Create new COM+ application and register types (/c)", mode, raCreate),
         Radio("rbUninstall", "Uninstall types (/u)", mode, raUninstall)});
    Group("COM+ application options",
          {{"Application name (/appname):", Edit("edtAppName", "AppName")},
           {"Application root dir (/appdir):", Edit("edtAppDir", "AppRootDir")},
           {"Partition name (/parname):", Edit("edtParName", "PartitionName")},
           Check("cbNoReconfig", "Do not reconfigure target application (/noreconfig)", "NoReconfigure"),
           Check("cbCompOnly", "Configure components only (/componly)", "ComponentsOnly")});
    Group("Type library file", {{"Install specific type library (/tlb):", txtTLBFile},
                                Check("cbExtlb", "Use existing type library (/extlb)", "UseExistingTypeLibrary")});
    AddEditButton(*txtTLBFile, "txtTLBFileBrowse", TEditButtonIcon::File, "Browse", [this] { BrowseForTypeLibrary(); });
}

void TRegSvcsFrame::BrowseForTypeLibrary() {
    const QString folder = ExtractFilePath(txtAssemblyPath->text());
    const QString start = txtTLBFile->text().isEmpty() ? folder : txtTLBFile->text();
    if (const auto chosen = TUIFunctions::ActionBrowseForFile(Action, start, "Select Type Library File",
                                                              "TLB files (*.tlb)|*.tlb|" + AllFiles))
        txtTLBFile->setText(chosen->startsWith(folder) ? chosen->sliced(folder.size()) : *chosen);
}

} // namespace Ox

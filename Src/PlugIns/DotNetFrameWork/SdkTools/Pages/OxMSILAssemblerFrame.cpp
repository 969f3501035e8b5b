#include "OxMSILAssemblerFrame.h"

namespace Ox {

TMSILAssemblerFrame::TMSILAssemblerFrame() : TPropertyPage("Assembly Source") {
    AddSources();
    AddCompilerOptions();
    AddDirectiveOverrides();
}

void TMSILAssemblerFrame::AddSources() {
    const QString outputs = "Executables, DLL files (*.exe,*.dll)|*.exe;*.dll|" + AllFiles;
    Group("Source file(s)",
          {Note("(Put each source file on a new line)"),
           WithButtons(txtSource, {Button("RzButton1", "Add file...", [this] { BrowseForSource(); })}),
           {"Resource file (optional):",
            FileEdit("txtResFile", "ResourceFile", "Select Resource File", "Resource Files (*.res)|*.res|" + AllFiles)},
           {"Output file (optional):", SaveFileEdit("txtOutputFile", "OutputFile", "Select Output File", outputs)}});
    Bind(
        txtSource, "SourceFile", [this](const QVariant& text) { txtSource->SetText(text.toString()); },
        [this] { return txtSource->Text().trimmed(); });
}

void TMSILAssemblerFrame::AddCompilerOptions() {
    auto* txtKey = Hint(Edit("txtKey", "Key"), "(Specify a Key File name or a Key Source. If specifying a Key Source "
                                               "use the format @SourceName.)");
    Group("Compiler options", {Columns({Radio("rbCreateExe", "Create executable file (/exe)", "BuildDLL", false),
                                        Radio("rbCreateDLL", "Create DLL library file (/dll)", "BuildDLL", true),
                                        Check("cbDebug", "Generate debug info (/debug)", "Debug"),
                                        Check("cbQuiet", "Suppress assembler progress output (/quiet)", "Quiet")}),
                               Line({Check("cbUseKey", "Sign with key (/key):", "UseKey"), txtKey})});
}

void TMSILAssemblerFrame::AddDirectiveOverrides() {
    Group("Directive overrides",
          {Columns({Check("cbBase", "Override image base (/base)", "OverrideImageBase"),
                    Check("cbAlignment", "Override alignment (/alignment)", "OverrideFileAlignment"),
                    Check("cbFlags", "Override image flags (/flags)", "OverrideImageFlags"),
                    Check("cbSubsystem", "Override image subsytem (/subsystem)", "OverrideImageSubsystem"),
                    NumberEdit("edtBase", "ImageBase"), NumberEdit("edtAlignment", "FileAlignment"),
                    NumberEdit("edtFlags", "ImageFlags"), NumberEdit("edtSubsytem", "ImageSubsystem")})});
}

TSpinEdit* TMSILAssemblerFrame::NumberEdit(const QString& name, const QString& property) {
    TSpinEdit* edit = Spin(name, property, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    edit->setGroupSeparatorShown(true);
    return edit;
}

void TMSILAssemblerFrame::BrowseForSource() {
    if (const auto chosen = TUIFunctions::ActionBrowseForFile(Action, FLastSource, "Select Source File",
                                                              "MSIL Source Files (*.il)|*.il|" + AllFiles)) {
        FLastSource = *chosen;
        txtSource->SetLines(txtSource->Lines() << *chosen);
    }
}

} // namespace Ox

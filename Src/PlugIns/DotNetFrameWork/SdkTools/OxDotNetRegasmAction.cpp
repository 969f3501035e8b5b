#include "OxDotNetRegasmAction.h"

namespace Ox {

void TOxRegasmAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(AssemblyPath, "Assembly", "Assembly has not been set");
    if (RegAsmMode == asmGenerateRegFile)
        errors.Require(GenRegFile, "Reg File", "Reg file has not been set");
    if (RegAsmMode == asmGenAndRegTLB)
        errors.Require(ExportToTLB, "Type Library File", "Type Library file has not been set");
}

bool TOxRegasmAction::GetCommandLine(ICommandLineBuilder& builder) {
    builder.SetSeparator(":");
    AddRequired(builder, {}, "Assembly", AssemblyPath);
    builder.AddSwitchIf(RegAsmMode == asmUnregister, "/unregister");
    // Without a file these two stand alone, and the tool names the file after the assembly.
    if (RegAsmMode == asmGenerateRegFile)
        builder.AddArgument("/regfile", Expand("Reg File", GenRegFile), TQuoteMode::KeepQuotes);
    if (RegAsmMode == asmGenAndRegTLB || (RegAsmMode == asmUnregister && UnregisterTlb))
        builder.AddArgument("/tlb", Expand("Tlb File", ExportToTLB), TQuoteMode::KeepQuotes);
    builder.AddSwitchIf(Codebase, "/codebase");
    builder.AddSwitchIf(Registered, "/registered");
    builder.AddSwitchIf(NoLogo, "/nologo");
    builder.AddSwitchIf(Silent, "/silent");
    builder.AddSwitchIf(Verbose, "/verbose");
    return true;
}

} // namespace Ox

#include "moc_OxDotNetRegasmAction.cpp"

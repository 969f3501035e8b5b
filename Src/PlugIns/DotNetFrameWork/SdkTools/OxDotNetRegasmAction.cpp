/*
 * Builds the command line for regasm.exe, with the assembly first and the switches after it.
 * RegAsmMode decides between registering, unregistering, writing a .reg file and making a type
 * library, while the remaining switches follow their own flags in every mode. Validate asks for
 * the file that the chosen mode writes.
 */
#include "OxDotNetRegasmAction.h"

namespace Ox {

QStringList TOxRegasmAction::GetPropertyHelp() const {
    return TSdkToolAction::GetPropertyHelp() +
           QStringList{
               "RegAsmMode=asmRegister registers the assembly's classes, asmUnregister removes them (/unregister), "
               "asmGenerateRegFile writes GenRegFile instead (/regfile), asmGenAndRegTLB also makes and registers "
               "the type library ExportToTLB (/tlb).",
               "AssemblyPath=The assembly to register.",
               "ExportToTLB=The type library to make and register with asmGenAndRegTLB, or to unregister with "
               "UnregisterTlb (/tlb).",
               "GenRegFile=The .reg file to write with asmGenerateRegFile, instead of registering (/regfile).",
               "Codebase=Register the assembly's path, so that it need not be in the global assembly cache "
               "(/codebase).",
               "Registered=Refer only to type libraries that are registered already (/registered).",
               "AsmPath=Kept for older projects; it has no effect.",
               "NoLogo=Leave out the tool's banner (/nologo).",
               "Silent=Leave out the messages of success (/silent).",
               "Verbose=Tell more about what is done (/verbose).",
               "UnregisterTlb=With asmUnregister, also unregister the type library ExportToTLB."};
}

void TOxRegasmAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(AssemblyPath, "Assembly", "Assembly has not been set");
    // A file name left over from another mode is neither asked for nor used. ExportToTLB is not
    // asked for with asmUnregister, even if UnregisterTlb is set.
    if (RegAsmMode == asmGenerateRegFile)
        errors.Require(GenRegFile, "Reg File", "Reg file has not been set");
    if (RegAsmMode == asmGenAndRegTLB)
        errors.Require(ExportToTLB, "Type Library File", "Type Library file has not been set");
}

bool TOxRegasmAction::GetCommandLine(ICommandLineBuilder& builder) {
    // Set before /regfile and /tlb, which are joined to their file by a colon, as in
    // /tlb:Shop.tlb.
    builder.SetSeparator(":");
    AddRequired(builder, {}, "Assembly", AssemblyPath);
    // Plain registration has no switch of its own: with asmRegister and no flags set, the command
    // line is just the assembly.
    builder.AddSwitchIf(RegAsmMode == asmUnregister, "/unregister");
    // Without a file these two stand alone, and the tool names the file after the assembly.
    if (RegAsmMode == asmGenerateRegFile)
        builder.AddArgument("/regfile", Expand("Reg File", GenRegFile), TQuoteMode::KeepQuotes);
    // The same switch serves two modes, and /unregister before it turns its meaning round. With
    // asmUnregister, UnregisterTlb on and Shop.tlb given, the line reads Shop.dll /unregister
    // /tlb:Shop.tlb. With asmRegister, ExportToTLB is left out even if it is set.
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

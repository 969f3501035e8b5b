#include "OxDotNetTLBActions.h"

#include "Platform/System/Strings.h"

namespace Ox {

void TTLBExportAction::Validate(IOxActionValidationError& errors) const {
    TOxDotNetAction::Validate(errors);
    errors.Require(OutputFile, "Output filename", "Output filename has not been set");
    errors.Require(AssemblyName, "Assembly", "Assembly name has not been set");
}

bool TTLBExportAction::GetCommandLine(ICommandLineBuilder& builder) {
    builder.SetSeparator(":");
    AddRequired(builder, {}, "AssemblyName", AssemblyName);
    AddRequired(builder, "/out", "OutputFile", OutputFile);
    builder.AddSwitchIf(NoLogo, "/nologo");
    builder.AddSwitchIf(Silent, "/silent");
    AddOptional(builder, "/names", "NamesCaseFile", NamesCaseFile);
    return true;
}

void TTLBImportAction::Validate(IOxActionValidationError& errors) const {
    TOxDotNetAction::Validate(errors);
    errors.Require(TypeLibraryName, "Type Library name", "Type Library name has not been set");
    errors.Require(AssemblyOutFile, "Assembly", "Assembly output filename has not been set");
}

bool TTLBImportAction::GetCommandLine(ICommandLineBuilder& builder) {
    const QString library = StripQuotes(ExpandRequired("TypeLibraryName", TypeLibraryName));
    const QString resource = Expand("Resource ID", ResourceID);
    builder.AddValue(resource.isEmpty() ? library : library + '\\' + resource);

    builder.SetSeparator(":");
    AddOptional(builder, "/out", "AssemblyOutFile", AssemblyOutFile);
    AddOptional(builder, "/namespace", "Namespace", Namespace);
    AddOptional(builder, "/asmversion", "AsmVersion", AsmVersion);
    for (int number = 1; const QString& reference : std::as_const(References))
        AddOptional(builder, "/reference", "Reference " + QString::number(number++), reference);
    AddOptional(builder, "/publickey", "PublicKeyFile", PublicKeyFile);
    AddOptional(builder, "/keyfile", "KeyFile", KeyFile);
    AddOptional(builder, "/keycontainer", "KeyContainer", KeyContainer);
    AddSwitches(builder);
    return true;
}

void TTLBImportAction::AddSwitches(ICommandLineBuilder& builder) const {
    builder.AddSwitchIf(Transform, "/transform:DispRet");
    builder.AddSwitchIf(DelaySign, "/delaysign");
    builder.AddSwitchIf(AllowUnsafe, "/unsafe");
    builder.AddSwitchIf(NoLogo, "/nologo");
    builder.AddSwitchIf(Silent, "/silent");
    builder.AddSwitchIf(Verbose, "/verbose");
    builder.AddSwitchIf(Primary, "/primary");
    builder.AddSwitchIf(SysArray, "/sysarray");
    builder.AddSwitchIf(StrictRef, "/strictref");
}

} // namespace Ox

#include "moc_OxDotNetTLBActions.cpp"

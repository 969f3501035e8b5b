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

QStringList TTLBExportAction::GetPropertyHelp() const {
    return TSdkToolAction::GetPropertyHelp() +
           QStringList{"AssemblyName=The assembly whose type library is made.",
                       "OutputFile=The type library to write (/out).", "NoLogo=Leave out the tool's banner (/nologo).",
                       "Silent=Leave out the messages of success (/silent).",
                       "NamesCaseFile=A file that gives the case of names in the type library, one name on each line "
                       "(/names)."};
}

QStringList TTLBImportAction::GetPropertyHelp() const {
    return TSdkToolAction::GetPropertyHelp() +
           QStringList{"TypeLibraryName=The type library, or the file that holds it, to make an assembly of.",
                       "ResourceID=The number of the type library resource in that file, when it holds several.",
                       "AssemblyOutFile=The assembly to write (/out). Empty names it after the library.",
                       "Namespace=The namespace of the types made (/namespace).",
                       "AsmVersion=The version of the assembly, such as 1.0.0.0 (/asmversion).",
                       "References=Assemblies that resolve references to other type libraries, one on each line "
                       "(/reference).",
                       "PublicKeyFile=The file of the public key that signs the assembly (/publickey).",
                       "KeyFile=The key file that signs the assembly (/keyfile).",
                       "KeyContainer=The key container that signs the assembly (/keycontainer).",
                       "DelaySign=Sign the assembly only partly, with the public key (/delaysign).",
                       "AllowUnsafe=Make interfaces without the security checks of unmanaged code (/unsafe).",
                       "NoLogo=Leave out the tool's banner (/nologo).",
                       "Silent=Leave out the messages of success (/silent).",
                       "Verbose=Tell more about what is done (/verbose).",
                       "Primary=Make a primary interop assembly (/primary).",
                       "SysArray=Import a COM SAFEARRAY as System.Array (/sysarray).",
                       "Transform=Turn [out, retval] parameters of dispatch interfaces into return values "
                       "(/transform:DispRet).",
                       "StrictRef=Fail when a reference cannot be resolved from References (/strictref)."};
}

} // namespace Ox

#include "moc_OxDotNetTLBActions.cpp"

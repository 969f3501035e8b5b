#include "OxDotNetGACAction.h"

namespace Ox {

TOxGACAction::TOxGACAction() : TSdkToolAction("gacutil.exe", TOxDotNetToolType::SDK) {
    OverrideSDKDefault = false;
}

QStringList TOxGACAction::GetPropertyHelp() const {
    return TSdkToolAction::GetPropertyHelp() +
           QStringList{
               "AssemblyName=The display name of an assembly in the cache, such as MyLib, Version=1.0.0.0, for an "
               "uninstall by name.",
               "AssemblyPath=The file that holds the assembly's manifest, to install (/i), or to uninstall with "
               "UseAssemblyPath (/u).",
               "AssemblyListFile=A file that names one assembly on each line, with UseListFile (/il or /ul).",
               "UseListFile=Take the assemblies from AssemblyListFile.",
               "Force=Install an assembly again that is installed already, or uninstall one whatever refers to it (/f).",
               "ReferenceCount=Add or remove a traced reference to the assembly, given by RefScheme, RefID and "
               "RefDescription (/r).",
               "RefScheme=The kind of reference, such as FILEPATH, UNINSTALL_KEY or OPAQUE, with ReferenceCount.",
               "RefID=What refers to the assembly, such as an application's path, with ReferenceCount.",
               "RefDescription=A description of the reference, with ReferenceCount."};
}

void TOxGACAction::AddForceAndReference(ICommandLineBuilder& builder) const {
    builder.AddSwitchIf(Force, "/f");
    if (ReferenceCount) {
        AddRequired(builder, "/r", "Scheme", RefScheme, TQuoteMode::Always);
        AddRequired(builder, {}, "ID", RefID, TQuoteMode::Always);
        AddRequired(builder, {}, "Description", RefDescription, TQuoteMode::Always);
    }
}

void TOxGACAction::ValidateListOrPath(IOxActionValidationError& errors) const {
    if (UseListFile)
        errors.Require(AssemblyListFile, "List File", "Assembly list file has not been set");
    else
        errors.Require(AssemblyPath, "Assembly Path", "Assembly path has not been set");
}

QString TOxGACAction::DescribeListOrPath() const {
    return Describe(UseListFile ? "Assembly List: " + AssemblyListFile : "Assembly Path: " + AssemblyPath);
}

void TGACInstallAction::Validate(IOxActionValidationError& errors) const {
    TOxDotNetAction::Validate(errors);
    ValidateListOrPath(errors);
}

bool TGACInstallAction::GetCommandLine(ICommandLineBuilder& builder) {
    AddForceAndReference(builder);
    if (UseListFile)
        AddRequired(builder, "/il", "Assembly Listfile", AssemblyListFile);
    else
        AddRequired(builder, "/i", "Assembly Path", AssemblyPath);
    return true;
}

QString TGACUninstallAction::GetFormattedDescription() const {
    return IsByName() ? Describe("Assembly Name: " + AssemblyName) : DescribeListOrPath();
}

void TGACUninstallAction::Validate(IOxActionValidationError& errors) const {
    TOxDotNetAction::Validate(errors);
    if (IsByName())
        errors.Require(AssemblyName, "Assembly Name", "Assembly name has not been set");
    else
        ValidateListOrPath(errors);
}

QStringList TGACUninstallAction::GetPropertyHelp() const {
    return TOxGACAction::GetPropertyHelp()
           << "UseAssemblyPath=Name the assembly by its file AssemblyPath instead of by AssemblyName.";
}

bool TGACUninstallAction::GetCommandLine(ICommandLineBuilder& builder) {
    AddForceAndReference(builder);
    if (UseListFile)
        AddRequired(builder, "/ul", "Assembly Listfile", AssemblyListFile);
    else if (UseAssemblyPath)
        AddRequired(builder, "/u", "Assembly Path", AssemblyPath);
    else
        AddRequired(builder, "/u", "Assembly", AssemblyName);
    return true;
}

QStringList TGACListAction::GetPropertyHelp() const {
    QStringList lines = TSdkToolAction::GetPropertyHelp();
    for (const char* unused : {"AssemblyName", "AssemblyPath", "AssemblyListFile", "UseListFile", "Force",
                               "ReferenceCount", "RefScheme", "RefID", "RefDescription"})
        lines << unused + QString("=It has no effect on the download cache.");
    return lines << "DeleteDownloadCache=Delete what the download cache holds (/cdl) instead of listing it (/ldl).";
}

bool TGACListAction::GetCommandLine(ICommandLineBuilder& builder) {
    builder.AddSwitch(DeleteDownloadCache ? "/cdl" : "/ldl");
    return true;
}

} // namespace Ox

#include "moc_OxDotNetGACAction.cpp"

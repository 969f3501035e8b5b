#include "OxDotNetGACAction.h"

namespace Ox {

TOxGACAction::TOxGACAction() : TSdkToolAction("gacutil.exe", TOxDotNetToolType::SDK) {
    OverrideSDKDefault = false;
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

bool TGACListAction::GetCommandLine(ICommandLineBuilder& builder) {
    builder.AddSwitch(DeleteDownloadCache ? "/cdl" : "/ldl");
    return true;
}

} // namespace Ox

#include "moc_OxDotNetGACAction.cpp"

#include "OxDotNetRegSvcsAction.h"

#include "Platform/System/Paths.h"

namespace Ox {

using enum TQuoteMode;

void TRegsvcsAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(AssemblyFile, "Assembly File Name", "No Assembly specified to register.");
}

bool TRegsvcsAction::GetCommandLine(ICommandLineBuilder& builder) {
    static const QStringList modeSwitches = {"/fc", "/fc /exapp", "/c", "/u"};
    builder.AddSwitch(modeSwitches.value(CreateMode));
    builder.SetSeparator(":");
    AddOptional(builder, "/appdir", "Application Root Directory", AppRootDir, IfNeeded);
    AddOptional(builder, "/appname", "Application Name", AppName, IfNeeded);
    AddOptional(builder, "/parname", "COM+ Partition Name", PartitionName, IfNeeded);
    if (CreateMode != raUninstall)
        AddInstallOptions(builder);
    builder.AddSwitchIf(QuietMode, "/q");
    AddRequired(builder, {}, "Assembly File Path", AssemblyFile, IfNeeded);
    return true;
}

void TRegsvcsAction::AddInstallOptions(ICommandLineBuilder& builder) const {
    builder.AddSwitchIf(ComponentsOnly, "/componly");
    builder.AddSwitchIf(UseExistingTypeLibrary, "/extlb");
    builder.AddSwitchIf(CreateMode != raCreate, NoReconfigure ? "/noreconfig" : "/reconfig");
    AddOptional(builder, "/tlb", "TLB Filename", TlbFileName, IfNeeded);
}

void TRegsvcsAction::BeforeExecute(ICommandLineBuilder& builder) {
    SendMessage("Command line : regsvcs " + builder.CommandLineText());
}

QString TRegsvcsAction::GetStartingDir(const QString&) {
    return ExtractFilePath(ExpandExpression(AssemblyFile));
}

} // namespace Ox

#include "moc_OxDotNetRegSvcsAction.cpp"

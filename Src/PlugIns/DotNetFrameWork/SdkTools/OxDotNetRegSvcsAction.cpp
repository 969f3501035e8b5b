/*
 * Turns the action's properties into a command line for regsvcs.exe. The mode switch comes first,
 * then the options that name the application, then the installation options unless the mode is
 * raUninstall, and the assembly last. BeforeExecute logs the finished line, and the tool starts in
 * the assembly's folder.
 */
#include "OxDotNetRegSvcsAction.h"

#include "Platform/System/Paths.h"

namespace Ox {

using enum TQuoteMode;

QStringList TRegsvcsAction::GetPropertyHelp() const {
    return TSdkToolAction::GetPropertyHelp() +
           QStringList{
               "AssemblyFile=The assembly whose serviced components are installed.",
               "AppRootDir=The root folder of the COM+ application (/appdir).",
               "AppName=The name or ID of the COM+ application; empty takes it from the assembly (/appname).",
               "CreateMode=raFindCreate finds or creates the application (/fc), raFindExpect expects it to exist "
               "(/exapp), raCreate creates it (/c), raUninstall removes it (/u).",
               "ComponentsOnly=Install only the components, without their interfaces and methods (/componly).",
               "UseExistingTypeLibrary=Use the type library TlbFileName as it stands instead of making it (/extlb).",
               "NoReconfigure=Leave an application that exists as it is configured (/noreconfig). Off, it is "
               "configured anew (/reconfig).",
               "PartitionName=The COM+ partition (/parname).",
               "TlbFileName=The type library to make or use (/tlb).",
               "QuietMode=Leave out the banner and the messages of success (/q)."};
}

void TRegsvcsAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(AssemblyFile, "Assembly File Name", "No Assembly specified to register.");
}

bool TRegsvcsAction::GetCommandLine(ICommandLineBuilder& builder) {
    // Indexed by CreateMode, so the order must follow TSvcCreateMode: raFindExpect is 1 and gives
    // "/fc /exapp", raUninstall is 3 and gives "/u". A number outside the list gives an empty
    // text, not a crash.
    static const QStringList modeSwitches = {"/fc", "/fc /exapp", "/c", "/u"};
    builder.AddSwitch(modeSwitches.value(CreateMode));
    // Has to come before the first switch that takes a value, so that name and value are joined as
    // in /appname:Shop.
    builder.SetSeparator(":");
    AddOptional(builder, "/appdir", "Application Root Directory", AppRootDir, IfNeeded);
    AddOptional(builder, "/appname", "Application Name", AppName, IfNeeded);
    AddOptional(builder, "/parname", "COM+ Partition Name", PartitionName, IfNeeded);
    if (CreateMode != raUninstall)
        AddInstallOptions(builder);
    builder.AddSwitchIf(QuietMode, "/q");
    // The empty switch name makes the assembly a bare argument, which the tool expects after its
    // options.
    AddRequired(builder, {}, "Assembly File Path", AssemblyFile, IfNeeded);
    return true;
}

void TRegsvcsAction::AddInstallOptions(ICommandLineBuilder& builder) const {
    builder.AddSwitchIf(ComponentsOnly, "/componly");
    builder.AddSwitchIf(UseExistingTypeLibrary, "/extlb");
    // With raCreate there is no earlier application to configure, so neither switch is written. In
    // the other modes that get here exactly one is: raFindCreate with NoReconfigure off gives
    // /reconfig.
    builder.AddSwitchIf(CreateMode != raCreate, NoReconfigure ? "/noreconfig" : "/reconfig");
    AddOptional(builder, "/tlb", "TLB Filename", TlbFileName, IfNeeded);
}

void TRegsvcsAction::BeforeExecute(ICommandLineBuilder& builder) {
    // The tool's name is added by hand, because GetCommandLine puts only arguments into the
    // builder.
    SendMessage("Command line : regsvcs " + builder.CommandLineText());
}

QString TRegsvcsAction::GetStartingDir(const QString&) {
    // Expanded before the folder is cut off, since the folder may itself come from a variable in
    // the expression.
    return ExtractFilePath(ExpandExpression(AssemblyFile));
}

} // namespace Ox

#include "moc_OxDotNetRegSvcsAction.cpp"

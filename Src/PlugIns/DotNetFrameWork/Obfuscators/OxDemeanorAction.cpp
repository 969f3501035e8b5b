#include "OxDemeanorAction.h"

#include "Platform/Registry/Registry.h"
#include "Platform/System/CommandLine.h"
#include "Platform/System/Files.h"
#include "Platform/System/Paths.h"
#include "ReturnValue.h"

namespace Ox {
namespace {

/// By the bits of TDemeanorCategories.
constexpr std::array SparingSwitches = {"/noEnumerations", "/noEvents",     "/noFields", "/noMethods",
                                        "/noParameters",   "/noProperties", "/noTypes",  "/noResources"};

QString AutodetectDemeanor() {
    const QString program = "Demeanor.exe";
    if (const QString path = FindInstalledForUser(program); !path.isEmpty())
        return path;
    const QString key = R"(\Software\Wise Owl, Inc.\Demeanor for .NET, Personal Edition)";
    const QString folder = TRegistry(TRegistryRoot::CurrentUser).ReadString(key, "InstallDir");
    return folder.isEmpty() ? QString() : JoinPath(folder, program);
}

/// The names with commas between them, quoted so that together they are one argument.
QString QuotedList(QStringList names) {
    for (QString& name : names)
        name = name.contains(',') ? DoubleQuoteString(name) : QuoteIfNeeded(name);
    return names.join(',');
}

} // namespace

TOxDemeanorOptions::TOxDemeanorOptions() {
    AddLocation("DemeanorExe", AutodetectDemeanor);
}

QStringList TOxDemeanorAction::GetPropertyAlias() const {
    return TExternalToolAction::GetPropertyAlias() + QStringList{"[Demeanor (All Versions)]",
                                                                 "AssemblyName=Assembly Name",
                                                                 "ObfuscateAll=Obfuscate All",
                                                                 "CompilerControlled=Compiler Controlled Obfuscation",
                                                                 "Exclude=Exclude",
                                                                 "InSitu=Obfuscate In Situ",
                                                                 "OutputFolder=Output Folder",
                                                                 "Naming=Naming",
                                                                 "ReportFile=Report File",
                                                                 "ObfuscateCategories=Obfuscate Elements",
                                                                 "ForceParameters=Force Parameters",
                                                                 "RegularExpressions=Regular Expressions",
                                                                 "Verbose=Verbose Output",
                                                                 "IsEnterprise=Is Enterprise",
                                                                 "[Demeanor (Enterprise Only)]",
                                                                 "EnterpriseAssemblyName=Assembly Name",
                                                                 "EnterpriseExcludeAssemblyName=Exclude Assembly Name",
                                                                 "EnterpriseApplication=Obfuscate Application",
                                                                 "EnterpriseConfigFile=Configuration File",
                                                                 "EnterpriseEncryptStrings=Encrypt Strings",
                                                                 "EnterpriseNoSerializable=No Serializable",
                                                                 "EnterpriseSatelliteAssemblies=Satellite Assemblies"};
}

QStringList TOxDemeanorAction::GetPropertyHelp() const {
    return TExternalToolAction::GetPropertyHelp() +
           QStringList{"AssemblyName=The assembly to obfuscate.",
                       "ObfuscateAll=Obfuscate public names too.",
                       "CompilerControlled=Give obfuscated members compiler-controlled accessibility.",
                       "Exclude=The names of types and members to leave as they are.",
                       "InSitu=Obfuscate the metadata in place.",
                       "OutputFolder=The folder for the obfuscated assembly; it is created when missing.",
                       "Naming=What the obfuscated names are made of.",
                       "ReportFile=The XML report to write; its folder is created when missing.",
                       "ObfuscateCategories=The kinds of element to obfuscate.",
                       "ForceParameters=Obfuscate the names of all parameters.",
                       "RegularExpressions=Patterns of types and members to leave as they are.",
                       "Verbose=Log the command line and the program's statistics.",
                       "IsEnterprise=Whether the settings are for the enterprise edition. Not passed on.",
                       "EnterpriseAssemblyName=An assembly to add to the application. Not passed on.",
                       "EnterpriseExcludeAssemblyName=Assemblies to leave out of the application. Not passed on.",
                       "EnterpriseApplication=Obfuscate a whole application. Not passed on.",
                       "EnterpriseConfigFile=An earlier report to reuse. Not passed on.",
                       "EnterpriseEncryptStrings=Encrypt literal strings. Not passed on.",
                       "EnterpriseNoSerializable=Keep the names of serializable types. Not passed on.",
                       "EnterpriseSatelliteAssemblies=Satellite assemblies to update. Not passed on."};
}

QStringList TOxDemeanorAction::GetHiddenProperties() const {
    return {"IsEnterprise",
            "EnterpriseAssemblyName",
            "EnterpriseExcludeAssemblyName",
            "EnterpriseApplication",
            "EnterpriseConfigFile",
            "EnterpriseEncryptStrings",
            "EnterpriseNoSerializable",
            "EnterpriseSatelliteAssemblies"};
}

void TOxDemeanorAction::Validate(IOxActionValidationError& errors) const {
    if (!FileExists(ToolLocation()))
        errors.AddError("Demeanor Options", "Path to demeanor.exe not specified or not found", ToolOptions());
    errors.Require(AssemblyName, "Assembly Name", "Assembly name has not been set");
}

bool TOxDemeanorAction::GetCommandLine(ICommandLineBuilder& builder) {
    const QString outputFolder = ToolPath(Expand("Output Folder", OutputFolder));
    const QString reportFile = ToolPath(Expand("Report File", ReportFile));
    const QString assembly = ToolPath(Expand("Assembly Name", AssemblyName));
    ForceDirectories(outputFolder);
    ForceDirectories(ExtractFileDir(reportFile));

    builder.SetSeparator({});
    builder.AddSwitchIf(ObfuscateAll, "/all");
    builder.AddSwitchIf(CompilerControlled, "/cc");
    builder.AddSwitchIf(InSitu, "/insitu");
    builder.AddSwitchIf(Verbose, "/v");
    builder.AddIfSet("/x:", QuotedList(Exclude), TQuoteMode::Unchanged);
    for (const QString& pattern : RegularExpressions)
        builder.AddArgument("/xr:", pattern);
    builder.AddArgument("/names:", QStringList{"alpha", "numeric", "unicode"}[Naming]);
    builder.AddIfSet("/out:", outputFolder, TQuoteMode::Always);
    builder.AddIfSet("/report:", reportFile, TQuoteMode::Always);
    for (size_t bit = 0; bit < SparingSwitches.size(); ++bit)
        builder.AddSwitchIf(!ObfuscateCategories.testFlag(TDemeanorCategory(1 << bit)), SparingSwitches[bit]);
    builder.AddSwitchIf(ForceParameters, "/forceparameters");
    builder.AddValue(assembly);
    if (Verbose)
        SendMessage("Using commandline: " + builder.CommandLineText());
    return true;
}

bool TOxDemeanorAction::InterpretResult(quint32 exitCode) {
    return exitCode == 0 || FailWith("ReturnValue is " + HexReturnValue(exitCode));
}

} // namespace Ox

#include "moc_OxDemeanorAction.cpp"

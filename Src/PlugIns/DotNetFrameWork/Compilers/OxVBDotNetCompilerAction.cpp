/*
 * Turns the VB.NET settings into switches for vbc. GetCommandLine puts /netcf on the command line,
 * GenerateResponseFile collects the VB switches as lines, and both then hand over to
 * TOxManagedCompilerAction. The text settings are expanded while the lines are made, so the fields
 * keep what the user typed. A new setting needs a place in ResetOptions, GenerateResponseFile and
 * GetPropertyHelp, and a property in the header.
 */
#include "OxVBDotNetCompilerAction.h"

#include "ResponseFile.h"

namespace Ox {

// Sets the fields that this class declares and leaves inherited ones to the base call.
void TOxCustomVBDotNetCompilerAction::ResetOptions() {
    TOxManagedCompilerAction::ResetOptions();
    // These values repeat the initialisers in the class, so a changed default has to be changed in
    // both places.
    Verbose = TargetCF = RemoveIntChecks = Quiet = OptionExplicit = OptionStrict = DelaySign = false;
    OptionCompare = OptCompareBinary;
    // The loop goes over pointers because a braced list of QString would hold copies, and clearing
    // those would leave the fields as they were.
    for (QString* text : {&Imports, &KeyContainer, &KeyFile, &RootNameSpace})
        text->clear();
}

// The result is that of the base call; adding the switch cannot make it fail.
bool TOxCustomVBDotNetCompilerAction::GetCommandLine(ICommandLineBuilder& builder) {
    builder.AddSwitchIf(IsCompactFramework(), "/netcf");
    return TOxManagedCompilerAction::GetCommandLine(builder);
}

void TOxCustomVBDotNetCompilerAction::GenerateResponseFile(const QString& projectDir, QStringList& lines) const {
    // Either condition is enough, and the switch is still written once here.
    AddSwitchIf(lines, TargetCF || IsCompactFramework(), "/netcf");
    // A setting that is off writes no line, so what vbc does by default then applies.
    AddSwitchIf(lines, Verbose, "/verbose");
    AddSwitchIf(lines, DelaySign, "/delaysign");
    AddOptionToResponseFile(lines, "/imports", ExpandSetting("Import namespace", Imports));
    AddOptionToResponseFile(lines, "/keycontainer", ExpandSetting("Key Container", KeyContainer));
    AddOptionToResponseFile(lines, "/keyfile", ExpandSetting("Key File", KeyFile));
    AddSwitchIf(lines, Quiet, "/quiet");
    AddSwitchIf(lines, RemoveIntChecks, "/removeintchecks");
    AddSwitchIf(lines, OptionExplicit, "/optionexplicit");
    AddSwitchIf(lines, OptionStrict, "/optionstrict");
    // Binary comparison is the default and gets no line; OptCompareText gives
    // "/optioncompare:text".
    AddSwitchIf(lines, OptionCompare == OptCompareText, "/optioncompare:text");
    AddOptionToResponseFile(lines, "/sdkpath", Expand("SDK Path", SDKPath));
    AddOptionToResponseFile(lines, "/rootnamespace", ExpandSetting("Root NameSpace", RootNameSpace));
    // Both ; and , are named as separators. The page's path editor uses the comma.
    AddMultiplePathsToResponseFile(lines, "/libpath", SplitList(Expand("Library Paths", LibLocations), ";,"));
    AddMultiplePathsToResponseFile(lines, "/win32icon", ExpandPaths("Icons", Icon));
    AddMultiplePathsToResponseFile(lines, "/win32resource", GetWin32Resources());
    // Comes last, so the lines of the base class follow the VB ones.
    TOxManagedCompilerAction::GenerateResponseFile(projectDir, lines);
}

QStringList TOxVBDotNetCompilerAction::GetPropertyHelp() const {
    // The entries have the form "Property=text", with the inherited ones first. The name before
    // the = has to match the property. Neighbouring literals without a comma between them form one
    // entry, as for OptionCompare.
    return TOxCustomVBDotNetCompilerAction::GetPropertyHelp() +
           QStringList{"Verbose=Tell more about the compilation (/verbose).",
                       "TargetCF=Compile for the .NET Compact Framework (/netcf).",
                       "Imports=Namespaces to import into every source, separated by , (/imports).",
                       "RemoveIntChecks=Leave out the checks for integer overflow (/removeintchecks).",
                       "Quiet=Leave the source lines out of the error and warning messages (/quiet).",
                       "OptionExplicit=Require every variable to be declared (/optionexplicit).",
                       "OptionStrict=Allow no narrowing conversions and no late binding (/optionstrict).",
                       "OptionCompare=How strings compare (/optioncompare): OptCompareBinary by their codes, "
                       "OptCompareText ignoring case.",
                       "DelaySign=Sign the assembly only partly, with the public key (/delaysign).",
                       "KeyContainer=The key container that gives the assembly its strong name (/keycontainer).",
                       "KeyFile=The key file that gives the assembly its strong name (/keyfile).",
                       "RootNameSpace=The root namespace of every type, which also names embedded resources "
                       "(/rootnamespace)."};
}

// Both checks write to the same errors, so problems found by the base do not keep the sources from
// being checked.
void TOxVBDotNetCompilerAction::Validate(IOxActionValidationError& errors) const {
    TOxCustomVBDotNetCompilerAction::Validate(errors);
    ValidateSources(errors, Files);
}

} // namespace Ox

#include "moc_OxVBDotNetCompilerAction.cpp"

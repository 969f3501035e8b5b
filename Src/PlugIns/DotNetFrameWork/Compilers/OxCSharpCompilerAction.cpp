/*
 * Turns the C# settings into switches for csc. Two of them go on the command line itself; the
 * others go into the response file, ahead of the shared switches that the base class appends. The
 * publishing class at the end adds the help texts and the validation to this.
 */
#include "OxCSharpCompilerAction.h"

#include "ResponseFile.h"

namespace Ox {

void TOxCustomCSharpCompilerAction::ResetOptions() {
    TOxManagedCompilerAction::ResetOptions();
    FileAlign = faDefault;
    DocFile.clear();
    NoSTDLib = Checked = FullPaths = Incremental = NoConfig = CompileUnsafe = false;
    WarningLevel = WarnLevel4;
}

// The base call comes last: it generates and saves the response file and adds it as the next
// argument, so both switches stand in front of it.
bool TOxCustomCSharpCompilerAction::GetCommandLine(ICommandLineBuilder& builder) {
    // The compiler ignores /noconfig inside a response file.
    builder.AddSwitchIf(NoConfig, "/noconfig");
    builder.AddSwitchIf(NoSTDLib, "/nostdlib");
    return TOxManagedCompilerAction::GetCommandLine(builder);
}

void TOxCustomCSharpCompilerAction::GenerateResponseFile(const QString& projectDir, QStringList& lines) const {
    // The list has no entry for faDefault, so the index counts from fa512: fa2048 is 3, less 1
    // gives 2, which is "2048". Without the test, faDefault would give -1.
    if (FileAlign != faDefault)
        lines << "/filealign:" + FileAlignments[FileAlign - fa512];
    // With Incremental set, DocFile has no effect.
    if (!Incremental)
        AddOptionToResponseFile(lines, "/doc", ExpandSetting("Doc to XML File", DocFile));
    // Written in both states, unlike the switches below, which appear only when set.
    lines << (Checked ? "/checked+" : "/checked-");
    AddSwitchIf(lines, FullPaths, "/fullpaths");
    AddSwitchIf(lines, Incremental, "/incremental+");
    AddSwitchIf(lines, CompileUnsafe, "/unsafe");
    // The enum value is the level itself, from WarnOff as 0 to WarnLevel4 as 4, so the order of
    // the enum must stay.
    lines << "/warn:" + QString::number(WarningLevel);
    // The folders stay one list inside a single pair of quotes, and a list of blanks only writes
    // no switch.
    if (const QString folders = Expand("Library Locations", LibLocations); !folders.trimmed().isEmpty())
        lines << Quoted("/lib:" + folders);
    AddMultiplePathsToResponseFile(lines, "/win32icon", ExpandPaths("Icons", Icon));
    AddMultiplePathsToResponseFile(lines, "/win32res", GetWin32Resources());
    TOxManagedCompilerAction::GenerateResponseFile(projectDir, lines);
}

QStringList TOxCSharpCompilerAction::GetPropertyHelp() const {
    return TOxCustomCSharpCompilerAction::GetPropertyHelp() +
           QStringList{
               "FileAlign=The size of the sections in the output file (/filealign); faDefault leaves it to the "
               "compiler.",
               "DocFile=The XML documentation file to write from the comments (/doc).",
               "NoSTDLib=Do not import the standard library mscorlib.dll (/nostdlib).",
               "Checked=Check integer arithmetic for overflow at run time (/checked).",
               "FullPaths=Give absolute file paths in the compiler's messages (/fullpaths).",
               "Incremental=Compile only what changed (/incremental).",
               "NoConfig=Do not compile with the compiler's default response file csc.rsp (/noconfig).",
               "CompileUnsafe=Allow unsafe code (/unsafe).",
               "WarningLevel=Which warnings to give (/warn): WarnOff none, WarnLevel1 the gravest to WarnLevel4 "
               "all."};
}

void TOxCSharpCompilerAction::Validate(IOxActionValidationError& errors) const {
    TOxCustomCSharpCompilerAction::Validate(errors);
    // Joined only to see whether either is set: an action with no files but the mask *.cs passes.
    ValidateSources(errors, Files + RecurseFiles);
}

} // namespace Ox

#include "moc_OxCSharpCompilerAction.cpp"

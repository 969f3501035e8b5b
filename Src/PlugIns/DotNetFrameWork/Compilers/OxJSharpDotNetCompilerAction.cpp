/*
 * Turns the J# settings into switches in the response file, ahead of the shared ones that the base
 * class appends. Package associations go into a second file, which the first one refers to. The
 * publishing class adds help texts and validation.
 */
#include "OxJSharpDotNetCompilerAction.h"

#include "ResponseFile.h"

namespace Ox {

void TOxCustomJSharpCompilerAction::ResetOptions() {
    TOxManagedCompilerAction::ResetOptions();
    WarningLevel = WarnLevel4;
    SecureScoping = DisableLangExt = false;
    JCPA.clear();
}

void TOxCustomJSharpCompilerAction::GenerateResponseFile(const QString& projectDir, QStringList& lines) const {
    // The enum value is the level itself, so WarnLevel4 gives /warn:4.
    lines << "/warn:" + QString::number(WarningLevel);
    AddSwitchIf(lines, SecureScoping, "/securescoping");
    AddSwitchIf(lines, DisableLangExt, "/x");
    // Without associations neither the file nor the switch is written.
    if (!JCPA.isEmpty()) {
        const QString associations = projectDir + "jcpa.rsp";
        SaveResponseFile(associations, JCPA, "jcpa");
        // The "@" stays outside the quotes, as in /jcpa:@"C:\P\jcpa.rsp". The file has to be saved
        // before the compiler starts, which holds because the command line is still being built
        // here.
        lines << "/jcpa:@" + Quoted(associations);
    }
    AddOptionToResponseFile(lines, "/lib", Expand("Library Locations", LibLocations));
    AddMultiplePathsToResponseFile(lines, "/win32res", GetWin32Resources());
    TOxManagedCompilerAction::GenerateResponseFile(projectDir, lines);
}

QStringList TOxJSharpCompilerAction::GetPropertyHelp() const {
    return TOxCustomJSharpCompilerAction::GetPropertyHelp() +
           QStringList{
               "WarningLevel=Which warnings to give (/warn): WarnOff none, WarnLevel1 the gravest to WarnLevel4 "
               "all.",
               "SecureScoping=Make members of package scope internal to the assembly (/securescoping).",
               "DisableLangExt=Turn off the language extensions (/x).",
               "JCPA=Java/COM package associations, one on each line: the package, = and the namespace "
               "(/jcpa)."};
}

void TOxJSharpCompilerAction::Validate(IOxActionValidationError& errors) const {
    TOxCustomJSharpCompilerAction::Validate(errors);
    // Files must be set; a search mask in RecurseFiles does not satisfy this check, as it does for
    // C#.
    ValidateSources(errors, Files);
}

} // namespace Ox

#include "moc_OxJSharpDotNetCompilerAction.cpp"

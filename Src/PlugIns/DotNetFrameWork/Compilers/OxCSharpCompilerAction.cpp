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

bool TOxCustomCSharpCompilerAction::GetCommandLine(ICommandLineBuilder& builder) {
    // The compiler ignores /noconfig inside a response file.
    builder.AddSwitchIf(NoConfig, "/noconfig");
    builder.AddSwitchIf(NoSTDLib, "/nostdlib");
    return TOxManagedCompilerAction::GetCommandLine(builder);
}

void TOxCustomCSharpCompilerAction::GenerateResponseFile(const QString& projectDir, QStringList& lines) const {
    if (FileAlign != faDefault)
        lines << "/filealign:" + FileAlignments[FileAlign - fa512];
    if (!Incremental)
        AddOptionToResponseFile(lines, "/doc", ExpandSetting("Doc to XML File", DocFile));
    lines << (Checked ? "/checked+" : "/checked-");
    AddSwitchIf(lines, FullPaths, "/fullpaths");
    AddSwitchIf(lines, Incremental, "/incremental+");
    AddSwitchIf(lines, CompileUnsafe, "/unsafe");
    lines << "/warn:" + QString::number(WarningLevel);
    if (const QString folders = Expand("Library Locations", LibLocations); !folders.trimmed().isEmpty())
        lines << Quoted("/lib:" + folders);
    AddMultiplePathsToResponseFile(lines, "/win32icon", ExpandPaths("Icons", Icon));
    AddMultiplePathsToResponseFile(lines, "/win32res", GetWin32Resources());
    TOxManagedCompilerAction::GenerateResponseFile(projectDir, lines);
}

void TOxCSharpCompilerAction::Validate(IOxActionValidationError& errors) const {
    TOxCustomCSharpCompilerAction::Validate(errors);
    ValidateSources(errors, Files + RecurseFiles);
}

} // namespace Ox

#include "moc_OxCSharpCompilerAction.cpp"

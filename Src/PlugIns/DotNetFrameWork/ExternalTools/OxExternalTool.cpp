/*
 * Connects an action to the configured location of its program and adapts paths to the folder
 * where that program starts. BeforeGetCommandLine must run before ToolPath is used, because it
 * stores the start folder that ToolPath passes to PathForToolIn.
 */
#include "OxExternalTool.h"

#include "Platform/System/Files.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

namespace Ox {

void TExternalToolAction::RequireLocation(IOxActionValidationError& errors, const QString& caption,
                                          const QString& message) const {
    if (ToolLocation().isEmpty())
        errors.AddError(caption, message, ToolOptions());
}

QString TExternalToolAction::FolderOf(const QString& expression) const {
    // A fault in the expression is reported when the command line is built.
    return ExtractFilePath(StripQuotes(ExpandText(expression)));
}

QString TExternalToolAction::ToolPath(const QString& path) const {
    return PathForToolIn(FStartFolder, path);
}

bool TExternalToolAction::BeforeGetCommandLine() {
    FStartFolder = GetStartingDir(GetExecutable());
    return true;
}

void TExternalToolAction::OnExeNotFound(const QString& executable) {
    TOxExecuteAbstractAction::OnExeNotFound(executable);
    // The base class reports first, then this line points to the options, unless the host has
    // none.
    if (const TToolOptions* options = ToolOptions())
        SendMessage("Set its location in the " + options->GetName() + " options", stError);
}

QString PathForToolIn(const QString& startFolder, const QString& path) {
    const QString bare = StripQuotes(path);
    if (bare.isEmpty() || IsAbsolutePath(bare))
        return bare;
    // An empty start folder counts as the current one. There "bin\a.dll" stays relative, while
    // "-a.dll" is expanded so that it no longer begins with a dash.
    const bool startsHere = startFolder.isEmpty() || IsSameFile(startFolder, GetCurrentDir());
    return startsHere && !bare.startsWith('-') ? bare : ExpandFileName(bare);
}

} // namespace Ox

#include "moc_OxExternalTool.cpp"

#include "OxCheckFileAction.h"

#include "Host/FileSet.h"
#include "Platform/System/Listing.h"
#include "Platform/System/Paths.h"

namespace Ox {

QString TFileExistsAction::GetFormattedDescription() const {
    const QString target = UseFileSpec ? "[ " + FileOrDirectory : "Any File in [ " + FileSet;
    return (ExistsMode == feFailIfExists ? "Fail If " : "Check If ") + target + " ] Exists";
}

QStringList TFileExistsAction::GetPropertyAlias() const {
    return {"[Check if File/Dir Exists]",
            "FileOrDirectory=File or Directory",
            "FileSet=FileSet",
            "ExistsMode=Behaviour if exists/missing.",
            "Variable=Variable",
            "UseFileSpec=Use FileSpec"};
}

QStringList TFileExistsAction::GetPropertyHelp() const {
    return {"FileOrDirectory=The file or folder to look for. The name may hold the wildcards * and ?.",
            "FileSet=The file set, of which any one file is looked for.",
            "ExistsMode=Whether the step fails when it is found, when it is missing, or never.",
            "Variable=A variable that is set to true when it is found, and to false otherwise.",
            "UseFileSpec=Look for the file or folder instead of the files of the file set.",
            "FailIfExists=True sets ExistsMode to feFailIfExists, false to feFailIfMissing. Kept for older projects."};
}

void TFileExistsAction::Validate(IOxActionValidationError& errors) const {
    if (UseFileSpec)
        errors.Require(FileOrDirectory, "File Spec", "A File Spec must be provided");
    else
        errors.Require(FileSet, "File Set", "A File Set must be provided");
}

bool TFileExistsAction::Execute() {
    const bool found = UseFileSpec ? TestFileSpec() : TestFileSet();
    if (!Variable.isEmpty())
        SetVariable(Variable, found);
    return IsAcceptable(found);
}

bool TFileExistsAction::Report(bool found, const QString& text) const {
    SendMessage(text, ExistsMode == feIgnore ? stInformation : IsAcceptable(found) ? stSuccess : stError);
    return found;
}

bool TFileExistsAction::TestFileSpec() const {
    const std::optional<QString> path = TryExpandExpression("FileMask", FileOrDirectory, false);
    if (!path)
        return FailWith("Error expanding file mask: " + FileOrDirectory);
    if (DirectoryExists(*path)) {
        SendMessage("Treating [" + *path + "] as a directory.");
        return Report(true, "Found directory \"" + *path + '"');
    }
    SendMessage("Treating [" + *path + "] as a file.");
    // A link that points to nothing names no file, yet a listing shows it.
    if (const auto info = QueryFile(*path); info && !info->IsDirectory && (info->IsFile || !info->IsLink))
        return Report(true, "Found file \"" + *path + '"');

    const QString spec = ExcludeTrailingPathDelimiter(*path);
    const TFileEntries matches = FindFiles(spec);
    if (matches.empty())
        return Report(false, "No match found for File Spec (" + spec + ')');
    return Report(true, "Found a match (" + matches.back().Name + ") for the File Spec (" + spec + ')');
}

bool TFileExistsAction::TestFileSet() const {
    if (FileSet.isEmpty())
        return FailWith("FileSet not specified.");
    TFileSet* set = FindFileSet(FileSet);
    if (!set)
        return FailWith("Could not find FileSet: " + FileSet);

    const QStringList& files = set->Files(*this);
    const auto existing = std::ranges::find_if(files, FileExists);
    if (existing == files.end())
        return Report(false, "No match found for files from the FileSet (" + FileSet + ')');
    SendMessage("File Exists : " + *existing);
    return Report(true, "Found files from FileSet (" + FileSet + ')');
}

} // namespace Ox

#include "moc_OxCheckFileAction.cpp"

/*
 * Deletes the files that match a specification, one after the other, until one fails or the step
 * is stopped. Execute expands the specification and judges the outcome by a count that DeleteOne
 * raises, while DeleteMatches refuses specifications that name no real folder before it lists
 * anything.
 */
#include "OxDeleteFilesAction.h"

#include "FileActionTools.h"
#include "Platform/System/Paths.h"
#include "Platform/System/TreeRemoval.h"

namespace Ox {

QStringList TDeleteFilesAction::GetPropertyAlias() const {
    return {"[Delete Files]", "FileSpec=File specification", "DeleteReadOnly=Delete read only files",
            "DeleteHidden=Delete hidden files", "FailIfNoFile=Fail if no file"};
}

QStringList TDeleteFilesAction::GetPropertyHelp() const {
    return {"FileSpec=The files to delete, with their folder. The name may hold the wildcards * and ?.",
            "DeleteReadOnly=Also delete read-only files, instead of failing at the first.",
            "DeleteHidden=Take the hidden attribute off each file first. Hidden files are deleted either way.",
            "FailIfNoFile=Fail when no file was deleted.",
            "FilesAffected=How many files the last run deleted, for scripts."};
}

void TDeleteFilesAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(FileSpec, "File Spec", "The file spec has not been set");
}

bool TDeleteFilesAction::Execute() {
    FFilesAffected = 0;
    QString spec;
    try {
        spec = ExpandExpression(FileSpec).trimmed();
    } catch (const EVariableError& error) {
        SendMessage("Unable to delete file: ", stError);
        return FailWith("Error: " + MessageOf(error));
    }
    // A blank specification deletes nothing, so FailIfNoFile alone decides the result.
    if (spec.isEmpty())
        return !FailIfNoFile;

    const bool succeeded = DeleteMatches(spec);
    // Tested before the result, so a failure at the very first file logs this line as well. With
    // FailIfNoFile off, no match at all counts as success with "0 files deleted."
    if (FFilesAffected == 0 && FailIfNoFile)
        return FailWith("Failing because 0 files deleted.");
    if (succeeded)
        SendMessage(FFilesAffected == 1 ? "1 file deleted." : QString::number(FFilesAffected) + " files deleted.",
                    stSuccess);
    return succeeded;
}

bool TDeleteFilesAction::DeleteMatches(const QString& spec) {
    // This is what is left of "$(Folder)/*" when the variable is empty, and a drive's root is treated as "/" is.
    const QString folder = ExtractFilePath(spec);
    if (std::ranges::all_of(folder, IsPathDelimiter) || IsRootOfADrive(folder)) {
        SendMessage("Unable to delete files: " + spec, stError);
        return FailWith("File spec must include a path");
    }
    SendMessage("Deleting files matching filespec: " + spec);
    // The mask lets read-only and hidden files match too. The stop flag is looked at before each
    // file, and what was deleted until then stays deleted.
    return std::ranges::all_of(FindFiles(spec, faReadOnly | faHidden),
                               [&](const TFileEntry& entry) { return !Terminated && DeleteOne(entry.Path); });
}

bool TDeleteFilesAction::DeleteOne(const QString& file) {
    try {
        // The attribute has to come off while the file still exists, and an error in doing so
        // fails the file like an error in deleting it.
        if (DeleteHidden)
            TakeAttributesOff(file, faHidden);
        DeleteReadOnly ? DeleteFileEvenIfReadOnly(file) : DeleteFile(file);
    } catch (const EOSError& error) {
        SendMessage("Error deleting file : " + file, stError);
        return FailWith("Error Reason: " + error.SystemMessage());
    }
    ++FFilesAffected;
    return true;
}

} // namespace Ox

#include "moc_OxDeleteFilesAction.cpp"

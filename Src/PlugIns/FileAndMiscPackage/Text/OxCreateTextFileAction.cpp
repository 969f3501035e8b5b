/*
 * Writes expanded text to a new or replaced file. Execute works in a fixed order: expand the path,
 * create its directories if asked, deal with a file already there, then expand the contents and
 * save them through NewTextFile. A failed directory, a forbidden overwrite or a failed save is
 * reported with FailWith and ends the action.
 */
#include "OxCreateTextFileAction.h"

#include "NewTextFile.h"
#include "Platform/System/Paths.h"

namespace Ox {

QString TOxCreateTextFileAction::GetFormattedDescription() const {
    return Describe(ExtractFileName(NewFileName));
}

QStringList TOxCreateTextFileAction::GetPropertyAlias() const {
    return {"[Create Text File]", "FileContents=File Contents", "OverwriteExisting=Overwrite Existing File",
            "NewFileName=New Filename", "CreateDirectory=Create Directory if required"};
}

QStringList TOxCreateTextFileAction::GetPropertyHelp() const {
    return {"FileContents=The text of the file. Its variables are expanded.",
            "OverwriteExisting=Replace a file of that name, instead of failing.",
            "NewFileName=The file to create.",
            "CreateDirectory=Create the missing directories of the file's path.",
            "Encoding=The file's encoding. Ansi is the code page that host.ini sets, UTF-8 unless it is set.",
            "WriteBOM=Begin the file with a byte-order mark, unless the encoding is Ansi."};
}

void TOxCreateTextFileAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(NewFileName, "New File Name", "New filename has not been set");
}

bool TOxCreateTextFileAction::Execute() {
    // Both expansions stand outside the try block, so an exception from either leaves Execute
    // instead of being reported as a failed creation.
    const QString path = ExpandRequired("Text file path/name", NewFileName);
    if (CreateDirectory && !CreateFolder(ExtractFileDir(path)))
        return false;
    if (FileExists(path)) {
        if (!OverwriteExisting)
            return FailWith("ERROR - File already exists: " + path);
        SendMessage("Existing file found and will be overwritten");
    }
    const QString text = Expand("File Contents", FileContents);
    try {
        // FailIfExists repeats the check above at the time of saving, for a file that appeared in
        // between.
        NewTextFile(text, Encoding, WriteBOM).Save(path, {.FailIfExists = !OverwriteExisting});
        return true;
    } catch (const EOxError& error) {
        return FailWith("File creation failed: " + MessageOf(error));
    }
}

// Directories made here are not removed when a later step fails. False ends Execute before it
// looks at the file.
bool TOxCreateTextFileAction::CreateFolder(const QString& folder) const {
    try {
        ForceDirectories(folder);
        return true;
    } catch (const EOSError& error) {
        return FailWith("Failed to create directory \"" + folder + "\": " + error.SystemMessage());
    }
}

} // namespace Ox

#include "moc_OxCreateTextFileAction.cpp"

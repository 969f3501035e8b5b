#include "OxMoveRenameActions.h"

#include "Platform/System/FileIO.h"
#include "Platform/System/Paths.h"

namespace Ox {

QString TOxMoveDirectoryAction::GetFormattedDescription() const {
    return GetActionName() + " [" + Directory + " -> " + DestinationDirectory + ']';
}

QStringList TOxMoveDirectoryAction::GetPropertyAlias() const {
    return {"[Move Directory]", "Directory=Source Directory", "DestinationDirectory=Destination Directory"};
}

QStringList TOxMoveDirectoryAction::GetPropertyHelp() const {
    return {"Directory=The directory to move.",
            "DestinationDirectory=Its complete new path, which must not exist yet, on the same file system."};
}

void TOxMoveDirectoryAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(Directory, "Source directory", "A source directory has not been specified");
    errors.Require(DestinationDirectory, "Destination directory", "A destination directory has not been specified");
}

bool TOxMoveDirectoryAction::Execute() {
    const QString source = ExpandRequired("Directory", Directory);
    const QString destination = ExpandRequired("DestinationDirectory", DestinationDirectory);
    try {
        RenameFile(source, destination);
    } catch (const EOSError& error) {
        SendMessage("Error moving Directory : " + source + " to : " + destination, stError);
        return FailWith("Error : " + error.SystemMessage());
    }
    SendMessage("Directory : " + source + " moved to : " + destination, stSuccess);
    return true;
}

QString TRenameDirAction::GetFormattedDescription() const {
    return "Rename [ " + (RenameDir ? SourceDirectory : SourceFile) + " ] to [ " + NewDirName + " ]";
}

QStringList TRenameDirAction::GetPropertyAlias() const {
    return {"[Rename File or Directory]", "SourceDirectory=Source Directory", "NewDirName=New Name",
            "SourceFile=Source File", "RenameDir=Rename Directory"};
}

QStringList TRenameDirAction::GetPropertyHelp() const {
    return {"SourceDirectory=The directory to rename.",
            "NewDirName=The new name. That of a file may have a path, which moves the file there.",
            "SourceFile=The file to rename.", "RenameDir=Rename the directory instead of the file.",
            "OverWriteExisting=Replace a file that has the new name. A directory is never replaced."};
}

void TRenameDirAction::Validate(IOxActionValidationError& errors) const {
    if (RenameDir)
        errors.Require(SourceDirectory, "Directory", "The existing directory has not been set");
    else
        errors.Require(SourceFile, "File", "The existing file name has not been set");
    errors.Require(NewDirName, "New name", "The new name of the directory or file has not been set");
}

bool TRenameDirAction::Execute() {
    const QString kind = RenameDir ? "Directory" : "File";
    const QString source = ExpandRequired(kind + " Name", RenameDir ? SourceDirectory : SourceFile);
    const QString subject = kind + " \"" + source + '"';
    if (!(RenameDir ? DirectoryExists(source) : FileExists(source)))
        return FailWith(subject + " doesn't exist");

    const QString newName = ExpandRequired("New Name", NewDirName);
    if (RenameDir && (std::ranges::any_of(newName, IsPathDelimiter) || newName.contains(':'))) {
        SendMessage("Error: New name contains illegal characters", stError);
        return FailWith("Make sure new name does not contain path or drive information");
    }
    try {
        Rename(ExcludeTrailingPathDelimiter(source), newName);
    } catch (const EOSError& error) {
        SendMessage("Unable to rename " + subject + " to \"" + newName + '"', stError);
        return FailWith(error.SystemMessage());
    }
    SendMessage(subject + " renamed to \"" + newName + '"', stSuccess);
    return true;
}

void TRenameDirAction::Rename(const QString& source, const QString& newName) const {
    const QString target = ExtractFilePath(newName).isEmpty() ? ExtractFilePath(source) + newName : newName;
    if (target == source)
        return;
    try {
        RenameFile(source, target);
    } catch (const EOSError& error) {
        const bool needsMove =
            error.Code() == TErrorCode::NotSameDevice || (error.Code() == TErrorCode::FileExists && OverWriteExisting);
        if (RenameDir || !needsMove)
            throw;
        MoveFile(source, target, {.FailIfExists = !OverWriteExisting});
    }
}

} // namespace Ox

#include "moc_OxMoveRenameActions.cpp"

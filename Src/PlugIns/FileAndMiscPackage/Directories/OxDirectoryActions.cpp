#include "OxDirectoryActions.h"

#include "Files/FileActionTools.h"
#include "Host/Project.h"
#include "Platform/System/Paths.h"
#include "Platform/System/TreeRemoval.h"

namespace Ox {
namespace {

using namespace std::chrono_literals;

const QString EnableDelayHelp = "EnableDelay=Wait 100 ms before each directory is removed.";
const QString FailIfNoDirectoryHelp = "FailIfNoDirectory=Fail when the directory does not exist.";

/// Removes a directory, and tries once more after a pause, because another program may be about to let go of it.
/// Gives the reason when that fails too.
std::optional<EOSError> RemovePatiently(const TOxAction& action, bool delayFirst, std::chrono::milliseconds pause,
                                        const TTreeRemover::TRemove& remove) {
    const auto attempt = [&]() -> std::optional<EOSError> {
        ThrowIfStopped(action);
        try {
            remove();
            return std::nullopt;
        } catch (const EOSError& error) {
            return error;
        }
    };
    if (delayFirst)
        action.Sleep(100ms);
    const std::optional<EOSError> failure = attempt();
    if (!failure)
        return std::nullopt;
    action.SendMessage(failure->SystemMessage() + " : Retrying..", stWarning);
    action.Sleep(pause);
    return attempt();
}

/// Ends at a file that cannot be deleted, but goes on past such a subdirectory.
class TPatientRemover : public TTreeRemover {
public:
    TPatientRemover(const TOxAction& action, bool deleteReadOnlyFiles, bool enableDelay)
        : TTreeRemover(deleteReadOnlyFiles), FAction(action), FEnableDelay(enableDelay) {}

    /// Why the first subdirectory that is still there could not be removed.
    const std::optional<EOSError>& Leftover() const { return FLeftover; }

protected:
    void OnFile(const QString&, const TRemove& remove) override {
        ThrowIfStopped(FAction);
        remove();
    }

    void OnFolder(const QString&, const TRemove& remove) override {
        const std::optional<EOSError> failure = RemovePatiently(FAction, FEnableDelay, 1000ms, remove);
        if (!FLeftover)
            FLeftover = failure;
    }

private:
    const TOxAction& FAction;
    bool FEnableDelay;
    std::optional<EOSError> FLeftover;
};

/// Adds the log lines and the error text of Delete Directory.
class TLoggingRemover final : public TPatientRemover {
public:
    explicit TLoggingRemover(const TDeleteDirectoryAction& action)
        : TPatientRemover(action, action.DeleteReadOnly, action.EnableDelay), FDelete(action) {}

private:
    void OnFile(const QString& path, const TRemove& remove) override {
        if (FDelete.LogDeletedFiles)
            FDelete.SendMessage("Deleting " + path + "...");
        try {
            TPatientRemover::OnFile(path, remove);
        } catch (const EOSError& error) {
            throw EFailAction("Error deleting file : [" + path + "] \r\n" + error.SystemMessage());
        }
    }

    void OnEnterFolder(const QString& path) override {
        if (FDelete.LogDeletedFiles)
            FDelete.SendMessage("Recursing directory " + JoinPath(path, "*.*") + "...");
    }

    void OnFolder(const QString& path, const TRemove& remove) override {
        if (FDelete.LogDeletedFiles)
            FDelete.SendMessage("Removing directory " + path);
        TPatientRemover::OnFolder(path, remove);
    }

    const TDeleteDirectoryAction& FDelete;
};

/// A folder that is or holds the project's folder, or the folder that the run was started in, is never removed or
/// emptied: the project file and the ground of the run would go with it.
void RefuseToRemoveTheRunsFolders(const TOxAction& action, const QString& directory) {
    const TFileIdentity identity = GetFileInfo(directory).Identity;
    const std::pair<QString, QString> folders[] = {{action.GetProject().Folder(), "the project's folder"},
                                                   {action.GetStartFolder(), "the folder that the run started in"}};
    for (const auto& [folder, what] : folders)
        if (IsAtOrAbove(identity, folder))
            throw EFailAction(directory + ": Holds " + what + ", " + folder + ", which is never emptied or removed");
}

/// A leading delimiter keeps its kind, because "/" is the system's root and "\\" that of the drive.
QString WithOneKindOfDelimiter(const QString& path) {
    const bool fromRoot = !path.isEmpty() && IsPathDelimiter(path[0]);
    return WithDelimiter(path, !ExtractFileDrive(path).isEmpty() ? u'\\' : fromRoot ? path[0] : DelimiterOf(path));
}

} // namespace

QStringList TCreateDirectoryAction::GetPropertyAlias() const {
    return {"[Create Directory]", "FileOrDirectory=Directory", "Force=Force Directories"};
}

QStringList TCreateDirectoryAction::GetPropertyHelp() const {
    return TFileOrDirectoryAction::GetPropertyHelp()
           << "FileOrDirectory=The directory to create. It may exist already.";
}

void TCreateDirectoryAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(FileOrDirectory, "Directory", "The name of the directory to create has not been set");
}

bool TCreateDirectoryAction::Execute() {
    QString directory = FileOrDirectory;
    try {
        directory = WithOneKindOfDelimiter(ExpandExpression(FileOrDirectory));
        if (directory.trimmed().isEmpty())
            return true;
        if (DirectoryExists(directory)) {
            SendMessage("Directory already exists: " + directory, stSuccess);
            return true;
        }
        Force ? ForceDirectories(directory) : CreateDirectory(directory);
    } catch (const EOSError& error) {
        SendMessage("Unable to create directory: " + directory, stError);
        return FailWith(error.SystemMessage());
    } catch (const EVariableError& error) {
        SendMessage("Error creating directory: " + directory, stError);
        return FailWith(MessageOf(error));
    }
    SendMessage("Created directory: " + directory, stSuccess);
    return true;
}

QString TDeleteDirectoryAction::GetFormattedDescription() const {
    return DeleteTree ? "Delete Tree [ " + FileOrDirectory + " ]" : TFileOrDirectoryAction::GetFormattedDescription();
}

QStringList TDeleteDirectoryAction::GetPropertyAlias() const {
    return {"[Delete Directory]",
            "FileOrDirectory=Directory",
            "DeleteTree=Delete Tree",
            "DeleteReadOnly=Delete read only directories",
            "DeleteHidden=Delete hidden directories",
            "LogDeletedFiles=Log Deleted Files"};
}

QStringList TDeleteDirectoryAction::GetPropertyHelp() const {
    return TFileOrDirectoryAction::GetPropertyHelp() +
           QStringList{"FileOrDirectory=The directory to delete. Of a link, only the link is deleted.",
                       "DeleteTree=First delete all files and directories below it.",
                       "DeleteReadOnly=Also delete the directory, and the files below it, when they are read-only.",
                       "DeleteHidden=Take the hidden attribute off the directory first.",
                       "LogDeletedFiles=Log a line for each file and directory of the tree.",
                       "Force=Kept for older projects; it has no effect on a deletion.",
                       EnableDelayHelp,
                       FailIfNoDirectoryHelp};
}

void TDeleteDirectoryAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(FileOrDirectory, "Directory", "The directory to delete has not been set");
}

bool TDeleteDirectoryAction::Execute() {
    QString directory = FileOrDirectory;
    try {
        directory = ExpandExpression(FileOrDirectory);
        if (!DirectoryExists(directory)) {
            SendMessage("Delete directory not necessary because directory does not exist: " + directory, stSuccess);
            return !FailIfNoDirectory;
        }
        Delete(directory);
    } catch (const EOxError& error) {
        SendMessage(MessageOf(error), stError);
        return FailWith("Failed to delete directory : " + directory);
    }
    SendMessage("Directory deleted: " + directory, stSuccess);
    return true;
}

void TDeleteDirectoryAction::Delete(const QString& directory) const {
    // As with rm: the folder that "." or ".." stands for is not the one that the path names.
    if (const QString name = ExtractFileName(ExcludeTrailingPathDelimiter(directory)); name == "." || name == "..")
        throw EFailAction(directory + ": Ends in \".\" or \"..\", which is never removed");
    const bool isLink = GetFileInfo(ExcludeTrailingPathDelimiter(directory)).IsLink;
    if (!isLink) // Of a link, only the link goes.
        RefuseToRemoveTheRunsFolders(*this, directory);
    // As on Windows, and as "/" is not: nothing of the drive changes, not even its attributes.
    if (IsRootOfADrive(directory))
        throw EFailAction(directory + ": Is the root of a drive, which is never removed");
    // Emptying the tree may take away a folder that the path leads through.
    const QString named = ResolveFolders(directory);

    TakeAttributesOff(directory, (DeleteReadOnly ? faReadOnly : 0u) | (DeleteHidden ? faHidden : 0u));
    if (DeleteTree && !isLink)
        TLoggingRemover(*this).Empty(directory);
    const auto failure = RemovePatiently(*this, EnableDelay, 1500ms, [&] { RemoveDirectory(named); });
    if (failure && QueryFile(named))
        throw EFailAction("Error deleting directory : [" + failure->SystemMessage() + "] ");
}

QStringList TCleanDirectoryAction::GetPropertyHelp() const {
    return {"Directory=The directory to empty. Read-only files in it are deleted too.", FailIfNoDirectoryHelp,
            EnableDelayHelp};
}

bool TCleanDirectoryAction::Execute() {
    const QString directory = ExpandRequired("Directory", Directory);
    if (!DirectoryExists(directory)) {
        SendLogMessage("Directory not found : " + directory, FailIfNoDirectory ? stError : stInformation);
        return !FailIfNoDirectory;
    }
    SendLogMessage("Cleaning directory : " + directory);
    try {
        RefuseToRemoveTheRunsFolders(*this, directory);
        TPatientRemover remover(*this, /*deleteReadOnlyFiles=*/true, EnableDelay);
        remover.Empty(directory);
        if (remover.Leftover())
            throw *remover.Leftover();
    } catch (const EOxError& error) {
        SendMessage("Unable to clean directory : " + directory, stError);
        return FailWith(MessageOf(error));
    }
    SendLogMessage("Directory Cleaned", stSuccess);
    return true;
}

} // namespace Ox

#include "moc_OxDirectoryActions.cpp"

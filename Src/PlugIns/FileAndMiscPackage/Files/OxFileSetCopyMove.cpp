#include "OxFileSetCopyMove.h"

#include "Platform/System/FileIO.h"
#include "Platform/System/Paths.h"

namespace Ox {
namespace {

class ECopyMoveError : public EOxError {
    using EOxError::EOxError;
};

/// Runs `work`, and reports the system's reason for a failure after `leadIn`.
void Attempt(const QString& leadIn, const std::function<void()>& work) {
    try {
        work();
    } catch (const EOSError& error) {
        throw ECopyMoveError(leadIn + error.SystemMessage());
    }
}

} // namespace

QString TOxFileSetCopyMoveAction::GetFormattedDescription() const {
    if (FileSetName.isEmpty())
        return TFileSetBaseAction::GetFormattedDescription();
    return (Move ? "FileSet Move [ " : "FileSet Copy [ ") + FileSetName + " ]";
}

QStringList TOxFileSetCopyMoveAction::GetPropertyAlias() const {
    return {"DestinationFolder=Destination Folder",
            "RecreateHierarchy=Recreate Hierarchy",
            "Move=Move Files",
            "FailIfFileNotFound=Fail if file not found",
            "RefreshBefore=Refresh before copy/move",
            "OverwriteMode=Overwrite mode",
            "ClearAttributes=Clear attributes",
            "FileSetName=FileSet name"};
}

QStringList TOxFileSetCopyMoveAction::GetPropertyHelp() const {
    return {"DestinationFolder=The folder that receives the files. It is created when it is missing.",
            "RecreateHierarchy=Keep each file's path from the set's base directory, instead of only its name.",
            "Move=Move the files instead of copying them.",
            "FailIfFileNotFound=Fail when a file of the set is no longer there.",
            "RefreshBefore=Have the set list its files anew first.",
            "OverwriteMode=For an existing file: fail, overwrite it, overwrite it even if read-only, or skip it.",
            "ClearAttributes=Clear the attributes of each new file.",
            "FileSetName=The file set whose files are copied or moved."};
}

bool TOxFileSetCopyMoveAction::DoFileSetOperation(TFileSet& set) {
    FBytesDone = FLastPercent = 0;
    FMovedTo.clear();
    try {
        if (RefreshBefore) {
            SendMessage("Refreshing file list...");
            set.Refresh(*this);
        }
        FTotalSize = set.TotalSize(*this);
        const std::optional<QString> destination = TryExpandExpression("Destination Folder", DestinationFolder, true);
        if (!destination || !DoFiles(set, *destination))
            return false;
    } catch (const ECopyMoveError&) {
        throw;
    } catch (const EOxError& error) {
        throw EFailAction("An error occurred : " + MessageOf(error));
    }
    SendMessage("Finished " + Verb() + " files in FileSet " + FileSetName, stSuccess);
    return true;
}

bool TOxFileSetCopyMoveAction::DoFiles(TFileSet& set, const QString& destination) {
    const QString base = set.BaseDirectory(*this);
    const QStringList& files = set.Files(*this);
    StartMessageGroup(Verb() + ' ' + QString::number(files.size()) + " files");
    for (const QString& file : files) {
        if (Terminated)
            return false;
        if (const auto info = QueryFile(file); info && !info->IsDirectory)
            DoFile(file, TargetOf(file, base, destination), info->Size);
        else if (FailIfFileNotFound)
            throw ECopyMoveError("File not found : " + file);
        else
            SendMessage("Skipping file not found : " + file, stWarning);
    }
    EndMessageGroup();
    return true;
}

QString TOxFileSetCopyMoveAction::TargetOf(const QString& file, const QString& base, const QString& destination) const {
    if (RecreateHierarchy) {
        if (const std::optional<QString> relative = PathBelow(base, file))
            return JoinPath(destination, WithDelimiter(*relative, DelimiterOf(destination)));
        SendMessage("WARNING : File " + file +
                        " not contained within FileSet base directory. Cannot recreate hierarchy. File will be copied "
                        "to root of target directory.",
                    stWarning);
    }
    return JoinPath(destination, ExtractFileName(file));
}

void TOxFileSetCopyMoveAction::DoFile(const QString& source, const QString& target, qint64 size) {
    FProgressText = Verb() + ' ' + source + " to " + target + "...";
    SendMessage(FProgressText);
    SendProgress(FProgressText, FLastPercent);

    const QString folder = ExtractFileDir(target);
    Attempt("Error : Unable to create directory " + folder + " - ", [&] { ForceDirectories(folder); });
    if (!MayWriteTo(target))
        return;

    const TCopyOptions options{.FailIfExists = OverwriteMode == owFail || OverwriteMode == owIgnore,
                               .ReplaceReadOnly = OverwriteMode == owReadOnly,
                               .Progress = [this](qint64 done, qint64) { ReportProgress(FBytesDone + done); },
                               .Cancel = &Terminated};
    Attempt("Error : Unable to copy file. Received ", [&] { (Move ? MoveFile : CopyFile)(source, target, options); });
    if (Move)
        FMovedTo << target;
    if (ClearAttributes)
        Attempt("Error : Could not clear attributes on destination file. Received ",
                [&] { SetFileAttributes(target, faNormal); });
    FBytesDone += size;
    ReportProgress(FBytesDone); // A move within one file system reports nothing by itself.
}

bool TOxFileSetCopyMoveAction::MayWriteTo(const QString& target) const {
    const auto existing = QueryFile(target);
    if (!existing || existing->IsDirectory)
        return true;
    if (OverwriteMode == owFail)
        throw ECopyMoveError("Error : Destination file " + target + " already exists.");
    if (OverwriteMode == owIgnore) {
        SendMessage("(Destination file already exists. Skipping.)", stWarning);
        return false;
    }
    if (FMovedTo.contains(target))
        throw ECopyMoveError("Error : Another file of the set has already been moved to " + target);
    SendMessage("Overwriting destination file " + target, stWarning);
    // A move replaces a link itself, whatever it leads to (TLinkRule::ReplaceLink); a copy writes through it.
    const bool replacesLink = Move && existing->IsLink;
    if (existing->IsReadOnly && !replacesLink && OverwriteMode == owOverwrite)
        throw ECopyMoveError("Error : Destination file " + target + " is read only.");
    return true;
}

void TOxFileSetCopyMoveAction::ReportProgress(qint64 bytesDone) {
    // The files may have grown since the set was listed.
    const int percent = FTotalSize > 0 ? qRound(100 * std::min(1.0, double(bytesDone) / double(FTotalSize))) : 0;
    if (std::exchange(FLastPercent, percent) != percent)
        SendProgress(FProgressText, percent);
}

} // namespace Ox

#include "moc_OxFileSetCopyMove.cpp"

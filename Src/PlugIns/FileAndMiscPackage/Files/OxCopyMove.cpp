/*
 * Carries out copy and move steps through one shared path, in which the derived actions supply the
 * verbs, the link rule, the look at the destination and the transfer itself. Execute expands the
 * names and goes either through one folder or through a tree, and both ways end in ProcessFiles,
 * which plans a folder's files as a batch and then does them in turn. For each file the overwrite
 * rules are met first and the transfer follows. A false result from any level stops the files
 * after it, and the count of files done so far decides how Execute reports the end.
 */
#include "OxCopyMove.h"

#include "Platform/System/Paths.h"

#include <QScopeGuard>
#include <QStringBuilder>

namespace Ox {

// A wildcard can match several files, so a new specification such as "*.txt" switches the
// destination to a directory. Setting the same text again changes nothing, which keeps a later
// choice of TargetIsDir, and a specification without wildcards does not switch it back.
void TCustomCopyFilesAction::SetFileSpec(const QString& value) {
    if (value != FileSpec && HasWildcard(value))
        TargetIsDir = true;
    FileSpec = value;
}

// Together with SetRecurse this keeps the rule that Recurse implies TargetIsDir. Switching the
// directory off therefore switches recursion off too.
void TCustomCopyFilesAction::SetTargetIsDir(bool value) {
    TargetIsDir = value;
    Recurse = Recurse && value;
}

// Recursion needs a directory to rebuild the tree in, so switching it on brings TargetIsDir along.
// Switching it off leaves TargetIsDir as it is.
void TCustomCopyFilesAction::SetRecurse(bool value) {
    Recurse = value;
    TargetIsDir = TargetIsDir || value;
}

QString TCustomCopyFilesAction::GetFormattedDescription() const {
    return Describe(FileSpec + " -> " + Target);
}

QStringList TCustomCopyFilesAction::GetPropertyAlias() const {
    return {"[" + Verb() + " Files]",
            "Force=Force Directories",
            "FileSpec=File Specification",
            "Target=Destination",
            "TargetIsDir=Destination is a directory",
            "FailIfExists=Fail if file exists",
            "OverwriteReadOnly=Overwrite read only",
            "Recurse=Recurse subdirectories",
            "ClearAttributes=Clear attributes",
            "FailIfZeroFiles=Fail if zero files affected",
            "[Logging]",
            "LogFilesAffected=Log each file affected"};
}

QStringList TCustomCopyFilesAction::GetPropertyHelp() const {
    const QString verb = Verb().toLower();
    return {"Force=Create the destination's missing directories.",
            "FileSpec=The files to " + verb + ". The name may hold the wildcards * and ?.",
            "Target=The destination file or directory.",
            "TargetIsDir=The destination is a directory, in which each file keeps its name.",
            "FailIfExists=Fail when a destination file exists.",
            "OverwriteReadOnly=Also replace destination files that are read-only.",
            "Recurse=Also " + verb + " the matching files of all subdirectories.",
            "ClearAttributes=Clear each file's attributes after the " + verb + '.',
            "LogFilesAffected=Log a line for each " + verb + '.',
            "Overwrite=Replace a destination file that exists. Off, it is passed over and kept.",
            "FailIfZeroFiles=Fail when no file matches or none was " + VerbPast().toLower() + '.',
            "FilesAffected=How many files the last run " + VerbPast().toLower() + ", for scripts."};
}

void TCustomCopyFilesAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(FileSpec, "File Spec", "The file spec has not been set");
    errors.Require(Target, "Target", "The target file/directory has not been set");
}

bool TCustomCopyFilesAction::Execute() {
    FFilesAffected = 0;
    // The queue takes its rules from the settings as they are now and lives for this run only. The
    // guard drops it on every way out, including an exception from expanding the names below.
    FCopies.emplace(TransferOptions());
    const auto release = qScopeGuard([&] { FCopies.reset(); });
    const QString spec = ExpandRequired("Source File Spec", FileSpec).trimmed();
    const QString target = ExpandRequired("Target File Spec", Target).trimmed();
    SendMessage(VerbTrans() + " files: " + spec + " -> " + target);

    if (LogFilesAffected)
        StartMessageGroup("Files " + VerbPast());
    const bool succeeded = Recurse ? ProcessTree(spec, target) : ProcessSpec(spec, target);
    // This is reached whether or not a group was started, and also after a failure that has
    // already ended it to put its error outside the group.
    EndMessageGroup();

    const QString count = QString::number(FFilesAffected) + " files " + VerbPast().toLower();
    // With three files done before the fourth fails, this adds "3 files copied before error
    // occurred". With none done it returns false without a further message.
    if (!succeeded)
        return FFilesAffected > 0 && FailWith(count + " before error occurred");
    // Files passed over because Overwrite is off are not counted, so a run that skips every match
    // also fails here.
    if (FailIfZeroFiles && FFilesAffected == 0)
        return FailWith("Failing because zero files " + VerbPast().toLower());
    SendMessage(count, stSuccess);
    return true;
}

bool TCustomCopyFilesAction::ProcessSpec(const QString& spec, const QString& target) {
    const TFileEntries matches = FindFiles(spec, faAnyFile & ~faDirectory);
    // This only logs. ProcessFiles has nothing to do for an empty list and succeeds, and Execute
    // then fails the step by its count.
    if (matches.empty() && FailIfZeroFiles) {
        EndMessageGroup();
        SendMessage("File not found \"" + spec + '"', stError);
    }
    return ProcessFiles(matches, target);
}

bool TCustomCopyFilesAction::ProcessTree(const QString& spec, const QString& target) {
    // A target inside the source is not entered, or its copies would be copied without end. It may be made on the way,
    // and the folder is told by what it is.
    const TWalkOptions options{.FolderMask = faDirectory, .ShouldEnter = [&](const TFileEntry& folder, const QString&) {
                                   const auto targetFolder = QueryFile(target);
                                   return !targetFolder || targetFolder->Identity != folder.Identity;
                               }};
    try {
        // The visitor returns false after a failed file or once the step is stopped. The
        // specification is split so that its path is where the walk starts and its name is matched
        // anew in each folder.
        return WalkFolders(ExtractFilePath(spec), options, [&](const TFolder& folder) {
            const TFileEntries matches = folder.Matching(ExtractFileName(spec), faAnyFile & ~faDirectory);
            return ProcessFolder(folder, matches, target) && !Terminated;
        });
    } catch (const EOSError& error) {
        // Errors caught here come from listing or looking at folders, since ProcessFile turns
        // those of a single file into a result itself.
        EndMessageGroup();
        return FailWith(MessageOf(error));
    }
}

// Mirrors the source tree: with the target D:\out, a match in the subfolder a goes to D:\out\a.
// Folders without a match return early, so no empty directories are made for them.
bool TCustomCopyFilesAction::ProcessFolder(const TFolder& folder, const TFileEntries& matches, const QString& target) {
    const QString destination = JoinPath(target, WithDelimiter(folder.RelativePath, DelimiterOf(target)));
    if (matches.empty())
        return true;
    // Without Force, each file fails by its path where the folder is missing.
    if (Force && !CreateDestinationFolder(destination))
        return false;
    return ProcessFiles(matches, destination);
}

bool TCustomCopyFilesAction::ProcessFiles(const TFileEntries& entries, const QString& target) {
    // For a single target file it is the parent that must exist, so D:\out\new.txt creates D:\out.
    // Nothing is created when there is nothing to transfer.
    if (Force && !entries.empty() && !CreateDestinationFolder(TargetIsDir ? target : ExtractFileDir(target)))
        return false;
    // Every file is planned before the first is processed, so that the batch knows what comes
    // next. The entries keep a pointer to this local batch and must not outlive it.
    TCopyBatch batch(*FCopies);
    std::vector<TTransferFile> files;
    for (const TFileEntry& entry : entries) {
        // Without TargetIsDir all matches share one destination.
        const QString dest = TargetIsDir ? JoinPath(target, entry.Name) : target;
        files.push_back({entry.Path, dest, &batch, batch.Plan(entry.Path, dest)});
    }
    // Stops at the first file that returns false. A skipped file returns true and lets the rest go
    // on.
    return std::ranges::all_of(files, [&](const TTransferFile& file) { return ProcessFile(file); });
}

bool TCustomCopyFilesAction::CreateDestinationFolder(const QString& folder) {
    try {
        ForceDirectories(folder);
        return true;
    } catch (const EOSError& error) {
        return FailCreatingFolder(folder, error);
    }
}

// Ends the message group first, so that the error does not end up inside the list of files.
bool TCustomCopyFilesAction::FailCreatingFolder(const QString& folder, const EOSError& error) {
    EndMessageGroup();
    return FailWith("Failed to create directory structure for directory \"" + ExcludeTrailingPathDelimiter(folder) +
                    "\". " + error.SystemMessage());
}

bool TCustomCopyFilesAction::ProcessFile(const TTransferFile& file) {
    const QString& source = file.Source;
    const QString& dest = file.Dest;
    // An empty verdict means that the transfer may go ahead. A verdict of true passes the file
    // over, and false fails the step.
    if (const std::optional<bool> verdict = MeetExisting(file, Existing(file)))
        return *verdict;
    try {
        Transfer(file);
    } catch (const EOSError& error) {
        // A file that took the name after it was looked at stops the copy, which never replaces what it may not; the
        // file then meets the rules as though it had been there from the start.
        const bool mayHaveArrived = error.Code() == TErrorCode::FileExists || error.Code() == TErrorCode::AccessDenied;
        // The disk is asked directly this time, because the failed transfer shows that the earlier
        // answer no longer holds. With Overwrite off, a file that has just arrived is thus skipped
        // and the step goes on. If the rules find no objection, the system's error is reported
        // after all.
        if (const std::optional<bool> verdict = mayHaveArrived ? MeetExisting(file, QueryFile(dest)) : std::nullopt)
            return *verdict;
        return FailFile(source, dest, "Win32 Error : " + error.SystemMessage());
    } catch (const EFailAction& error) {
        // A refusal by DoCopyMove itself, such as a second move onto a single target, is reported
        // like a failed transfer.
        return FailFile(source, dest, MessageOf(error));
    }
    if (LogFilesAffected)
        SendMessage(VerbPast() % ' ' % source % " to " % dest);
    return true;
}

// The order of the tests decides: FailIfExists wins over Overwrite, and the read-only test is
// reached only when replacing is allowed at all. A directory of that name is not judged here but
// left to the transfer.
std::optional<bool> TCustomCopyFilesAction::MeetExisting(const TTransferFile& file,
                                                         const std::optional<TFileInfo>& existing) {
    if (!existing || existing->IsDirectory)
        return std::nullopt;
    if (FailIfExists)
        return FailFile(file.Source, file.Dest, "File Already Exists!");
    if (!Overwrite) {
        SendMessage("Skipping existing file " + file.Dest);
        return true;
    }
    // A move replaces a link itself, whatever it leads to.
    const bool replacesLink = existing->IsLink && LinkRule() == TLinkRule::ReplaceLink;
    if (existing->IsReadOnly && !replacesLink && !OverwriteReadOnly)
        return FailFile(file.Source, file.Dest, "File Already Exists and is marked as Read Only");
    return std::nullopt;
}

void TCustomCopyFilesAction::Transfer(const TTransferFile& file) {
    const QString text = VerbTrans() % " File : " % file.Source % " to : " % file.Dest;
    int lastPercent = 0;
    SendProgress(text, lastPercent);
    // Reports only when the rounded percentage changes: 500 and 504 of 1000 bytes both give 50 and
    // so send one message. The callback refers to locals of this method, so it may be used only
    // while DoCopyMove runs.
    const auto progress = [&](qint64 done, qint64 total) {
        const int percent = qRound(100.0 * double(done) / double(total));
        if (std::exchange(lastPercent, percent) != percent)
            SendProgress(text, percent);
    };
    TCopyOptions options = TransferOptions();
    options.Progress = progress;
    DoCopyMove(file, options);
    // Counted only after DoCopyMove has returned, since it throws on failure. The move action also
    // reads this count to notice a second file.
    ++FFilesAffected;
    if (ClearAttributes)
        SetFileAttributes(file.Dest, faNormal);
}

// FailIfExists is also set when Overwrite is off, so that the transfer itself refuses to replace a
// file that appears after the check. Cancel points at the live flag, which lets a stop reach a
// transfer that is already running.
TCopyOptions TCustomCopyFilesAction::TransferOptions() const {
    return {.FailIfExists = FailIfExists || !Overwrite, .ReplaceReadOnly = OverwriteReadOnly, .Cancel = &Terminated};
}

// Returns the result of FailWith, so callers can pass the failure straight up and end the run.
bool TCustomCopyFilesAction::FailFile(const QString& source, const QString& dest, const QString& reason) {
    EndMessageGroup();
    SendMessage("Failed to " + Verb().toLower() + " File : " + source + " -> " + dest, stError);
    return FailWith(reason);
}

// Only the progress callback is handed over, because the queue behind the batch received the same
// rules when Execute created it.
void TCopyFilesAction::DoCopyMove(const TTransferFile& file, const TCopyOptions& options) {
    file.Batch->Copy(file.Ticket, options.Progress);
}

// A copy writes through a link to a file, so MeetExisting applies the read-only rule to links as
// well.
TLinkRule TCopyFilesAction::LinkRule() const {
    return TLinkRule::WriteThroughToAFile;
}

// The batch may have written this file ahead already. Asking it keeps the step's own copy from
// being taken for a file that was there before.
std::optional<TFileInfo> TCopyFilesAction::Existing(const TTransferFile& file) const {
    return file.Batch->Destination(file.Ticket);
}

TLinkRule TMoveFilesAction::LinkRule() const {
    return TLinkRule::ReplaceLink;
}

std::optional<TFileInfo> TMoveFilesAction::Existing(const TTransferFile& file) const {
    // The batch knows only the names that it has copied to, and a move may have put a file there itself.
    return QueryFile(file.Dest);
}

void TMoveFilesAction::DoCopyMove(const TTransferFile& file, const TCopyOptions& options) {
    // Without this a second match would replace the first, whose source is already gone: moving
    // a.txt and then b.txt onto c.txt would lose the content of a.txt. The count starts at zero in
    // each run, so it speaks of this run alone.
    if (!TargetIsDir && GetFilesAffected() > 0)
        throw EFailAction("The target is a single file, and another file has already been moved onto it");
    if (file.Source == file.Dest)
        SendMessage("Skipping same file " + file.Source);
    else
        MoveFile(file.Source, file.Dest, options);
}

} // namespace Ox

#include "moc_OxCopyMove.cpp"

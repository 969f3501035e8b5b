/*
 * Runs a copy, move or mirror job in phases: the walk, then the postponed moves, then the deletion
 * of extras, then the summary. During the walk, ShouldEnter picks the folders, Judge and Compare
 * give each file a verdict, and VisitFile acts on it by copying at once or by queuing a move.
 * Whatever removes something from the source or deletes an extra waits in a list until the walk is
 * over. Errors reach OnFailure, whose count also decides whether the source is cleaned up after a
 * move.
 */
#include "Job.h"

#include "Platform/System/Paths.h"
#include "Platform/System/TreeRemoval.h"

#include <ranges>

namespace Ox {
namespace {

using namespace std::chrono_literals;

void RemoveIfEmpty(const QString& folder) {
    try {
        RemoveDirectory(folder);
    } catch (const EOSError& error) {
        // A folder that still holds something is left alone and is no failure.
        if (error.Code() != TErrorCode::DirectoryNotEmpty)
            throw;
    }
}

} // namespace

TRobocopyJob::TRobocopyJob(const TRobocopySettings& settings, TReport& report)
    : TTreeCopier(settings.Source, settings.Destination, report, true), FSettings(settings), FLog(settings, report) {}

int TRobocopyJob::Run() {
    FLog.Header();
    // Checked before the walk, so that nothing has been written yet.
    if (FSettings.Mirror && IsRootOfADrive(DestinationRoot))
        throw EOxError(DestinationRoot + ": Is the root of a drive, which a mirror never empties");
    Walk();
    if (FSettings.MoveFiles && !FSettings.OnlyList)
        FinishMove();
    // One unlisted source folder keeps all the extras, also those found in folders that were
    // listed.
    if (HasSeenEverything()) {
        for (const TExtra& extra : FExtras)
            Attempt([&] { Purge(extra); });
    } else if (!FExtras.empty()) {
        Report.Line("Nothing is deleted, because a part of the source could not be listed.");
    }
    FLog.Summary(FTotals);
    Report.Flush();
    return FTotals.ExitCode();
}

bool TRobocopyJob::ShouldEnter(const TFileEntry& subfolder, const QString& relativePath) {
    if (!FSettings.Subfolders)
        return false;
    const QString parent = ExtractFileDir(relativePath);
    const auto existing = QueryFile(JoinPath(DestinationRoot, relativePath));
    if (!FSettings.Selection.TakesFolder(parent, subfolder) || (!existing && FSettings.ExcludeLonely)) {
        ++FTotals.Folders.Skipped;
        return false;
    }
    // A source inside the destination is not to be written to.
    if (existing && (!existing->IsDirectory || IsSourceRoot(*existing))) {
        // With source "/a/b" and destination "/a", a subfolder "b" of the source would have the
        // source itself as its counterpart.
        FLog.Folder("*MISMATCH", subfolder.Path);
        ++FTotals.Folders.Mismatched;
        return false;
    }
    // Being linked is inherited: a parent is entered before its subfolders, so its own entry in
    // the set is there when they are asked about.
    if (subfolder.IsLink || FLinkedSources.contains(parent))
        FLinkedSources << relativePath;
    if ((existing && existing->IsLink) || FLinkedDestinations.contains(parent))
        FLinkedDestinations << relativePath;
    // A link is recorded for removal itself, but nothing behind it is. Parents are added before
    // their subfolders, which FinishMove relies on.
    if (FSettings.MoveFolders && !FLinkedSources.contains(parent))
        (subfolder.IsLink ? FMovedLinks : FMovedFolders) << subfolder.Path;
    return true;
}

void TRobocopyJob::Visit(TFolderPair& folder) {
    // Kept because CreateDestination changes the flag, here or in VisitFile.
    const bool existed = folder.DestinationExists;
    FLog.Folder(existed ? "" : "New Dir", folder.Source.Path);
    // Without EmptyFolders, a folder below the root is made when its first file is transferred or
    // queued for a move.
    if (!FSettings.OnlyList && (FSettings.EmptyFolders || folder.Source.RelativePath.isEmpty()))
        CreateDestination(folder);
    // The log may lie in the source, and would change while it is copied.
    const auto isFile = [&](const TFileEntry& entry) { return !entry.IsDirectory && !Report.IsLog(entry); };
    const auto judge = [&](const TFileEntry& entry) {
        const TVerdict verdict = Judge(entry, folder);
        return TJudgement<TVerdict>{verdict, IsCopiedNow(entry, verdict, folder)};
    };
    VisitFiles(folder, folder.Source.Entries | std::views::filter(isFile), judge,
               [&](const TFileEntry& entry, const TVerdict& verdict) { VisitFile(entry, verdict, folder); });
    if (!FSettings.ExcludeExtra)
        FindExtras(folder);
    // Comes last, when it is settled whether the folder was made.
    CountFolder(folder, existed);
}

/// Every folder that the run makes counts as copied, also one that a file below it made after its own visit.
void TRobocopyJob::CountFolder(const TFolderPair& folder, bool existed) {
    const QString& path = folder.Source.RelativePath;
    if (!folder.DestinationExists || existed) {
        ++FTotals.Folders.Skipped;
        if (!folder.DestinationExists)
            FUnmadeFolders.insert(path);
        return;
    }
    // If "a" had nothing to copy, it was counted as skipped. When "a/b" then gets a file, both are
    // made: this counts "a/b", and the loop moves "a" from skipped to copied. It ends at the first
    // folder that is not in the set.
    ++FTotals.Folders.Copied;
    // Those above were visited first; making this one made them too.
    for (QString above = ExtractFileDir(path); FUnmadeFolders.remove(above); above = ExtractFileDir(above)) {
        --FTotals.Folders.Skipped;
        ++FTotals.Folders.Copied;
    }
}

void TRobocopyJob::OnFailure(const EOSError& error) {
    ++FTotals.Failures;
    Report.Line(QString("ERROR %1: ").arg(int(error.Code())) + MessageOf(error));
}

TRobocopyJob::TVerdict TRobocopyJob::Judge(const TFileEntry& file, const TFolderPair& folder) {
    // The attributes are read just for files that the selection takes.
    const bool isTaken = FSettings.Selection.TakesFile(folder.Source.RelativePath, file) &&
                         (!FSettings.OnlyArchiveAndClear || GetFileAttributes(file.Path) & faArchive);
    const TFileEntry* existing = folder.Counterpart(file);
    // A folder stands where the file would go.
    if (isTaken && existing && existing->IsDirectory)
        return {QStringLiteral("*MISMATCH"), false, true};
    return isTaken ? Compare(file, existing) : TVerdict{QStringLiteral("Excluded"), false};
}

/// Whether `VisitFile` copies the file at once, rather than moving it once the walk is over.
bool TRobocopyJob::IsCopiedNow(const TFileEntry& file, const TVerdict& verdict, const TFolderPair& folder) const {
    // Must agree with the path through VisitFile that ends in CopyEntry, since a copy planned on
    // this answer may be written before the visit.
    return verdict.IsCopied && file.IsFile && !FSettings.OnlyList && FSettings.CopyData &&
           (!LeavesItsFolder(folder) || file.IsLink);
}

bool TRobocopyJob::LeavesItsFolder(const TFolderPair& folder) const {
    // Files reached through a linked folder are copied and stay where they are, even in a move.
    return FSettings.MoveFiles && !FLinkedSources.contains(folder.Source.RelativePath);
}

void TRobocopyJob::VisitFile(const TFileEntry& file, const TVerdict& verdict, TFolderPair& folder) {
    if (verdict.IsMismatch) {
        FLog.File("*MISMATCH", file);
        return Count(&TTally::Mismatched, file);
    }
    if (!verdict.IsCopied) {
        if (FSettings.Verbose)
            FLog.File(verdict.Tag.toLower(), file);
        return Count(&TTally::Skipped, file);
    }
    // Comes before the check for OnlyList, so a mere listing reports this failure too.
    if (!file.IsFile)
        throw EOSError(TErrorCode::AccessDenied, file.Path, "Not a regular file");
    FLog.File(verdict.Tag, file);
    if (FSettings.OnlyList)
        return Count(&TTally::Copied, file);

    CreateDestination(folder);
    const QString target = JoinPath(folder.Destination, file.Name);
    const bool leaves = LeavesItsFolder(folder);
    // Counted as copied in FinishMove, once the move has succeeded.
    if (leaves && !file.IsLink)
        return FMoves.push_back({file, target});
    Transfer(file, target, false);
    // Reached only if the copy did not throw, so a link that was not copied is not deleted.
    if (leaves)
        FMovedLinks << file.Path;
}

TRobocopyJob::TVerdict TRobocopyJob::Compare(const TFileEntry& file, const TFileEntry* existing) {
    // Without CopyData there is no file to be made, so a new one is passed over. CopyDetails can
    // thus count on a target that was there when the folder was listed.
    if (!existing)
        return {QStringLiteral("New File"), !FSettings.ExcludeLonely && FSettings.CopyData};
    // With CoarseTimes, a source 1.9 seconds newer than its counterpart is neither newer nor
    // older, and the size decides. A difference of exactly 2 seconds is still within the
    // tolerance.
    const auto tolerance = FSettings.CoarseTimes ? 2s : 0s;
    if (file.LastWriteTime > existing->LastWriteTime + tolerance)
        return {QStringLiteral("Newer"), !FSettings.ExcludeNewer};
    if (file.LastWriteTime < existing->LastWriteTime - tolerance)
        return {QStringLiteral("Older"), !FSettings.ExcludeOlder};
    if (file.Size != existing->Size)
        return {QStringLiteral("Changed"), !FSettings.ExcludeChanged};
    // Reading attributes is most of the cost of an unchanged file, so it is done only where it makes a difference.
    const bool attributesMatter = FSettings.IncludeTweaked || FSettings.IncludeSame || FSettings.Verbose;
    // When the attributes are not read, a tweaked file passes for the same. That changes nothing,
    // as neither would be copied or shown.
    if (attributesMatter && GetFileAttributes(file.Path) != GetFileAttributes(existing->Path))
        return {QStringLiteral("Tweaked"), FSettings.IncludeTweaked};
    return {QStringLiteral("Same"), FSettings.IncludeSame};
}

void TRobocopyJob::Transfer(const TFileEntry& file, const QString& target, bool move) {
    if (FSettings.CopyData) {
        WithRetries([&] { move ? Move(file, target) : CopyEntry(file, target); });
        AdjustCopy(target);
    } else {
        CopyDetails(file, target);
    }
    // An attribute that is both added and removed ends up removed.
    if (const TFileAttributes added = FSettings.AddedAttributes; added || FSettings.RemovedAttributes)
        SetFileAttributes(target, (GetFileAttributes(target) | added) & ~FSettings.RemovedAttributes);
    // Done after the copy has succeeded, so a file that failed is taken again next time. A moved
    // file is no longer there to be changed.
    if (FSettings.OnlyArchiveAndClear && !move)
        ClearFileAttributes(file.Path, faArchive);
    Count(&TTally::Copied, file);
}

void TRobocopyJob::Move(const TFileEntry& file, const QString& target) {
    const TCopyOptions options = PrepareCopy(file, true);
    MoveFile(file.Path, target, options);
}

void TRobocopyJob::WithRetries(const std::function<void()>& operation) {
    // With 3 retries, up to three attempts are each followed by a wait, and a fourth is made
    // below, whose error goes to the caller. With 0 there is one attempt and no wait.
    for (qint64 retry = 0; retry < FSettings.Retries; ++retry) {
        try {
            return operation();
        } catch (const EOSError& error) {
            // An aborted copy is not tried again.
            if (error.Code() == TErrorCode::RequestAborted)
                throw;
            Report.Line(MessageOf(error) + QString(". Retrying in %1 seconds...").arg(FSettings.RetryWaitSeconds));
            Wait(std::chrono::seconds(FSettings.RetryWaitSeconds));
        }
    }
    operation();
}

/// A copy comes with the time and the attributes of its source. This takes away those that were not asked for.
void TRobocopyJob::AdjustCopy(const QString& target) {
    if (!FSettings.CopyTimes)
        SetLastWriteTime(target, std::chrono::system_clock::now());
    if (!FSettings.CopyAttributes)
        SetFileAttributes(target, faArchive);
}

void TRobocopyJob::CopyDetails(const TFileEntry& file, const QString& target) {
    if (FSettings.CopyTimes)
        SetLastWriteTime(target, file.LastWriteTime);
    if (FSettings.CopyAttributes)
        SetFileAttributes(target, GetFileAttributes(file.Path));
}

void TRobocopyJob::Count(qint64 TTally::*column, const TFileEntry& file) {
    // The same column is used in both tallies: a copied file of 300 bytes adds 1 to Files.Copied
    // and 300 to Bytes.Copied.
    ++(FTotals.Files.*column);
    FTotals.Bytes.*column += file.Size;
}

void TRobocopyJob::FindExtras(const TFolderPair& folder) {
    QSet<QString> sourceNames;
    // Holds the excluded entries too, so the counterpart of a file that the selection leaves out
    // is not an extra.
    for (const TFileEntry& entry : folder.Source.Entries)
        sourceNames << entry.Name;
    // Extras behind a link in the destination are reported but not deleted, as they belong to a
    // folder elsewhere.
    const bool purges = FSettings.Mirror && !FLinkedDestinations.contains(folder.Source.RelativePath);
    for (const TFileEntry& entry : folder.Existing) {
        if (sourceNames.contains(entry.Name))
            continue;
        const TExtra extra{entry, folder.Source.RelativePath};
        const bool isTaken = IsTaken(extra);
        // Not reported yet: Purge does that when it comes to the entry, so extras that are kept in
        // the end are not counted.
        if (isTaken && purges)
            FExtras.push_back(extra);
        else if (isTaken || FSettings.ReportAllExtras)
            ReportExtra(entry);
    }
}

bool TRobocopyJob::IsTaken(const TExtra& extra) {
    const auto& [entry, folder] = extra;
    // The source may lie inside the destination, and must survive a mirror. What the selection
    // leaves out is kept as well.
    if (entry.IsDirectory)
        return FSettings.Subfolders && !IsSourceRoot(entry) && FSettings.Selection.TakesFolder(folder, entry);
    return !Report.IsLog(entry) && FSettings.Selection.TakesFile(folder, entry);
}

void TRobocopyJob::ReportExtra(const TFileEntry& entry) {
    if (entry.IsDirectory) {
        FLog.Folder("*EXTRA Dir", entry.Path);
        ++FTotals.Folders.Extra;
    } else {
        FLog.File("*EXTRA File", entry, true);
        Count(&TTally::Extra, entry);
    }
}

void TRobocopyJob::Purge(const TExtra& extra) {
    // Depth first, with an entry of `folders` in place of a call for each level, as a tree may be of any depth. A
    // folder is removed once it has been emptied.
    struct TLevel {
        TExtra Extra;
        TFileEntries Entries;
        // Index of the entry to be taken next.
        size_t Next = 0;
    };
    std::vector<TLevel> folders;
    const auto take = [&](const TExtra& each) {
        ReportExtra(each.Entry);
        // Asked anew, because the walk may have been long ago.
        const TFileInfo now = GetFileInfo(each.Entry.Path);
        // A link to a folder is deleted as a link, without touching what it leads to.
        if (now.IsDirectory && !now.IsLink)
            folders.push_back({each, ListDirectory(each.Entry.Path)});
        else if (!FSettings.OnlyList)
            DeleteFileEvenIfReadOnly(each.Entry.Path);
    };
    take(extra);
    while (!folders.empty()) {
        if (TLevel& folder = folders.back(); folder.Next < folder.Entries.size()) {
            // A copy, because `take` may grow the vector and so invalidate `folder`. Next advances
            // before the attempt, so an entry that fails is not tried again. For an extra "old" in
            // "a", the entries inside are judged as lying in "a/old".
            const TExtra inner{folder.Entries[folder.Next++], JoinPath(folder.Extra.Folder, folder.Extra.Entry.Name)};
            Attempt([&] {
                if (IsTaken(inner))
                    take(inner);
            });
        } else {
            // Copied before pop_back destroys the level. If something inside was kept,
            // RemoveIfEmpty leaves the folder.
            const QString path = folder.Extra.Entry.Path;
            folders.pop_back();
            if (!FSettings.OnlyList)
                Attempt([&] { RemoveIfEmpty(path); });
        }
    }
}

void TRobocopyJob::FinishMove() {
    for (const TMove& move : FMoves)
        Attempt([&] { Transfer(move.File, move.Target, true); });
    // A failure anywhere in the run, also during the walk, keeps the source's links and folders.
    if (FTotals.Failures > 0)
        return;
    // Links go first, or the folders that hold them would not be empty.
    for (const QString& link : FMovedLinks)
        Attempt([&] { DeleteFileEvenIfReadOnly(link); });
    // The folder that we run in stays, and so do a drive's root and a link that the source was named by.
    const QString root = ExcludeTrailingPathDelimiter(ExpandFileName(SourceRoot));
    if (FSettings.MoveFolders && !IsSameFile(root, ".") && !IsRootOfADrive(root) && !GetFileInfo(root).IsLink)
        FMovedFolders.prepend(root);
    // Taken from the end, so subfolders go before their parents and the root goes last. The entry
    // leaves the list even if its removal fails, so the loop ends.
    while (!FMovedFolders.isEmpty())
        Attempt([&] { RemoveIfEmpty(FMovedFolders.takeLast()); });
}

} // namespace Ox

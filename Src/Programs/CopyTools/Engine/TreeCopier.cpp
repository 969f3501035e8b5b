/*
 * Drives a walk over the source tree and pairs each folder with its counterpart before handing it
 * to Visit. Enter filters the subfolders, and Attempt turns system errors into calls of OnFailure,
 * so that one bad file or folder does not end the run. The identities of destination folders are
 * gathered on the way and keep the walk out of its own output. FStop is shared with the copy
 * functions and checked around each operation.
 */
#include "TreeCopier.h"

#include "Platform/System/Clock.h"
#include "Platform/System/FileDetails.h"
#include "Platform/System/Paths.h"

namespace Ox {

TTreeCopier::TTreeCopier(QString source, QString destination, TReport& report, bool replaceReadOnly)
    : SourceRoot(std::move(source)), DestinationRoot(std::move(destination)), Report(report),
      FReplaceReadOnly(replaceReadOnly), FCopies({.ReplaceReadOnly = replaceReadOnly, .Cancel = &FStop}) {}

void TTreeCopier::Walk() {
    const TFileInfo source = GetFileInfo(SourceRoot);
    if (!source.IsDirectory)
        throw EOxError(SourceRoot + ": Not a directory");
    if (FileExists(ExcludeTrailingPathDelimiter(DestinationRoot)) || HasWildcard(DestinationRoot))
        throw EOxError(DestinationRoot + ": Not a directory");
    if (IsSameFile(SourceRoot, DestinationRoot))
        throw EOxError("The source and the destination are the same directory");
    FSourceIdentity = source.Identity;

    const auto onListingError = [this](const QString& path, const EOSError& error) {
        if (path == SourceRoot)
            throw error;
        // The run goes on, but a tool can no longer take a missing name as proof that the source
        // lacks it.
        FHasSeenEverything = false;
        OnFailure(error);
    };
    const TWalkOptions options{.ShouldEnter = std::bind_front(&TTreeCopier::Enter, this),
                               .OnListingError = onListingError};
    WalkFolders(SourceRoot, options, [this](const TFolder& folder) {
        Attempt([&] { Pair(folder); });
        // Outside Attempt, so that a log that cannot be written is not reported as a failure of
        // the folder.
        Report.Flush();
        return true;
    });
}

bool TTreeCopier::Enter(const TFileEntry& subfolder, const QString& relativePath) {
    // With source "/data" and an existing destination "/data/backup", pairing the root records the
    // identity of "backup", which is then not entered.
    if (FDestinationFolders.contains(subfolder.Identity))
        return false;
    bool enter = false;
    Attempt([&] { enter = ShouldEnter(subfolder, relativePath); });
    return enter;
}

void TTreeCopier::Pair(const TFolder& source) {
    const QString relativePath = WithDelimiter(source.RelativePath, DelimiterOf(DestinationRoot));
    TFolderPair folder{source, JoinPath(DestinationRoot, relativePath)};
    if (const auto destination = QueryFile(folder.Destination); destination && destination->IsDirectory) {
        // Recorded before the listing, which may throw.
        FDestinationFolders.insert(destination->Identity);
        folder.DestinationExists = true;
        folder.Existing = ListDirectory(folder.Destination);
        // The map points into Existing, which must not change from here on.
        for (const TFileEntry& entry : folder.Existing)
            folder.ExistingByName[entry.Name] = &entry;
    }
    Visit(folder);
}

void TTreeCopier::CreateDestination(TFolderPair& folder) {
    if (!folder.DestinationExists)
        CreateFolder(folder.Source.RelativePath);
    folder.DestinationExists = true;
}

void TTreeCopier::CreateFolder(const QString& relativePath) {
    // The missing folders are found from the deepest up, by the length of their path, and made from the top down, so
    // that no level costs a call, as a tree may be of any depth.
    std::vector<qsizetype> missing;
    QString existing = relativePath;
    while (!existing.isEmpty() && !DirectoryExists(JoinPath(DestinationRoot, existing))) {
        // For "a/b/c" where only "a" exists, this records 5 and 3; the loop below then makes "a/b"
        // and "a/b/c".
        missing.push_back(existing.size());
        existing = ExtractFileDir(existing);
    }
    if (existing.isEmpty())
        ForceDirectories(DestinationRoot);
    RememberDestination(existing);
    for (auto size = missing.rbegin(); size != missing.rend(); ++size) {
        const QString folder = relativePath.first(*size);
        CreateDirectoryLike(JoinPath(DestinationRoot, folder), JoinPath(SourceRoot, folder));
        RememberDestination(folder);
    }
}

void TTreeCopier::RememberDestination(const QString& relativePath) {
    FDestinationFolders.insert(GetFileInfo(JoinPath(DestinationRoot, relativePath)).Identity);
}

bool TTreeCopier::Attempt(const std::function<void()>& operation) {
    CheckStop();
    try {
        operation();
        return true;
    } catch (const EOSError& error) {
        // An error that came from the stop itself ends the run here instead of being counted as a
        // failure.
        CheckStop();
        OnFailure(error);
        return false;
    }
}

TCopyOptions TTreeCopier::PrepareCopy(const TFileInfo& file, bool replaceReadOnly) {
    ShowWhatTakesAWhile(file);
    return {.ReplaceReadOnly = replaceReadOnly, .Cancel = &FStop};
}

void TTreeCopier::ShowWhatTakesAWhile(const TFileInfo& file) {
    constexpr qint64 takesAWhile = 16 * 1024 * 1024;
    if (file.Size >= takesAWhile)
        Report.Flush();
}

void TTreeCopier::CopyEntry(const TFileEntry& file, const QString& target) {
    ShowWhatTakesAWhile(file);
    // Tickets are found by the address of the entry, so `file` must be the very object that
    // VisitFiles passed, not a copy of it. Without a ticket the file is copied directly.
    if (const auto ticket = FTickets.constFind(&file); FBatch && ticket != FTickets.cend())
        return FBatch->Copy(*ticket);
    CopyFile(file.Path, target, {.ReplaceReadOnly = FReplaceReadOnly, .Cancel = &FStop});
}

void TTreeCopier::Wait(std::chrono::seconds duration) {
    // Shows the reason for the wait before it begins.
    Report.Flush();
    Clock::Sleep(duration, &FStop);
    CheckStop();
}

void TTreeCopier::CheckStop() const {
    if (FStop)
        throw EStopped();
}

void ClearFileAttributes(const QString& path, TFileAttributes attributes) {
    SetFileAttributes(path, GetFileAttributes(path) & ~attributes);
}

} // namespace Ox

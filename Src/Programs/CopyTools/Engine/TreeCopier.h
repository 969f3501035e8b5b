#pragma once

#include "Platform/System/Console.h"
#include "Platform/System/Errors.h"
#include "Platform/System/FileIO.h"
#include "Platform/System/Listing.h"
#include "Platform/System/Paths.h"
#include "Report.h"

#include <QHash>
#include <QScopeGuard>

#include <set>

namespace Ox {

/// Ends a run that has been asked to stop.
class EStopped : public EOxError {
public:
    EStopped() : EOxError("Stopped") {}
};

/// What becomes of a file, decided before the visit comes to it so that its copy can be written ahead, or the error
/// that deciding met, which is reported in the file's turn.
template <class TValue>
class TJudged {
public:
    template <class TJudge>
    explicit TJudged(const TJudge& judge) {
        try {
            FValue = judge();
        } catch (const EOSError&) {
            FError = std::current_exception();
        }
    }

    /// Null when deciding failed.
    const TValue* Value() const { return FValue ? &*FValue : nullptr; }
    /// Throws the error that deciding met.
    const TValue& Get() const {
        if (FError)
            std::rethrow_exception(FError);
        return *FValue;
    }

private:
    std::optional<TValue> FValue;
    std::exception_ptr FError;
};

/// What a tool makes of a file before its turn comes, and whether that copies it.
template <class TVerdict>
struct TJudgement {
    TVerdict Verdict;
    bool IsCopied = false;
};

/// A source folder and its counterpart.
struct TFolderPair {
    const TFolder& Source;
    QString Destination;
    bool DestinationExists = false;
    /// What the destination held when the walk came to it.
    TFileEntries Existing;
    QHash<QString, const TFileEntry*> ExistingByName;

    /// Null when the destination has nothing of that name.
    const TFileEntry* Counterpart(const TFileEntry& entry) const { return ExistingByName.value(entry.Name); }
};

/// Walks a source tree beside its destination. A tool says which folders are entered and what happens in each.
/// The walk never loops, and never takes what it writes for a source.
class TTreeCopier {
public:
    /// Copies replace a read-only file when `replaceReadOnly` is set.
    TTreeCopier(QString source, QString destination, TReport& report, bool replaceReadOnly);
    virtual ~TTreeCopier() = default;

protected:
    virtual bool ShouldEnter(const TFileEntry& subfolder, const QString& relativePath) = 0;
    virtual void Visit(TFolderPair& folder) = 0;
    /// Reports the error. The run goes on unless this throws.
    virtual void OnFailure(const EOSError& error) = 0;

    /// Throws when the source cannot be listed or is the destination.
    void Walk();
    /// Whether no folder has been passed over because it could not be listed.
    bool HasSeenEverything() const { return FHasSeenEverything; }
    bool IsSourceRoot(const TFileInfo& folder) const { return folder.Identity == FSourceIdentity; }

    /// Hands an EOSError to `OnFailure`, and says whether there was none. Throws EStopped.
    bool Attempt(const std::function<void()>& operation);
    /// Creates the folder's counterpart, with those above it, unless it is there.
    void CreateDestination(TFolderPair& folder);
    /// For copying `file` so that a stop is heeded, and the user can see what is taking so long.
    TCopyOptions PrepareCopy(const TFileInfo& file, bool replaceReadOnly);
    /// Does the files of a folder in their order, each with what `judge` makes of it, which it hands to `visit`, or
    /// reports the error that judging met. All are judged first, so that the copies that a judgement says are made can
    /// be written ahead while the first ones are made with `CopyEntry`.
    template <class TFiles, class TJudge, class TVisit>
    void VisitFiles(const TFolderPair& folder, TFiles&& files, const TJudge& judge, const TVisit& visit);
    /// Copies as the platform's CopyFile does, so that a stop is heeded and the user can see what is taking so long.
    void CopyEntry(const TFileEntry& file, const QString& target);
    void Wait(std::chrono::seconds duration);

    const QString SourceRoot;
    const QString DestinationRoot;
    TReport& Report;
    /// So that the paths of the source and of the destination, which may be longer than the system takes, are reached
    /// from the folders that they share with the last ones.
    TLongPathScope LongPaths;

private:
    void CheckStop() const;
    void ShowWhatTakesAWhile(const TFileInfo& file);
    bool Enter(const TFileEntry& subfolder, const QString& relativePath);
    void Pair(const TFolder& source);
    void CreateFolder(const QString& relativePath);
    /// Keeps the walk out of a folder that it has written.
    void RememberDestination(const QString& relativePath);

    std::atomic<bool> FStop = false;
    TStopSignalWatcher FStopWatcher{[this] { FStop = true; }};
    TFileIdentity FSourceIdentity;
    std::set<TFileIdentity> FDestinationFolders;
    bool FHasSeenEverything = true;
    const bool FReplaceReadOnly;
    TCopyQueue FCopies;
    /// The copies that `VisitFiles` has planned for the files of the folder that it visits.
    TCopyBatch* FBatch = nullptr;
    QHash<const TFileEntry*, TCopyTicket> FTickets;
};

template <class TFiles, class TJudge, class TVisit>
void TTreeCopier::VisitFiles(const TFolderPair& folder, TFiles&& files, const TJudge& judge, const TVisit& visit) {
    using TVerdict = decltype(judge(std::declval<const TFileEntry&>()).Verdict);
    TCopyBatch batch(FCopies);
    std::vector<std::pair<const TFileEntry*, TJudged<TJudgement<TVerdict>>>> judged;
    for (const TFileEntry& file : files) {
        const auto* judgement = judged.emplace_back(&file, [&] { return judge(file); }).second.Value();
        if (judgement && judgement->IsCopied)
            FTickets[&file] = batch.Plan(file.Path, JoinPath(folder.Destination, file.Name));
    }
    FBatch = &batch;
    const auto done = qScopeGuard([this] {
        FBatch = nullptr;
        FTickets.clear();
    });
    for (const auto& [file, judgement] : judged)
        Attempt([&] { visit(*file, judgement.Get().Verdict); });
}

void ClearFileAttributes(const QString& path, TFileAttributes attributes);

} // namespace Ox

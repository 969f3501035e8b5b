#pragma once

#include "JobLog.h"
#include "Programs/CopyTools/Engine/TreeCopier.h"

#include <QSet>

namespace Ox {

/// One run of robocopy. The walk only copies. Whatever takes something away, from the source or the destination,
/// waits until the walk is over: by then it is known that the whole source was seen, and no link needs its target.
class TRobocopyJob final : TTreeCopier {
public:
    TRobocopyJob(const TRobocopySettings& settings, TReport& report);

    /// Gives the exit code, and throws for a fatal error.
    int Run();

private:
    /// How a source file compares with its counterpart.
    struct TVerdict {
        QString Tag;
        bool IsCopied;
        /// A folder of that name is in the way.
        bool IsMismatch = false;
    };

    struct TMove {
        TFileEntry File;
        QString Target;
    };

    /// Something in the destination that the source lacks, and the path of its folder from the root.
    struct TExtra {
        TFileEntry Entry;
        QString Folder;
    };

    bool ShouldEnter(const TFileEntry& subfolder, const QString& relativePath) override;
    void Visit(TFolderPair& folder) override;
    void OnFailure(const EOSError& error) override;

    TVerdict Judge(const TFileEntry& file, const TFolderPair& folder);
    bool IsCopiedNow(const TFileEntry& file, const TVerdict& verdict, const TFolderPair& folder) const;
    bool LeavesItsFolder(const TFolderPair& folder) const;
    void VisitFile(const TFileEntry& file, const TVerdict& verdict, TFolderPair& folder);
    TVerdict Compare(const TFileEntry& file, const TFileEntry* existing);
    void Transfer(const TFileEntry& file, const QString& target, bool move);
    void Move(const TFileEntry& file, const QString& target);
    void WithRetries(const std::function<void()>& operation);
    void AdjustCopy(const QString& target);
    void CopyDetails(const TFileEntry& file, const QString& target);
    void Count(qint64 TTally::*column, const TFileEntry& file);
    void CountFolder(const TFolderPair& folder, bool existed);

    void FindExtras(const TFolderPair& folder);
    bool IsTaken(const TExtra& extra);
    void ReportExtra(const TFileEntry& entry);
    void Purge(const TExtra& extra);
    void FinishMove();

    const TRobocopySettings& FSettings;
    TJobLog FLog;
    TTotals FTotals;
    /// The folders, by their path from the root, that are reached through a link. Nothing is taken out of them.
    QSet<QString> FLinkedSources;
    QSet<QString> FLinkedDestinations;
    std::vector<TMove> FMoves;
    /// The source's folders, and the links that stand for what was copied, in the order of the walk.
    QStringList FMovedFolders;
    QStringList FMovedLinks;
    std::vector<TExtra> FExtras;
    /// The folders, by their path from the root, whose visit made nothing in the destination.
    QSet<QString> FUnmadeFolders;
};

} // namespace Ox

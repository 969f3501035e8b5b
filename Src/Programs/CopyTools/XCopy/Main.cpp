// xcopy SOURCE DESTINATION [SWITCH]...: the program behind the XCopy action. See Docs/CopyTools.md.

#include "Platform/System/Paths.h"
#include "Programs/CopyTools/Engine/Switches.h"
#include "Programs/CopyTools/Engine/TreeCopier.h"
#include "Settings.h"

namespace Ox {
namespace {

enum TExitCode { Done = 0, NothingFound = 1, Stopped = 2, CannotStart = 4, CopyFailed = 5 };

/// Ends the run at an error that has been reported.
struct EGivenUp {};

// Compares the contents block by block and throws at a difference, which makes it a failure of
// that file.
void VerifyCopy(const QString& source, const QString& destination) {
    TInputFile original(source), copy(destination);
    // The blocks alone would not show a copy that is longer: they end with the original.
    bool same = original.Size() == copy.Size();
    QByteArray copied;
    original.ForEachBlock([&](QByteArrayView block) {
        copied.resize(block.size());
        // A short read leaves a shorter block, which then compares as different.
        copied.truncate(copy.Read({copied.data(), size_t(copied.size())}));
        same = same && block == copied;
    });
    if (!same)
        throw EOSError(TErrorCode::GeneralFailure, destination, "File verification failed");
}

// Walks the source tree and copies the wanted files. The base class calls back for subfolders,
// folders and errors, and the fields gather what Run needs for its last line and exit code.
class TXCopy final : TTreeCopier {
public:
    TXCopy(const TXCopySettings& settings, TReport& report)
        : TTreeCopier(settings.SourceFolder, settings.Destination, report, settings.ReplaceReadOnly),
          FSettings(settings) {}

    TExitCode Run() {
        try {
            Walk();
        } catch (const EGivenUp&) {
            // What was copied up to here is still counted below.
        }
        // A plain name that matches nothing is an error and ends in CannotStart, while a pattern
        // such as "*.txt" just gives NothingFound.
        if (!FFound && !FFailed && !HasWildcard(FSettings.Pattern))
            throw EOxError("File not found - " + FSettings.Pattern);
        Report.Line(QString::number(FCount) + (FSettings.OnlyList ? " File(s)" : " File(s) copied"));
        Report.Flush();
        return FFailed ? CopyFailed : FFound ? Done : NothingFound;
    }

private:
    bool ShouldEnter(const TFileEntry& subfolder, const QString&) override {
        // The delimiter at the end lets an excluded "/obj/" match the folder itself.
        return FSettings.Subfolders && !FSettings.IsExcluded(IncludeTrailingPathDelimiter(subfolder.Path)) &&
               (FSettings.Hidden || !(GetFileAttributes(subfolder.Path) & (faHidden | faSysFile)));
    }

    void Visit(TFolderPair& folder) override {
        // Makes the folder even if no file follows. Otherwise Take makes it at the first wanted
        // file, so a folder without any is left out.
        if (FSettings.EmptyFolders && !FSettings.OnlyList)
            CreateDestination(folder);
        const TFileAttributes mask = FSettings.Hidden ? faHidden | faSysFile : 0u;
        const TFileEntries files = folder.Source.Matching(FSettings.Pattern, mask);
        // Counts matches before they are judged, so a run whose files are all up to date gives
        // Done, not NothingFound.
        FFound = FFound || !files.empty();
        const auto judge = [&](const TFileEntry& file) {
            const bool wanted = IsWanted(file, folder.Counterpart(file));
            return TJudgement<bool>{wanted, wanted && !FSettings.OnlyList && !FSettings.OnlyFolders};
        };
        VisitFiles(folder, files, judge, [&](const TFileEntry& file, bool wanted) {
            if (wanted)
                Take(file, folder);
        });
    }

    void OnFailure(const EOSError& error) override {
        // Must be set before the throw, as Run reads it after catching EGivenUp.
        FFailed = true;
        Report.Line("ERROR: " + MessageOf(error));
        if (!FSettings.GoOnAfterErrors)
            throw EGivenUp();
    }

    bool IsWanted(const TFileEntry& file, const TFileEntry* existing) {
        // With a counterpart, "/D" asks for a later time, so equal times are skipped. Without one,
        // "/U" rules the file out.
        if (existing ? FSettings.OnlyNewer && file.LastWriteTime <= existing->LastWriteTime : FSettings.OnlyExisting)
            return false;
        return file.LastWriteTime >= FSettings.ChangedSince && !FSettings.IsExcluded(file.Path) &&
               (!FSettings.OnlyArchive || GetFileAttributes(file.Path) & faArchive);
    }

    void Take(const TFileEntry& file, TFolderPair& folder) {
        if (!FSettings.OnlyList)
            CreateDestination(folder);
        // The folder has been made by now, and the file is neither listed nor counted.
        if (FSettings.OnlyFolders)
            return;
        const QString target = JoinPath(folder.Destination, file.Name);
        if (!FSettings.Quiet)
            Report.Line(FSettings.FullNames ? ExpandFileName(file.Path) + " -> " + ExpandFileName(target) : file.Path);
        if (!FSettings.OnlyList)
            Copy(file, target);
        // Reached only if the copy did not throw, so failed files are not counted. A listed file
        // counts as well.
        ++FCount;
    }

    void Copy(const TFileEntry& file, const QString& target) {
        CopyEntry(file, target);
        // Must come before the archive attribute is cleared: if the check throws, the source keeps
        // it and the next "/M" run takes the file again.
        if (FSettings.Verify)
            VerifyCopy(file.Path, target);
        if (file.IsReadOnly && !FSettings.KeepReadOnly)
            ClearFileAttributes(target, faReadOnly);
        if (FSettings.ClearArchive)
            ClearFileAttributes(file.Path, faArchive);
    }

    const TXCopySettings& FSettings;
    qint64 FCount = 0;
    bool FFound = false;
    bool FFailed = false;
};

} // namespace
} // namespace Ox

int main(int argumentCount, char** arguments) {
    using namespace Ox;
    // Stands outside the try block so that errors in the arguments can be reported too.
    TReport report;
    try {
        const TXCopySettings settings(ProgramArguments(argumentCount, arguments));
        return TXCopy(settings, report).Run();
    } catch (const std::exception& error) {
        report.Fatal(MessageOf(error));
        return dynamic_cast<const EStopped*>(&error) ? Stopped : CannotStart;
    }
}

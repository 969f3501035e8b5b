/*
 * Builds a disc image from the chosen files, and gives the texts for recorder errors, media types
 * and write phases. CreateMediaFileSystem runs one TImageBuilder, which puts in the boot image,
 * then the imported session, then the files, and turns the result into a stream. A missing or
 * unreadable path goes through FailOrWarn, where FailIfFilesMissing decides between a logged
 * warning and an EFailAction that ends the build. CreateMediaFileSystem logs the text of that
 * exception as an error and returns null, while other exceptions reach its caller.
 */
#include "IMAPI2Utils.h"

#include "Host/Action.h"
#include "Host/FileSelections.h"
#include "Platform/System/Listing.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

namespace Ox {
namespace {

constexpr qint64 KB = 1024, MB = 1024 * KB;

/// One build of an image. Whatever ends it early throws EFailAction with the line to log.
class TImageBuilder {
public:
    // Keeps references to the parameters and their action, so both must outlive the builder.
    explicit TImageBuilder(const TCreateFileSystemParams& params)
        : FParams(params), FAction(params.Action), FImage(params.Image) {}

    std::unique_ptr<IImageStream> Build() {
        if (FParams.FileList.isEmpty())
            throw EFailAction("No files selected to burn!");
        if (!FParams.BootImageFile.isEmpty())
            AssignBootImageFile();
        if (FParams.ImportFrom) {
            FAction.SendMessage("Importing previous sessions...");
            FImage.ImportFileSystem(*FParams.ImportFrom, FParams.ImportStart);
            FAction.SendMessage("Importing previous sessions...done");
        }
        if (FParams.UseFileSet)
            AddFileSet();
        else
            AddSelections();
        return CreateResult();
    }

private:
    void AssignBootImageFile() {
        FAction.SendMessage("Opening boot image");
        try {
            FImage.AssignBootImage(FParams.BootImageFile, "Corbello");
        } catch (const EOSError& error) {
            // As an EFailAction the system's message is logged as the reason the build ended,
            // instead of escaping to the caller.
            throw EFailAction(error.SystemMessage());
        }
        FAction.SendMessage("Assigning boot image");
    }

    std::unique_ptr<IImageStream> CreateResult() {
        CheckAborting();
        std::unique_ptr<IImageStream> result;
        try {
            result = FImage.CreateResultImage(FParams.Aborting);
        } catch (const EDiscError&) {
            // A stop may be what made the image fail, so it is asked about first and ends the
            // build as "Aborting."; otherwise the disc error goes on unchanged.
            CheckAborting();
            throw;
        }
        // The check rounds up to whole megabytes: an image one block larger than 700 MB counts as
        // 701 and fails a limit of 700, while exactly 700 MB passes.
        const qint64 size = result->TotalBlocks() * DiscBlockSize;
        // A negative limit counts as a huge one.
        if (FParams.FailIfImageTooBig && quint64(FParams.MaxImageSize) < quint64((size + MB - 1) / MB))
            throw EFailAction(
                QString("Image Size is too big : %1MB - Max set at %2MB").arg(size / MB).arg(FParams.MaxImageSize));
        CheckAborting();
        // Exactly 1 MB is still shown in kilobytes, as 1024KB. Above that the figure is cut to
        // whole megabytes, so 1.5 MB reads 1MB.
        FAction.SendMessage("Image Size is : " +
                            (size <= MB ? QString::number(size / KB) + "KB" : QString::number(size / MB) + "MB"));
        return result;
    }

    void AddFileSet() {
        for (const QString& file : FParams.FileList) {
            CheckAborting();
            // A file below the base folder keeps its path relative to that folder. One from
            // elsewhere loses just its drive: D:\Other\b.txt becomes \Other\b.txt before its
            // folder part is split.
            const QString path =
                PathBelow(FParams.FileSetBaseDir, file).value_or(file.mid(ExtractFileDrive(file).size()));
            const QString imageDir = SplitImagePath(ExtractFilePath(path)).join('\\');
            if (FileExists(file))
                AddFileToImage(file, imageDir);
            else
                ReportMissing(file, "Error : ");
        }
    }

    void AddSelections() {
        for (const TFileSelection& selection : TFileSelectionList(FParams.FileList)) {
            CheckAborting();
            const QString destination = FAction.Expand("Destination", selection.FDestination);
            const QString path = FAction.Expand("Path", selection.FPath);
            // The path must exist as the kind the selection states, so a folder selection that
            // points at a file counts as missing.
            if (!(selection.FIsFolder ? DirectoryExists(path) : FileExists(path)))
                ReportMissing(path);
            else if (!selection.FIsFolder)
                AddSingleFile(path, destination);
            else if (selection.FIsRegExpr)
                AddMatchingFiles(selection, path, destination);
            else
                AddFileSpec(selection, IncludeTrailingPathDelimiter(path), destination);
        }
    }

    void AddSingleFile(const QString& file, const QString& destination) {
        try {
            FImage.AddDirectory(destination);
        } catch (const EDuplicateName&) {
            Report("Error : Failed to create Directory : " + destination); // Adding the file says why.
        }
        if (AddFileToImage(file, destination))
            Report("Added File: " + file + " to : " + destination);
    }

    /// The files of subfolders land in the destination itself.
    void AddMatchingFiles(const TFileSelection& selection, const QString& folder, const QString& destination) {
        const QString pattern = FAction.Expand("Regular Expression", selection.GetRegExprPattern());
        QStringList files;
        // All matches are gathered before the first is added, so a scan that throws adds nothing
        // from this selection. Such a failure ends the build whatever FailIfFilesMissing says.
        try {
            TFileSelection::ProcessFolder(files, folder, pattern, selection.FRecurse, true, FParams.IncludeHiddenFiles,
                                          FParams.Aborting);
        } catch (const EOxError& error) {
            throw EFailAction("Error processing folder: " + MessageOf(error));
        }
        AddFilesToImage(files, destination);
    }

    void AddFileSpec(const TFileSelection& selection, const QString& folder, const QString& destination) {
        const QString mask = FAction.Expand("RegExpr", selection.GetRegExprPattern());
        // The folder names are later joined to this with backslashes. An empty root makes
        // subfolder A\B into \A\B, where "\" would give \\A\B.
        const QString imageDir = destination == "\\" ? QString() : destination;
        AddFolderToImage(imageDir, folder, mask, selection.FRecurse);
        Report("Added FileSpec : " + folder + mask);
    }

    /// Mirrors a tree, adding the subfolders of each folder ahead of its own files.
    void AddFolderToImage(const QString& imageDir, const QString& sourceDir, const QString& mask, bool recurse) {
        struct TPending {
            qsizetype Depth;
            QString ImageDir;
            QStringList Files;
        };
        // The folders whose files still wait, outermost first. Depths rise strictly towards the
        // back, because finishDownTo removes those at the same depth or deeper before a folder is
        // pushed.
        std::vector<TPending> pending;
        // If the walk visits the source, A, A\B and then C, reaching C at depth 1 adds the files
        // of A\B and then those of A. The source's own files, at depth 0, wait for the final call.
        const auto finishDownTo = [&](qsizetype depth) {
            for (; !pending.empty() && pending.back().Depth >= depth; pending.pop_back())
                AddFilesToImage(pending.back().Files, pending.back().ImageDir);
        };

        const TFileAttributes hidden = FParams.IncludeHiddenFiles ? TFileAttributes(faHidden) : 0;
        const TWalkOptions options{.FolderMask = faDirectory | hidden,
                                   .ShouldEnter = [&](const TFileEntry& folder, const QString&) {
                                       // Without recursion no subfolder is entered or even tested.
                                       // With it, an unreadable subfolder is reported and left
                                       // out, and the walk goes on if that was just a warning.
                                       return recurse && IsListable(folder.Path);
                                   }};
        if (!IsListable(sourceDir))
            return;
        WalkFolders(sourceDir, options, [&](const TFolder& folder) {
            CheckAborting();
            const QStringList levels = SplitImagePath(folder.RelativePath);
            finishDownTo(levels.size());
            // The reference stays good to the end of this callback, since the vector does not grow
            // again before the next folder.
            TPending& next = pending.emplace_back(levels.size(), (QStringList{imageDir} + levels).join('\\'));
            // Made before any file is added, so a folder without matching files still appears in
            // the image.
            ForceImageDirectories(next.ImageDir);
            // Directories are masked out because the walk brings them itself. Hidden files come in
            // just when IncludeHiddenFiles is set; the mask excludes no other attribute.
            for (const TFileEntry& entry : folder.Matching(mask, (faAnyFile & ~(faDirectory | faHidden)) | hidden))
                next.Files << entry.Path;
            return true;
        });
        // No depth is below 0, so this adds the files of all folders still waiting. Without it the
        // last branch and the source's own files would be lost.
        finishDownTo(0);
    }

    bool IsListable(const QString& folder) {
        try {
            ListDirectory(folder, {}); // No name matches, which keeps it quick.
            return true;
        } catch (const EOSError& error) {
            // This throws when FailIfFilesMissing is set, so false is returned just in the lenient
            // case.
            ReportUnreadable(folder, error);
            return false;
        }
    }

    // A name clash is a warning here and does not end the build; the files meant for the folder
    // are still tried afterwards.
    void ForceImageDirectories(const QString& imageDir) {
        try {
            FImage.AddDirectory(imageDir);
        } catch (const EDuplicateName& error) {
            FAction.SendMessage("Failed to create Directory : " + imageDir + CRLF + MessageOf(error), stWarning);
        }
    }

    void AddFilesToImage(const QStringList& files, const QString& imageDir) {
        for (const QString& file : files) {
            CheckAborting();
            AddFileToImage(file, imageDir);
        }
    }

    /// Creates the folder too. Says whether the file was added.
    bool AddFileToImage(const QString& file, const QString& imageDir) {
        const auto fileAndPlace = [&] { return file + " to : " + imageDir; };
        // A file that cannot be read may end the build through ReportUnreadable. A name clash
        // never does: it is logged, and like a tolerated read error it falls through to the
        // warning and false.
        try {
            FImage.AddFile(imageDir, file);
            if (FParams.ReportFilesAdded)
                FAction.SendMessage("Added: " + fileAndPlace());
            return true;
        } catch (const EOSError& error) {
            Report("Failed to Add: " + fileAndPlace());
            ReportUnreadable(file, error);
        } catch (const EDuplicateName& error) {
            FAction.SendMessage("Error adding file : " + fileAndPlace() + CRLF + MessageOf(error));
        }
        FAction.SendMessage("Failed to add File: " + fileAndPlace(), stWarning);
        return false;
    }

    void ReportMissing(const QString& path, const QString& errorLeadIn = "Error: ") const {
        FailOrWarn(path + " does not exist", errorLeadIn);
    }

    void ReportUnreadable(const QString& path, const EOSError& error) const {
        FailOrWarn(path + " cannot be read: " + error.SystemMessage(), "Error: ");
    }

    // The lead-in is used just for the exception, whose text becomes the error line in the log; a
    // warning has its own prefix.
    void FailOrWarn(const QString& text, const QString& errorLeadIn) const {
        if (FParams.FailIfFilesMissing)
            throw EFailAction(errorLeadIn + text);
        FAction.SendMessage("Warning: " + text, stWarning);
    }

    void Report(const QString& text) const {
        if (FParams.ReportFilesAdded)
            FAction.SendMessage(text);
    }

    // Throwing leaves all the nested loops and the folder walk at once, and the caller of
    // CreateMediaFileSystem gets null.
    void CheckAborting() const {
        if (FParams.Aborting())
            throw EFailAction("Aborting.");
    }

    const TCreateFileSystemParams& FParams;
    const TOxAction& FAction;
    TFileSystemImage FImage;
};

} // namespace

namespace TIMAPI2Utils {

std::unique_ptr<IImageStream> CreateMediaFileSystem(const TCreateFileSystemParams& params) {
    try {
        return TImageBuilder(params).Build();
    } catch (const EFailAction& error) {
        params.Action.SendMessage(MessageOf(error), stError);
        return nullptr;
    }
}

QString GetIMAPIErrorString(const std::exception& error) {
    // The cast gives null for an exception of another type, which then supplies its own message.
    const auto* discError = dynamic_cast<const EDiscError*>(&error);
    return discError ? DiscErrorText(quint32(discError->Code())) : MessageOf(error);
}

QString GetMediaTypeString(TMediaType type) {
    return KindOf(type).Name;
}

QString FormatDataWriteActionToString(TWritePhase phase) {
    // The order must follow the values of TWritePhase, which serve as the index: 0 gives
    // "Validating Media" and 7 "Verifying". A value outside the list gives an empty text.
    static const QStringList texts = {"Validating Media",  "Formatting Media", "Initializing Hardware",
                                      "Calibrating Power", "Writing Data",     "Finalization",
                                      "Completed",         "Verifying"};
    return texts.value(int(phase));
}

} // namespace TIMAPI2Utils

} // namespace Ox

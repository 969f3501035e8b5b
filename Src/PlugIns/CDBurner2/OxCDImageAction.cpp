#include "OxCDImageAction.h"

#include "Host/FileSet.h"
#include "OxCDBurnerOptions.h"

namespace Ox {

TOxCDImageAction::TOxCDImageAction() : MaxImageSize(CDOptions().GetDefaultMaxImageSize()) {}

QStringList TOxCDImageAction::GetPropertyHelp() const {
    return {
        "VolumeLabel=The name of the volume; 32 characters are kept.",
        "JolietFS=Add a Joliet file system, in which Windows finds the long names.",
        "FailIfFilesMissing=Fail, instead of warning, when a file or folder is missing or cannot be read.",
        "ReportFilesAdded=Log a line for each file that is added.",
        "FailIfBigImage=Fail when the image is larger than the maximum size.",
        "MaxImageSize=The size of the largest image, in MB.",
        "UseFileSet=Take the files from a file set instead of the step's own list.",
        "IncludeHiddenFiles=Also add the hidden files and subfolders of a selected folder.",
        "BootImage=An x86 boot image without emulation, which makes the image bootable.",
        "PreserveFileDateTime=Keep the files' own times, instead of the time of the build. UDF always has each file's "
        "last-write time.",
        "FileListStr=The files and folders to put on the disc, without UseFileSet: one line of seven quoted fields "
        "each, kind, size, path, pattern, recurse, destination and whether the pattern is a regular expression.",
        "FileSetName=The project's file set whose files go on the disc, with UseFileSet."};
}

void TOxCDImageAction::Validate(IOxActionValidationError& errors) const {
    TOxCDBurnerBaseAction::Validate(errors);
    if (UseFileSet)
        errors.Require(FileSetName, "FileSet", "No FileSet has been specified");
    else
        errors.Require(FileListStr, "Files list", "No files have been specified");
}

TCreateFileSystemParams TOxCDImageAction::GatherParams(unsigned fileSystems) {
    const QString volumeName = Expand("VolumeLabel", VolumeLabel);
    TCreateFileSystemParams params{
        .Action = *this,
        .Aborting = [this] { return Aborting(); },
        .FileList = FileListStr,
        .UseFileSet = UseFileSet,
        .BootImageFile = Expand("BootImage", BootImage),
        .Image = {.VolumeName = volumeName, .FileSystems = fileSystems, .KeepFileTimes = PreserveFileDateTime},
        .ReportFilesAdded = ReportFilesAdded,
        .FailIfFilesMissing = FailIfFilesMissing,
        .IncludeHiddenFiles = IncludeHiddenFiles,
        .FailIfImageTooBig = FailIfBigImage,
        .MaxImageSize = MaxImageSize,
    };
    if (UseFileSet)
        GatherFileSet(params);
    if (params.FileList.isEmpty())
        throw EFailAction("No files found.");
    return params;
}

void TOxCDImageAction::GatherFileSet(TCreateFileSystemParams& params) const {
    if (FileSetName.isEmpty())
        throw EFailAction("FileSet name not set");
    TFileSet* set = FindFileSet(FileSetName);
    if (!set)
        throw EFailAction("File set object not found: " + FileSetName);
    try {
        params.FileSetBaseDir = set->BaseDirectory(*this);
    } catch (const EOxError& error) {
        throw EFailAction("Error getting FileSet : " + MessageOf(error));
    }
    try {
        params.FileList = set->Files(*this);
    } catch (const EOxError& error) {
        throw EFailAction("Error adding files from FileSet : " + MessageOf(error));
    }
}

std::unique_ptr<IImageStream> TOxCDImageAction::CreateImage(const TCreateFileSystemParams& params) const {
    try {
        if (std::unique_ptr<IImageStream> image = TIMAPI2Utils::CreateMediaFileSystem(params))
            return image;
    } catch (const EOxError& error) {
        throw EFailAction("Exception while creating ISO file system : " + MessageOf(error));
    }
    throw EFailAction("Failed to create ISO.");
}

} // namespace Ox

#include "moc_OxCDImageAction.cpp"

#pragma once

#include "Platform/Discs/Images/FileSystemImage.h"
#include "Platform/Discs/Recorders/DiscRecorder.h"

namespace Ox {

class TOxAction;

/// What an image is built from.
struct TCreateFileSystemParams {
    /// Expands the selections' texts and takes the log.
    const TOxAction& Action;
    /// Asked before every file and folder.
    std::function<bool()> Aborting;

    /// File-selection lines, or with `UseFileSet` the paths of the set's files.
    QStringList FileList;
    bool UseFileSet = false;
    QString FileSetBaseDir;
    QString BootImageFile;
    TImageOptions Image;
    /// The disc whose session at `ImportStart` the image continues, if any.
    IBlockReader* ImportFrom = nullptr;
    qint64 ImportStart = 0;

    bool ReportFilesAdded = false;
    bool FailIfFilesMissing = false;
    bool IncludeHiddenFiles = false;
    bool FailIfImageTooBig = false;
    /// In MB.
    qint64 MaxImageSize = 0;
};

namespace TIMAPI2Utils {

/// Gives null, having logged why, for a missing file, an image that is too large, and a stop. Other failures throw.
std::unique_ptr<IImageStream> CreateMediaFileSystem(const TCreateFileSystemParams& params);

/// The text for a recorder's error code; the message of any other exception.
QString GetIMAPIErrorString(const std::exception& error);
QString GetMediaTypeString(TMediaType type);
QString FormatDataWriteActionToString(TWritePhase phase);

} // namespace TIMAPI2Utils

} // namespace Ox

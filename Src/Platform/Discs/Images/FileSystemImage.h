#pragma once

#include "Platform/Discs/Blocks.h"
#include "Platform/System/Errors.h"

#include <QStringList>

namespace Ox {

struct TImageContent;

enum TDiscFileSystem : unsigned { fsISO9660 = 1, fsJoliet = 2, fsUDF = 4 };

struct TImageOptions {
    QString VolumeName;
    /// Joliet builds on ISO 9660, and so brings it along.
    unsigned FileSystems = fsISO9660;
    /// Otherwise every file bears the time at which the image was made. An image with UDF always keeps the times.
    bool KeepFileTimes = false;
    /// Where on a disc the image is going to start.
    qint64 StartBlock = 0;
};

/// The name is taken in that folder of the image.
class EDuplicateName : public EOxError {
    using EOxError::EOxError;
};

/// The levels of a path inside an image. "\" and "/" both separate, and ".." never leads above the root.
QStringList SplitImagePath(const QString& path);

/// Collects the files of a disc image. They are read only when the result is.
class TFileSystemImage {
public:
    explicit TFileSystemImage(const TImageOptions& options);
    ~TFileSystemImage();

    /// Starts from the files of the session at `sessionStart`, which stay where they are. Call it before adding any.
    /// The disc has to outlive the result.
    void ImportFileSystem(IBlockReader& disc, qint64 sessionStart);
    /// Makes the image bootable on x86 without emulation. Throws EOSError when the file cannot be read.
    void AssignBootImage(const QString& file, const QString& manufacturer);
    /// Creates the levels that are missing. Throws EDuplicateName when a file is in the way.
    void AddDirectory(const QString& path);
    /// Adds a file under its own name. Throws EDuplicateName, or EOSError when it cannot be read.
    void AddFile(const QString& folder, const QString& file);

    /// Throws EOxError for a combination that cannot be made, and EDiscError when `shouldStop` says so.
    std::unique_ptr<IImageStream> CreateResultImage(const std::function<bool()>& shouldStop) const;

private:
    std::unique_ptr<TImageContent> FContent;
};

} // namespace Ox

#pragma once

// What TFileSystemImage hands to its two writers.

#include "FileSystemImage.h"

#include <map>
#include <optional>

namespace Ox {

/// A file as it was when it was added.
struct TSourceFile {
    /// Absolute.
    QString Path;
    qint64 Size = 0;
    TFileIdentity Identity;
    bool IsExecutable = false;
    time_t Created = 0;
    time_t Accessed = 0;
    time_t Modified = 0;
};

struct TImageNode {
    bool IsFolder = true;
    /// Nothing for a folder, and for a file of an earlier session.
    std::optional<TSourceFile> Source;
    /// By their names as the source has them, which Rock Ridge keeps.
    std::map<QByteArray, std::unique_ptr<TImageNode>> Children;

    /// `name`, lengthened until no child has it.
    QByteArray UnusedName(QByteArray name) const {
        while (Children.contains(name))
            name.prepend('_');
        return name;
    }
};

struct TPreviousSession {
    IBlockReader* Disc;
    qint64 Start;
};

struct TBootImage {
    TSourceFile File;
    QByteArray Manufacturer;
};

/// How many sectors of 512 bytes the firmware loads of a boot image. Some firmware takes no other number.
constexpr int BootLoadSectors = 4;

struct TImageContent {
    TImageOptions Options;
    QByteArray VolumeName;
    TImageNode Root;
    std::optional<TBootImage> Boot;
    std::optional<TPreviousSession> Previous;
};

/// Adds the names that a session holds to `root`.
void ListSession(const TPreviousSession& session, TImageNode& root);
std::unique_ptr<IImageStream> WriteIso9660(const TImageContent& content);
std::unique_ptr<IImageStream> WriteUdf(const TImageContent& content, const std::function<bool()>& shouldStop);

} // namespace Ox

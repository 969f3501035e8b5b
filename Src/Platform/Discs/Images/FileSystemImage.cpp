/*
 * Collects the tree of an image in memory and leaves its layout to one of two writers. A path is
 * split into levels, and each level is found or created as a folder under its name in bytes. A
 * file is recorded with its size, identity and times as they are when it is added. An earlier
 * session has to be imported before that, since listing it replaces nodes of the same name.
 */
#include "ImageContent.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Posix.h"
#include "Platform/System/Strings.h"

#include <fcntl.h>

namespace Ox {
namespace {

constexpr qsizetype LongestVolumeName = 32;

TSourceFile Describe(const QString& file) {
    const TInputFile readable(file);
    struct statx status;
    Posix::Check(statx(AT_FDCWD, ToNativePath(file), 0, STATX_BASIC_STATS | STATX_BTIME, &status), file);
    // Not every file system records when a file was created; the time of its last change then
    // stands in. The identity packs the device into one number: 8:1 becomes 0x0000000800000001.
    return {
        .Path = IsAbsolutePath(file) ? file : JoinPath(GetCurrentDir(), file),
        .Size = readable.Size(),
        .Identity = {quint64(status.stx_dev_major) << 32 | status.stx_dev_minor, status.stx_ino},
        .IsExecutable = (status.stx_mode & S_IXUSR) != 0,
        .Created = (status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime).tv_sec,
        .Accessed = status.stx_atime.tv_sec,
        .Modified = status.stx_mtime.tv_sec,
    };
}

/// The text with "_" for each byte that is no character, and for each character that needs more than 16 bits.
QString ToUcs2(const QString& text) {
    QString result;
    for (const uint character : text.toUcs4())
        result += QChar::requiresSurrogates(character) ? QChar('_') : QChar(character);
    return result;
}

QByteArray StoredVolumeName(const QString& name) {
    // The limit holds for characters and for UTF-8 bytes: 32 times "ä" takes 64 bytes, and is cut
    // to 16 letters. ToUcs2 has left no surrogate pairs, so no cut can split a character.
    QString fitting = ToUcs2(name).left(LongestVolumeName);
    while (fitting.toUtf8().size() > LongestVolumeName)
        fitting.chop(1);
    return fitting.toUtf8();
}

// When this throws, it has created nothing: a file can only be in the way inside a folder that
// existed before.
TImageNode& RequireFolder(TImageContent& content, const QString& path) {
    TImageNode* folder = &content.Root;
    for (const QString& name : SplitImagePath(path)) {
        const QByteArray stored = ToBytes(name);
        auto child = folder->Children.find(stored);
        if (child == folder->Children.end())
            child = folder->Children.emplace(stored, std::make_unique<TImageNode>()).first;
        if (!child->second->IsFolder)
            throw EDuplicateName("The name \"" + name + "\" is taken by a file");
        folder = child->second.get();
    }
    return *folder;
}

} // namespace

// "a/b/../c" gives "a" and "c".
QStringList SplitImagePath(const QString& path) {
    QStringList levels;
    for (const QString& level : WithDelimiter(path, '\\').split('\\', Qt::SkipEmptyParts)) {
        if (level != "." && level != "..")
            levels << level;
        else if (level == ".." && !levels.isEmpty())
            levels.removeLast();
    }
    return levels;
}

TFileSystemImage::TFileSystemImage(const TImageOptions& options)
    : FContent(new TImageContent{options, StoredVolumeName(options.VolumeName)}) {}

TFileSystemImage::~TFileSystemImage() = default;

void TFileSystemImage::ImportFileSystem(IBlockReader& disc, qint64 sessionStart) {
    FContent->Previous = {&disc, sessionStart};
    ListSession(*FContent->Previous, FContent->Root);
}

void TFileSystemImage::AssignBootImage(const QString& file, const QString& manufacturer) {
    FContent->Boot = {Describe(file), manufacturer.toLatin1()};
}

void TFileSystemImage::AddDirectory(const QString& path) {
    RequireFolder(*FContent, path);
}

void TFileSystemImage::AddFile(const QString& folder, const QString& file) {
    const QString name = ExtractFileName(file);
    // Described before the folder is created, so that an unreadable file leaves the tree as it
    // was.
    auto node = std::make_unique<TImageNode>(TImageNode{.IsFolder = false, .Source = Describe(file)});
    TImageNode& parent = RequireFolder(*FContent, folder);
    const QByteArray stored = ToBytes(name);
    if (parent.Children.contains(stored))
        throw EDuplicateName("The name \"" + name + "\" is already in that folder");
    parent.Children.emplace(stored, std::move(node));
}

std::unique_ptr<IImageStream> TFileSystemImage::CreateResultImage(const std::function<bool()>& shouldStop) const {
    if (FContent->Boot && FContent->Boot->File.Size == 0)
        throw EOxError("The boot image is empty");
    return FContent->Options.FileSystems & fsUDF ? WriteUdf(*FContent, shouldStop) : WriteIso9660(*FContent);
}

} // namespace Ox

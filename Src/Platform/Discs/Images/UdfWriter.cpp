// UDF 1.02, alone or beside ISO 9660 and Joliet, over genisoimage.

#include "ImageContent.h"
#include "Platform/Discs/DiscErrors.h"
#include "Platform/Discs/VolumeHead.h"
#include "Platform/System/ChildProcess.h"
#include "Platform/System/CommandLine.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Posix.h"
#include "Platform/System/Strings.h"

#include <QUuid>

namespace Ox {
namespace {

const QString Generator = "genisoimage";
const QString TreeName = "tree";
/// The generator writes one extent per file into the ISO 9660 and Joliet trees.
constexpr qint64 LargestSingleExtent = 0xFFFFFFFELL;

bool IsUdfOnly(const TImageContent& content) {
    return content.Options.FileSystems == fsUDF;
}

void RefuseLargeFiles(const TImageNode& node) {
    if (node.Source && node.Source->Size > LargestSingleExtent)
        throw EOxError(node.Source->Path + " has 4 GiB or more, and cannot go into an image that has UDF beside "
                                           "ISO 9660 or Joliet. Leave out UDF, or create an image with UDF alone.");
    for (const auto& [name, child] : node.Children)
        RefuseLargeFiles(*child);
}

void RefuseWhatCannotBeMade(const TImageContent& content) {
    if (content.Options.StartBlock != 0)
        throw EOxError("UDF can only be written to a blank disc. Erase the disc, or leave out UDF.");
    if (!IsUdfOnly(content))
        RefuseLargeFiles(content.Root);
    else if (content.Boot)
        throw EOxError("An image with UDF alone cannot be made bootable. Add Joliet, or leave out UDF.");
}

void LinkTo(const TSourceFile& file, const QByteArray& link) {
    Posix::Check(symlink(ToNativePath(file.Path), link), file.Path);
}

/// Lays the image out as folders and links, so that no name has to pass through the generator's command line.
void Stage(const TImageNode& node, const QByteArray& path) {
    if (node.Source)
        return LinkTo(*node.Source, path);
    Posix::Check(mkdir(path, S_IRWXU), FromNativePath(path));
    for (const auto& [name, child] : node.Children)
        Stage(*child, path + '/' + name);
}

/// Gives the switches that make the image bootable.
QStringList StageBootImage(const TImageContent& content, const QByteArray& tree) {
    // The names serve as patterns for hiding, which apply in every folder. So they have to be unlike any other.
    const QString stem = QUuid::createUuid().toString(QUuid::Id128).left(16);
    const QString image = stem + ".img", catalogue = stem + ".cat";
    LinkTo(content.Boot->File, tree + '/' + image.toUtf8());
    QStringList switches{"-b", image, "-c", catalogue, "-no-emul-boot"};
    switches << "-boot-load-size" << QString::number(BootLoadSectors);
    switches << "-publisher" << DoubleQuoteString(content.Boot->Manufacturer); // It goes into the catalogue too.
    return switches << "-hide" << stem + ".*"
                    << "-hide-joliet" << stem + ".*";
}

/// One run of the generator.
class TGeneration {
public:
    TGeneration(const QString& folder, const QStringList& switches)
        : FProcess({.Executable = Generator,
                    .Parameters = switches.join(' ') + ' ' + TreeName,
                    .StartFolder = folder,
                    .CaptureStdOut = true,
                    .StdErr = TStdErrTarget::OwnPipe}) {}

    /// Collects output until `isEnough`, and says whether the generator still runs. Throws when it has failed.
    bool RunUntil(const std::function<bool()>& isEnough) {
        const auto collect = [this](TOutputChannel channel, QByteArrayView bytes) {
            (channel == TOutputChannel::StdOut ? Output : FErrors).append(bytes);
        };
        if (!FExitCode && !isEnough())
            FExitCode = FProcess.Wait(collect, isEnough);
        if (FExitCode.value_or(0) != 0)
            throw EOxError(Generator + " has failed: " + FromBytes(FErrors).trimmed());
        return !FExitCode;
    }

    QByteArray Output;

private:
    TChildProcess FProcess;
    QByteArray FErrors;
    std::optional<quint32> FExitCode;
};

class TUdfStream final : public IImageStream {
public:
    TUdfStream(const TImageContent& content, const std::function<bool()>& shouldStop) : FIsUdfOnly(IsUdfOnly(content)) {
        const QByteArray tree = ToNativePath(JoinPath(FFolder.Path(), TreeName));
        Stage(content.Root, tree);

        FSwitches << "-quiet -udf -follow-links -input-charset utf-8 -iso-level 3 -disable-deep-relocation";
        FSwitches << "-volid" << DoubleQuoteString(QString::fromUtf8(content.VolumeName));
        FSwitches << (FIsUdfOnly ? "-allow-limited-size" : "-rational-rock");
        if (content.Options.FileSystems & fsJoliet)
            FSwitches << "-joliet -joliet-long";
        if (content.Boot)
            FSwitches << StageBootImage(content, tree);

        TGeneration measuring(FFolder.Path(), FSwitches + QStringList{"-print-size"});
        if (measuring.RunUntil(shouldStop))
            throw EDiscError(TDiscErrorCode::Cancelled);
        FTotalBlocks = measuring.Output.trimmed().toLongLong();
        if (FTotalBlocks < VolumeHead::Blocks)
            throw EOxError(Generator + " has not told the size of the image");
        FUnread = FTotalBlocks * DiscBlockSize;
    }

    qint64 TotalBlocks() const override { return FTotalBlocks; }

    void Read(std::span<char> buffer) override {
        if (!FGeneration)
            Start();
        const qsizetype size = std::ssize(buffer);
        QByteArray& output = FGeneration->Output;
        FUnread -= size;
        // The last blocks are good only once the generator has ended well, and at the size that it announced.
        FGeneration->RunUntil([&] { return FUnread > 0 ? output.size() >= size : output.size() > size; });
        if (FUnread > 0 ? output.size() < size : output.size() != size)
            throw EOxError("Files have changed since they were added to the image");
        std::copy_n(output.cbegin(), size, buffer.begin());
        output.remove(0, size);
    }

private:
    void Start() {
        QByteArray& output = FGeneration.emplace(FFolder.Path(), FSwitches).Output;
        FGeneration->RunUntil([&] { return output.size() >= VolumeHead::Bytes; });
        if (FIsUdfOnly)
            VolumeHead::KeepOnlyUdf(output);
    }

    bool FIsUdfOnly;
    TTemporaryFolder FFolder;
    QStringList FSwitches;
    qint64 FTotalBlocks = 0;
    qint64 FUnread = 0;
    std::optional<TGeneration> FGeneration;
};

} // namespace

std::unique_ptr<IImageStream> WriteUdf(const TImageContent& content, const std::function<bool()>& shouldStop) {
    RefuseWhatCannotBeMade(content);
    return std::make_unique<TUdfStream>(content, shouldStop);
}

} // namespace Ox

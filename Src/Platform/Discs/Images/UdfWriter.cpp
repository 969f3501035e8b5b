// UDF 1.02, alone or beside ISO 9660 and Joliet, over genisoimage.

#include "ImageContent.h"
#include "Platform/Discs/DiscErrors.h"
#include "Platform/Discs/VolumeHead.h"
#include "Platform/System/ChildProcess.h"
#include "Platform/System/CommandLine.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Posix.h"
#include "Platform/System/Strings.h"
#include "UdfNames.h"

#include <set>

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

/// The pattern that the generator matches with a path of the tree, and with nothing else that the tree holds: it
/// takes no line breaks, so a control character stands for any, and only names that UDF does not take hold them.
QByteArray PatternFor(const QByteArray& path) {
    QByteArray pattern;
    for (const char byte : path) {
        if (uchar(byte) < ' ')
            pattern += "[\x01-\x1F]";
        else if (byte == ' ')
            pattern += "[ ]";
        else
            pattern += QByteArrayView("*?[\\").contains(byte) ? "\\" + QByteArray(1, byte) : QByteArray(1, byte);
    }
    return pattern;
}

/// Lays the image out as folders and links, so that no name has to pass through the generator's command line. An
/// entry that UDF names otherwise than the source is laid out twice: under its own name, which Rock Ridge keeps and
/// UDF does not see, and under UDF's name, which ISO 9660 does not see. Both lead to the same file, which the image
/// holds once. Joliet sees what UDF sees.
class TStaging {
public:
    TStaging(const TImageContent& content, const QString& folder) : FFolder(ToNativePath(folder)) {
        FLongest = content.Options.FileSystems & fsJoliet ? LongestJolietName : UncutName;
        Stage(content.Root, TreeName.toUtf8(), IsUdfOnly(content) ? TTrees::Udf : TTrees::All);
        const auto hide = [&](const QString& option, const QString& list, const QByteArrayList& patterns) {
            if (patterns.isEmpty())
                return;
            WriteFileBytes(JoinPath(folder, list), patterns.join('\n') + '\n');
            Switches << option << list;
        };
        hide("-hide-list", "iso-hidden", FHiddenFromIso);
        hide("-hide-joliet-list", "udf-hidden", FHiddenFromUdf);
    }

    /// Those that hide from each file system what it does not see.
    QStringList Switches;

private:
    enum class TTrees { All, Iso, Udf };

    void Stage(const TImageNode& node, const QByteArray& path, TTrees trees) {
        const QByteArray native = FFolder + '/' + path;
        if (node.Source)
            return LinkTo(*node.Source, native);
        Posix::Check(mkdir(native, S_IRWXU), FromNativePath(native));
        const std::map<QByteArray, QByteArray> udfNames =
            trees == TTrees::Iso ? std::map<QByteArray, QByteArray>() : UdfNamesIn(node, FLongest);
        std::set<QByteArray> staged;
        const auto stage = [&](const TImageNode& child, const QByteArray& name, TTrees within) {
            if (!staged.insert(name).second)
                throw EOxError("UDF cannot name \"" + FromBytes(name) + "\" in " + FromBytes(path) +
                               " apart from another entry");
            Stage(child, path + '/' + name, within);
        };
        for (const auto& [name, child] : node.Children) {
            const QByteArray& udfName = trees == TTrees::Iso ? name : udfNames.at(name);
            if (trees != TTrees::All || udfName == name) {
                stage(*child, udfName, trees);
                continue;
            }
            stage(*child, name, TTrees::Iso);
            FHiddenFromUdf << PatternFor(path + '/' + name);
            stage(*child, udfName, TTrees::Udf);
            FHiddenFromIso << PatternFor(path + '/' + udfName);
        }
    }

    QByteArray FFolder;
    qsizetype FLongest;
    QByteArrayList FHiddenFromIso, FHiddenFromUdf;
};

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
        const TStaging staging(content, FFolder.Path());

        FSwitches << "-quiet -udf -follow-links -input-charset utf-8 -iso-level 3 -disable-deep-relocation";
        FSwitches << "-volid" << DoubleQuoteString(QString::fromUtf8(content.VolumeName));
        FSwitches << (FIsUdfOnly ? "-allow-limited-size" : "-rational-rock");
        if (content.Options.FileSystems & fsJoliet)
            FSwitches << "-joliet -joliet-long";
        FSwitches << staging.Switches;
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

/*
 * Checks that an image fits the medium, writes it, reads chosen chunks back against checksums
 * taken on the way, and builds the list of recorders from the host settings and the drives found.
 * Write hands the recorder's own WriteSession a wrapped image, so that hashing happens as the data
 * is pulled; the same wrapper then reads through the recorder to compare. Errors and cancellation
 * both travel as exceptions, so an interrupted step ends the whole operation.
 */
#include "DiscRecorder.h"

#include "DriveRecorder.h"
#include "FileRecorder.h"
#include "Platform/System/IniFile.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"

namespace Ox {
namespace {

/// Passes an image on, and notes a checksum for each of its chunks that is to be read back.
class TChecksummedStream final : public IImageStream {
public:
    TChecksummedStream(IImageStream& image, TVerification level) : FImage(image), FLevel(level) {}

    qint64 TotalBlocks() const override { return FImage.TotalBlocks(); }
    qint64 StartBlock() const override { return FImage.StartBlock(); }

    // Counts blocks from the start of the image, so it has to be called in order, once for each
    // block, with buffers of whole blocks.
    void Read(std::span<char> buffer) override {
        FImage.Read(buffer);
        for (size_t offset = 0; offset < buffer.size(); offset += DiscBlockSize, ++FNextBlock) {
            // Each block's hash seeds the next, and a new chunk starts from the map's default of
            // 0. A chunk may therefore be split between calls, but Verify has to hash in the same
            // block steps and from the same seed.
            if (const qint64 chunk = FNextBlock / ChunkBlocks; IsChecked(chunk))
                FChecksums[chunk] = qHashBits(&buffer[offset], DiscBlockSize, FChecksums[chunk]);
        }
    }

    // Reads only the chunks that have a checksum, in ascending order; with none noted it does
    // nothing. An exception from `onProgress` stops it between chunks.
    void Verify(IBlockReader& disc, const std::function<void(qint64 done, qint64 total)>& onProgress) const {
        qint64 done = 0;
        for (const auto& [chunk, expected] : FChecksums) {
            onProgress(done++, std::ssize(FChecksums));
            const qint64 first = chunk * ChunkBlocks;
            // The last chunk may be short: with chunks of 32 blocks, an image of 100 has its chunk
            // 3 at block 96, with 4 blocks to read.
            const QByteArray read = disc.ReadBlocks(StartBlock() + first, std::min(ChunkBlocks, TotalBlocks() - first));
            size_t checksum = 0;
            for (qsizetype offset = 0; offset < read.size(); offset += DiscBlockSize)
                checksum = qHashBits(read.data() + offset, DiscBlockSize, checksum);
            if (checksum != expected)
                throw EDiscError(TDiscErrorCode::VerificationFailed,
                                 QString("from block %1").arg(StartBlock() + first));
        }
    }

private:
    bool IsChecked(qint64 chunk) const {
        constexpr qint64 SampleDistance = 64;
        // The last chunk counts as a sample too, so the end of the image is read back. With chunks
        // of 32 blocks, an image of 64 ends in chunk 1; without the subtraction it would be chunk
        // 2, which does not exist.
        const bool isSample = chunk % SampleDistance == 0 || chunk == (TotalBlocks() - 1) / ChunkBlocks;
        return FLevel == TVerification::Full || (FLevel == TVerification::Quick && isSample);
    }

    IImageStream& FImage;
    TVerification FLevel;
    // Relative to the image, not to the disc; Verify adds StartBlock().
    qint64 FNextBlock = 0;
    std::map<qint64, size_t> FChecksums;
};

void RefuseUnlessItFits(const IImageStream& image, const TMedium& medium) {
    if (medium.State == TMedium::TState::Absent)
        throw EDiscError(TDiscErrorCode::NoMedia);
    // Comes before IsWritable(), which is false for a closed disc too and would give the less
    // exact error.
    if (medium.State == TMedium::TState::Closed)
        throw EDiscError(TDiscErrorCode::MediaClosed, "the disc is closed");
    if (!medium.IsWritable())
        throw EDiscError(TDiscErrorCode::MediaNotSupported);
    // Anywhere else its addresses would point into other data.
    if (image.StartBlock() != medium.NextSessionStart)
        throw EDiscError(TDiscErrorCode::MediaNotBlank);
    if (image.TotalBlocks() == 0)
        throw EDiscError(TDiscErrorCode::BadImageSize, "it is empty");
    if (image.TotalBlocks() > medium.FreeBlocks)
        throw EDiscError(TDiscErrorCode::ImageTooLarge, QString("%1 KB are needed, and %2 KB are free")
                                                            .arg(image.TotalBlocks() * DiscBlockSize / 1024)
                                                            .arg(medium.FreeBlocks * DiscBlockSize / 1024));
}

QString SectionOf(char letter) {
    return QString("Recorder ") + letter;
}

std::unique_ptr<TDiscRecorder> ConfiguredRecorder(const TTolvikIniFile& settings, char letter) {
    const QString section = SectionOf(letter);
    const QString productId = settings.ReadString(section, "ProductId", "Virtual Writer");
    // A Device takes precedence: Image and Media are then not read.
    if (const auto device = settings.Find(section, "Device"))
        return MakeDriveRecorder(letter, {ToBytes(*device), productId});

    const QString image = settings.ReadString(section, "Image");
    if (image.isEmpty())
        throw EOxError("host.ini: [" + section + "] names no Image");
    const QString media = settings.ReadString(section, "Media", "CD-RW");
    const std::optional<TMediaType> type = FindMediaType(media);
    // An empty Media or "None" is accepted and leaves `type` without a value; a missing one has
    // become "CD-RW" above.
    if (!type && !media.isEmpty() && !SameText(media, u"None"))
        throw EOxError("host.ini: [" + section + "] has the unknown Media \"" + media + '"');
    return std::make_unique<TFileRecorder>(letter, productId, ExpandFileName(image, SettingsFolder()), type);
}

} // namespace

bool TMedium::IsWritable() const {
    return (IsBlank() || State == TState::Appendable) && KindOf(Type).Access != TMediaKind::TAccess::ReadOnly;
}

// Unlike IsWritable(), this accepts a closed disc, as long as its kind is rewritable.
bool TMedium::IsErasable() const {
    return State != TState::Absent && KindOf(Type).Access == TMediaKind::TAccess::Rewritable;
}

void TDiscRecorder::Write(IImageStream& image, const TBurnOptions& options) {
    Report(options, TWritePhase::ValidatingMedia, 0);
    RefuseUnlessItFits(image, CurrentMedium());
    TChecksummedStream checksummed(image, options.Verification);
    // Has to finish before Verify, since the checksums come into being only while the session
    // reads the image.
    WriteSession(checksummed, options);
    checksummed.Verify(
        *this, [&](qint64 done, qint64 total) { Report(options, TWritePhase::Verifying, PercentOf(done, total)); });
    // The answer is ignored, unlike in Report: the disc is finished, and nothing is left to
    // cancel.
    options.OnUpdate(TWritePhase::Completed, 100);
}

void TDiscRecorder::EraseMedia(bool full, const TEraseProgress& onProgress) {
    if (const TMedium medium = CurrentMedium(); !medium.IsErasable())
        throw EDiscError(medium.State == TMedium::TState::Absent ? TDiscErrorCode::NoMedia
                                                                 : TDiscErrorCode::MediaNotErasable);
    onProgress(0);
    Erase(full, onProgress);
    onProgress(100);
}

// A false answer from the callback becomes an exception, which unwinds through whatever step is
// reporting.
void TDiscRecorder::Report(const TBurnOptions& options, TWritePhase phase, int percent) {
    if (!options.OnUpdate(phase, percent))
        throw EDiscError(TDiscErrorCode::Cancelled);
}

// Configured letters come first, and an error in one section ends the whole search. Drives that
// remain then take free letters from D on, in the order of the scan; those left after Z are
// dropped.
TDiscRecorders FindRecorders() {
    const auto settings = HostSettings();
    QList<TDriveInfo> drives = ScanDrives();
    TDiscRecorders recorders;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (!settings->SectionExists(SectionOf(letter)))
            continue;
        recorders.push_back(ConfiguredRecorder(*settings, letter));
        const QByteArray device = ToBytes(settings->ReadString(SectionOf(letter), "Device"));
        // Keeps a drive that has a configured letter from being listed again under a free one.
        drives.removeIf([&](const TDriveInfo& drive) { return drive.Address == device; });
    }
    for (char letter = 'D'; letter <= 'Z' && !drives.isEmpty(); ++letter)
        if (!settings->SectionExists(SectionOf(letter)) && !DriveFolder(letter))
            recorders.push_back(MakeDriveRecorder(letter, drives.takeFirst()));
    return recorders;
}

} // namespace Ox

/*
 * Plays a recorder whose disc is an image file, with an ini file beside it for what the image
 * cannot tell. The medium's state is worked out on each call from the file's size and the stored
 * flags, so nothing is cached. Writing always produces a whole new file: for a later session the
 * earlier content is carried over first, under a head that leads to the new session.
 */
#include "FileRecorder.h"

#include "Platform/Discs/VolumeHead.h"
#include "Platform/System/IniFile.h"
#include "Platform/System/Paths.h"

namespace Ox {
namespace {

const QString StateSection = "State";
const QString TrayOpen = "TrayOpen";
/// False unless stored, so that a file which the recorder has not written is a closed disc.
const QString Appendable = "Appendable";

} // namespace

TMedium TFileRecorder::CurrentMedium() {
    if (!FMedia || GetState(TrayOpen))
        return {};
    // A missing file counts as size 0, and so as a blank disc.
    const qint64 used = BlocksFor(QueryFile(FImage).value_or(TFileInfo()).Size);
    if (used > 0 && !GetState(Appendable))
        return {TMedium::TState::Closed, *FMedia};
    const qint64 next = VolumeHead::NextSessionStart(used);
    return {.State = used == 0 ? TMedium::TState::Blank : TMedium::TState::Appendable,
            .Type = *FMedia,
            .NextSessionStart = next,
            .FreeBlocks = std::max<qint64>(0, KindOf(*FMedia).Blocks - next)};
}

QByteArray TFileRecorder::ReadBlocks(qint64 first, qint64 count) {
    TInputFile disc(FImage);
    disc.Seek(first * DiscBlockSize);
    QByteArray blocks(count * DiscBlockSize, Qt::Uninitialized);
    if (disc.Read({blocks.data(), size_t(blocks.size())}) != blocks.size())
        throw EDiscError(TDiscErrorCode::UnexpectedResponse, "a read beyond the end of the disc");
    return blocks;
}

void TFileRecorder::EjectMedia() {
    SetState(TrayOpen, true);
}

void TFileRecorder::CloseTray() {
    SetState(TrayOpen, false);
}

void TFileRecorder::WriteSession(IImageStream& image, const TBurnOptions& options) {
    Report(options, TWritePhase::WritingData, 0);
    ForceDirectories(ExtractFileDir(FImage));
    TOutputFile disc(FImage);
    const auto write = [&](QByteArrayView chunk, qint64 done) {
        disc.Write(chunk);
        Report(options, TWritePhase::WritingData, PercentOf(done, image.TotalBlocks()));
        return true;
    };
    // Carrying over runs first, as an argument, and the loop then continues behind the blocks it
    // has already taken from the image.
    image.ForEachChunk(write, image.StartBlock() > 0 ? CarryOverSessions(disc, image, options) : 0);
    Report(options, TWritePhase::Finalization, 100);
    // No report follows the commit, so a cancelled write gets neither this far nor to the flag.
    disc.Commit();
    SetState(Appendable, !options.CloseDisc);
}

/// Writes the earlier sessions under a head that leads to the new one, and then the new one's own head. Gives the
/// number of blocks that this has taken from the image.
qint64 TFileRecorder::CarryOverSessions(TOutputFile& disc, IImageStream& image, const TBurnOptions& options) {
    QByteArray sessionHead(std::min(VolumeHead::Blocks, image.TotalBlocks()) * DiscBlockSize, Qt::Uninitialized);
    image.Read({sessionHead.data(), size_t(sessionHead.size())});

    TInputFile earlier(FImage);
    QByteArray head(VolumeHead::Bytes, '\0');
    earlier.Read({head.data(), size_t(head.size())});
    VolumeHead::PointToSession(head, sessionHead, image.StartBlock() + image.TotalBlocks());

    disc.Write(head);
    // Reading the head has moved `earlier` past it, so the old head is not copied a second time.
    disc.Append(earlier, [&](qint64) { Report(options, TWritePhase::WritingData, 0); });
    // Fills the gap up to the session's start. If 1000 blocks exist, more than a head, and the
    // session starts at 1024, that makes 24 blocks of zeros. An earlier file shorter than a head
    // counts as one, since a full head was written.
    disc.Write(QByteArray(image.StartBlock() * DiscBlockSize - std::max(earlier.Size(), VolumeHead::Bytes), '\0'));
    disc.Write(sessionHead);
    return sessionHead.size() / DiscBlockSize;
}

void TFileRecorder::Erase(bool, const TEraseProgress&) {
    // Emptying the file is enough to make the disc blank, so full and quick erasing are the same.
    if (FileExists(FImage))
        WriteFileBytes(FImage, {});
    SetState(Appendable, false);
}

bool TFileRecorder::GetState(const QString& name) const {
    return TTolvikIniFile(FStateFile).ReadBool(StateSection, name, false);
}

void TFileRecorder::SetState(const QString& name, bool value) const {
    ForceDirectories(ExtractFileDir(FStateFile));
    TTolvikIniFile state(FStateFile);
    state.WriteString(StateSection, name, QString::number(value));
    state.UpdateFile();
}

} // namespace Ox

#pragma once

#include "MediaTypes.h"
#include "Platform/Discs/Blocks.h"
#include "Platform/Discs/DiscErrors.h"

#include <vector>

namespace Ox {

/// What is in a recorder.
struct TMedium {
    enum class TState { Absent, Blank, Appendable, Closed };

    TState State = TState::Absent;
    TMediaType Type = TMediaType::Unknown;
    /// Where the file system of the last session is found.
    qint64 LastSessionStart = 0;
    /// Where the next session goes, and how much fits there.
    qint64 NextSessionStart = 0;
    qint64 FreeBlocks = 0;

    bool IsBlank() const { return State == TState::Blank; }
    bool IsWritable() const;
    bool IsErasable() const;
    /// Whether it can be written, if only after erasing.
    bool IsSupported() const { return IsWritable() || IsErasable(); }
};

/// In the order of IMAPI's data-write phases.
enum class TWritePhase {
    ValidatingMedia,
    FormattingMedia,
    InitializingHardware,
    CalibratingPower,
    WritingData,
    Finalization,
    Completed,
    Verifying,
};

/// Quick reads back the start, the end and samples between them; full reads back everything.
enum class TVerification { None, Quick, Full };

struct TBurnOptions {
    bool CloseDisc = false;
    TVerification Verification = TVerification::None;
    /// Told on the caller's thread how far a phase is. False cancels the write.
    std::function<bool(TWritePhase, int percent)> OnUpdate = [](TWritePhase, int) { return true; };
};

/// A drive for optical discs. Nothing is opened until it is used; refusals and faults throw EDiscError.
class TDiscRecorder : public IBlockReader {
public:
    using TEraseProgress = std::function<void(int percent)>;

    TDiscRecorder(QChar letter, const QString& productId) : FLetter(letter), FProductId(productId.trimmed()) {}
    virtual ~TDiscRecorder() = default;

    /// Such as "E:\".
    QString VolumePath() const { return QString(FLetter) + ":\\"; }
    const QString& ProductId() const { return FProductId; }

    /// False for a drive that only reads.
    virtual bool CanWrite() { return true; }
    virtual TMedium CurrentMedium() = 0;
    virtual void EjectMedia() = 0;
    virtual void CloseTray() = 0;

    /// Writes the image as the next session, for whose address it has to be laid out.
    void Write(IImageStream& image, const TBurnOptions& options);
    /// It has the drive to itself meanwhile, and cannot be cancelled.
    void EraseMedia(bool full, const TEraseProgress& onProgress);

protected:
    /// For an image that is known to fit the medium. It reports the phases up to finalization.
    virtual void WriteSession(IImageStream& image, const TBurnOptions& options) = 0;
    virtual void Erase(bool full, const TEraseProgress& onProgress) = 0;

    /// Throws when the answer is to cancel.
    static void Report(const TBurnOptions& options, TWritePhase phase, int percent);

private:
    QChar FLetter;
    QString FProductId;
};

using TDiscRecorders = std::vector<std::unique_ptr<TDiscRecorder>>;

/// The recorders of host.ini, and then the machine's drives, which get the free letters from D on.
TDiscRecorders FindRecorders();

} // namespace Ox

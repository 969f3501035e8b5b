#pragma once

#include "Platform/System/FileIO.h"

// What images and recorders exchange.

namespace Ox {

constexpr qint64 DiscBlockSize = 2048;
/// How many blocks are moved at a time: 1 MiB.
constexpr qint64 ChunkBlocks = 512;

constexpr qint64 BlocksFor(qint64 bytes) {
    return (bytes + DiscBlockSize - 1) / DiscBlockSize;
}

inline int PercentOf(qint64 done, qint64 total) {
    return total > 0 ? std::clamp(qRound(100.0 * double(done) / double(total)), 0, 100) : 0;
}

/// A finished image, to be read once from start to end. It is made as it is read, and never held in memory.
class IImageStream {
public:
    virtual ~IImageStream() = default;

    virtual qint64 TotalBlocks() const = 0;
    /// The address on a disc that the image was laid out for.
    virtual qint64 StartBlock() const { return 0; }
    /// Fills the buffer, which holds whole blocks and no more than are left, or throws.
    virtual void Read(std::span<char> buffer) = 0;

    /// Hands over the rest of the image, of which `done` blocks have been read, and tells how many are read by then.
    /// Says whether it got to the end, which it does unless `consume` returns false.
    bool ForEachChunk(const std::function<bool(QByteArrayView chunk, qint64 done)>& consume, qint64 done = 0);
};

/// An image file, padded to whole blocks.
class TImageFileStream final : public IImageStream {
public:
    explicit TImageFileStream(const QString& path) : FPath(path), FFile(path), FRemaining(FFile.Size()) {}

    qint64 TotalBlocks() const override { return BlocksFor(FFile.Size()); }
    void Read(std::span<char> buffer) override;

private:
    QString FPath;
    TInputFile FFile;
    qint64 FRemaining;
};

/// What has been recorded on a disc.
class IBlockReader {
public:
    /// Throws when not all of them can be read.
    virtual QByteArray ReadBlocks(qint64 first, qint64 count) = 0;

protected:
    ~IBlockReader() = default;
};

} // namespace Ox

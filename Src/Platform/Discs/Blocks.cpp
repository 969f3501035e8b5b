/*
 * Drives an image stream chunk by chunk for a consumer, and serves an ordinary file as whole
 * blocks by filling up the last one with zeros.
 */
#include "Blocks.h"

#include "Platform/System/Errors.h"

namespace Ox {

bool IImageStream::ForEachChunk(const std::function<bool(QByteArrayView, qint64)>& consume, qint64 done) {
    std::vector<char> chunk;
    while (done < TotalBlocks()) {
        const qint64 count = std::min(ChunkBlocks, TotalBlocks() - done);
        // The last chunk may be shorter: 1300 blocks are handed over as 512, 512 and 276.
        chunk.resize(count * DiscBlockSize);
        Read(chunk);
        done += count;
        if (!consume(chunk, done))
            return false;
    }
    return true;
}

void TImageFileStream::Read(std::span<char> buffer) {
    const qint64 wanted = std::min<qint64>(FRemaining, std::ssize(buffer));
    if (FFile.Read(buffer.first(wanted)) != wanted)
        throw EOxError(FPath + " has changed while it was being read");
    std::ranges::fill(buffer.subspan(wanted), 0);
    FRemaining -= wanted;
}

} // namespace Ox

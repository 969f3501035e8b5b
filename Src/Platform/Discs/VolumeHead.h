#pragma once

#include "Blocks.h"

#include <optional>

// The head of a volume: its first 32 blocks, whose second half tells which file systems follow and where.

namespace Ox::VolumeHead {

constexpr qint64 Blocks = 32;
constexpr qint64 Bytes = Blocks * DiscBlockSize;

/// Whether an ISO 9660 or a UDF file system is announced.
bool HasFileSystem(const QByteArray& head);
/// The size of the ISO 9660 volume, if there is one.
std::optional<qint64> VolumeBlocks(const QByteArray& head);
/// Where a session goes on a medium of which `usedBlocks` are taken: behind them, at a multiple of the head's size.
constexpr qint64 NextSessionStart(qint64 usedBlocks) {
    return (usedBlocks + Blocks - 1) / Blocks * Blocks;
}

/// Where UDF anchors a volume. A reader that looks for UDF finds it there, whatever the head says.
constexpr qint64 UdfAnchorBlock = 256;
/// Whether the block is UDF's anchor.
bool IsUdfAnchor(const QByteArray& block);

/// Leaves UDF as the only file system of a volume that also has ISO 9660.
void KeepOnlyUdf(QByteArray& head);
/// A medium without a table of sessions shows whatever its head describes. This makes it describe a later session,
/// which ends at `endBlock`.
void PointToSession(QByteArray& head, const QByteArray& sessionHead, qint64 endBlock);

} // namespace Ox::VolumeHead

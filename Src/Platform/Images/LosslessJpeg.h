#pragma once

#include <QByteArray>

namespace Ox {

/// The rotations are clockwise.
enum class TLosslessTransform { None, HorizFlip, VertFlip, Transpose, Transverse, Rotate90, Rotate180, Rotate270 };

/// Rearranges the blocks of a JPEG file without decoding them, and keeps all its markers. Incomplete blocks at an edge
/// cannot be mirrored: they stay at that edge. Throws EOxError unless the file is a sound JPEG file.
QByteArray TransformJpeg(const QByteArray& jpeg, TLosslessTransform transform);

} // namespace Ox

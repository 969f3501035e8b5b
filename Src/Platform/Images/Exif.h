#pragma once

#include <QByteArray>

// The orientation in EXIF data: 1 for an upright picture, 2 to 8 for the other ways to store one. `data` is a JPEG
// file or an EXIF block. Any bytes are safe to pass.

namespace Ox {

/// 0 when there is none.
int ReadExifOrientation(QByteArrayView data);
/// Makes it 1, if there is one, and changes no other byte.
void ResetExifOrientation(QByteArray& data);

} // namespace Ox

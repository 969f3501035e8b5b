#pragma once

#include "Magick.h"
#include "Platform/Images/Image.h"

// JPEG 2000 through OpenJPEG, since Debian builds GraphicsMagick without it.

namespace Ox {

TPixels DecodeJpeg2000(const TImageFile& file);
/// Without loss. `format` is JP2 or J2K.
QByteArray EncodeJpeg2000(const Image& image, TImageFormat format);

} // namespace Ox

#pragma once

#include <QtGlobal>

// The bounds of what an image may claim, checked by the code that reads images and by the codecs.

namespace Ox {

/// J2K is a JPEG 2000 code stream without the JP2 container. PDF is only written.
enum class TImageFormat { JPEG, PNG, GIF, BMP, TIFF, JP2, J2K, PDF };

/// No larger picture is read or made, which bounds the memory that a file's header can claim.
constexpr qint64 MaxImagePixels = 250'000'000;
/// Nor a file with more pictures.
constexpr qint64 MaxPictures = 10'000;
/// Refuses a picture that is empty or too large.
void CheckImageSize(qint64 width, qint64 height);
/// Refuses pictures that are too large together.
void CheckPixelsInAll(qint64 pixels);
/// GIF, TIFF and PDF.
bool HoldsSeveralPictures(TImageFormat format);

} // namespace Ox

/*
 * Holds the shared checks on image sizes, which throw EOxError with the limit in the message, and
 * the list of formats that can hold several pictures.
 */
#include "ImageLimits.h"

#include "Platform/System/Errors.h"

#include <QString>

namespace Ox {

using enum TImageFormat;

void CheckImageSize(qint64 width, qint64 height) {
    const QString subject = QString("An image of %1 x %2 pixels ").arg(width).arg(height);
    if (width < 1 || height < 1)
        throw EOxError(subject + "is empty");
    // Dividing avoids the overflow that width * height could cause, and height is at least 1 here.
    // With a height of 10'000, widths up to 25'000 pass.
    if (width > MaxImagePixels / height)
        throw EOxError(subject + QString("is too large: the limit is %1 megapixels").arg(MaxImagePixels / 1'000'000));
}

void CheckPixelsInAll(qint64 pixels) {
    if (pixels > MaxImagePixels)
        throw EOxError(
            QString("The pictures are too large: the limit is %1 megapixels in all").arg(MaxImagePixels / 1'000'000));
}

bool HoldsSeveralPictures(TImageFormat format) {
    return format == GIF || format == TIFF || format == PDF;
}

} // namespace Ox

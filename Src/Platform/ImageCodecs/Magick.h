#pragma once

#include "Platform/System/Errors.h"

#include <magick/api.h>

#include <memory>

// Ownership and errors for GraphicsMagick.

namespace Ox {

struct TMagickDeleter {
    void operator()(Image* image) const { DestroyImageList(image); }
    void operator()(ImageInfo* info) const { DestroyImageInfo(info); }
    void operator()(void* memory) const { MagickFree(memory); }
};
using TPixels = std::unique_ptr<Image, TMagickDeleter>;

/// Receives what goes wrong in a call.
struct TMagickStatus : ExceptionInfo {
    TMagickStatus() { GetExceptionInfo(this); }
    ~TMagickStatus() { DestroyExceptionInfo(this); }
    Q_DISABLE_COPY_MOVE(TMagickStatus)

    /// Throws when the call has reported an error, or has not `succeeded`.
    void Check(bool succeeded) const {
        if (!succeeded || severity >= ErrorException)
            throw EOxError(reason ? QString::fromUtf8(reason) : "The image cannot be processed");
    }
};

/// Calls a function that makes an image, and that takes the status as its last argument.
TPixels MakePixels(auto function, auto... arguments) {
    TMagickStatus status;
    TPixels result(function(arguments..., &status));
    status.Check(result != nullptr);
    return result;
}

inline TPixels CopyOf(const Image& image) {
    return MakePixels(CloneImage, &image, 0, 0, MagickTrue);
}

/// Valid until other rows of the image are asked for.
inline const PixelPacket* ReadRow(const Image& image, long y) {
    TMagickStatus status;
    const PixelPacket* row = AcquireImagePixels(&image, 0, y, image.columns, 1, &status);
    status.Check(row);
    return row;
}

/// Has `fill(y, row)` set every pixel of every row.
void FillRows(Image& image, auto fill) {
    image.storage_class = DirectClass;
    for (unsigned long y = 0; y < image.rows; ++y) {
        PixelPacket* row = SetImagePixels(&image, 0, y, image.columns, 1);
        if (row)
            fill(y, row);
        if (!row || !SyncImagePixels(&image))
            throw EOxError("There is not enough memory for the image");
    }
}

} // namespace Ox

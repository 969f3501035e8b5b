/*
 * Applies a lossless transform to a JPEG file held in memory, using TurboJPEG loaded at run time.
 * TransformJpeg reads the header first and checks the claimed size, and then lets the library
 * write the result into a buffer that is copied and released. Any library error becomes an
 * EOxError.
 */
#include "LosslessJpeg.h"

#include "Image.h"
#include "Platform/System/Errors.h"
#include "Platform/System/LazyLibrary.h"

#include <turbojpeg.h>

namespace Ox {
namespace {

/// Loaded when a JPEG file is first transformed.
struct TTurboJpeg {
    const TLazyLibrary Library{OX_TURBOJPEG};
    OX_LAZY_FUNCTION(tjInitTransform);
    OX_LAZY_FUNCTION(tjDestroy);
    OX_LAZY_FUNCTION(tjGetErrorStr2);
    OX_LAZY_FUNCTION(tjDecompressHeader3);
    OX_LAZY_FUNCTION(tjTransform);
    OX_LAZY_FUNCTION(tjFree);
};

} // namespace

QByteArray TransformJpeg(const QByteArray& jpeg, TLosslessTransform transform) {
    // Indexed by the value of TLosslessTransform, so both lists must keep the same order.
    constexpr TJXOP operations[] = {TJXOP_NONE,       TJXOP_HFLIP, TJXOP_VFLIP,  TJXOP_TRANSPOSE,
                                    TJXOP_TRANSVERSE, TJXOP_ROT90, TJXOP_ROT180, TJXOP_ROT270};

    const TTurboJpeg& library = Loaded<TTurboJpeg>();
    const std::unique_ptr<void, decltype(&::tjDestroy)> handle(library.tjInitTransform(), library.tjDestroy);
    const auto check = [&](int status) {
        if (status != 0)
            throw EOxError(QString::fromUtf8(library.tjGetErrorStr2(handle.get())));
    };
    const auto* source = reinterpret_cast<const unsigned char*>(jpeg.constData());

    int width = 0, height = 0, subsampling = 0, colourSpace = 0;
    check(library.tjDecompressHeader3(handle.get(), source, jpeg.size(), &width, &height, &subsampling, &colourSpace));
    CheckImageSize(width, height);

    unsigned char* result = nullptr;
    unsigned long size = 0;
    // Captures the pointer by reference, because tjTransform sets it later. The buffer belongs to
    // TurboJPEG and is released on a throw as well.
    const auto release = qScopeGuard([&] { library.tjFree(result); });
    tjtransform request{.op = operations[int(transform)]};
    // With these flags a mere warning about damaged data counts as a failure, and a progressive
    // file with an excessive number of scans is refused.
    check(library.tjTransform(handle.get(), source, jpeg.size(), 1, &result, &size, &request,
                              TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS));
    // None also runs through the library, which checks the file, but the caller gets the original
    // bytes back.
    return transform == TLosslessTransform::None ? jpeg : QByteArray(reinterpret_cast<const char*>(result), size);
}

} // namespace Ox

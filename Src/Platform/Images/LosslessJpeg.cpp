#include "LosslessJpeg.h"

#include "Image.h"
#include "Platform/System/Errors.h"

#include <turbojpeg.h>

namespace Ox {

QByteArray TransformJpeg(const QByteArray& jpeg, TLosslessTransform transform) {
    constexpr TJXOP operations[] = {TJXOP_NONE,       TJXOP_HFLIP, TJXOP_VFLIP,  TJXOP_TRANSPOSE,
                                    TJXOP_TRANSVERSE, TJXOP_ROT90, TJXOP_ROT180, TJXOP_ROT270};

    const std::unique_ptr<void, decltype(&tjDestroy)> handle(tjInitTransform(), tjDestroy);
    const auto check = [&](int status) {
        if (status != 0)
            throw EOxError(QString::fromUtf8(tjGetErrorStr2(handle.get())));
    };
    const auto* source = reinterpret_cast<const unsigned char*>(jpeg.constData());

    int width = 0, height = 0, subsampling = 0, colourSpace = 0;
    check(tjDecompressHeader3(handle.get(), source, jpeg.size(), &width, &height, &subsampling, &colourSpace));
    CheckImageSize(width, height);

    unsigned char* result = nullptr;
    unsigned long size = 0;
    const auto release = qScopeGuard([&] { tjFree(result); });
    tjtransform request{.op = operations[int(transform)]};
    check(tjTransform(handle.get(), source, jpeg.size(), 1, &result, &size, &request,
                      TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS));
    return transform == TLosslessTransform::None ? jpeg : QByteArray(reinterpret_cast<const char*>(result), size);
}

} // namespace Ox

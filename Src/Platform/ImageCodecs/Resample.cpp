/*
 * Resizes a picture, either with one of GraphicsMagick's own filters or by a projection that keeps
 * thin lines visible. The projection maps each target pixel to a block of source pixels and copies
 * the one that differs most from the background, without blending. The source is only read, and
 * the result is a new image.
 */
#include "Resample.h"

namespace Ox {
namespace {

using enum TResampling::TResampleFilter;

/// The source positions, from the first to behind the last, that a target position stands for. Never empty.
std::pair<qint64, qint64> Footprint(qint64 position, qint64 targetLength, qint64 sourceLength) {
    // Reducing 10 positions to 3 gives 0 to 3, 3 to 6 and 6 to 10, without gaps or overlaps. When
    // enlarging, the rounded ends can coincide, and `first + 1` then keeps one position.
    const qint64 first = position * sourceLength / targetLength;
    return {first, std::max(first + 1, (position + 1) * sourceLength / targetLength)};
}

/// Gives each pixel the one of its footprint that stands out most from the ground, so that no line fades.
TPixels Projected(const Image& source, QSize size, qint64 ground) {
    const auto contrast = [&](const PixelPacket& pixel) {
        const qint64 distance = std::abs(pixel.red + pixel.green + pixel.blue - 3 * ground);
        // Adding 1 lets opacity decide between pixels of the ground's own colour, while a fully
        // transparent pixel scores 0 and loses to any that is partly visible.
        return (distance + 1) * (source.matte ? MaxRGB - pixel.opacity : MaxRGB);
    };
    const auto isFainter = [&](const PixelPacket& a, const PixelPacket& b) { return contrast(a) < contrast(b); };

    TPixels target = MakePixels(CloneImage, &source, size.width(), size.height(), MagickTrue);
    FillRows(*target, [&](qint64 y, PixelPacket* row) {
        const auto [top, bottom] = Footprint(y, size.height(), source.rows);
        for (qint64 sourceY = top; sourceY < bottom; ++sourceY) {
            const PixelPacket* sourceRow = ReadRow(source, sourceY);
            for (int x = 0; x < size.width(); ++x) {
                const auto [left, right] = Footprint(x, size.width(), source.columns);
                const PixelPacket& boldest = *std::max_element(sourceRow + left, sourceRow + right, isFainter);
                // The first source row sets the pixel, which holds nothing to compare with before.
                // Later rows replace it only when they stand out more, so a tie keeps the earlier
                // one.
                if (sourceY == top || isFainter(row[x], boldest))
                    row[x] = boldest;
            }
        }
    });
    return target;
}

} // namespace

TPixels Resampled(const Image& source, QSize size, TResampling::TResampleFilter filter) {
    const auto filtered = [&](FilterTypes kernel) {
        constexpr double noBlur = 1;
        return MakePixels(ResizeImage, &source, size.width(), size.height(), kernel, noBlur);
    };
    switch (filter) {
    case rfNone:
    case rfNearest:
        return MakePixels(SampleImage, &source, size.width(), size.height());
    case rfHermite:
        return filtered(HermiteFilter);
    case rfBell:
        return filtered(QuadraticFilter);
    case rfBSpline:
        return filtered(CubicFilter);
    case rfLanczos3:
        return filtered(LanczosFilter);
    case rfMitchell:
        return filtered(MitchellFilter);
    case rfBicubic:
        return filtered(CatromFilter);
    case rfProjectBW:
        // The ground is white here, so dark pixels win; with 0 below it is black, and light ones
        // do.
        return Projected(source, size, MaxRGB);
    case rfProjectWB:
        return Projected(source, size, 0);
    case rfTriangle:
    case rfLinear:
    case rfFastLinear:
    case rfBilinear:
        break;
    }
    return filtered(TriangleFilter);
}

} // namespace Ox

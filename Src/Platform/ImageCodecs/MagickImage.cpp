#include "Jpeg2000.h"
#include "Platform/Images/Exif.h"
#include "Resample.h"

namespace Ox {
namespace {

using enum TImageFormat;

constexpr PixelPacket White(Quantum opacity) {
    PixelPacket pixel{};
    pixel.red = pixel.green = pixel.blue = MaxRGB;
    pixel.opacity = opacity;
    return pixel;
}

void StartLibrary() {
    TMagickStatus status;
    status.Check(InitializeMagickEx(nullptr, MAGICK_OPT_NO_SIGNAL_HANDER, &status));
    SetMagickResourceLimit(PixelsResource, MaxImagePixels);
    // What does not fit into memory is refused, instead of filling the disk.
    SetMagickResourceLimit(DiskResource, 0);
}

bool IsJpeg2000(TImageFormat format) {
    return format == JP2 || format == J2K;
}

/// Names the format, so that the library never guesses one, and no file, so that it never interprets a name.
std::unique_ptr<ImageInfo, TMagickDeleter> SettingsFor(TImageFormat format) {
    static const std::map<TImageFormat, QByteArray> names = {{JPEG, "JPEG"}, {PNG, "PNG"},   {GIF, "GIF"},
                                                             {BMP, "BMP"},   {TIFF, "TIFF"}, {PDF, "PDF"}};
    std::unique_ptr<ImageInfo, TMagickDeleter> settings(CloneImageInfo(nullptr));
    qstrcpy(settings->magick, names.at(format).constData());
    qstrcpy(settings->filename, (names.at(format) + ':').constData());
    return settings;
}

TPixels DecodeFirstPicture(const TImageFile& file) {
    const auto settings = SettingsFor(file.Format);
    settings->subrange = 1;
    TMagickStatus status;
    TPixels image(BlobToImage(settings.get(), file.Bytes.constData(), file.Bytes.size(), &status));
    // The JPEG decoder only warns of missing or corrupt data, and paints it grey.
    status.Check(image && !(file.Format == JPEG && status.severity != UndefinedException));
    return image;
}

void ConvertToRgb(Image& image) {
    if (IsRGBColorspace(image.colorspace))
        return;
    if (image.colorspace == CMYKColorspace)
        DeleteImageProfile(&image, "ICM");
    if (!TransformColorspace(&image, RGBColorspace))
        throw EOxError("The colours of the image cannot be converted");
}

TPixels OnWhite(const Image& image) {
    TPixels flat = MakePixels(CloneImage, &image, image.columns, image.rows, MagickTrue);
    flat->matte = false;
    FillRows(*flat, [&](long y, PixelPacket* row) {
        const PixelPacket* source = ReadRow(image, y);
        std::transform(source, source + image.columns, row, [](PixelPacket pixel) {
            for (Quantum* colour : {&pixel.red, &pixel.green, &pixel.blue})
                *colour += quint64(MaxRGB - *colour) * pixel.opacity / MaxRGB;
            pixel.opacity = OpaqueOpacity;
            return pixel;
        });
    });
    return flat;
}

class TMagickImage final : public IImage {
public:
    explicit TMagickImage(TPixels pixels) : FPixels(std::move(pixels)) {
        ConvertToRgb(*FPixels);
        // Smoothing makes shades that a picture of fewer bits could not keep.
        FPixels->depth = std::max(FPixels->depth, 8u);
        if (const int orientation = ReadExifOrientation(Exif()); orientation <= LeftBottomOrientation && orientation)
            FPixels->orientation = OrientationType(orientation);
    }

    QSize Size() const override { return QSize(FPixels->columns, FPixels->rows); }
    int Orientation() const override { return FPixels->orientation; }

    void ResetOrientation() override {
        FPixels->orientation = TopLeftOrientation;
        if (QByteArray exif = Exif(); !exif.isEmpty()) {
            ResetExifOrientation(exif);
            SetImageProfile(FPixels.get(), "EXIF", reinterpret_cast<const uchar*>(exif.constData()), exif.size());
        }
    }

    void Mirror() override { FPixels = MakePixels(FlopImage, FPixels.get()); }
    void Flip() override { FPixels = MakePixels(FlipImage, FPixels.get()); }

    void Rotate(int degrees) override {
        FPixels->background_color = White(FPixels->matte ? TransparentOpacity : OpaqueOpacity);
        FPixels = MakePixels(RotateImage, FPixels.get(), degrees % 360);
    }

    void Resample(qint64 width, qint64 height, TResampling::TResampleFilter filter) override {
        const double aspect = double(FPixels->columns) / FPixels->rows;
        if (width == -1 && height > 0)
            width = std::max<qint64>(1, qRound64(height * aspect));
        else if (height == -1 && width > 0)
            height = std::max<qint64>(1, qRound64(width / aspect));
        CheckImageSize(width, height);
        FPixels = Resampled(*FPixels, QSize(width, height), filter);
    }

    QByteArray Encode(TImageFormat format) const override {
        if (IsJpeg2000(format))
            return EncodeJpeg2000(*FPixels, format);

        const bool losesAlpha = FPixels->matte && (format == JPEG || format == PDF);
        const TPixels image = losesAlpha ? OnWhite(*FPixels) : CopyOf(*FPixels);
        const auto settings = SettingsFor(format);
        qstrcpy(image->magick, settings->magick);
        // The canvas and the compression of the file that was read do not suit the new one.
        image->page = {.width = image->columns, .height = image->rows};
        image->compression = settings->compression = format == TIFF  ? LZWCompression
                                                     : format == PDF ? ZipCompression
                                                                     : UndefinedCompression;
        if (format == PDF) // The picture fills its page only at one point for each pixel.
            image->x_resolution = image->y_resolution = 0;
        TMagickStatus status;
        size_t size = 0;
        const std::unique_ptr<void, TMagickDeleter> bytes(ImageToBlob(settings.get(), image.get(), &size, &status));
        if (image->exception.severity > status.severity)
            CopyException(&status, &image->exception);
        status.Check(bytes && size > 0);
        return QByteArray(static_cast<const char*>(bytes.get()), size);
    }

private:
    QByteArray Exif() const {
        size_t size = 0;
        const uchar* block = GetImageProfile(FPixels.get(), "EXIF", &size);
        return QByteArray(reinterpret_cast<const char*>(block), size);
    }

    TPixels FPixels;
};

} // namespace
} // namespace Ox

Ox::IImage* OxDecodeImage(const Ox::TImageFile& file) {
    using namespace Ox;
    static std::once_flag started;
    std::call_once(started, StartLibrary);
    return new TMagickImage(IsJpeg2000(file.Format) ? DecodeJpeg2000(file) : DecodeFirstPicture(file));
}

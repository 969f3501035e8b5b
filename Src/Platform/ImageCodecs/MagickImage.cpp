#include "Jpeg2000.h"
#include "Platform/Images/Exif.h"
#include "Resample.h"

#include <mutex>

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

/// The pictures of an animation or of several pages, after a look at their sizes, which bounds the memory they take.
TPixels DecodePictures(const TImageFile& file) {
    const auto settings = SettingsFor(file.Format);
    settings->subrange = HoldsSeveralPictures(file.Format) ? MaxPictures + 1 : 1;
    const auto decode = [&](auto function) {
        TMagickStatus status;
        TPixels image(function(settings.get(), file.Bytes.constData(), file.Bytes.size(), &status));
        // The JPEG decoder only warns of missing or corrupt data, and paints it grey.
        status.Check(image && !(file.Format == JPEG && status.severity != UndefinedException));
        return image;
    };
    if (settings->subrange > 1) {
        const TPixels sizes = decode(PingBlob);
        const bool isAnimation = file.Format == GIF && sizes->next;
        if (GetImageListLength(sizes.get()) > MaxPictures)
            throw EOxError(QString("The file holds more than %1 pictures").arg(MaxPictures));
        qint64 pixels = 0;
        for (const Image* picture = sizes.get(); picture; picture = picture->next) {
            // The pictures of an animation are drawn onto a canvas of their own size, or larger.
            const qint64 width = isAnimation ? std::max(picture->columns, picture->page.width) : picture->columns;
            const qint64 height = isAnimation ? std::max(picture->rows, picture->page.height) : picture->rows;
            CheckImageSize(width, height);
            pixels += width * height;
        }
        CheckPixelsInAll(pixels);
    }
    TPixels pictures = decode(BlobToImage);
    if (file.Format == GIF && pictures->next) // Each picture whole, so that each can be turned and resized.
        pictures = MakePixels(CoalesceImages, pictures.get());
    return pictures;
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

QByteArray ExifOf(const Image& picture) {
    size_t size = 0;
    const uchar* block = GetImageProfile(&picture, "EXIF", &size);
    return QByteArray(reinterpret_cast<const char*>(block), size);
}

void SetExif(Image& picture, const QByteArray& block) {
    if (!block.isEmpty())
        SetImageProfile(&picture, "EXIF", reinterpret_cast<const uchar*>(block.constData()), block.size());
}

/// What a picture of the file holds in EXIF data besides what the library reads.
void ReadExif(Image& pictures, const TImageFile& file) {
    if (file.Format == PNG)
        SetExif(pictures, ReadPngExif(file.Bytes));
    if (file.Format == JP2)
        SetExif(pictures, ReadJp2Exif(file.Bytes));
    if (file.Format != TIFF)
        return;
    const QList<QByteArray> blocks = ReadTiffExif(file.Bytes, GetImageListLength(&pictures));
    Image* picture = &pictures;
    for (const QByteArray& block : blocks) {
        if (ExifOf(*picture).isEmpty())
            SetExif(*picture, block);
        picture = picture->next;
    }
}

/// Replaces each picture by what `make` makes of it, in its place in the list, where the writers of several
/// pictures expect it.
void ChangeEach(TPixels& pictures, auto make) {
    Image* first = pictures.release();
    const auto keep = qScopeGuard([&] { pictures.reset(first); });
    for (Image* picture = first; picture; picture = picture->next) {
        const bool isFirst = picture == first;
        ReplaceImageInList(&picture, make(*picture).release());
        if (isFirst)
            first = picture;
    }
}

/// Each picture of an animation or of several pages in turn.
class TMagickImage final : public IImage {
public:
    TMagickImage(TPixels pixels, const TImageFile& file) : FPixels(std::move(pixels)) {
        ReadExif(*FPixels, file);
        for (Image* picture = FPixels.get(); picture; picture = picture->next) {
            ConvertToRgb(*picture);
            // Smoothing makes shades that a picture of fewer bits could not keep.
            picture->depth = std::max(picture->depth, 8u);
            const int orientation = ReadExifOrientation(ExifOf(*picture));
            if (orientation && orientation <= LeftBottomOrientation)
                picture->orientation = OrientationType(orientation);
        }
    }

    QSize Size() const override { return QSize(FPixels->columns, FPixels->rows); }
    int Pictures() const override { return GetImageListLength(FPixels.get()); }
    int Orientation() const override { return FPixels->orientation; }

    void ResetOrientation() override {
        for (Image* picture = FPixels.get(); picture; picture = picture->next) {
            picture->orientation = TopLeftOrientation;
            QByteArray exif = ExifOf(*picture);
            ResetExifOrientation(exif);
            SetExif(*picture, exif);
        }
    }

    void Mirror() override {
        ChangeEach(FPixels, [](const Image& picture) { return MakePixels(FlopImage, &picture); });
    }
    void Flip() override {
        ChangeEach(FPixels, [](const Image& picture) { return MakePixels(FlipImage, &picture); });
    }

    void Rotate(int degrees) override {
        ChangeEach(FPixels, [&](Image& picture) {
            picture.background_color = White(picture.matte ? TransparentOpacity : OpaqueOpacity);
            return MakePixels(RotateImage, &picture, degrees % 360);
        });
    }

    void Resample(qint64 width, qint64 height, TResampling::TResampleFilter filter) override {
        qint64 pixels = 0;
        ChangeEach(FPixels, [&](const Image& picture) {
            const double aspect = double(picture.columns) / picture.rows;
            qint64 newWidth = width, newHeight = height;
            if (width == -1 && height > 0)
                newWidth = std::max<qint64>(1, qRound64(height * aspect));
            else if (height == -1 && width > 0)
                newHeight = std::max<qint64>(1, qRound64(width / aspect));
            CheckImageSize(newWidth, newHeight);
            CheckPixelsInAll(pixels += newWidth * newHeight);
            return Resampled(picture, QSize(newWidth, newHeight), filter);
        });
    }

    QByteArray Encode(TImageFormat format) const override {
        if (IsJpeg2000(format)) {
            const QByteArray bytes = EncodeJpeg2000(*FPixels, format);
            return format == JP2 ? WriteJp2Exif(bytes, ExifOf(*FPixels)) : bytes;
        }

        const auto settings = SettingsFor(format);
        settings->compression = format == TIFF ? LZWCompression : format == PDF ? ZipCompression : UndefinedCompression;
        settings->adjoin = MagickTrue;
        const bool isSeveral = HoldsSeveralPictures(format) && FPixels->next;
        TPixels pictures = isSeveral ? MakePixels(CloneImageList, FPixels.get()) : CopyOf(*FPixels);
        QList<QByteArray> blocks;
        bool hasAlpha = false;
        for (Image* picture = pictures.get(); picture; picture = picture->next) {
            qstrcpy(picture->magick, settings->magick);
            // The canvas and the compression of the file that was read do not suit the new one.
            picture->page = {.width = picture->columns, .height = picture->rows};
            picture->compression = settings->compression;
            if (format == PDF) // The picture fills its page only at one point for each pixel.
                picture->x_resolution = picture->y_resolution = 0;
            blocks << ExifOf(*picture);
            hasAlpha = hasAlpha || picture->matte;
        }
        if (hasAlpha && (format == JPEG || format == PDF))
            ChangeEach(pictures,
                       [](const Image& picture) { return picture.matte ? OnWhite(picture) : CopyOf(picture); });
        TMagickStatus status;
        size_t size = 0;
        const std::unique_ptr<void, TMagickDeleter> bytes(ImageToBlob(settings.get(), pictures.get(), &size, &status));
        for (const Image* picture = pictures.get(); picture; picture = picture->next)
            if (picture->exception.severity > status.severity)
                CopyException(&status, &picture->exception);
        status.Check(bytes && size > 0);
        const QByteArray file(static_cast<const char*>(bytes.get()), size);
        return format == TIFF ? WriteTiffExif(file, blocks) : file;
    }

private:
    TPixels FPixels;
};

} // namespace
} // namespace Ox

Ox::IImage* OxDecodeImage(const Ox::TImageFile& file) {
    using namespace Ox;
    static std::once_flag started;
    std::call_once(started, StartLibrary);
    return new TMagickImage(IsJpeg2000(file.Format) ? DecodeJpeg2000(file) : DecodePictures(file), file);
}

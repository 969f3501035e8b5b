/*
 * Converts JPEG 2000 data to GraphicsMagick images and back in memory, with OpenJPEG's separate
 * planes of samples as the step between. Decoding reads the header, checks size and layout,
 * decodes the samples, checks again and only then fills the pixels. Encoding fills the planes
 * first and then runs the codec over them. Both ways share a coder that ties the codec to a
 * buffer, which must be open before the coder is built and must outlive it. Results of the codec's
 * steps go through its Check, which turns a failure into an exception.
 */
#include "Jpeg2000.h"

#include <QBuffer>
#include <openjpeg.h>

namespace Ox {
namespace {

using TPlanes = std::unique_ptr<opj_image_t, decltype(&opj_image_destroy)>;

/// A codec and its stream, which reads or writes an open buffer.
class TCoder {
public:
    TCoder(QBuffer& buffer, TImageFormat format) {
        const OPJ_CODEC_FORMAT kind = format == TImageFormat::JP2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K;
        // The buffer's open mode alone chooses the direction: a writable one makes an encoder and
        // an output stream, any other a decoder and an input stream.
        Codec = buffer.isWritable() ? opj_create_compress(kind) : opj_create_decompress(kind);
        opj_set_error_handler(Codec, KeepFirstError, &FError);
        Stream = opj_stream_default_create(!buffer.isWritable());
        opj_stream_set_user_data(Stream, &buffer, nullptr);
        opj_stream_set_user_data_length(Stream, buffer.size());
        opj_stream_set_read_function(Stream, Read);
        opj_stream_set_write_function(Stream, Write);
        opj_stream_set_seek_function(Stream, Seek);
        opj_stream_set_skip_function(Stream, Skip);
    }
    ~TCoder() {
        opj_stream_destroy(Stream);
        opj_destroy_codec(Codec);
    }
    // The codec holds the address of FError, and both handles are freed in the destructor, so a
    // copy or a move would leave a stale address and free them twice.
    Q_DISABLE_COPY_MOVE(TCoder)

    void Check(bool succeeded) const {
        if (!succeeded)
            throw EOxError(FError.isEmpty() ? "The JPEG 2000 codec has failed" : FError);
    }

    opj_codec_t* Codec;
    opj_stream_t* Stream;

private:
    static QBuffer& BufferAt(void* address) { return *static_cast<QBuffer*>(address); }

    static void KeepFirstError(const char* message, void* address) {
        // Later messages are dropped, so the exception names the error that was reported first.
        if (auto& error = *static_cast<QString*>(address); error.isEmpty())
            error = QString::fromUtf8(message).trimmed();
    }
    static OPJ_SIZE_T Read(void* bytes, OPJ_SIZE_T size, void* buffer) {
        const qint64 count = BufferAt(buffer).read(static_cast<char*>(bytes), size);
        // OpenJPEG takes -1, converted to its unsigned size, as the end of the data, so a read of
        // 0 bytes must not be passed on as 0.
        return count > 0 ? count : -1;
    }
    static OPJ_SIZE_T Write(void* bytes, OPJ_SIZE_T size, void* buffer) {
        return BufferAt(buffer).write(static_cast<const char*>(bytes), size);
    }
    static OPJ_BOOL Seek(OPJ_OFF_T position, void* address) {
        QBuffer& buffer = BufferAt(address);
        // A reader may go no further than the end of the data, whereas a writer may, since a
        // writable QBuffer grows to reach the position.
        return position >= 0 && (buffer.isWritable() || position <= buffer.size()) && buffer.seek(position);
    }
    static OPJ_OFF_T Skip(OPJ_OFF_T distance, void* buffer) {
        return Seek(BufferAt(buffer).pos() + distance, buffer) ? distance : -1;
    }

    QString FError;
};

/// Grey or three colours, each with or without alpha.
void CheckLayout(const opj_image_t& planes) {
    const auto isUsable = [](const opj_image_comp_t& plane) {
        // A precision below 32 bits keeps the shifts and products in SampleOf within 64 bits, and
        // sizes above 0 keep its `w - 1` and `h - 1` from wrapping around.
        return plane.w > 0 && plane.h > 0 && plane.prec > 0 && plane.prec < 32;
    };
    if (planes.numcomps < 1 || planes.numcomps > 4 || planes.color_space == OPJ_CLRSPC_CMYK ||
        planes.color_space == OPJ_CLRSPC_EYCC || !std::all_of(planes.comps, planes.comps + planes.numcomps, isUsable))
        throw EOxError("The colours of this JPEG 2000 image are not supported");
}

/// The plane's value at a pixel of the first plane, which may be finer.
Quantum SampleOf(const opj_image_t& planes, unsigned index, quint64 x, quint64 y) {
    const opj_image_comp_t &first = planes.comps[0], &plane = planes.comps[index];
    // Positions are scaled by the spacing of both planes: with a spacing of 1 in the first and 2
    // in this one, x = 5 reads column 2. The limit keeps a plane that is rounded down from being
    // read past its edge.
    const quint64 column = std::min<quint64>(x * first.dx / plane.dx, plane.w - 1);
    const quint64 row = std::min<quint64>(y * first.dy / plane.dy, plane.h - 1);
    const qint64 largest = (qint64(1) << plane.prec) - 1;
    // Signed samples are moved up by half the range: with 8 bits, -128 becomes 0 and 127 becomes
    // 255.
    const qint64 value = plane.data[row * plane.w + column] + (plane.sgnd ? (largest + 1) / 2 : 0);
    return std::clamp<qint64>(value, 0, largest) * MaxRGB / largest;
}

TPixels ToPixels(const opj_image_t& planes) {
    const bool isGrey = planes.numcomps < 3;
    TPixels image(AllocateImage(nullptr));
    image->columns = planes.comps[0].w;
    image->rows = planes.comps[0].h;
    image->depth = planes.comps[0].prec > 8 ? 16 : 8;
    // Two planes are grey with alpha and four are colours with alpha, so an even count means that
    // the last plane is alpha. GraphicsMagick stores opacity, its inverse, hence the subtraction
    // below.
    image->matte = planes.numcomps % 2 == 0;
    FillRows(*image, [&](quint64 y, PixelPacket* row) {
        for (quint64 x = 0; x < image->columns; ++x) {
            row[x].red = SampleOf(planes, 0, x, y);
            row[x].green = isGrey ? row[x].red : SampleOf(planes, 1, x, y);
            row[x].blue = isGrey ? row[x].red : SampleOf(planes, 2, x, y);
            row[x].opacity = image->matte ? MaxRGB - SampleOf(planes, planes.numcomps - 1, x, y) : OpaqueOpacity;
        }
    });
    if (!isGrey && planes.color_space == OPJ_CLRSPC_SYCC)
        image->colorspace = Rec601YCbCrColorspace;
    return image;
}

// Makes three planes, or four with alpha, even for a grey picture, because the encoder's colour
// transform needs three planes of equal size.
TPlanes ToPlanes(const Image& image) {
    const OPJ_UINT32 width = image.columns, height = image.rows, bits = image.depth > 8 ? 16 : 8;
    std::vector<opj_image_cmptparm_t> layout(image.matte ? 4 : 3,
                                             {.dx = 1, .dy = 1, .w = width, .h = height, .prec = bits});
    TPlanes planes(opj_image_create(layout.size(), layout.data(), OPJ_CLRSPC_SRGB), opj_image_destroy);
    if (!planes)
        throw EOxError("There is not enough memory for the image");
    // Creating the planes leaves the picture's extent at zero, and the encoder takes the size from
    // here.
    planes->x1 = width;
    planes->y1 = height;
    planes->comps[layout.size() - 1].alpha = image.matte;
    for (size_t y = 0; y < height; ++y) {
        const PixelPacket* row = ReadRow(image, y);
        for (size_t x = 0; x < width; ++x) {
            const unsigned samples[] = {row[x].red, row[x].green, row[x].blue, MaxRGB - row[x].opacity};
            // Drops the low bits that the planes have no room for: with 16-bit quanta and 8-bit
            // planes, 0xABCD becomes 0xAB. Without alpha the loop ends before the fourth sample.
            for (size_t index = 0; index < layout.size(); ++index)
                planes->comps[index].data[y * width + x] = samples[index] >> (QuantumDepth - bits);
        }
    }
    return planes;
}

} // namespace

TPixels DecodeJpeg2000(const TImageFile& file) {
    QBuffer buffer;
    buffer.setData(file.Bytes);
    buffer.open(QIODevice::ReadOnly);
    const TCoder coder(buffer, file.Format);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    coder.Check(opj_setup_decoder(coder.Codec, &parameters));

    opj_image_t* header = nullptr;
    const bool hasHeader = opj_read_header(coder.Stream, coder.Codec, &header);
    // Takes ownership before the check, so that a header is freed even when the check throws.
    const TPlanes planes(header, opj_image_destroy);
    coder.Check(hasHeader);
    // The size is known from the header alone, so this comes before decoding allocates the
    // samples.
    CheckImageSize(planes->x1 - planes->x0, planes->y1 - planes->y0);
    CheckLayout(*planes);
    coder.Check(opj_decode(coder.Codec, coder.Stream, planes.get()) && opj_end_decompress(coder.Codec, coder.Stream));
    // Decoding applies the container's palette and colour space.
    CheckLayout(*planes);
    // A plane can be left without samples, and ToPixels reads them through this pointer.
    coder.Check(std::all_of(planes->comps, planes->comps + planes->numcomps, std::mem_fn(&opj_image_comp_t::data)));
    return ToPixels(*planes);
}

QByteArray EncodeJpeg2000(const Image& image, TImageFormat format) {
    opj_cparameters_t parameters;
    opj_set_default_encoder_parameters(&parameters);
    // A single layer whose rate stays at the default of 0 discards nothing, and the default
    // wavelet is reversible, so the samples survive exactly.
    parameters.tcp_numlayers = 1;
    parameters.cp_disto_alloc = 1;
    parameters.tcp_mct = 1;
    // Each resolution halves the picture, and must leave something of it.
    parameters.numresolution =
        std::min<int>(parameters.numresolution, std::bit_width(std::min(image.columns, image.rows)));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const TPlanes planes = ToPlanes(image);
    const TCoder coder(buffer, format);
    coder.Check(opj_setup_encoder(coder.Codec, &parameters, planes.get()) &&
                opj_start_compress(coder.Codec, planes.get(), coder.Stream) && opj_encode(coder.Codec, coder.Stream) &&
                opj_end_compress(coder.Codec, coder.Stream));
    // The bytes are complete only after opj_end_compress, which has run by now.
    return buffer.data();
}

} // namespace Ox

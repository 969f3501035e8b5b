/*
 * Recognises image formats by a file's first bytes or by a path's extension, and turns a file into
 * an IImage through a codec library loaded at run time. LoadImageFile gets the bytes and the
 * detected format from ReadImageFile and hands both to the decoder. ImageFormatOfName looks at the
 * text of the path alone and opens no file.
 */
#include "Image.h"

#include "Platform/System/Errors.h"
#include "Platform/System/FileIO.h"
#include "Platform/System/LazyLibrary.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"

namespace Ox {
namespace {

using namespace std::string_view_literals;
using enum TImageFormat;

// The entries with zero bytes need the sv suffix: as plain C strings they would end at the first
// zero, and the JP2 entry would be empty and match every file. The longest signature has 8 bytes,
// the size of the buffer in ReadImageFile.
constexpr std::pair<std::string_view, TImageFormat> Signatures[] = {
    {"\xFF\xD8\xFF", JPEG},    {"\x89PNG", PNG},         {"GIF8", GIF},     {"BM", BMP},
    {"II*\0"sv, TIFF},         {"MM\0*"sv, TIFF},        {"II+\0"sv, TIFF}, {"MM\0+"sv, TIFF},
    {"\0\0\0\x0CjP  "sv, JP2}, {"\xFF\x4F\xFF\x51", J2K}};

/// The codecs bring some forty libraries with them, which would slow the start of every run if they were linked.
auto LoadDecoder() {
    try {
        const TLazyLibrary codecs(ToNativePath(JoinPath(LibraryFolder(), "libOxImageCodecs.so")).constData());
        return codecs.Find<decltype(&OxDecodeImage)>("OxDecodeImage");
    } catch (const EOxError& error) {
        throw EOxError("The image codecs cannot be loaded: " + MessageOf(error));
    }
}

} // namespace

TImageFile ReadImageFile(const QString& path) {
    TInputFile file(path);
    char buffer[8];
    const std::string_view start(buffer, file.Read(buffer));
    file.Seek(0);
    for (const auto& [signature, format] : Signatures)
        if (start.starts_with(signature))
            return {format, file.ReadAll()};
    throw EOxError(path + ": Not an image in a known format");
}

std::unique_ptr<IImage> LoadImageFile(const QString& path) {
    const TImageFile file = ReadImageFile(path);
    // Loaded once, and not before a file has been recognised. If loading throws, the static stays
    // uninitialised and the next call tries again.
    static const auto decode = LoadDecoder();
    try {
        return std::unique_ptr<IImage>(decode(file));
    } catch (const EOxError& error) {
        throw EOxError(path + ": " + MessageOf(error));
    }
}

TImageFormat ImageFormatOfName(const QString& path) {
    static const std::map<QString, TImageFormat> formats = {
        {".jpg", JPEG}, {".jpeg", JPEG}, {".jpe", JPEG}, {".jfif", JPEG}, {".png", PNG},
        {".gif", GIF},  {".bmp", BMP},   {".dib", BMP},  {".tif", TIFF},  {".tiff", TIFF},
        {".jp2", JP2},  {".j2k", J2K},   {".j2c", J2K},  {".jpc", J2K},   {".pdf", PDF}};
    const auto found = formats.find(ExtractFileExt(path).toLower());
    if (found == formats.end())
        throw EOxError(path + ": The extension names no known image format");
    return found->second;
}

} // namespace Ox

#include "moc_Image.cpp"

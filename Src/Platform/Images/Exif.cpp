#include "Exif.h"

#include <QtEndian>

#include <optional>

namespace Ox {
namespace {

constexpr QByteArrayView ExifSignature("Exif\0\0", 6);

/// A 16-bit number within the data.
struct TField {
    const char* Place;
    bool IsBigEndian;

    int Value() const { return IsBigEndian ? qFromBigEndian<quint16>(Place) : qFromLittleEndian<quint16>(Place); }
};

/// The EXIF block among the segments that precede a JPEG file's pixels; empty without one.
QByteArrayView FindExifBlock(QByteArrayView jpeg) {
    constexpr char markerStart = '\xFF', app1 = '\xE1', startOfScan = '\xDA';
    for (qsizetype at = 2; at + 4 <= jpeg.size() && jpeg[at] == markerStart && jpeg[at + 1] != startOfScan;) {
        if (jpeg[at + 1] == markerStart) { // Padding.
            ++at;
            continue;
        }
        const qsizetype length = qFromBigEndian<quint16>(jpeg.data() + at + 2);
        if (length < 2 || at + 2 + length > jpeg.size())
            break;
        const QByteArrayView content = jpeg.sliced(at + 4, length - 2);
        if (jpeg[at + 1] == app1 && content.startsWith(ExifSignature))
            return content;
        at += 2 + length;
    }
    return {};
}

std::optional<TField> FindOrientation(QByteArrayView data) {
    constexpr int headerSize = 8, entrySize = 12, typeOffset = 2, valueOffset = 8;
    constexpr int orientationTag = 0x112, shortType = 3;

    if (data.startsWith("\xFF\xD8"))
        data = FindExifBlock(data);
    if (data.startsWith(ExifSignature))
        data = data.sliced(ExifSignature.size());
    const bool isBigEndian = data.startsWith("MM");
    if (data.size() < headerSize || !(isBigEndian || data.startsWith("II")))
        return std::nullopt;

    const auto field = [&](qint64 at) { return TField{data.data() + at, isBigEndian}; };
    const qint64 directory =
        isBigEndian ? qFromBigEndian<quint32>(data.data() + 4) : qFromLittleEndian<quint32>(data.data() + 4);
    if (directory + 2 > data.size())
        return std::nullopt;
    qint64 entry = directory + 2;
    for (int left = field(directory).Value(); left > 0 && entry + entrySize <= data.size(); --left, entry += entrySize)
        if (field(entry).Value() == orientationTag && field(entry + typeOffset).Value() == shortType)
            return field(entry + valueOffset);
    return std::nullopt;
}

} // namespace

int ReadExifOrientation(QByteArrayView data) {
    const auto field = FindOrientation(data);
    return field ? field->Value() : 0;
}

void ResetExifOrientation(QByteArray& data) {
    if (const auto field = FindOrientation(data))
        data.replace(field->Place - data.constData(), 2, QByteArrayView(field->IsBigEndian ? "\0\1" : "\1\0", 2));
}

} // namespace Ox

#include "Exif.h"

#include "Platform/System/Errors.h"

#include <QtEndian>

#include <optional>
#include <set>

namespace Ox {
namespace {

constexpr QByteArrayView ExifSignature("Exif\0\0", 6);

QByteArrayView WithoutStart(QByteArrayView block) {
    return block.startsWith(ExifSignature) ? block.sliced(ExifSignature.size()) : block;
}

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
    data = WithoutStart(data);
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

constexpr quint16 OrientationTag = 0x112, ExifTag = 0x8769, GpsTag = 0x8825, InteropTag = 0xA005;
/// The tags of a page's own directory with which EXIF data describes a picture.
constexpr quint16 DescriptionTags[] = {0x10E, 0x10F, 0x110, 0x131, 0x132, 0x13B, 0x8298};
constexpr qint64 EntrySize = 12;
/// Values can overlap, so a few bytes can claim much memory. A page is given no more than this, and far less is usual.
constexpr qint64 MaxDirectoryBytes = 64 << 20;

bool IsDescription(quint16 tag) {
    return std::ranges::find(DescriptionTags, tag) != std::end(DescriptionTags);
}

/// Whether the tag points to a further directory at this depth: the EXIF and GPS directories of a page, and the
/// interoperability directory of the EXIF one.
bool LeadsFurther(quint16 tag, int depth) {
    return depth == 0 ? tag == ExifTag || tag == GpsTag : depth == 1 && tag == InteropTag;
}

/// The part of a value that byte order turns around, and the size of the whole value; 0 for an unknown type.
struct TUnits {
    int Word;
    int Whole;
};

TUnits UnitsOf(quint16 type) {
    switch (type) {
    case 1: // Bytes, text, signed bytes and undefined bytes.
    case 2:
    case 6:
    case 7:
        return {1, 1};
    case 3: // Unsigned and signed 16 bits.
    case 8:
        return {2, 2};
    case 4: // Unsigned and signed 32 bits, a float and a directory.
    case 9:
    case 11:
    case 13:
        return {4, 4};
    case 5: // Unsigned and signed fractions of two 32-bit numbers.
    case 10:
        return {4, 8};
    case 12: // A double.
        return {8, 8};
    default:
        return {0, 0};
    }
}

QByteArray Reversed(QByteArrayView bytes, int word) {
    QByteArray result = bytes.toByteArray();
    for (qsizetype at = 0; word > 1 && at + word <= result.size(); at += word)
        std::reverse(result.begin() + at, result.begin() + at + word);
    return result;
}

struct TDirectory;

struct TEntry {
    quint16 Tag;
    quint16 Type;
    quint32 Count;
    /// Big-endian.
    QByteArray Value;
    /// Where the tag leads further.
    std::shared_ptr<const TDirectory> Directory;
};

struct TDirectory {
    std::vector<TEntry> Entries;

    const TEntry* Find(quint16 tag) const {
        const auto found = std::ranges::find(Entries, tag, &TEntry::Tag);
        return found == Entries.end() ? nullptr : &*found;
    }
};

class TTiffReader {
public:
    explicit TTiffReader(QByteArrayView data) : FData(data) {}

    bool IsValid() const { return FData.startsWith(QByteArrayView("MM\0*", 4)) || FData.startsWith("II*"); }
    bool IsBigEndian() const { return FData.startsWith("MM"); }
    /// 0 at the end of the chain of pages, and where a page would lie outside the data.
    quint32 DirectoryAt(qint64 field) const {
        const quint32 at = Number(field, 4);
        return Fits(at, 2) ? at : 0;
    }

    /// 0 when it lies outside.
    quint32 Number(qint64 at, int size) const {
        if (!Fits(at, size))
            return 0;
        const char* place = FData.data() + at;
        if (size == 2)
            return IsBigEndian() ? qFromBigEndian<quint16>(place) : qFromLittleEndian<quint16>(place);
        return IsBigEndian() ? qFromBigEndian<quint32>(place) : qFromLittleEndian<quint32>(place);
    }

    /// Leaves out what is broken. `nextField` receives where the directory names the next one.
    TDirectory Read(quint32 at, qint64* nextField = nullptr, int depth = 0) {
        if (depth == 0)
            FBudget = MaxDirectoryBytes;
        TDirectory directory;
        const qint64 count = Fits(at, 2) ? Number(at, 2) : 0;
        for (qint64 place = at + 2; place < at + 2 + count * EntrySize && Fits(place, EntrySize); place += EntrySize) {
            TEntry entry{quint16(Number(place, 2)), quint16(Number(place + 2, 2)), Number(place + 4, 4), {}, {}};
            const TUnits units = UnitsOf(entry.Type);
            const qint64 size = qint64(entry.Count) * units.Whole;
            const qint64 value = size <= 4 ? place + 8 : Number(place + 8, 4);
            if (units.Whole == 0 || !Fits(value, size) || size > FBudget)
                continue;
            FBudget -= size;
            const QByteArrayView bytes = FData.sliced(value, size);
            entry.Value = IsBigEndian() ? bytes.toByteArray() : Reversed(bytes, units.Word);
            if (LeadsFurther(entry.Tag, depth)) {
                if (directory.Find(entry.Tag) || entry.Count != 1 || (entry.Type != 4 && entry.Type != 13))
                    continue;
                entry.Directory = std::make_shared<TDirectory>(
                    Read(qFromBigEndian<quint32>(entry.Value.constData()), nullptr, depth + 1));
            }
            directory.Entries.push_back(std::move(entry));
        }
        if (nextField)
            *nextField = at + 2 + count * EntrySize;
        return directory;
    }

private:
    bool Fits(qint64 at, qint64 size) const {
        return at >= 0 && size >= 0 && at <= FData.size() && size <= FData.size() - at;
    }

    QByteArrayView FData;
    /// What the values of a page's directories may still take.
    qint64 FBudget = 0;
};

/// Appends directories to TIFF data that starts at the start of `out`.
class TTiffWriter {
public:
    TTiffWriter(QByteArray& out, bool isBigEndian) : FOut(out), FIsBigEndian(isBigEndian) {}

    /// Appends the directory with all it leads to, sorted by tag. Answers its offset and where it names the next one.
    std::pair<quint32, qint64> Append(const TDirectory& directory, quint32 next) {
        std::vector<const TEntry*> entries;
        for (const TEntry& entry : directory.Entries)
            entries.push_back(&entry);
        std::ranges::stable_sort(entries, {}, &TEntry::Tag);

        const qint64 start = AlignedEnd();
        const qint64 nextField = start + 2 + qint64(entries.size()) * EntrySize;
        FOut.resize(nextField + 4, '\0');
        Patch(start, entries.size(), 2);
        Patch(nextField, next);
        for (qint64 place = start + 2; const TEntry* entry : entries) {
            Patch(place, entry->Tag, 2);
            Patch(place + 2, entry->Type, 2);
            Patch(place + 4, entry->Count);
            const QByteArray value = FIsBigEndian ? entry->Value : Reversed(entry->Value, UnitsOf(entry->Type).Word);
            if (entry->Directory) {
                Patch(place + 8, Append(*entry->Directory, 0).first);
            } else if (value.size() <= 4) {
                FOut.replace(place + 8, value.size(), value);
            } else {
                Patch(place + 8, AlignedEnd());
                FOut += value;
            }
            place += EntrySize;
        }
        return {start, nextField};
    }

    void Patch(qint64 at, quint32 number, int size = 4) {
        const quint32 big = qToBigEndian(number), little = qToLittleEndian(number);
        const char* bytes = reinterpret_cast<const char*>(FIsBigEndian ? &big : &little);
        FOut.replace(at, size, FIsBigEndian ? bytes + 4 - size : bytes, size);
    }

private:
    /// Where the next value starts, which offsets can name.
    qint64 AlignedEnd() {
        if (FOut.size() % 2)
            FOut += '\0';
        if (FOut.size() > std::numeric_limits<quint32>::max())
            throw EOxError("The file is too large for its EXIF data");
        return FOut.size();
    }

    QByteArray& FOut;
    bool FIsBigEndian;
};

QByteArray EncodeBlock(const TDirectory& directory, bool isBigEndian) {
    QByteArray tiff(isBigEndian ? "MM\0*" : "II*\0", 4);
    tiff.resize(8, '\0');
    TTiffWriter writer(tiff, isBigEndian);
    writer.Patch(4, writer.Append(directory, 0).first);
    return ExifSignature.toByteArray() + tiff;
}

QByteArray ExifOfPage(const TDirectory& page, bool isBigEndian) {
    TDirectory exif;
    std::ranges::copy_if(page.Entries, std::back_inserter(exif.Entries), [](const TEntry& entry) {
        return entry.Directory || entry.Tag == OrientationTag || IsDescription(entry.Tag);
    });
    const TEntry* orientation = exif.Find(OrientationTag);
    const bool isUpright = !orientation || orientation->Value == QByteArrayView("\0\1", 2);
    const bool hasData =
        !isUpright || std::ranges::any_of(exif.Entries, [](const TEntry& entry) { return entry.Directory != nullptr; });
    return hasData ? EncodeBlock(exif, isBigEndian) : QByteArray();
}

/// The page with the descriptions and directories of the block in place of its own.
TDirectory WithExif(const TDirectory& page, const TDirectory& block) {
    TDirectory merged;
    std::ranges::copy_if(block.Entries, std::back_inserter(merged.Entries),
                         [](const TEntry& entry) { return entry.Directory || IsDescription(entry.Tag); });
    std::ranges::copy_if(page.Entries, std::back_inserter(merged.Entries),
                         [&](const TEntry& entry) { return !LeadsFurther(entry.Tag, 0) && !merged.Find(entry.Tag); });
    return merged;
}

constexpr QByteArrayView ExifBoxId("JpgTiffExif->JP2", 16);

struct TBox {
    QByteArrayView Type;
    qint64 Start;
    QByteArrayView Content;
};

/// The boxes at the top of a JP2 file, up to the first broken one; none unless it starts like a JP2 file.
std::vector<TBox> TopBoxes(QByteArrayView jp2) {
    std::vector<TBox> boxes;
    for (qint64 at = 0; at + 8 <= jp2.size();) {
        qint64 header = 8;
        quint64 length = qFromBigEndian<quint32>(jp2.data() + at);
        if (length == 1 && at + 16 <= jp2.size()) {
            header = 16;
            length = qFromBigEndian<quint64>(jp2.data() + at + 8);
        } else if (length == 0) {
            length = jp2.size() - at;
        }
        if (length < quint64(header) || length > quint64(jp2.size() - at))
            break;
        boxes.push_back({jp2.sliced(at + 4, 4), at, jp2.sliced(at + header, length - header)});
        at += length;
    }
    if (!boxes.empty() && boxes.front().Type != "jP  ")
        boxes.clear();
    return boxes;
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

QList<QByteArray> ReadTiffExif(QByteArrayView tiff, qsizetype pages) {
    QList<QByteArray> blocks;
    TTiffReader reader(tiff);
    std::set<quint32> seen;
    qint64 size = 0; // Of the blocks, which the same bound keeps from taking much memory.
    for (quint32 at = reader.IsValid() ? reader.DirectoryAt(4) : 0;
         at && blocks.size() < pages && size <= MaxDirectoryBytes && seen.insert(at).second;) {
        qint64 nextField = 0;
        blocks << ExifOfPage(reader.Read(at, &nextField), reader.IsBigEndian());
        size += blocks.back().size();
        at = reader.DirectoryAt(nextField);
    }
    return blocks;
}

QByteArray WriteTiffExif(const QByteArray& tiff, const QList<QByteArray>& blocks) {
    TTiffReader reader(tiff);
    if (!reader.IsValid() || std::ranges::all_of(blocks, &QByteArray::isEmpty))
        return tiff;
    QByteArray result = tiff;
    TTiffWriter writer(result, reader.IsBigEndian());
    std::set<quint32> seen;
    qint64 pointer = 4; // Where the result names the page.
    // Every page up to the last block is written anew, so that no broken offset of an old one leads into what is
    // added.
    for (quint32 at = reader.DirectoryAt(4); at && seen.size() < size_t(blocks.size()) && seen.insert(at).second;) {
        qint64 nextField = 0;
        TDirectory page = reader.Read(at, &nextField);
        at = seen.contains(reader.DirectoryAt(nextField)) ? 0 : reader.DirectoryAt(nextField);
        if (TTiffReader exif(WithoutStart(blocks[seen.size() - 1])); exif.IsValid())
            page = WithExif(page, exif.Read(exif.DirectoryAt(4)));
        const auto [offset, field] = writer.Append(page, at);
        writer.Patch(pointer, offset);
        pointer = field;
    }
    return result;
}

QByteArray ReadPngExif(QByteArrayView png) {
    constexpr qint64 signature = 8, header = 8, checksum = 4;
    for (qint64 at = signature; at + header <= png.size();) {
        const qint64 length = qFromBigEndian<quint32>(png.data() + at);
        if (length > png.size() - at - header - checksum)
            break;
        const QByteArrayView content = png.sliced(at + header, length);
        if (png.sliced(at + 4, 4) == "eXIf" && TTiffReader(content).IsValid())
            return ExifSignature.toByteArray() + content.toByteArray();
        at += header + length + checksum;
    }
    return {};
}

QByteArray ReadJp2Exif(QByteArrayView jp2) {
    for (const TBox& box : TopBoxes(jp2)) {
        if (box.Type != "uuid" || !box.Content.startsWith(ExifBoxId))
            continue;
        const QByteArrayView tiff = WithoutStart(box.Content.sliced(ExifBoxId.size())); // Some programs add it.
        if (TTiffReader(tiff).IsValid())
            return ExifSignature.toByteArray() + tiff.toByteArray();
    }
    return {};
}

QByteArray WriteJp2Exif(const QByteArray& jp2, QByteArrayView block) {
    const QByteArrayView tiff = WithoutStart(block);
    const std::vector<TBox> boxes = TopBoxes(jp2);
    const auto codeStream = std::ranges::find(boxes, QByteArrayView("jp2c"), &TBox::Type);
    const qint64 header = 8 + ExifBoxId.size();
    if (!TTiffReader(tiff).IsValid() || codeStream == boxes.end() || !ReadJp2Exif(jp2).isEmpty() ||
        header + tiff.size() > std::numeric_limits<quint32>::max())
        return jp2;
    const quint32 length = qToBigEndian<quint32>(header + tiff.size());
    const QByteArray box =
        QByteArray(reinterpret_cast<const char*>(&length), 4) + "uuid" + ExifBoxId.toByteArray() + tiff.toByteArray();
    return QByteArray(jp2).insert(codeStream->Start, box);
}

} // namespace Ox

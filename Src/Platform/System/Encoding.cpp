/*
 * Converts text between bytes and QString by code page. `Decode` and `Encode` hand UTF-8 to
 * helpers, copy UTF-16 unit by unit, and give other code pages to iconv through a converter opened
 * for each call. Where iconv stops, the decoder stores the offending byte as a raw byte in the
 * text, and the encoder turns such a raw byte back into the byte it was, so both must agree on
 * that form.
 */
#include "Encoding.h"

#include "Errors.h"
#include "Settings.h"
#include "Strings.h"

#include <QHash>
#include <QtEndian>

#include <iconv.h>

namespace Ox {
namespace {

// With a plain "UTF-16", iconv may put a byte-order mark before the text, so the byte order is
// named.
constexpr const char* QStringCharset = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";

QByteArray CharsetOf(int codePage) {
    static const QHash<int, QByteArray> names = {
        {10000, "MACINTOSH"}, {12000, "UTF-32LE"}, {12001, "UTF-32BE"}, {20127, "ASCII"},   {20866, "KOI8-R"},
        {21866, "KOI8-U"},    {51932, "EUC-JP"},   {51949, "EUC-KR"},   {54936, "GB18030"},
    };
    // 28591 gives ISO-8859-1 and 28606 gives ISO-8859-16.
    if (codePage > 28590 && codePage <= 28606)
        return "ISO-8859-" + QByteArray::number(codePage - 28590);
    // Padded to three digits: 37 becomes CP037, 1252 stays CP1252.
    return names.value(codePage, "CP" + QByteArray::number(codePage).rightJustified(3, '0'));
}

class TConverter {
public:
    TConverter(const char* from, const char* to, int codePage) : FHandle(iconv_open(to, from)) {
        if (FHandle == iconv_t(-1))
            throw EOxError(QString("Code page %1 is not supported").arg(codePage));
    }
    ~TConverter() { iconv_close(FHandle); }
    Q_DISABLE_COPY_MOVE(TConverter)

    /// Converts up to the first thing that cannot be converted, and leaves the rest in `input`.
    QByteArray Convert(QByteArrayView& input) {
        QByteArray output;
        char* next = const_cast<char*>(input.data());
        size_t left = input.size();
        // `Step` asks to go on only when its buffer was full. At a bad or cut-off sequence it also
        // stops, with `left` above zero, which is how the callers learn of it.
        while (left > 0 && Step(&next, &left, output)) {
        }
        Step(nullptr, nullptr, output); // Some code pages hold a character back, in case an accent follows.
        input = input.last(left);
        return output;
    }

private:
    /// Whether there is more to convert.
    bool Step(char** input, size_t* left, QByteArray& output) {
        char buffer[16384];
        char* end = buffer;
        size_t room = sizeof buffer;
        // `errno` counts only when iconv has failed; the output made before a failure is still
        // kept.
        const bool full = iconv(FHandle, input, left, &end, &room) == size_t(-1) && errno == E2BIG;
        output.append(buffer, end - buffer);
        return full;
    }

    iconv_t FHandle;
};

QString DecodeCodePage(QByteArrayView bytes, int codePage) {
    TConverter converter(CharsetOf(codePage), QStringCharset, codePage);
    QString text;
    // Only one byte is given up at a time, since the next may begin a valid character.
    for (;; bytes = bytes.sliced(1)) {
        const QByteArray units = converter.Convert(bytes);
        text.append(reinterpret_cast<const QChar*>(units.data()), units.size() / 2);
        if (bytes.isEmpty())
            return text;
        AppendRawByte(text, bytes.front());
    }
}

QByteArray EncodeCodePage(QStringView text, int codePage) {
    TConverter converter(QStringCharset, CharsetOf(codePage), codePage);
    QByteArray bytes;
    while (true) {
        QByteArrayView units(reinterpret_cast<const char*>(text.data()), text.size() * 2);
        bytes += converter.Convert(units);
        // `units` holds the bytes left over, two to each QChar.
        text = text.last(units.size() / 2);
        if (text.isEmpty())
            return bytes;
        bytes += RawByteAt(text, 0).value_or('?');
        // A surrogate pair is one character and so gives one "?", not two.
        text = text.sliced(text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1);
    }
}

// UTF-16 is copied, not converted, so that a lone surrogate and an odd last byte survive.

QString DecodeUtf16(QByteArrayView bytes, bool bigEndian) {
    QString text(bytes.size() / 2, Qt::Uninitialized);
    if (bigEndian)
        qFromBigEndian<quint16>(bytes.data(), text.size(), text.data());
    else
        qFromLittleEndian<quint16>(bytes.data(), text.size(), text.data());
    if (bytes.size() % 2 != 0)
        AppendRawByte(text, bytes.back());
    return text;
}

QByteArray EncodeUtf16(QStringView text, bool bigEndian) {
    // Five bytes decode to two units and a raw byte at the end; here that byte is taken off first,
    // so that the same five come back.
    const std::optional<char> oddByte = RawByteAt(text, text.size() - RawByteLength);
    if (oddByte)
        text.chop(RawByteLength);
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    if (bigEndian)
        qToBigEndian<quint16>(text.data(), text.size(), bytes.data());
    else
        qToLittleEndian<quint16>(text.data(), text.size(), bytes.data());
    return oddByte ? bytes + *oddByte : bytes;
}

bool IsUtf16(TEncoding encoding) {
    return encoding == TEncoding::UTF16() || encoding == TEncoding::UTF16BigEndian();
}

} // namespace

TEncoding TEncoding::Ansi() {
    return {AnsiCodePage()};
}

TEncoding TEncoding::ForCodePage(int codePage) {
    const TEncoding encoding = codePage == 0 || codePage == 1 ? Ansi() : TEncoding{codePage};
    // One byte suffices to open the converter; empty input would return before that.
    encoding.Decode("a"); // Throws when the system lacks it.
    return encoding;
}

std::optional<TEncoding> TEncoding::FromByteOrderMark(QByteArrayView bytes) {
    // No mark begins another, so the order does not matter.
    for (const TEncoding encoding : {UTF8(), UTF16(), UTF16BigEndian()})
        if (bytes.startsWith(encoding.ByteOrderMark()))
            return encoding;
    return std::nullopt;
}

QString TEncoding::Decode(QByteArrayView bytes) const {
    if (bytes.isEmpty())
        return {};
    if (*this == UTF8())
        return FromBytes(bytes);
    return IsUtf16(*this) ? DecodeUtf16(bytes, *this == UTF16BigEndian()) : DecodeCodePage(bytes, CodePage);
}

QByteArray TEncoding::Encode(QStringView text) const {
    if (text.isEmpty())
        return {};
    if (*this == UTF8())
        return ToBytes(text);
    return IsUtf16(*this) ? EncodeUtf16(text, *this == UTF16BigEndian()) : EncodeCodePage(text, CodePage);
}

QByteArray TEncoding::ByteOrderMark() const {
    // U+FEFF in the encoding's own bytes: FF FE for 1200, FE FF for 1201.
    return *this == UTF8() || IsUtf16(*this) ? Encode(u"\uFEFF") : QByteArray();
}

} // namespace Ox

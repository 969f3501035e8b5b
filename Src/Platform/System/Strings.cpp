/*
 * Carries bytes that need not be UTF-8 through a QString and back, and compares, splits and
 * escapes such text. A byte that is no valid character travels as a surrogate pair in a range of
 * its own; FromBytes and ToBytes convert through it, while AppendAsUtf8 and AppendAsBytes do the
 * same for text that stays in UTF-8. Both ways in share CharacterLength, so they agree on which
 * bytes are raw. The display functions find those bytes again with RawByteAt.
 */
#include "Strings.h"

#include "LargeBuffer.h"

#include <QStringDecoder>

namespace Ox {
namespace {

// Raw bytes are U+10FE00 to U+10FEFF. Fonts use the private area of the basic plane, but not this one.
constexpr char16_t RawHigh = 0xDBFF;
// The byte is added to this low half: 0x5C becomes DBFF DE5C, which is U+10FE5C. The low eight
// bits must stay zero for RawByteAt's mask to recognise it.
constexpr char16_t RawLow = 0xDE00;

/// The length of the UTF-8 character that `bytes` begin with; 0 when there is none, or it is one of our raw range.
qsizetype CharacterLength(QByteArrayView bytes) {
    const auto lead = uchar(bytes.front());
    if (lead < 0x80)
        return 1;
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Below 0xC2 lie continuation bytes and leads that could only begin overlong forms; above 0xF4
    // a character would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4 || length > bytes.size())
        return 0;
    // Keeps the payload bits of the lead: for E2 82 AC the code starts as 2, then grows to 0x82
    // and 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char next : bytes.sliced(1, length - 1)) {
        if ((next & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (next & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = code >= smallest[length] && code <= 0x10FFFF && !QChar::isSurrogate(code);
    // A character of the raw range in the input counts as none, so each of its four bytes is
    // marked raw. Decoded as it stands, it would come back from ToBytes as a single byte.
    return valid && code >> 8 != 0x10FE ? length : 0;
}

QString DecodeUtf8(QByteArrayView bytes) {
    // Qt would drop a leading U+FEFF, which here is content.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text(decoder.requiredSpace(bytes.size()), Qt::Uninitialized);
    PreferHugePages(text);
    text.truncate(decoder.appendToBuffer(text.data(), bytes) - text.constData());
    return text;
}

} // namespace

QString StripQuotes(const QString& text) {
    // A lone quote is both the first and the last character; the lower bound of 0 makes it an
    // empty text.
    return text.startsWith('"') && text.endsWith('"') ? text.mid(1, std::max<qsizetype>(text.size() - 2, 0)) : text;
}

QStringList SplitLines(QStringView text) {
    QStringList lines;
    ForEachLine(text, [&](QStringView line) { lines.emplace_back(line.begin(), line.size()); });
    return lines;
}

void ForEachLine(QStringView text, const std::function<void(QStringView)>& take) {
    for (auto start = text.begin(); start != text.end();) {
        const auto end = std::find_if(start, text.end(), [](QChar c) { return c == '\n' || c == '\r'; });
        take(QStringView(start, end));
        if (end == text.end())
            break;
        // CRLF is stepped over as one break: "a\r\n\nb" gives "a", "" and "b". After a break at
        // the very end, `start` equals the end and the loop stops.
        start = end + (QStringView(end, text.end()).startsWith(u"\r\n") ? 2 : 1);
    }
}

QString JoinLines(const QStringList& lines, const QString& lineBreak) {
    return lines.isEmpty() ? QString() : lines.join(lineBreak) + lineBreak;
}

int CompareText(QStringView a, QStringView b) {
    const auto capital = [](char32_t c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; };
    qsizetype i = 0, j = 0;
    // Whole code points are compared, since by UTF-16 units a surrogate pair (from 0xD800) would
    // sort before U+FFFD.
    while (i < a.size() && j < b.size())
        if (const char32_t x = capital(NextCodePoint(a, i)), y = capital(NextCodePoint(b, j)); x != y)
            return x < y ? -1 : 1;
    // Either the texts are equal or one is the start of the other: "ab" against "abc" gives 0 - 1,
    // so the shorter comes first.
    return int(i < a.size()) - int(j < b.size());
}

TNameValue SplitNameValue(const QString& line) {
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? TNameValue() : TNameValue{line.first(equals), line.sliced(equals + 1)};
}

void AppendRawByte(QString& text, char byte) {
    text.append(QChar(RawHigh)).append(QChar(RawLow + uchar(byte)));
}

std::optional<char> RawByteAt(QStringView text, qsizetype position) {
    if (position < 0 || position + 1 >= text.size() || text[position] != RawHigh ||
        (text[position + 1].unicode() & 0xFF00) != RawLow)
        return std::nullopt;
    return char(text[position + 1].cell());
}

qsizetype IndexOfRawByte(QStringView text, qsizetype from) {
    qsizetype position = text.indexOf(QChar(RawHigh), from);
    while (position >= 0 && !RawByteAt(text, position))
        position = text.indexOf(QChar(RawHigh), position + 1);
    return position;
}

QString FromBytes(QByteArrayView bytes) {
    // 0xF4 is rare, and leads the characters of our raw range.
    if (bytes.isValidUtf8() && !bytes.contains('\xF4'))
        return DecodeUtf8(bytes);

    QString text;
    qsizetype start = 0;
    // Valid characters only lengthen the run from `start`; a byte that begins none ends it. For
    // "a", 0xFF, "b", the run "a" is decoded, 0xFF is marked, and "b" is left for the step after
    // the loop.
    for (qsizetype position = 0; position < bytes.size();) {
        if (const qsizetype length = CharacterLength(bytes.sliced(position))) {
            position += length;
            continue;
        }
        text += DecodeUtf8(bytes.sliced(start, position - start));
        AppendRawByte(text, bytes[position]);
        start = ++position;
    }
    text += DecodeUtf8(bytes.sliced(start));
    return text;
}

QByteArray ToBytes(QStringView text) {
    // Most names are ASCII, the same in every encoding and free of raw bytes; narrowing it is cheaper than encoding it.
    if (QtPrivate::isAscii(text))
        return text.toLatin1();
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype raw; (raw = IndexOfRawByte(text, start)) >= 0; start = raw + RawByteLength)
        bytes.append(text.sliced(start, raw - start).toUtf8()).append(*RawByteAt(text, raw));
    return start == 0 ? text.toUtf8() : bytes + text.sliced(start).toUtf8();
}

void AppendAsUtf8(QByteArray& text, QByteArrayView bytes) {
    if (bytes.isValidUtf8() && !bytes.contains('\xF4')) {
        text.append(bytes);
        return;
    }
    for (qsizetype position = 0; position < bytes.size();) {
        if (const qsizetype length = CharacterLength(bytes.sliced(position))) {
            text.append(bytes.sliced(position, length));
            position += length;
        } else {
            const auto byte = uchar(bytes[position++]);
            // This is the UTF-8 of U+10FE00 plus the byte: 0xFF gives F4 8F BB BF, which is
            // U+10FEFF.
            const char marked[] = {'\xF4', '\x8F', char(0xB8 | byte >> 6), char(0x80 | (byte & 0x3F))};
            text.append(marked, sizeof marked);
        }
    }
}

void AppendAsBytes(QByteArray& bytes, QByteArrayView text) {
    for (qsizetype marked; (marked = text.indexOf("\xF4\x8F")) >= 0 && marked + 3 < text.size();) {
        const auto third = uchar(text[marked + 2]);
        // F4 8F leads the characters from U+10F000 to U+10FFFF, and a third byte of B8 to BB tells
        // the raw ones. Otherwise the two bytes are copied and the search goes on behind them.
        const bool raw = third >= 0xB8 && third <= 0xBB;
        bytes.append(text.first(raw ? marked : marked + 2));
        if (raw)
            bytes.append(char((third & 0x03) << 6 | (text[marked + 3] & 0x3F)));
        text = text.sliced(raw ? marked + 4 : marked + 2);
    }
    bytes.append(text);
}

QString FromUtf8(QByteArrayView text) {
    if (text.isValidUtf8())
        return DecodeUtf8(text);
    // What ToUtf8 makes of a lone surrogate becomes that surrogate again. A file's own bytes of that form are raw
    // bytes by now, so nothing else has it.
    const auto isLoneSurrogate = [&](qsizetype i) {
        return i + 2 < text.size() && uchar(text[i]) == 0xED && (uchar(text[i + 1]) & 0xE0) == 0xA0 &&
               (uchar(text[i + 2]) & 0xC0) == 0x80;
    };
    QString result;
    qsizetype start = 0;
    for (qsizetype i = text.indexOf('\xED'); i >= 0; i = text.indexOf('\xED', i + 1)) {
        // Characters from U+D000 to U+D7FF begin with 0xED too, but their second byte is below
        // 0xA0; they stay in the run.
        if (!isLoneSurrogate(i))
            continue;
        result += DecodeUtf8(text.sliced(start, i - start));
        result += QChar(char16_t(0xD000 | (text[i + 1] & 0x3F) << 6 | (text[i + 2] & 0x3F)));
        start = i + 3;
        i += 2;
    }
    return result + DecodeUtf8(text.sliced(start));
}

QByteArray ToUtf8(QStringView text) {
    if (text.isValidUtf16())
        return text.toUtf8();
    QByteArray bytes;
    // The extra pass at the end of the text writes the last stretch. toUtf8 is given only
    // stretches without a lone surrogate, because it would put a replacement in its place.
    for (qsizetype start = 0, position = 0; position <= text.size(); ++position) {
        const bool lone =
            position < text.size() && text[position].isSurrogate() &&
            !(text[position].isHighSurrogate() && position + 1 < text.size() && text[position + 1].isLowSurrogate());
        if (position < text.size() && text[position].isHighSurrogate() && !lone)
            ++position;
        else if (lone || position == text.size()) {
            bytes.append(text.sliced(start, position - start).toUtf8());
            if (lone) {
                const char16_t unit = text[position].unicode();
                bytes.append(char(0xE0 | unit >> 12))
                    .append(char(0x80 | (unit >> 6 & 0x3F)))
                    .append(char(0x80 | (unit & 0x3F)));
            }
            start = position + 1;
        }
    }
    return bytes;
}

qsizetype Utf16Length(QByteArrayView text) {
    qsizetype length = 0;
    // Each byte that is not a continuation starts a character; one led by 0xF0 or more needs a
    // surrogate pair, so it counts 2.
    for (const char byte : text)
        length += (uchar(byte) & 0xC0) != 0x80 ? 1 + (uchar(byte) >= 0xF0) : 0;
    return length;
}

QString Printable(const QString& text) {
    // Going through the bytes turns a raw 0x5C into a plain "\", while bytes that are not UTF-8
    // become U+FFFD.
    return IndexOfRawByte(text) < 0 ? text : QString::fromUtf8(QByteArrayView(ToBytes(text)));
}

namespace {

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

QString EscapeOf(char32_t code) {
    switch (code) {
    case '\t':
        return QStringLiteral("\\t");
    case '\n':
        return QStringLiteral("\\n");
    case '\r':
        return QStringLiteral("\\r");
    default:
        return QString::asprintf(code < 0x80 ? "\\x%02x" : "\\u%04x", uint(code));
    }
}

} // namespace

bool IsPlainLine(QStringView text) {
    return std::ranges::all_of(text, [](QChar unit) {
        // Printable ASCII, which most lines consist of, is told apart with one comparison.
        const char16_t code = unit.unicode();
        // The subtraction wraps below 0x20, so 0x1F gives 0xFFFF and fails the first test, while
        // '~' gives 0x5E and passes. Tabs and line breaks count as controls here.
        return char16_t(code - 0x20) < 0x5F || !(IsControl(code) || unit.isSurrogate());
    });
}

QString LineBreaksAsRawBytes(const QString& text) {
    // Every step's heading comes here, and hardly one has a line break.
    if (!text.contains('\n') && !text.contains('\r'))
        return text;
    QString result;
    for (const QChar unit : text) {
        if (unit == '\n' || unit == '\r')
            AppendRawByte(result, char(unit.unicode()));
        else
            result += unit;
    }
    return result;
}

QString EscapeControls(const QString& text) {
    QString result;
    qsizetype start = 0;
    const auto escape = [&](qsizetype position, qsizetype length, char32_t code) {
        result.append(QStringView(text).sliced(start, position - start)).append(EscapeOf(code));
        start = position + length;
    };
    for (qsizetype position = 0; position < text.size(); ++position) {
        if (const std::optional<char> raw = RawByteAt(text, position)) {
            // Only an ASCII byte is a character by itself; the others are shown as Printable shows them.
            if (const auto byte = uchar(*raw); byte < 0x80 && IsControl(byte))
                escape(position, RawByteLength, byte);
            position += RawByteLength - 1;
        } else if (const char16_t code = text[position].unicode();
                   IsControl(code) && code != '\t' && code != '\n' && code != '\r') {
            escape(position, 1, code);
        }
    }
    // `start` stays 0 only when nothing was escaped, and then the text is used unchanged.
    // Printable must come last: it turns raw bytes into characters, after which a raw line break
    // would look like one of the text's own.
    return Printable(start == 0 ? text : result.append(QStringView(text).sliced(start)));
}

} // namespace Ox

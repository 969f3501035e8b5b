#include "TextFile.h"

#include "Errors.h"
#include "LargeBuffer.h"
#include "Strings.h"

namespace Ox {
namespace {

constexpr qsizetype EncodeBlockSize = 1 << 16;
constexpr qsizetype ReadBlockSize = 1 << 20;
/// Fewer and larger writes cost less.
constexpr qsizetype WriteBufferSize = 1 << 20;

/// The first line break in the text; empty, at its end, when there is none.
QStringView FirstBreak(QStringView text) {
    const QStringView rest(std::ranges::find_if(text, [](QChar c) { return c == '\n' || c == '\r'; }), text.end());
    return rest.left(rest.startsWith(u"\r\n") ? 2 : 1);
}

/// Where to cut a long text for encoding it in pieces: never inside a character, nor just after a raw byte.
qsizetype BlockEnd(QStringView text) {
    qsizetype end = std::min(EncodeBlockSize, text.size());
    while (end < text.size() && text[end - 1].isSurrogate())
        ++end;
    return end;
}

/// Where the last character begins, if it is one that more bytes could belong to; otherwise the end.
qsizetype UnfinishedUtf8Start(QByteArrayView bytes) {
    for (qsizetype start = bytes.size() - 1; start >= std::max<qsizetype>(bytes.size() - 3, 0); --start)
        if (uchar(bytes[start]) >= 0xC0)
            return start;
    return bytes.size();
}

/// Block by block, so that a large file is not in memory twice.
QString ReadUtf8(TInputFile& file) {
    QString text;
    // Spare room costs nothing until it is written to, and saves moving a text that is then made longer.
    text.reserve(file.Size() + file.Size() / 4);
    PreferHugePages(text);
    QByteArray pending;
    file.ForEachBlock([&](QByteArrayView block) {
        pending.append(block);
        const qsizetype end = UnfinishedUtf8Start(pending);
        text.append(QStringView(FromBytes(QByteArrayView(pending).first(end))));
        pending.remove(0, end);
    });
    text.append(QStringView(FromBytes(pending)));
    return text;
}

/// The encoding that the byte-order mark tells, or `unmarked`; the file is left just after the mark.
std::pair<TEncoding, bool> ReadByteOrderMark(TInputFile& file, TEncoding unmarked) {
    char start[3];
    const std::optional<TEncoding> marked = TEncoding::FromByteOrderMark(QByteArrayView(start, file.Read(start)));
    file.Seek(marked ? marked->ByteOrderMark().size() : 0);
    return {marked.value_or(unmarked), marked.has_value()};
}

} // namespace

TTextFile TTextFile::Load(const QString& path, TEncoding unmarked) {
    TInputFile file(path);
    const auto [encoding, marked] = ReadByteOrderMark(file, unmarked);
    return {encoding == TEncoding::UTF8() ? ReadUtf8(file) : encoding.Decode(file.ReadAll()), encoding, marked};
}

void TTextFile::Save(const QString& path, const TWriteOptions& options) const {
    TTextWriter writer(path, Encoding, HasBOM, options);
    writer.Write(QStringView(Text));
    writer.Commit();
}

TUtf8Text TUtf8Text::FromFile(const QString& path, TEncoding unmarked) {
    TUtf8Text text;
    text.FFile = std::make_shared<TInputFile>(path);
    text.FPath = path;
    std::tie(text.FEncoding, text.FHasBOM) = ReadByteOrderMark(*text.FFile, unmarked);
    text.FPosition = text.FHasBOM ? text.FEncoding.ByteOrderMark().size() : 0;
    if (text.FEncoding != TEncoding::UTF8())
        text.FWhole = ToUtf8(text.FEncoding.Decode(text.FFile->ReadAll()));
    return text;
}

TUtf8Text TUtf8Text::FromText(const QString& text, TEncoding encoding) {
    TUtf8Text result;
    result.FEncoding = encoding;
    result.FWhole = ToUtf8(text);
    return result;
}

qint64 TUtf8Text::Size() const {
    return FFile && FEncoding == TEncoding::UTF8() ? FFile->Size() : FWhole.size();
}

QByteArrayView TUtf8Text::Next() {
    if (!FFile || FEncoding != TEncoding::UTF8())
        return std::exchange(FAtEnd, true) ? QByteArrayView() : QByteArrayView(FWhole);

    // What a block ends with may be the start of a character that the next one finishes.
    FBlock.resize(FUnfinished.size() + ReadBlockSize);
    std::copy(FUnfinished.begin(), FUnfinished.end(), FBlock.begin());
    FFile->Seek(FPosition);
    const qsizetype read = FFile->Read({FBlock.data() + FUnfinished.size(), size_t(ReadBlockSize)});
    FPosition += read;
    FBlock.truncate(FUnfinished.size() + read);
    FAtEnd = read < ReadBlockSize;
    if (FAtEnd)
        CheckUnchanged();
    const qsizetype end = FAtEnd ? FBlock.size() : UnfinishedUtf8Start(FBlock);
    FUnfinished = FBlock.sliced(end);
    const QByteArrayView piece = QByteArrayView(FBlock).first(end);
    if (piece.isValidUtf8() && !piece.contains('\xF4'))
        return piece;
    FMarked.clear();
    AppendAsUtf8(FMarked, piece);
    return FMarked;
}

TUtf8Text TUtf8Text::Reader() const {
    TUtf8Text reader;
    reader.FFile = FFile;
    reader.FPath = FPath;
    reader.FEncoding = FEncoding;
    reader.FHasBOM = FHasBOM;
    reader.FWhole = FWhole;
    if (FFile && FEncoding == TEncoding::UTF8()) {
        CheckUnchanged();
        reader.FPosition = FHasBOM ? FEncoding.ByteOrderMark().size() : 0;
    }
    return reader;
}

void TUtf8Text::CheckUnchanged() const {
    if (FFile->HasChanged())
        throw EOxError("The file " + FPath + " changed while it was being read.");
}

TTextWriter::TTextWriter(const QString& path, TEncoding encoding, bool withBOM, const TWriteOptions& options)
    : FFile(path, options), FEncoding(encoding) {
    if (withBOM)
        FFile.Write(encoding.ByteOrderMark());
}

void TTextWriter::Write(QByteArrayView text) {
    if (FEncoding != TEncoding::UTF8()) {
        FPending.append(FromUtf8(text));
        EncodePending(false);
    } else if (!text.contains('\xF4')) {
        Buffer(text);
    } else {
        QByteArray bytes;
        AppendAsBytes(bytes, text);
        Buffer(bytes);
    }
}

void TTextWriter::Write(QStringView text) {
    while (!text.isEmpty()) {
        const qsizetype end = BlockEnd(text);
        if (FEncoding == TEncoding::UTF8()) {
            Buffer(ToBytes(text.first(end)));
        } else {
            FPending.append(text.first(end));
            EncodePending(false);
        }
        text = text.sliced(end);
    }
}

void TTextWriter::Commit() {
    EncodePending(true);
    FFile.Write(FBytes);
    FFile.Commit();
}

void TTextWriter::Buffer(QByteArrayView bytes) {
    if (FBytes.size() + bytes.size() > WriteBufferSize) {
        FFile.Write(FBytes);
        // Keeping the room saves the allocator giving it back to the system and taking it again, a page at a time.
        FBytes.resize(0);
    }
    if (bytes.size() >= WriteBufferSize)
        FFile.Write(bytes);
    else
        FBytes.append(bytes);
}

void TTextWriter::EncodePending(bool all) {
    // Only the end of the whole text may end in half a character (an odd byte of UTF-16), so a block is encoded once
    // more text follows it.
    while (all ? !FPending.isEmpty() : FPending.size() > 2 * EncodeBlockSize) {
        const qsizetype end = BlockEnd(FPending);
        Buffer(FEncoding.Encode(QStringView(FPending).first(end)));
        FPending.remove(0, end);
    }
}

TTextLines SplitKeepingBreaks(QStringView text) {
    TTextLines lines;
    while (!text.isEmpty()) {
        const QStringView lineBreak = FirstBreak(text);
        lines.push_back({QStringView(text.begin(), lineBreak.begin()).toString(), lineBreak.toString()});
        text = QStringView(lineBreak.end(), text.end());
    }
    return lines;
}

QString JoinLines(const TTextLines& lines) {
    QString text;
    for (const TTextLine& line : lines)
        text.append(line.Text).append(line.Break);
    return text;
}

QString LineBreakOf(QStringView text, const QString& fallback) {
    const QStringView lineBreak = FirstBreak(text);
    return lineBreak.isEmpty() ? fallback : lineBreak.toString();
}

} // namespace Ox

#include "TextFile.h"

#include "LargeBuffer.h"
#include "Strings.h"

namespace Ox {
namespace {

constexpr qsizetype EncodeBlockSize = 1 << 16;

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

} // namespace

TTextFile TTextFile::Load(const QString& path, TEncoding unmarked) {
    TInputFile file(path);
    char start[3];
    const std::optional<TEncoding> marked = TEncoding::FromByteOrderMark(QByteArrayView(start, file.Read(start)));
    const TEncoding encoding = marked.value_or(unmarked);
    file.Seek(marked ? marked->ByteOrderMark().size() : 0);
    return {encoding == TEncoding::UTF8() ? ReadUtf8(file) : encoding.Decode(file.ReadAll()), encoding,
            marked.has_value()};
}

void TTextFile::Save(const QString& path, const TWriteOptions& options) const {
    TOutputFile file(path, options);
    if (HasBOM)
        file.Write(Encoding.ByteOrderMark());
    for (QStringView rest = Text; !rest.isEmpty();) {
        const qsizetype end = BlockEnd(rest);
        file.Write(Encoding.Encode(rest.first(end)));
        rest = rest.sliced(end);
    }
    file.Commit();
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

#include "TextFile.h"

#include "Strings.h"

namespace Ox {
namespace {

constexpr qsizetype EncodeBlockSize = 1 << 20;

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

} // namespace

TTextFile TTextFile::Load(const QString& path, TEncoding unmarked) {
    const QByteArray bytes = ReadFileBytes(path);
    const std::optional<TEncoding> marked = TEncoding::FromByteOrderMark(bytes);
    const TEncoding encoding = marked.value_or(unmarked);
    const qsizetype start = marked ? marked->ByteOrderMark().size() : 0;
    return {encoding.Decode(QByteArrayView(bytes).sliced(start)), encoding, marked.has_value()};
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

#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>

namespace Ox {

inline const QString CRLF = QStringLiteral("\r\n");

/// Whether two texts are equal without regard to case.
inline bool SameText(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// The code point at `position`, which moves past it. A lone surrogate is a code point of its own.
inline char32_t NextCodePoint(QStringView text, qsizetype& position) {
    const QChar first = text[position++];
    if (first.isHighSurrogate() && position < text.size() && text[position].isLowSurrogate())
        return QChar::surrogateToUcs4(first, text[position++]);
    return first.unicode();
}

/// Orders as the system's case-insensitive comparison does: ASCII letters as capitals, every character by its code
/// point, so that "a" and "Z" come before "[" and "_".
int CompareText(QStringView a, QStringView b);

/// Orders the keys of a map without regard to case.
struct TLessIgnoringCase {
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

/// The text without the double quotes around it, when it has both.
QString StripQuotes(const QString& text);

/// The lines of a text, ended by CRLF, CR or LF. A break at the very end gives no empty last line.
QStringList SplitLines(QStringView text);
/// The same lines, one at a time, so that a long text is not copied.
void ForEachLine(QStringView text, const std::function<void(QStringView)>& take);

/// The lines as one text, each followed by `lineBreak`.
QString JoinLines(const QStringList& lines, const QString& lineBreak = CRLF);

/// A "Name=Value" line, split at its first "=". A line without one has neither part.
struct TNameValue {
    QString Name;
    QString Value;
};
TNameValue SplitNameValue(const QString& line);

// A byte that must survive although it is no character (it is not UTF-8, or it is a "\" inside a file name)
// travels in a QString as a private code point, and becomes the same byte again on the way out.

void AppendRawByte(QString& text, char byte);
/// The byte that the text stands for at `position`, where it takes up `RawByteLength` places.
std::optional<char> RawByteAt(QStringView text, qsizetype position);
/// The position of the next raw byte, or -1.
qsizetype IndexOfRawByte(QStringView text, qsizetype from = 0);
constexpr qsizetype RawByteLength = 2;

/// Decodes UTF-8 so that `ToBytes` gives the same bytes back, whatever they are.
QString FromBytes(QByteArrayView bytes);
QByteArray ToBytes(QStringView text);

// For searching bytes: UTF-8 in which each raw byte is the UTF-8 of its private code point, so that it is valid UTF-8
// and QString::fromUtf8 gives what FromBytes gives.

/// Appends the bytes as FromBytes reads them.
void AppendAsUtf8(QByteArray& text, QByteArrayView bytes);
/// Appends such UTF-8 as ToBytes would write its text.
void AppendAsBytes(QByteArray& bytes, QByteArrayView text);
/// Decodes such UTF-8, a leading U+FEFF included, and the form that ToUtf8 gives a lone surrogate.
QString FromUtf8(QByteArrayView text);
/// The text as such UTF-8. A lone surrogate becomes what would be its UTF-8, which is not valid.
QByteArray ToUtf8(QStringView text);
/// The length in QChars of valid UTF-8.
qsizetype Utf16Length(QByteArrayView text);

/// The text as it is shown to the user, without private code points.
QString Printable(const QString& text);

/// The text as a terminal may show it, so that what it holds cannot move the cursor or pass for other lines: each
/// control character (C0, DEL and C1) becomes "\t", "\n", "\r", "\xHH" (ESC is "\x1b") or "\u00HH" for C1, in
/// Printable's text. Tabs and the text's own line breaks stay; a raw byte that stands for a control character, as a
/// line break inside a file name does, is escaped too.
QString EscapeControls(const QString& text);
/// The text with each of its line breaks as a raw byte, as one inside a file name is, so that the text log shows it
/// escaped: for a value, such as a command line, that must not start a line of the log of its own.
QString LineBreaksAsRawBytes(const QString& text);
/// Whether the text is a single line that EscapeControls gives back as it is, with no surrogate, so that each of its
/// units is a character of its own.
bool IsPlainLine(QStringView text);

} // namespace Ox

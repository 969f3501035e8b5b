#include "Words.h"

#include <algorithm>

// Each `...Length` function measures what the text begins with, and gives 0 when it is something else.

namespace Ox {
namespace {

constexpr qsizetype LongestEntity = 32;

qsizetype RunLength(QStringView text, auto isPart) {
    return std::ranges::find_if_not(text, isPart) - text.begin();
}

bool IsAsciiWordCharacter(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// The length of the word character at `at`, or 0 when there is none.
qsizetype WordCharacterLength(QStringView text, qsizetype at) {
    if (at >= text.size())
        return 0;
    const char16_t first = text[at].unicode();
    if (first < 0x80)
        return IsAsciiWordCharacter(first);
    const bool isPair = QChar::isHighSurrogate(first) && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    const char32_t c = isPair ? QChar::surrogateToUcs4(first, text[at + 1].unicode()) : first;
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) ? 1 + isPair : 0;
}

bool IsApostrophe(QChar c) {
    return c == '\'' || c == u'’';
}

qsizetype WordLength(QStringView text) {
    qsizetype length = 0;
    for (;;) {
        // Most words are runs of ASCII letters and digits, which are taken here a character at a time.
        const qsizetype start = length;
        while (length < text.size() && IsAsciiWordCharacter(text[length].unicode()))
            ++length;
        if (length == start) {
            const qsizetype step = WordCharacterLength(text, length);
            if (step == 0)
                return length;
            length += step;
        }
        if (length < text.size() && IsApostrophe(text[length]) && WordCharacterLength(text, length + 1))
            ++length;
    }
}

qsizetype MarkupLength(QStringView text) {
    if (text.startsWith('&')) {
        const auto isInName = [](QChar c) { return c.isLetterOrNumber() || c == '#'; };
        const qsizetype end = 1 + RunLength(text.mid(1, LongestEntity), isInName);
        return text.sliced(end).startsWith(';') ? end + 1 : 0;
    }
    if (text.size() < 2 || text[0] != '<' || !(text[1].isLetter() || QStringView(u"/!?").contains(text[1])))
        return 0;
    const qsizetype end = 1 + RunLength(text.sliced(1), [](QChar c) { return c != '<' && c != '>'; });
    return text.sliced(end).startsWith('>') ? end + 1 : 0;
}

/// What could be one address: everything up to a blank or a bracket.
QStringView Token(QStringView text) {
    return text.first(RunLength(text, [](QChar c) { return !c.isSpace() && c != '<' && c != '>' && c != '"'; }));
}

bool IsAddress(QStringView token) {
    const qsizetype at = token.indexOf('@');
    return token.contains(u"://") || token.startsWith(u"www.", Qt::CaseInsensitive) ||
           (at > 0 && token.sliced(at).contains('.'));
}

bool IsToBeChecked(QStringView word, const TWordFilters& filters) {
    const auto has = [&](auto test) { return std::ranges::any_of(word, test); };
    if (!has([](QChar c) { return !c.isNumber(); }))
        return false;
    if (filters.WordsWithDigits && has([](QChar c) { return c.isDigit(); }))
        return false;
    return !filters.UppercaseWords || has([](QChar c) { return c.isLower(); }) ||
           !has([](QChar c) { return c.isUpper(); });
}

bool IsAsciiLetter(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiBlank(char16_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

QStringView TWords::Next() {
    // Most words are ASCII letters between blanks, which no filter but the one of capitals passes over, and which
    // take none of the rules below: it is what the general way finds in them too.
    const char16_t* const text = FText.utf16();
    const qsizetype size = FText.size();
    for (;;) {
        while (FPosition < size && IsAsciiBlank(text[FPosition]))
            ++FPosition;
        const qsizetype start = FPosition;
        qsizetype end = start;
        bool hasLower = false;
        for (; end < size && IsAsciiLetter(text[end]); ++end)
            hasLower |= text[end] >= 'a';
        if (end == start || (end < size && !IsAsciiBlank(text[end])))
            return NextInGeneral();
        FPosition = end;
        if (hasLower || !FFilters.UppercaseWords)
            return FText.sliced(start, end - start);
    }
}

QStringView TWords::NextInGeneral() {
    // A token is examined once, not at each of its words, or a long one would take quadratic time.
    while (FPosition < FText.size()) {
        const QStringView rest = FText.sliced(FPosition);
        const QStringView word = rest.first(WordLength(rest));
        if (word.isEmpty()) {
            FPosition += std::max<qsizetype>(1, FFilters.Markup ? MarkupLength(rest) : 0);
            continue;
        }
        if (FFilters.Addresses && FPosition >= FExamined) {
            const QStringView token = Token(rest);
            FExamined = FPosition + token.size();
            if (token.size() > word.size() && IsAddress(token)) {
                FPosition = FExamined;
                continue;
            }
        }
        FPosition += word.size();
        if (IsToBeChecked(word, FFilters))
            return word;
    }
    return {};
}

} // namespace Ox

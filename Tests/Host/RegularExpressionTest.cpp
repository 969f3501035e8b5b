/*
 * Holds the search over UTF-8 text to the results of the search over QStrings. Both helpers turn a
 * search into the same list of offsets and groups, so a test can compare them directly. The UTF-8
 * side gets its text in pieces of chosen size, which puts piece borders inside matches, line ends
 * and lookbehinds. Failures and lone surrogates are compared in the same way.
 */
#include "Host/RegularExpression.h"
#include "Platform/System/Strings.h"
#include "Support/FolderTest.h"

namespace Ox {
namespace {

using enum QRegularExpression::PatternOption;

/// Each match as its offset in QChars and the texts of its groups.
using TFound = std::vector<std::pair<qsizetype, QStringList>>;

TFound FoundByQt(const QString& pattern, QRegularExpression::PatternOptions options, const QString& text) {
    TFound found;
    TRegularExpression(pattern, options).ForEachMatch(text, [&](const QRegularExpressionMatch& match) {
        QStringList groups;
        // Group 0 is the whole match, hence one entry more than the capture count; a group that
        // took no part gives an empty text.
        for (int group = 0; group <= match.regularExpression().captureCount(); ++group)
            groups << match.captured(group);
        found.emplace_back(match.capturedStart(), groups);
        // True asks for the next match.
        return true;
    });
    return found;
}

/// With `pieceSize` 0 the whole text is one piece; otherwise each piece ends after that many characters.
TFound FoundInUtf8(const QString& pattern, QRegularExpression::PatternOptions options, const QString& text,
                   qsizetype pieceSize) {
    const QByteArray utf8 = ToUtf8(text);
    qsizetype given = 0;
    const auto read = [&](bool& last) {
        qsizetype end = given;
        // Steps over one character at a time: bytes of the form 10xxxxxx continue the character
        // before them, so a piece never ends inside one. With a piece size of 1, "é" arrives as
        // its two bytes C3 A9 together.
        for (qsizetype characters = 0; end < utf8.size() && (pieceSize == 0 || characters < pieceSize); ++characters)
            while (++end < utf8.size() && (utf8[end] & 0xC0) == 0x80) {
            }
        // An empty text gives one empty piece that is already the last.
        last = end == utf8.size();
        return QByteArrayView(utf8).sliced(std::exchange(given, end), end - given);
    };
    TFound found;
    const TUtf8RegularExpression expression(pattern, options);
    expression.ForEachMatch(
        read,
        [&](const TUtf8Match& match) {
            QStringList groups;
            for (int group = 0; group <= expression.CaptureCount(); ++group)
                groups << match.Captured(group);
            // Offsets are compared in UTF-16 units, not bytes: in "é😀x" the x is at 3 for Qt but
            // at byte 6.
            found.emplace_back(match.Utf16Start(), groups);
            return true;
        },
        true);
    return found;
}

TEST(RegularExpression, TheUtf8SearchFindsWhatQtFindsHoweverTheTextArrives) {
    // Many of these can match nothing, look behind the current position or need text beyond it,
    // which is where a search over pieces could differ from one over the whole text.
    const QString patterns[] = {
        R"([ \t]*$)",
        "$",
        "^",
        "x*",
        R"(\b)",
        R"((?<=é|\r)\w)",
        R"((\w)(?<n>\d)?)",
        "a.*z",
        "(?s).+",
        R"(\Gab)",
        R"((?<w>\w)\k<w>)",
        R"(\d{3,})",
        "(*LF)^",
        "é|[^a-z]",
        "(?:x|^)",
        R"(\s+$)",
        "(a)|b|",
        "ab|abcd",
        R"(\R)",
    };
    // Besides plain text there are line ends of both kinds, characters of two and four bytes, and
    // bytes that are not valid UTF-8.
    const QString subjects[] = {
        "",
        "ab abab zab",
        "a  \r\nb\t\r\n  \r\n",
        "line1\r\nline2 1234\rab3 a4\n",
        "Ünïcödé ÉTÉ été xx é😀x\n",
        FromBytes("a\xFF\xF4\x8F\xB8\x80"
                  "b\xC3"),
        "\r\n\r\n",
        "aa a\nz zz",
    };
    const QRegularExpression::PatternOptions options[] = {
        MultilineOption | UseUnicodePropertiesOption,
        MultilineOption | UseUnicodePropertiesOption | CaseInsensitiveOption,
        DotMatchesEverythingOption,
        {},
    };
    for (const QString& pattern : patterns)
        for (const QString& subject : subjects)
            for (const auto option : options) {
                // The expected matches do not depend on the piece size, so one Qt search serves
                // all three.
                const TFound expected = FoundByQt(pattern, option, subject);
                for (const qsizetype pieceSize : {0, 1, 3})
                    EXPECT_EQ(FoundInUtf8(pattern, option, subject, pieceSize), expected)
                        << pattern.toStdString() << " in " << subject.toStdString() << " by " << pieceSize
                        << " options " << option.toInt();
            }
}

TEST(RegularExpression, BothSearchesFailAlike) {
    // The first pattern does not compile, and its "é" is one QChar but two bytes, so a position
    // counted in bytes would show. The second finds "a" at the start and then runs into
    // exponential backtracking over the remaining letters.
    const std::pair<QString, QString> cases[] = {
        {"é(", "a"},
        {"^a|(a+)+b", QString(40, 'a') + "!b"},
    };
    for (const auto& [pattern, text] : cases) {
        std::string qt, utf8;
        try {
            FoundByQt(pattern, {}, text);
        } catch (const ERegularExpressionError& error) {
            qt = error.what();
        }
        try {
            FoundInUtf8(pattern, {}, text, 0);
        } catch (const ERegularExpressionError& error) {
            utf8 = error.what();
        }
        // If nothing was thrown the text is still empty and this fails, so the two cannot agree
        // merely by both succeeding.
        EXPECT_THAT(qt, testing::HasSubstr(pattern.toStdString()));
        EXPECT_EQ(utf8, qt);
    }
}

TEST(RegularExpression, TheUtf8SearchGoesPastALoneSurrogateAndNeverTakesItIn) {
    // The offsets are a 0, b 1, a lone high surrogate 2, b 3, the dot 4 and a lone low surrogate
    // 5.
    const QString text = QString("ab") + QChar(0xD800) + "b." + QChar(0xDC00);
    for (const qsizetype pieceSize : {0, 1, 3}) {
        // The dot in the pattern would take any character after the b at 1, but the surrogate at 2
        // is none, so that match is "b" alone.
        EXPECT_EQ(FoundInUtf8("b.?", {}, text, pieceSize), (TFound{{1, {"b"}}, {3, {"b."}}})) << pieceSize;
        EXPECT_EQ(FoundInUtf8(R"([^a]+|\b)", {}, text, pieceSize),
                  (TFound{{0, {""}}, {1, {"b"}}, {2, {""}}, {3, {"b."}}}))
            << pieceSize;
    }
    // The lone surrogates survive the way to bytes and back.
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
}

} // namespace
} // namespace Ox

/*
 * Runs the spell-checking step on small texts and checks which words its log calls unknown, how
 * filters and dictionaries change that, and what it does with word files and file sets. The
 * fixture turns a text into the list of reported words, while tests about failures, word files and
 * sets run the step directly. Order counts in the comparisons of words, which are expected as they
 * were first met. For prose, an installed hunspell serves as the reference.
 */
#include "Platform/System/Strings.h"
#include "Support/ProjectTest.h"

#include <QRegularExpression>
#include <QStandardPaths>

namespace Ox {
namespace {

const QString Spell = "action.spellcheck";

class SpellCheck : public TProjectTest {
protected:
    // The text stays in the file "text" for later steps of the same test. From a line such as
    // error: Unknown word found: "qqx" the pattern keeps what stands between the last two quotes,
    // qqx.
    QStringList UnknownIn(const QByteArray& text, const QString& properties = {}) {
        Write("text", text);
        QStringList lines = RunStep(Spell, "SourceFile: text, LogUnknownWords: true, " + properties).Log;
        return lines.filter("Unknown word found").replaceInStrings(QRegularExpression(".*\"(.*)\""), "\\1");
    }
};

TEST_F(SpellCheck, FindsUnknownWordsAndHeedsItsFilters) {
    const QByteArray text =
        "Teh dog’s 'owner' isn't teh 42 <divx>&nbsp;cat</divx> (http://exmple.org) me@hst.org b4x QQX";
    // Teh and teh count as one word, reported as first met. In the last row the doubled
    // backslashes leave \n for the step's own parser, and the list drops Teh and QQX although it
    // spells them TEH and qqx.
    const std::pair<const char*, QStringList> cases[] = {
        {"", {"Teh", "QQX"}},
        {"IgnoreUppercase: true, IgnoreNumbers: false", {"Teh", "b4x"}},
        {"IgnoreHTML: false, IgnoreUppercase: true", {"Teh", "divx", "nbsp"}},
        {"IgnoreURL: false, IgnoreWordsInText: true, IgnoreWordsText: \"TEH\\nqqx\\nhttp\"", {"exmple", "hst"}},
    };
    for (const auto& [properties, unknown] : cases)
        EXPECT_EQ(UnknownIn(text, properties), unknown) << properties;
}

/// Words made up for the text, more than one look-up table's first size holds, spelt in two ways.
QByteArray MadeUpWords(bool capitalised) {
    QByteArray words;
    // This gives 26 * 26 = 676 words. A second letter whose code divides by 3, such as c (99), is
    // followed by a line break, the others by a space, so the final z (122) keeps the last word
    // apart from whatever is appended.
    for (char first = 'a'; first <= 'z'; ++first)
        for (char second = 'a'; second <= 'z'; ++second)
            words += QByteArray(capitalised ? "Zqx" : "zqx") + first + second + (second % 3 ? ' ' : '\n');
    return words;
}

TEST_F(SpellCheck, FindsTheUnknownWordsOfProseThatHunspellFinds) {
    const QString hunspell = QStandardPaths::findExecutable("hunspell");
    if (hunspell.isEmpty())
        GTEST_SKIP() << "hunspell is not installed";
    // Each unknown word once, in the spelling met first, in the order met.
    const auto distinct = [](const QStringList& words) {
        QStringList result;
        for (const QString& word : words)
            if (!result.contains(word, Qt::CaseInsensitive))
                result << word;
        return result;
    };
    const QByteArray texts[] = {
        "Teh quick brwon fox jumps over teh lazy dog TEH end",
        "Teh, quick (brwon) fox; jumps over teh. lazy dog's back! TEH? \"recieve\" [seperate]",
        "The caf\xc3\xa9 was na\xc3\xafve; r\xc3\xa9sum\xc3\xa9 of Z\xc3\xbcrich's cafe naive",
        "Don't wont shouldn't isn\xe2\x80\x99t o'clock rock'n'roll 'quoted' occured",
        "\ttabbed\twrods\r\nand CRLF\r\nlines\vend\fof wrods",
        "Mixed CaSe wOrds Aple aple APLE antidisestablishmentarianismm Antidisestablishmentarianismm",
        MadeUpWords(false) + "dog " + MadeUpWords(true),
    };
    for (const QByteArray& text : texts) {
        Write("peer", text);
        const TProgramResult peer = RunProgram(hunspell, {"-d", "en_US", "-l", Path("peer")});
        // Without this, a peer that failed with no output would pass for one that found no unknown
        // words.
        ASSERT_EQ(peer.ExitCode, 0) << peer.Errors.toStdString();
        EXPECT_EQ(UnknownIn(text), distinct(SplitLines(peer.Output))) << text.left(80).toStdString();
    }
}

// The suffix rule makes Bär/A cover Bären too, and \xe4 is ä in the declared ISO8859-1. Listing
// dictionaries displaces the default one, so even dog is unknown here.
TEST_F(SpellCheck, UsesOnlyTheListedDictionaries) {
    Write("de.aff", "SET ISO8859-1\nSFX A Y 1\nSFX A 0 en .\n");
    Write("de.dic", "1\nB\xe4r/A\n");
    Write("names.adu", "corbello\r\n");
    EXPECT_THAT(UnknownIn("Bären Ba\u0308r Corbello dog 日本", "Dictionaries: [de.dic, names.adu]"),
                ElementsAre("dog", "日本"));

    Write("de.dic", "garbage");
    EXPECT_THAT(RunStep(Spell, "SourceFile: text, Dictionaries: de.dic"), FailsWith("not a Hunspell dictionary"));
    EXPECT_THAT(RunStep(Spell, "SourceFile: text, Dictionaries: none"),
                FailsWith("Unable to find Dictionary file: none"));
}

TEST_F(SpellCheck, MergesUnknownWordsIntoTheWordFileEvenWhenItFails) {
    Write("words", "zzx\nAAX\n");
    const QString properties =
        "Source: scText, SourceText: mmx aax, WriteUnknownWordsToFile: true, UnknownWordFile: words";
    EXPECT_THAT(RunStep(Spell, properties), FailsWith("Failing action because 2 unknown words found"));
    // The literal is split because the aa after \xbf would be read as more hex digits. AAX and aax
    // end up as one line, and the lines are sorted.
    EXPECT_EQ(Read("words"), "\xef\xbb\xbf"
                             "aax\nmmx\nzzx\n");
    // Both words still count as unknown although the file now lists them: it collects words and
    // does not serve as a dictionary.
    EXPECT_THAT(RunStep(Spell, properties + ", FailIfUnknownWordsFound: false").Log,
                Contains("warning: 2 unknown words found"));
}

TEST_F(SpellCheck, AnUnreadableFileOfASetFailsTheStepAfterTheOthers) {
    Link("docs/a", "nothing");
    // The explicit length of 11 keeps the bytes after the leading \0, which would otherwise end
    // the string.
    Write("docs/b", QByteArray("\0\xff\xfe qqx \xed\xa0\x80", 11) + QByteArray(100'000, 'z'));
    Preamble = "fileSets: {Docs: {base: docs}}";
    const TRun run = RunStep(Spell, "Source: scFileSet, SourceFileSet: Docs, FailIfUnknownWordsFound: false");
    EXPECT_THAT(run, FailsWith("Error in ProcessFile : "));
    EXPECT_THAT(run.Log, Contains("warning: 2 unknown words found"));
}

TEST_F(SpellCheck, ReportsEachWordOnceAcrossTheFilesOfASet) {
    // A later file repeats words of an earlier one, whose text is gone by then; 𝒜 lies outside the 16-bit range.
    Write("docs/a", "qqx 𝒜qqz dog");
    Write("docs/b", "dog qqy qqx 𝒜qqz qqy");
    Preamble = "fileSets: {Docs: {base: docs}}";
    const TRun run =
        RunStep(Spell, "Source: scFileSet, SourceFileSet: Docs, LogUnknownWords: true, FailIfUnknownWordsFound: false");
    EXPECT_THAT(run.Log.filter("Unknown word found"),
                ElementsAre(R"(error: Unknown word found: "qqx")", R"(error: Unknown word found: "𝒜qqz")",
                            R"(error: Unknown word found: "qqy")"));
    // The two files hold six occurrences of unknown words, but the total counts the three distinct
    // ones.
    EXPECT_THAT(run.Log, Contains("warning: 3 unknown words found"));
}

} // namespace
} // namespace Ox

#include "Support/PageTest.h"

namespace Ox {
namespace {

const QString GetLine = "action.textlist.getline";
const QString Sort = "action.textlist.sort";

class TextList : public TPageTest {
protected:
    TextList() { Preamble = "variables: {Out: old, Name: b}"; }

    /// What a later step gets from the output variable.
    QString Output(const QString& type, const QString& properties) {
        const TRun run = RunStep(type, "OutVariable: Out, " + properties);
        EXPECT_THAT(run, Succeeds());
        return run.Project->Variables.Expand("$(Out)");
    }
};

TEST_F(TextList, GetsTheItemAtAnIndex) {
    const QString list = "SourceText: 'a,$(Name),c,', LineSepType: tlsCustom, ";
    EXPECT_EQ(Output(GetLine, list), "a");
    EXPECT_EQ(Output(GetLine, list + "LineToGet: tlIndex, LineIndex: 1"), "b");
    EXPECT_EQ(Output(GetLine, list + "LineToGet: tlLast"), "c");
    Write("a", "a\r\nb\n$(Name)");
    EXPECT_EQ(Output(GetLine, "UseFile: true, FileName: a, LineToGet: tlLast, ExpandVars: false"), "b\n$(Name)");

    const std::pair<const char*, const char*> failures[] = {
        {"LineToGet: tlIndex, LineIndex: 5", "Not text was found at index [5]"},
        {"LineToGet: tlIndex, LineIndex: -1", "Not text was found at index [-1]"},
        {"CustomLineSepChar: ''", "must be one character"},
        {"UseFile: true, FileName: b", "Unable to load [b]. Error that occurred ["},
    };
    for (const auto& [properties, message] : failures)
        EXPECT_THAT(RunStep(GetLine, "OutVariable: Out, " + list + properties), FailsWith(message));
}

TEST_F(TextList, LinesTypedIntoThePageAreItems) {
    const TOpenPages pages = OpenPages(GetLine);
    pages.Set("memText", "a\nb");
    pages.Set("edtCustomChar", "");
    EXPECT_THAT(pages.Saved(), ElementsAre("SourceText: a\r\nb"));
}

TEST_F(TextList, SortsInEachOrder) {
    Write("a", "file10\r\nG\nfile2\r$(Name)\nfile99999999999999999999\nFile01\nfile\r\n");
    const std::pair<const char*, QString> cases[] = {
        {"", "$(Name) file File01 file2 file10 file99999999999999999999 G"},
        {"Ascending: false", "G file99999999999999999999 file10 file2 File01 file $(Name)"},
        {"SortType: stASCII", "$(Name) file File01 file10 file2 file99999999999999999999 G"},
        {"SortType: stASCIICaseSensitive", "$(Name) File01 G file file10 file2 file99999999999999999999"},
    };
    for (const auto& [properties, order] : cases)
        EXPECT_EQ(Output(Sort, QString("UseFile: true, FileName: a, ") + properties).split("\r\n"), order.split(' '));

    EXPECT_EQ(Output(Sort, R"(SourceText: "c\n$(Name)\na")"), "a\r\nb\r\nc");
    EXPECT_EQ(Output(Sort, "ExpandVars: false"), "");
}

// The case-insensitive order takes ASCII letters as capitals, as GNU sort does in the C locale, where every other
// character goes by its code point. Both are stable here, so lines that differ only in case keep their order.
TEST_F(TextList, IgnoresCaseAsTheSystemDoesAndAsSortDoesInTheCLocale) {
    const QStringList lines = {"_b", "a",  "Z",  "[c", "A",  "b",  "^x", "`y", "{z", "~", "@", "1",  "",  "aa",
                               "a_", "aZ", "a[", "Ab", "aB", "AB", "Ä",  "ä",  "é",  "É", "😀", "～", "ÿ", "ſ"};
    Write("lines", lines.join('\n').toUtf8() + '\n');
    for (const QString order : {"-f", "-fr"}) {
        const TProgramResult peer = RunProgram("env", {"LC_ALL=C", "sort", "-s", order, "lines"});
        ASSERT_EQ(peer.ExitCode, 0) << qPrintable(peer.Errors);
        const QString properties = order == "-f" ? "" : ", Ascending: false";
        EXPECT_EQ(Output(Sort, "UseFile: true, FileName: lines, SortType: stASCII" + properties).split("\r\n"),
                  SplitLines(peer.Output))
            << qPrintable(order);
    }
}

// Lines that share their first units, or are shorter than them, are decided past them.
TEST_F(TextList, SortsCaseSensitivelyAsSortDoesInTheCLocale) {
    const QStringList lines = {"abcd",  "abc",  "abcde", "abcD", "ab",   "",      "abcdz",
                               "abcda", "a",    "b",     "aaaa", "aaaa", "é",     "Éa",
                               "abcdé", "~~~~", "zzzzz", "zzzz", "a b",  "ab\tc", "ÿÿÿÿÿ"};
    Write("lines", lines.join('\n').toUtf8() + '\n');
    for (const QString order : {"", "-r"}) {
        const TProgramResult peer = RunProgram("env", {"LC_ALL=C", "sort", "-s" + order.mid(1), "lines"});
        ASSERT_EQ(peer.ExitCode, 0) << qPrintable(peer.Errors);
        const QString properties = order.isEmpty() ? "" : ", Ascending: false";
        EXPECT_EQ(
            Output(Sort, "UseFile: true, FileName: lines, SortType: stASCIICaseSensitive" + properties).split("\r\n"),
            SplitLines(peer.Output))
            << qPrintable(order);
    }
}

TEST_F(TextList, ShufflesAnewEachTimeAndKeepsEveryLine) {
    QStringList lines;
    for (int i = 10; i < 60; ++i)
        lines << QString::number(i);
    Write("a", lines.join('\n').toUtf8());
    const auto shuffle = [&] { return Output(Sort, "UseFile: true, FileName: a, SortType: stRandom").split("\r\n"); };
    EXPECT_THAT(shuffle(), AllOf(testing::UnorderedElementsAreArray(lines), Not(ElementsAreArray(shuffle()))));
}

} // namespace
} // namespace Ox

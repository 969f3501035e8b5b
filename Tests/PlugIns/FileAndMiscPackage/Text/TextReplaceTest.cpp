#include "Support/ProjectTest.h"

namespace Ox {
namespace {

class TextReplace : public TProjectTest {
protected:
    TextReplace() { Preamble = "variables: {Name: ab}"; }

    TRun Replace(const QString& properties) {
        return RunStep("action.textfile.replace", "Filename: a, DoReplaceText: true, ReplaceText: X, " + properties);
    }
};

TEST_F(TextReplace, ReplacesAndCounts) {
    const struct {
        const char* Properties;
        QByteArray Before, After;
        const char* Counts;
    } cases[] = {
        {"SearchText: ab", "ab\xFF\r\nAB ab\nab", "X\xFF\r\nAB X\nX", "3 matches found, 3"},
        {"SearchText: ab, WholeWordsOnly: true, CaseSensitive: false", "cab AB. ab\t", "cab X. ab\t", "1 matches"},
        {"SearchText: a, DoRepeat: 2", "a\na a\na\n", "X\nX a\na\n", "2 matches found, 2"},
        {"SearchText: ''", "a", "a", "0 matches"},
        {"SearchText: a, scripts: {OnFindText: 'DoReplace = Count != 1; ReplaceText += Count'}", "a a a", "X0 a X2",
         "3 matches found, 2"},
        {"SearchText: a, scripts: {OnProcessLine: LineText = LineText.toLowerCase()}", "aB\nB\na", "ab\nB\na",
         "2 matches found, 1"},
        {R"(SearchText: 'B\n^c', MatchRegularExpression: true, DoReplaceVariables: true)", "%Name%\nc",
         "\xEF\xBB\xBF"
         "aX",
         "1 matches"},
        {"SearchText: ., MatchRegularExpression: true, WriteBOM: false, DoRepeat: 2, "
         "scripts: {OnFindText: ReplaceText = FoundText + Count}",
         "abc", "a1b2c", "2 matches found, 2"},
    };
    for (const auto& each : cases) {
        Write("a", each.Before);
        EXPECT_THAT(Replace(each.Properties).Log, Contains(HasText(each.Counts))) << each.Properties;
        EXPECT_EQ(Read("a"), each.After) << each.Properties;
    }
}

TEST_F(TextReplace, WritesTheNewFileBeforeJudgingTheCount) {
    Write("a", "a");
    EXPECT_THAT(Replace("SearchText: a, NewFileName: b, FailOnFewReplacements: true, FailMinimumCount: 2"),
                FailsWith("Failing because less than 2 replacements were made."));
    EXPECT_EQ(Read("a") + Read("b"), "aX");
}

TEST_F(TextReplace, AFailureWritesNothing) {
    const QByteArray text = "%Name% " + QByteArray(40, 'a') + "!c";
    Write("a", text);
    const std::pair<const char*, const char*> cases[] = {
        {R"(SearchText: "a\nb")", "Error: Cannot search for text containing CR/LF characters"},
        {"SearchText: a, scripts: {OnFindText: throw 'oops'}", "oops"},
        {"SearchText: '(', MatchRegularExpression: true", "An error occurred matching the regular expression"},
        {"SearchText: '(a+)+c', MatchRegularExpression: true", "too much backtracking"},
    };
    for (const auto& [properties, message] : cases)
        EXPECT_THAT(Replace(QString("DoReplaceVariables: true, ") + properties), FailsWith(message));
    EXPECT_EQ(Read("a"), text);
}

} // namespace
} // namespace Ox

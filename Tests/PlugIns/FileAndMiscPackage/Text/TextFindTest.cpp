#include "Support/PageTest.h"

#include <QProcess>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

namespace Ox {
namespace {

const QString Find = "action.text.findreplace";

class TextFind : public TPageTest {
protected:
    TextFind() { Preamble = "variables: {Text: a $(Count) a, Count: 0, Seen: ''}\nfileSets: {All: {base: in}}"; }

    /// Replaces in the file "a".
    TRun Replace(const QString& properties) {
        return RunStep(Find, "SourcePath: a, ReplacementMode: trOriginalFile, " + properties);
    }
};

TEST_F(TextFind, ReplacesWhatItsSettingsSelectAndNothingElse) {
    const struct {
        const char* Properties;
        QByteArray Before, After;
    } cases[] = {
        {"SearchString: a.b, ReplacementText: X", "a.b axb A.B", "X axb A.B"},
        {"SearchString: '<+', ReplacementText: XYZ, MatchRegExpr: true", "<ab<<<<<<<<cd<ef<gh<ij<<<<<<<<<kl<",
         "XYZabXYZcdXYZefXYZghXYZijXYZklXYZ"},
        {"SearchString: é, ReplacementText: X, CaseSensitive: false", "é É", "X X"},
        {"SearchString: caf, ReplacementText: X, WholeWords: true, WholeLinesOnly: true", "café caf.", "café X."},
        {"SearchString: a, ReplacementText: X, WholeLinesOnly: true", "a\r\nab\na\ra", "X\r\nab\nX\rX"},
        {"SearchString: a, ReplacementText: X, MatchType: mtFirstOnly", "a a a", "X a a"},
        {"SearchString: a, ReplacementText: X, MatchType: mtLastOnly", "a a a", "a a X"},
        {"SearchString: a, ReplacementText: X", "\xFF\0a\xC3\r\n\n\x80"_qba, "\xFF\0X\xC3\r\n\n\x80"_qba},
        {"SearchString: a, ReplacementText: X", "\xFF\xFE-\0a\0"_qba, "\xFF\xFE-\0X\0"_qba},
        {"SearchString: a, ReplacementText: X, WriteBOM: true", "a", "\xEF\xBB\xBFX"},
        {"SearchString: a, ReplacementText: $(Count)$0", "a", "0$0"},
        {"SearchString: a, ReplacementText: $(Count), ExpandVarsWhenReplacing: false", "a", "$(Count)"},
        {"SearchString: 'v?=*', MatchWildcards: true, Substitute: true, ReplacementText: '$2$1 $0 ${&}'",
         "v1=ab\r\nv2=", "ab1 $0 ${&}\r\n2 $0 ${&}"},
        {"SearchString: A+, MatchRegExpr: true, CaseSensitive: false, ReplacementText: $0", "aab", "$0b"},
        {R"(SearchString: '(?<=^v)(\d)(?=;)', MatchRegExpr: true, Substitute: true, ReplacementText: '$10<$&>')",
         "v1; v2;\nv3;", "v10<1>; v2;\nv30<3>;"},
        {R"(SearchString: '(?<n>a)(b)?', MatchRegExpr: true, Substitute: true, ReplacementText: '${n}$2$3\$1\\$1\n$')",
         "a", R"(a$3$1\a\n$)"},
        {"SearchString: ^, MatchRegExpr: true, ReplacementText: '>'", "a\r\nb", ">a\r\n>b"},
    };
    for (const auto& each : cases) {
        Write("a", each.Before);
        EXPECT_THAT(Replace(each.Properties), Succeeds());
        EXPECT_EQ(Read("a"), each.After) << each.Properties;
    }
}

TEST_F(TextFind, WithoutAMatchOnlyAnotherTargetIsWritten) {
    Write("a", "text");
    const TFileIdentity identity = GetFileInfo("a").Identity;
    EXPECT_THAT(Replace("SearchString: z.").Log,
                ElementsAre(R"(info: Expression to Match is : z\.)", HasText("info: Match took :"),
                            "info: No matches were found.", "success: Found 0 matches"));
    EXPECT_EQ(GetFileInfo("a").Identity, identity);
    RunStep(Find, "SourcePath: a, SearchString: z, ReplacementMode: trDestinationFile, DestinationFile: b");
    EXPECT_EQ(Read("b"), "text");
}

TEST_F(TextFind, ReferencesCountInAVariablesTextButNotInAFiles) {
    const QString change = "SearchString: a, ReplacementText: b, ";
    const TRun variable =
        RunStep(Find, change + "UseVariable: true, OxVariable: Text, ReplacementMode: trOriginalFile");
    EXPECT_EQ(variable.Project->Variables.Expand("$(Text)"), "b 0 b");

    Write("a", "a $(Count)");
    const TRun file =
        RunStep(Find, change + "SourcePath: a, ReplacementMode: trDestinationVariable, DestinationVariable: Text");
    EXPECT_EQ(file.Project->Variables.Expand("$(Text)"), "b $(Count)");
}

TEST_F(TextFind, ScriptsSeeEachMatchAndItsGroups) {
    Write("a", "a1 b2 c3");
    const QString step = R"js(SearchString: '[a-z](\d)', MatchRegExpr: true, ReplacementText: r, scripts: {
        OnFindText: "ReplaceText += [Count, FoundText, Offset]",
        OnMatchGroup: "Variables.Seen += [MatchIndex, GroupIndex, Text] + ' '"})js";
    const TRun run = Replace(step + ", MatchType: mtLastOnly, TextFindBehaviour: tfPutIntoVar, PutCountIntoVar: Count");
    EXPECT_EQ(Read("a"), "a1 b2 r3,c3,6");
    EXPECT_EQ(run.Variable("Seen"), "3,0,c3 3,1,3 ");
    EXPECT_EQ(run.Variable("Count"), "3");
}

TEST_F(TextFind, EveryFailureLeavesTheFileIntact) {
    const QByteArray text = QByteArray(40, 'a') + "!b";
    Write("a", text);
    const std::pair<const char*, const char*> cases[] = {
        {"SearchString: ''", "Search string is blank"},
        {"SearchString: $(Nil)", "Could not expand search string : "},
        {"SearchString: a, ReplacementText: $(Nil)", "input string : Could not expand replacement string: "},
        {"SearchString: '(', MatchRegExpr: true", "Bad regular expression"},
        {"SearchString: '(a+)+b', MatchRegExpr: true", "A syntax error occurred parsing the Regular Expression : "},
        {"SearchString: '^a|(a+)+b', MatchRegExpr: true", "too much backtracking"},
        {"SearchString: a, scripts: {OnFindText: nonsense()}", "OnFindText failed."},
        {"SearchString: b, TextFindBehaviour: tfFailOnLess, FailMatchCount: 2", "Failing due to insufficient matches."},
        {"SearchString: a, TextFindBehaviour: tfFailOnMore", "Failing due to too many matches."},
        {"SearchString: a, UseVariable: true, UseFileSet: true", "Error: Both"},
        {"SearchString: a, UseFileSet: true, FileSetName: Nil", "FileSet Nil not found."},
    };
    for (const auto& [properties, message] : cases)
        EXPECT_THAT(Replace(properties), FailsWith(message));
    {
        const TFullDisk full(8);
        EXPECT_THAT(Replace("SearchString: b"), FailsWith("Unable to write to:a\r\n"));
    }
    SetFileAttributes("a", faReadOnly);
    EXPECT_THAT(Replace("SearchString: b"), FailsWith("Unable to delete destination file."));
    EXPECT_EQ(Read("a"), text);
    EXPECT_THAT(Tree(), ElementsAre("a"));
}

/// Some MiB with many matches, one of them across the end of the first MiB, where the text is read in pieces.
QByteArray ManyMatches(int lines) {
    return QByteArray((1 << 20) - 5, 'x') + "Version=1.2.3\n" + QByteArray("a Version=1.2.3 b\n").repeated(lines);
}

const QString NewVersion = "SearchString: Version=1.2.3, ReplacementText: V=2";

TEST_F(TextFind, AReplacementWrittenAsItIsMadeTakesTheFilesPlaceOnlyWhenTheStepSucceeds) {
    const QByteArray text = ManyMatches(150'000);
    const QString matches = QString("info: Found %1 matches.").arg(150'001);
    Write("a", text);
    const auto replace = [&](const QString& properties, qint64 largestFile) {
        const std::optional<TFullDisk> full = largestFile ? std::optional<TFullDisk>(largestFile) : std::nullopt;
        return Replace(NewVersion + ", " + properties);
    };
    // The disk fills while the matches are being replaced; what the count decides comes first, as it did.
    const struct {
        const char* Properties;
        /// 0 for no limit.
        qint64 LargestFile;
        const char* Failure;
    } cases[] = {
        {"TextFindBehaviour: tfFailOnLess, FailMatchCount: 150002", 0, "insufficient matches"},
        {"TextFindBehaviour: tfFailOnMore, FailOnMoreMatchCount: 150000", 1 << 20, "too many matches"},
        {"TextFindBehaviour: tfPutIntoVar, PutCountIntoVar: Count", 1 << 20, "Unable to write to:a\r\n"},
    };
    for (const auto& each : cases) {
        const TRun run = replace(each.Properties, each.LargestFile);
        EXPECT_THAT(run, FailsWith(each.Failure)) << each.Properties;
        EXPECT_THAT(run.Log, Contains(matches)) << each.Properties;
        EXPECT_TRUE(Read("a") == text) << each.Properties;
        EXPECT_THAT(Tree(), ElementsAre("a")) << each.Properties;
    }
    EXPECT_EQ(replace("TextFindBehaviour: tfPutIntoVar, PutCountIntoVar: Count", 1 << 20).Variable("Count"), "150001");

    // Into another file, and each of the ways to choose matches.
    QByteArray all = text, first = text, last = text;
    all.replace("Version=1.2.3", "V=2");
    first.replace(first.indexOf("Version"), 13, "V=2");
    last.replace(last.lastIndexOf("Version"), 13, "V=2");
    const std::pair<const char*, QByteArray> choices[] = {{"mtAll", all}, {"mtFirstOnly", first}, {"mtLastOnly", last}};
    for (const auto& [choice, expected] : choices) {
        EXPECT_THAT(RunStep(Find, "SourcePath: a, ReplacementMode: trDestinationFile, DestinationFile: b, " +
                                      NewVersion + ", MatchType: " + choice),
                    Succeeds());
        EXPECT_TRUE(Read("b") == expected) << choice;
    }
    EXPECT_THAT(Replace(NewVersion), Succeeds());
    EXPECT_TRUE(Read("a") == all);
}

TEST_F(TextFind, AKilledReplaceLeavesTheOldTextOrTheWholeNewOne) {
    const QByteArray text = ManyMatches(1'000'000);
    QByteArray replaced = text;
    replaced.replace("Version=1.2.3", "V=2");
    Write("job/replace.yaml",
          "steps: [{type: action.text.findreplace, SourcePath: a, ReplacementMode: trOriginalFile, " +
              NewVersion.toUtf8() + "}]");
    for (int attempt = 0; attempt < 8; ++attempt) {
        Write("job/a", text);
        QProcess runner;
        runner.start(ProgramPath("corbello"), {"run", "job/replace.yaml"});
        ASSERT_TRUE(runner.waitForStarted());
        std::this_thread::sleep_for(std::chrono::milliseconds(40 * attempt));
        kill(pid_t(runner.processId()), SIGKILL);
        ASSERT_TRUE(runner.waitForFinished());
        const QByteArray now = Read("job/a");
        EXPECT_TRUE(now == text || now == replaced) << attempt;
        EXPECT_THAT(Tree("job"), ElementsAre("a", "replace.yaml")) << attempt;
    }
}

TEST_F(TextFind, AStopWritesNothing) {
    Write("a", "a a a a");
    StopAt = "progress: 42";
    EXPECT_THAT(Replace("SearchString: a").Log, Contains("error: Terminated."));
    StopAt = "looping";
    for (const char* event : {"OnFindText", "OnMatchGroup"}) {
        const TRun run = Replace(QString("SearchString: a, MatchRegExpr: true, scripts: {%1: \"Action.SendLogMessage("
                                         "'looping'); for (;;);\"}")
                                     .arg(event));
        EXPECT_EQ(run.Result, TRunResult::Stopped);
        EXPECT_THAT(run.Log.filter("error: "), ElementsAre("error: Terminated.")) << event;
    }
    EXPECT_EQ(Read("a"), "a a a a");
}

TEST_F(TextFind, AFileSetIsJudgedFileByFileOrAsAWhole) {
    Write("in/1", "a");
    Write("in/2", "-");
    Write("in/3", "a a");
    const QString step = "UseFileSet: true, FileSetName: All, SearchString: a, ReplacementText: b, "
                         "TextFindBehaviour: tfFailOnLess";

    EXPECT_THAT(Replace(step), FailsWith("insufficient matches"));
    EXPECT_EQ(Read("in/1") + Read("in/3"), "ba a");
    EXPECT_EQ(Replace(step + ", FileSetCountAllMatches: true").Log.back(), "info: Found 2 matches.");
    EXPECT_EQ(Read("in/3"), "b b");
    EXPECT_THAT(RunStep(Find, step + ", ReplacementMode: trDestinationFile"), FailsWith("single destination file"));
}

TEST_F(TextFind, DescribesItselfBriefly) {
    EXPECT_EQ(LoadStep(Find, "SearchString: 0123456789abcdef, SourcePath: in/a").GetStepDescription(),
              "Text Find [ 01234567... ]  in [ a ]");
    EXPECT_EQ(LoadStep(Find, R"(SearchString: "a\r\nb", ReplacementText: '0123456789', ReplacementMode: trOriginalFile,
                                UseFileSet: true, FileSetName: All)")
                  .GetStepDescription(),
              "Text Replace [ a ] with [ 0123456789 ]  in FileSet [ All ]");
}

TEST_F(TextFind, TheLaterPagesFollowTheFirst) {
    const TOpenPages pages =
        OpenPages(Find, "ReplacementMode: trDestinationFile, WholeWords: true, WholeLinesOnly: true");
    const auto choose = [&](const char* control) {
        pages.Set(control, true);
        for (const auto& page : pages.Container.Pages())
            page->OnPageActivate();
    };
    EXPECT_EQ(pages.Get("boxWhole"), false);
    EXPECT_TRUE(pages.IsEnabled("edtDestinationFile"));
    EXPECT_FALSE(pages.IsEnabled("chkSubstituteRegExp") || pages.IsEnabled("rbCountAllMatches"));

    choose("boxRegExp");
    EXPECT_TRUE(pages.IsEnabled("chkSubstituteRegExp"));
    choose("btnVariable");
    EXPECT_EQ(pages.Find<QRadioButton>("rbReplaceDestFile").text(), "Replace text and write to file:");
    choose("btnFileSet");
    EXPECT_FALSE(pages.IsEnabled("edtDestinationFile"));
    EXPECT_TRUE(pages.IsEnabled("rbCountAllMatches"));
    EXPECT_THAT(pages.Saved(), AllOf(Contains("UseFileSet: true"), Not(Contains("UseVariable: true"))));
}

} // namespace
} // namespace Ox

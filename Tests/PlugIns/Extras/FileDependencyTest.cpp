#include "Platform/System/IniFile.h"
#include "Support/PageTest.h"

#include <QProcess>

namespace Ox {
namespace {

const QString Dependency = "action.file.dependency";

class FileDependency : public TPageTest {
protected:
    /// Whether the step let its child run.
    bool ChildRuns(const QString& properties, const QString& command = "true") {
        Last = RunStep(Dependency, properties + ", steps: [{type: action.doscmd.execute, Command: '" + command + "'}]");
        return Last.Steps.size() == 2;
    }

    static void MakeAt(const QString& path, const char* time) {
        Make({path});
        SetLastWriteTime(path, ToFileTime(QDateTime::fromString(time, Qt::ISODate)));
    }

    TRun Last;
};

TEST_F(FileDependency, ASecondRunSkipsTheChildrenUntilAFileChanges) {
    const QString properties = "FileNames: src, RecurseFolders: true";
    MakeAt("src/sub/a", "2020-01-01T00:00");
    EXPECT_TRUE(ChildRuns(properties));
    EXPECT_THAT(Last.Log, Contains("success: File src/sub/a is newer than dependency."));
    EXPECT_FALSE(ChildRuns(properties));
    EXPECT_THAT(Last, Succeeds());
    EXPECT_THAT(RunStep(Dependency, properties + ", Fail: true"), FailsWith("No files are newer than dependency"));
    EXPECT_TRUE(ChildRuns(properties + ", id: Another"));

    // A change made while the children run is later than the check, and so is seen by the next one.
    Write("project.yaml.state", "\xff\0[step 1]\n[step 1]\nLastRun=nan");
    EXPECT_TRUE(ChildRuns(properties, "sleep 0.02; touch src/sub/a"));
    EXPECT_TRUE(ChildRuns(properties));
    // A file written within a tick of the file clock before a check counts as newer too, so this one is made older.
    SetLastWriteTime("src/sub/a", ToFileTime(QDateTime::fromString("2020-01-01T00:00", Qt::ISODate)));
    EXPECT_FALSE(ChildRuns(properties));
}

// Files are stamped by a clock that lags behind the precise one, so these writes come right after a check began or
// a run ended, where a last run taken from the precise clock would be later than the file's time.
TEST_F(FileDependency, AFileWrittenAfterTheCheckBeganIsNewerNextTime) {
    MakeAt("src/a", "2020-01-01T00:00");
    for (int run = 0; run < 10; ++run)
        EXPECT_TRUE(ChildRuns("FileNames: src", "touch src/a")) << run;
    for (int run = 0; run < 10; ++run) {
        Write("src/a", QByteArray::number(run));
        EXPECT_THAT(RunStep(Dependency, "FileNames: src").Log,
                    Contains("success: Some files are newer than dependency."))
            << run;
    }
}

TEST_F(FileDependency, AnErrorOrAFailedChildHidesNoChange) {
    MakeAt("a", "2020-01-01T00:00");
    EXPECT_THAT(RunStep(Dependency, R"(FileNames: "a\nmissing", FailIfFilesNonExistent: true)"),
                FailsWith("Error : Failing because some files could not be found."));
    EXPECT_TRUE(ChildRuns("FileNames: a", "false"));
    EXPECT_TRUE(ChildRuns("FileNames: a"));
    EXPECT_THAT(RunStep(Dependency, "FileNames: none/*"), FailsWith("Error : No files were found."));
}

TEST_F(FileDependency, ComparesWithTheChosenDate) {
    MakeAt("source", "2020-01-01T12:04");
    MakeAt("out/a", "2020-01-01T13:00");
    MakeAt("out/b", "2020-01-01T12:00");
    Preamble = "variables: {Yes: true, No: false, Text: maybe}";
    const std::pair<const char*, bool> cases[] = {
        {"MatchMode: dmStatic, StaticDate: '2020-01-01T12:00'", true},
        {"MatchMode: dmStatic, StaticDate: '2020-01-01T12:00', AllowTolerance: true, ToleranceLength: 5", false},
        {"MatchMode: dmStatic, StaticDate: '9999-01-01T12:00', AllowTolerance: true", false},
        {"MatchMode: dmFileFolderOldest, DateFileFolderPath: out", true},
        {"MatchMode: dmFileFolderNewest, DateFileFolderPath: out/*", false},
        {"MatchMode: dmFileFolderNewest, DateFileFolderPath: source", false},
        {"MatchMode: dmFileFolderNewest, DateFileFolderPath: '*.none', ExecuteOnFileNotFound: true", true},
        {"MatchMode: dmStatic, AllowOverride: true, OverrideVariable: Yes", true},
        {"MatchMode: dmStatic, AllowOverride: true, OverrideVariable: No", false},
    };
    for (const auto& [properties, runs] : cases) {
        EXPECT_EQ(ChildRuns(QString("FileNames: source, ") + properties), runs) << properties;
        EXPECT_THAT(Last, Succeeds());
    }
    EXPECT_THAT(RunStep(Dependency, "FileNames: source, MatchMode: dmFileFolderOldest, DateFileFolderPath: '*.none'"),
                FailsWith("Error : No files were found to match *.none."));
    EXPECT_THAT(RunStep(Dependency, "AllowOverride: true, OverrideVariable: Text"), FailsWith("is not a boolean"));
    EXPECT_FALSE(Exists("project.yaml.state"));
}

// The newer files are those that find -L judges newer, links followed, for root and for a plain user alike, who
// may write none of them.
TEST_F(FileDependency, JudgesNewerFilesAsFindDoes) {
    for (const char* name : {"src/old", "src/new", "src/a b/-new", "src/a b/[x]*é", "src/deep/er/new", "far/new"})
        MakeAt(name, QByteArray(name).endsWith("new") ? "2030-01-01T00:00" : "2020-01-01T00:00");
    MakeAt("src/read-only", "2030-01-01T00:00");
    ASSERT_EQ(chmod("src/read-only", 0444), 0);
    Link("src/to-old", "old");
    Link("src/to-new", "new");
    Link("src/dangling", "missing");
    Link("src/to-far", Path("far"));
    const QString properties = "FileNames: src, RecurseFolders: true, MatchMode: dmStatic, "
                               "StaticDate: '2025-01-01T00:00'";
    Write("newer.yaml", "steps: [{type: action.file.dependency, " + properties.toUtf8() + "}]");
    Make({"stamp"});
    SetLastWriteTime("stamp", ToFileTime(QDateTime::fromString("2025-01-01T00:00", Qt::ISODate)));
    const TProgramResult peer = RunProgram("find", {"-L", "src", "-newer", "stamp", "!", "-type", "d"});
    QStringList expected = peer.Output.split('\n', Qt::SkipEmptyParts);
    expected.sort();
    ASSERT_EQ(expected.size(), 7) << qPrintable(peer.Output);

    const auto newerIn = [](const QString& log) {
        static const QRegularExpression newer("File (.*) is newer than dependency\\.$",
                                              QRegularExpression::MultilineOption);
        QStringList names;
        for (auto match = newer.globalMatch(log); match.hasNext();)
            names << match.next().captured(1);
        names.sort();
        return names;
    };
    EXPECT_EQ(newerIn(RunStep(Dependency, properties).Log.join('\n')), expected);
    if (const std::optional<QString> reason = LetInPlainUser())
        GTEST_SKIP() << qPrintable(*reason);
    const TProgramResult plainUser = RunProject("newer.yaml", {.User = Nobody});
    EXPECT_EQ(newerIn(plainUser.Output), expected);
}

// The newer files are reported from the last line back, the last folder of a search first, and the names of a folder
// in the reverse of the listing order, which ignores case.
TEST_F(FileDependency, ReportsTheLastLineAndTheDeepestFolderFirst) {
    for (const char* name : {"src/b", "src/A", "src/c.txt", "src/sub/Z", "src/sub/y", "src/sub/deeper/x", "src/Other/q",
                             "single", "ref/a", "ref/B", "ref/c", "ref/sub/zz"})
        MakeAt(name, "2030-01-01T00:00");
    MakeAt("src/old", "2020-01-01T00:00");
    const QStringList log = RunStep(Dependency, R"(FileNames: "src\nsingle\nsrc/*.txt", RecurseFolders: true, )"
                                                "MatchMode: dmStatic, StaticDate: '2025-01-01T00:00'")
                                .Log.filter(" is newer than dependency.");
    QStringList newer;
    for (const QString& line : log)
        newer << line.section(' ', 2, 2);
    EXPECT_THAT(newer, ElementsAre("src/c.txt", "single", "src/sub/deeper/x", "src/sub/Z", "src/sub/y", "src/Other/q",
                                   "src/c.txt", "src/b", "src/A"));

    // Of the files of the kept time, the one that would be reported first gives the date.
    const std::pair<const char*, const char*> references[] = {
        {"MatchMode: dmFileFolderNewest, DateFileFolderPath: 'ref/*'", "Newest comparison file found : ref/c"},
        {"MatchMode: dmFileFolderOldest, DateFileFolderPath: 'ref/*'", "Oldest comparison file found : ref/c"},
        {"MatchMode: dmFileFolderNewest, DateFileFolderPath: ref, DateFolderRecurse: true",
         "Newest comparison file found : ref/sub/zz"},
        {"MatchMode: dmFileFolderOldest, DateFileFolderPath: src, DateFolderRecurse: true",
         "Oldest comparison file found : src/old"},
    };
    for (const auto& [properties, found] : references)
        EXPECT_THAT(RunStep(Dependency, QString("FileNames: single, ") + properties).Log,
                    Contains(QString("info: ") + found))
            << properties;
}

TEST_F(FileDependency, RunsOfOneProjectAtOnceKeepTheLastRunOfEveryStep) {
    Make({"a"});
    // Each run has steps of its own, which only it writes, and they start together once all runs are ready.
    constexpr int RunCount = 8, StepsOfARun = 25;
    QByteArray project = "variables: {Run0: '', Run1: '', Run2: '', Run3: '', Run4: '', Run5: '', Run6: '', Run7: ''}\n"
                         "steps:\n  - {type: action.doscmd.execute, Command: 'touch ready.$$; until [ -e go ]; do "
                         "sleep 0.01; done'}\n";
    for (int run = 0; run < RunCount; ++run)
        project += "  - type: action.list.iterator\n    ListOfItems: ['$(Run" + QByteArray::number(run) +
                   ")']\n    steps:\n" +
                   QByteArray("      - {type: action.file.dependency, FileNames: a}\n").repeated(StepsOfARun);
    Write("many.yaml", project);
    std::array<QProcess, RunCount> runs;
    for (int run = 0; run < RunCount; ++run)
        runs[run].start(ProgramPath("corbello"), {"run", "many.yaml", "--set", QString("Run%1=yes").arg(run)});
    EXPECT_TRUE(WaitUntil([&] { return Tree().filter("ready.").size() == RunCount; }));
    Make({"go"});
    for (QProcess& run : runs)
        EXPECT_TRUE(run.waitForFinished(120'000) && run.exitCode() == 0) << run.readAll().right(300).constData();

    const TTolvikIniFile state(Path("many.yaml.state"), TEncoding::UTF8());
    const QStringList sections = state.ReadSections();
    EXPECT_EQ(sections.size(), RunCount * StepsOfARun);
    for (const QString& section : sections)
        EXPECT_TRUE(state.ValueExists(section, "LastRun")) << qPrintable(section);
}

TEST_F(FileDependency, ThePageSetsTheLastRunOnlyWhenAskedTo) {
    MakeAt("a", "2020-01-01T00:00");
    EXPECT_TRUE(OpenPages(Dependency).PressOk());
    EXPECT_FALSE(Exists("project.yaml.state"));
    for (const auto& [button, runs] : {std::pair{"btnSetToNow", false}, {"btnReset", true}}) {
        const TOpenPages pages = OpenPages(Dependency);
        pages.Click(button);
        pages.PressOk();
        EXPECT_EQ(ChildRuns("FileNames: a"), runs);
    }
}

} // namespace
} // namespace Ox

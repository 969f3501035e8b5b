/*
 * Runs the steps that delete, change, touch, join and look for files on real files, then compares
 * the log, the result and what is left on disk. A test lays out its files with Make, which writes
 * a file's own path into it and takes a name ending in a slash as a folder, and passes properties
 * as YAML text to RunStep. Variables and file sets that a step names have to be in Preamble before
 * it runs. Later runs in a test work on what earlier ones left, so the order of statements counts.
 */
#include "Support/PageTest.h"

#include <QFileInfo>

namespace Ox {
namespace {

const QString Delete = "action.files.delete";
const QString Attrib = "action.file.setattributes";
const QString Touch = "action.files.touch";
const QString Concat = "action.files.concat";
const QString Exist = "action.file.exists";

using DeleteFiles = TPageTest;

// Three entries match and go: a.tmp, hidden.TMP, as case does not count, and the link
// dangling.tmp, whose target is missing. The system file and the folder sub.tmp match by name too
// but have to stay.
TEST_F(DeleteFiles, DeletesMatchesButNoSystemFilesOrFolders) {
    Make({"d/a.tmp", "d/hidden.TMP", "d/system.tmp", "d/sub.tmp/b.tmp", "d/c.txt", "keep"});
    SetFileAttributes("d/hidden.TMP", faHidden);
    SetFileAttributes("d/system.tmp", faSysFile);
    Link("d/dangling.tmp", "none");
    EXPECT_THAT(RunStep(Delete, "FileSpec: ' d/*.tmp '").Log,
                ElementsAre("info: Deleting files matching filespec: d/*.tmp", "success: 3 files deleted."));
    EXPECT_THAT(Tree("d"), ElementsAre("c.txt", "sub.tmp/b.tmp", "system.tmp"));
    EXPECT_THAT(RunStep(Delete, "FileSpec: d/c.txt").Log, Contains("success: 1 file deleted."));
    // The same spec now finds nothing, and zero deletions are a failure unless FailIfNoFile is
    // false.
    EXPECT_THAT(RunStep(Delete, "FileSpec: d/c.txt"), FailsWith("Failing because 0 files deleted."));
    EXPECT_THAT(RunStep(Delete, "FileSpec: none/*, FailIfNoFile: false"), Succeeds());
}

// A question mark stands for one character or none, so a?.txt takes a.txt and ab.txt but not
// abc.txt. A spec that ends in a dot takes the names without an extension, README and Makefile.
TEST_F(DeleteFiles, MatchesNamesByTheDosRules) {
    Make({"d/README", "d/Makefile", "d/a.txt", "d/ab.txt", "d/abc.txt", "d/x.tar.gz", "out/"});
    const TRun run = Run(R"(steps:
      - {type: action.files.copy, FileSpec: d/a?.txt, Target: out, TargetIsDir: true}
      - {type: action.file.exists, FileOrDirectory: d/x.*.gz}
      - {type: action.files.delete, FileSpec: d/*.})");
    EXPECT_THAT(run, Succeeds());
    EXPECT_THAT(Tree("out"), ElementsAre("a.txt", "ab.txt"));
    EXPECT_THAT(run.Log, Contains("success: Found a match (x.tar.gz) for the File Spec (d/x.*.gz)"));
    EXPECT_THAT(Tree("d"), ElementsAre("a.txt", "ab.txt", "abc.txt", "x.tar.gz"));
}

TEST_F(DeleteFiles, RefusesASpecWithoutAFolder) {
    Make({"a.none-such"});
    // FailIfNoFile is off, so the failure has to come from the check of the spec and not from an
    // empty match. A lone slash before the pattern does not count as a folder.
    for (const QString spec : {"*.none-such", "\\*.none-such", "/*.none-such"})
        EXPECT_THAT(RunStep(Delete, "FailIfNoFile: false, FileSpec: '" + spec + '\''),
                    FailsWith("File spec must include a path"));
    EXPECT_TRUE(Exists("a.none-such"));
}

TEST_F(DeleteFiles, EndsAtAReadOnlyFileUnlessAskedToDeleteIt) {
    Make({"d/a", "d/b", "keep"});
    Link("d/link", "../keep");
    SetFileAttributes("d/b", faReadOnly);
    SetFileAttributes("keep", faReadOnly | faHidden);
    // d/a is deleted, then the read-only d/b ends the step, so FilesAffected is 1 and d/link is
    // not reached.
    const TRun run = RunStep(Delete, "FileSpec: d/*");
    EXPECT_THAT(run, AllOf(FailsWith("Error deleting file : d/b"), FailsWith("Error Reason: Permission denied")));
    EXPECT_EQ(run.Property("FilesAffected"), 1);
    // Deleting d/link must act on the link itself: its target has to keep both of its attributes.
    // The emptied folder is listed as "d/".
    EXPECT_THAT(RunStep(Delete, "FileSpec: d/*, DeleteReadOnly: true, DeleteHidden: true"), Succeeds());
    EXPECT_THAT(Tree(), ElementsAre("d/", "keep"));
    EXPECT_EQ(GetFileAttributes("keep"), faReadOnly | faHidden);
}

using FileAttributes = TPageTest;

TEST_F(FileAttributes, SetsClearsAndLeavesAlone) {
    Make({"d/a", "d/sub/a", "d/sub/b", "d/hidden/a"});
    SetFileAttributes("d/a", faSysFile | faArchive);
    SetFileAttributes("d/hidden", faHidden);
    // Recurse looks for the name "a" in subfolders too, so d/sub/a is changed and d/sub/b is not.
    // d/hidden/a is left out because its folder is hidden.
    const TRun run = RunStep(Attrib, R"(FileSpec: '"d/a"', Recurse: true, LogAllFiles: true, )"
                                     "ReadOnly: asSet, Hidden: asSet, Archive: asClear");
    EXPECT_THAT(run.Log, ElementsAre("info: File spec: d/a", "group: Files changed", "info: Processed File : d/a",
                                     "info: Processed File : d/sub/a", "end group",
                                     "success: Attributes for files successfully changed"));
    // The step does not mention the system attribute, so that one stays as it was.
    EXPECT_EQ(GetFileAttributes("d/a"), faReadOnly | faHidden | faSysFile);
    EXPECT_THAT(run.Steps, ElementsAre(R"(Set File Attributes ["d/a" - ReadOnly:Set Archive:Clear Hidden:Set])"));

    Preamble = "fileSets: {Sub: {base: d/sub}}";
    EXPECT_THAT(RunStep(Attrib, "UseFileSet: true, FileSetName: Sub, ReadOnly: asClear"), Succeeds());
    EXPECT_EQ(GetFileAttributes("d/sub/a"), faHidden);
}

TEST_F(FileAttributes, ReportsWhatWentWrong) {
    Make({"d/"});
    Link("dangling", "none");
    // The missing attributes are reported first, although the folder d would give no file to
    // change either.
    EXPECT_THAT(RunStep(Attrib, "FileSpec: d"), FailsWith("No attributes were specified to change."));
    EXPECT_THAT(RunStep(Attrib, "Hidden: asSet, FileSpec: d"), FailsWith("No files were found"));
    EXPECT_THAT(RunStep(Attrib, "Hidden: asSet, FileSpec: d, FailIfFileNotFound: false"), Succeeds());
    EXPECT_THAT(RunStep(Attrib, "Hidden: asSet, FileSpec: '*'"), FailsWith("Error Processing File dangling: No such"));
    EXPECT_THAT(RunStep(Attrib, "Hidden: asSet, UseFileSet: true, FileSetName: S"),
                FailsWith("FileSet \"S\" not found."));
}

// When and Text hold the same moment, once as a datetime and once as plain text, which shows
// whether the type of a variable matters to the step.
class TouchFiles : public TPageTest {
protected:
    TouchFiles() {
        Preamble = "variables: {When: {type: datetime, value: 2010-05-06T07:08:10}, Text: '2010-05-06T07:08:10'}\n"
                   "fileSets: {All: {base: d}, Top: {base: d, include: [a]}}";
    }

    // A new QFileInfo is made for each call, because one object may keep the times it has read.
    static QString TimeOf(const QString& path) { return QFileInfo(path).lastModified().toString(Qt::ISODateWithMs); }

    // The odd second and the fraction are there to be rounded down: 03:04:05.600 ends up on disk
    // as 03:04:04.000.
    const QString Stored = "DateTime: 2020-01-02T03:04:05.600, ";
};

TEST_F(TouchFiles, SetsTheChosenPartsToEvenSeconds) {
    Make({"a"});
    // A part that is not touched keeps its old value, so TouchTime: false gives the new date with
    // the old 14:30:10. A datetime variable or a readable DateTimeAsString replaces the stored
    // DateTime; a text variable or the word "soon" leaves it in force.
    const std::pair<QString, QString> cases[] = {
        {"", "2020-01-02T03:04:04.000"},
        {"TouchTime: false", "2020-01-02T14:30:10.000"},
        {"TouchDate: false", "1999-12-31T03:04:04.000"},
        {"VariableName: When", "2010-05-06T07:08:10.000"},
        {"VariableName: Text", "2020-01-02T03:04:04.000"},
        {"DateTimeAsString: 2001-02-03T04:05:06", "2001-02-03T04:05:06.000"},
        {"DateTimeAsString: soon", "2020-01-02T03:04:04.000"},
    };
    for (const auto& [properties, expected] : cases) {
        // Puts the old time back before each case, or the parts left alone would show what the
        // previous case wrote.
        SetLastWriteTime("a", ToFileTime(QDateTime({1999, 12, 31}, {14, 30, 10})));
        EXPECT_THAT(RunStep(Touch, Stored + "FileSpec: a, " + properties), Succeeds());
        EXPECT_EQ(TimeOf("a"), expected) << qPrintable(properties);
    }
    // Rounding down to an even second can take off almost two seconds: 10:00:05.9 is written as
    // 10:00:04, still later than 10:00:03.9. UseNow also has to win over the variable and the
    // stored time.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    EXPECT_THAT(RunStep(Touch, Stored + "FileSpec: a, UseNow: true, VariableName: When"), Succeeds());
    EXPECT_TRUE(QFileInfo("a").lastModified() >= before);
}

// The text one step gives for its time must mean the same moment to another step. Both references
// are used at the end, so loading the second step must leave the first alive.
TEST_F(TouchFiles, ItsTextOfTheTimeReadsBack) {
    const TOxAction& step = LoadStep(Touch, "DateTime: 2077-11-12T13:14:15");
    TOxAction& other = LoadStep(Touch);
    other.setProperty("DateTimeAsString", step.property("DateTimeAsString"));
    EXPECT_EQ(other.property("DateTime"), step.property("DateTime"));
}

TEST_F(TouchFiles, ChoosesItsEntries) {
    Make({"d/a", "d/locked", "d/sub/a", "d/hidden/"});
    SetFileAttributes("d/locked", faReadOnly);
    SetFileAttributes("d/hidden", faHidden);
    // Without TouchReadOnly, d/locked is skipped. The hidden folder is left out by toDirs but
    // taken by toFilesDirs. A file set decides its own depth: Top holds just d/a, and Recurse adds
    // nothing to it.
    const std::pair<QString, QStringList> cases[] = {
        {"Recurse: true", {"d/a", "d/sub/a"}},
        {"TouchReadOnly: true", {"d/a", "d/locked"}},
        {"TouchOperation: toDirs", {"d/sub"}},
        {"TouchOperation: toFilesDirs", {"d/a", "d/hidden", "d/sub"}},
        {"UseFileSet: true, FileSetName: All", {Path("d/a"), Path("d/sub/a")}},
        {"UseFileSet: true, FileSetName: Top, Recurse: true", {Path("d/a")}},
    };
    for (const auto& [properties, touched] : cases) {
        const TRun run = RunStep(Touch, Stored + "FileSpec: d/*, LogFilesAffected: true, " + properties);
        EXPECT_EQ(run.Log.filter("Touched: ").replaceInStrings("info: Touched: ", ""), touched);
        EXPECT_EQ(run.Log.back(), QString("success: Processed %1 file(s)").arg(touched.size()));
        EXPECT_EQ(TimeOf(touched.back()), "2020-01-02T03:04:04.000");
    }
    // The TouchReadOnly case wrote a new time to this file, and the attribute has to be there
    // afterwards.
    EXPECT_TRUE(GetFileInfo("d/locked").IsReadOnly);
}

TEST_F(TouchFiles, FailsForWhatCannotBeTouched) {
    Make({"d/a", "d/c"});
    Link("d/b", "none");
    // A spec ends at its first failure: d/a is done, d/b is a link to nothing and d/c keeps its
    // time. The closing line has the level of a success although the step fails.
    const TRun bySpec = RunStep(Touch, Stored + "FileSpec: d/*");
    EXPECT_THAT(bySpec, FailsWith("Error touching file: d/b"));
    EXPECT_EQ(bySpec.Log.back(), "success: Processed 1 file(s) before error occurred");
    EXPECT_NE(TimeOf("d/c"), "2020-01-02T03:04:04.000");

    // Every file of a set is touched, and the one that could not be fails the step.
    const TRun bySet = RunStep(Touch, Stored + "UseFileSet: true, FileSetName: All, LogFilesAffected: true");
    EXPECT_THAT(bySet, FailsWith("Error touching file: " + Path("d/b")));
    EXPECT_THAT(bySet.Log.filter("Touched: "),
                ElementsAre("info: Touched: " + Path("d/a"), "info: Touched: " + Path("d/c")));
    EXPECT_EQ(bySet.Log.back(), "success: Processed 2 file(s)");
    EXPECT_EQ(TimeOf("d/c"), "2020-01-02T03:04:04.000");
    // The two years lie just outside the range of DOS file times, 1980 to 2107.
    for (const QString time : {"1979-12-31T23:59:58", "2108-01-01T00:00:00", "''"})
        EXPECT_THAT(RunStep(Touch, "FileSpec: d/c, DateTime: " + time), FailsWith("Error touching file: d/c"));
    EXPECT_THAT(RunStep(Touch, "FileSpec: d/c, TouchDate: false, TouchTime: false"), FailsWith("nothing to do"));
}

TEST_F(TouchFiles, PageTakesEitherNowOrAVariable) {
    const TOpenPages pages = OpenPages(Touch, Stored + "VariableName: When");
    // Now and a variable exclude each other: ticking the box empties the list, and choosing a
    // variable again unticks the box, which is why UseNow is missing from the saved properties.
    pages.Click("chkUseNow");
    EXPECT_EQ(pages.Get("cboVariable"), "");
    pages.Set("cboVariable", "When");
    // Changes the time but keeps the stored date, and the fraction of a second is gone from the
    // saved text.
    pages.Set("dtpTime", QTime(20, 30));
    pages.Click("rbFileSet");
    EXPECT_FALSE(pages.IsEnabled("txtFileSpec") || pages.IsEnabled("chkRecurse"));
    EXPECT_THAT(pages.Saved(), ElementsAre("DateTime: 2020-01-02T20:30:00", "UseFileSet: true", "VariableName: When"));
}

using ConcatFiles = TPageTest;

TEST_F(ConcatFiles, JoinsTheOldBytesOfItsSources) {
    // Where the destination is also a source, its bytes from before the step count. Appending a
    // and b to a gives "a" + "a" + "b", and overwriting b with a and b still finds the old b. The
    // second source may be left out when appending.
    const struct {
        const char* Properties;
        const char* File;
        const char* Content;
    } cases[] = {
        {"SourceFile2: b, DestinationFile: new", "new", "ab"},
        {"DestinationFile: other, DestExistsAction: AppendIfExists", "other", "a"},
        {"DestinationFile: b, DestExistsAction: AppendIfExists", "b", "ba"},
        {"SourceFile2: b, DestinationFile: a, DestExistsAction: AppendIfExists", "a", "aab"},
        {"SourceFile2: b, DestinationFile: b, DestExistsAction: OverwriteIfExists", "b", "ab"},
    };
    for (const auto& each : cases) {
        Make({"a", "b"});
        const TRun run = RunStep(Concat, QString("SourceFile1: a, ") + each.Properties);
        EXPECT_THAT(run, Succeeds());
        EXPECT_THAT(run.Log, Contains("info: Copied 1 bytes from a"));
        EXPECT_EQ(Read(each.File), each.Content);
    }
}

TEST_F(ConcatFiles, AFailureLeavesTheDestinationAsItWas) {
    Make({"a", "dest", "locked"});
    Write("big", QByteArray(8192, 'x'));
    SetFileAttributes("locked", faReadOnly);
    // Nothing writes to this pipe, so a plain open for reading would wait without end; the step
    // has to turn it down instead.
    RunProgram("mkfifo", {"pipe"});
    const QString overwrite = ", DestExistsAction: OverwriteIfExists", append = ", DestExistsAction: AppendIfExists";
    // The order of the checks shows here: the $(Nope) case also names an existing destination
    // without an action for it, yet the name that cannot be expanded is reported first.
    const std::pair<QString, QString> cases[] = {
        {"SourceFile2: a, DestinationFile: dest", "Destination file exists: dest"},
        {"DestinationFile: dest" + overwrite, "Source 2 filename is blank."},
        {"SourceFile2: none, DestinationFile: dest" + overwrite, "Source 2 file does not exist : none"},
        {"SourceFile2: $(Nope), DestinationFile: dest", "Error expanding source 2 filename"},
        {"SourceFile2: pipe, DestinationFile: dest" + overwrite, "Failed to open pipe"},
        {"SourceFile2: a, DestinationFile: locked" + overwrite, "Unable to overwrite destination file : locked"},
        {"DestinationFile: locked" + append, "Failed to open locked"},
        {"SourceFile2: a, DestinationFile: none/dest", "Failed to create none/dest"},
        {"SourceFile2: big, DestinationFile: dest" + overwrite, "File too large"},
        {"SourceFile2: big, DestinationFile: dest" + append, "File too large"},
    };
    const QStringList files = Tree();
    for (const auto& [properties, error] : cases) {
        // The limit of 4096 bytes, half the size of "big", lasts as long as the TFullDisk object.
        // The lambda ends it before the checks below.
        const TRun run = [&, &properties = properties] {
            const TFullDisk full(4096);
            return RunStep(Concat, "SourceFile1: a, " + properties);
        }();
        EXPECT_THAT(run, FailsWith(error));
        EXPECT_EQ(Read("dest") + Read("locked"), "destlocked");
        // Compares the whole tree, so a half-written or temporary file left behind is noticed too.
        EXPECT_EQ(Tree(), files);
    }
}

TEST_F(ConcatFiles, ALongDescriptionLosesFolders) {
    // The first path has 82 characters and is cut to its file name, while the short y/b and z/c
    // keep their folders.
    const QString properties = "SourceFile1: " + QString(80, 'x') + "/a, SourceFile2: y/b, DestinationFile: z/c";
    EXPECT_EQ(LoadStep(Concat, properties + ", DestExistsAction: AppendIfExists").GetStepDescription(),
              "Concatenate Files [a + y/b >> z/c]");
}

using FileExistence = TPageTest;

TEST_F(FileExistence, TheModeDecidesTheResultAndItsLevel) {
    Make({"d/a.log", "d/b.log", "d/sub/"});
    Link("d/dangling", "none");
    Preamble = "variables: {Found: ''}\nfileSets: {Logs: {base: d}, Empty: {base: d/sub}}";
    // Found tells whether something is there, and the mode decides whether that is good: with
    // FailIfExists, a.log gives True and an error. feIgnore turns the outcome into an info line.
    // Folders and links without a target count as matches, and of a.log and b.log the line names
    // b.log.
    const struct {
        const char* Properties;
        const char* Found;
        const char* Line;
    } cases[] = {
        {"FileOrDirectory: d/", "True", "success: Found directory \"d/\""},
        {"FileOrDirectory: d/a.log, FailIfExists: true", "True", "error: Found file \"d/a.log\""},
        {"FileOrDirectory: d/*.log", "True", "success: Found a match (b.log) for the File Spec (d/*.log)"},
        {"FileOrDirectory: d/dangling", "True", "success: Found a match (dangling) for the File Spec (d/dangling)"},
        {"FileOrDirectory: d/s*/, ExistsMode: feIgnore", "True", "info: Found a match (sub) for the File Spec (d/s*)"},
        {"FileOrDirectory: d/sub/*", "False", "error: No match found for File Spec (d/sub/*)"},
        {"FileOrDirectory: x, ExistsMode: feFailIfExists", "False", "success: No match found for File Spec (x)"},
        {"UseFileSpec: false, FileSet: Logs", "True", "success: Found files from FileSet (Logs)"},
        {"UseFileSpec: false, FileSet: Empty", "False", "error: No match found for files from the FileSet (Empty)"},
        {"UseFileSpec: false, FileSet: S", "False", "error: Could not find FileSet: S"},
    };
    for (const auto& each : cases) {
        const TRun run = RunStep(Exist, QString("Variable: Found, ") + each.Properties);
        EXPECT_EQ(run.Log.back(), each.Line);
        // "error" is the one level in the table that begins with an e, so the first letter tells
        // whether the step should fail.
        EXPECT_EQ(run.Result == TRunResult::Failed, each.Line[0] == 'e') << each.Properties;
        EXPECT_EQ(run.Variable("Found"), each.Found);
    }
    // feIgnore covers a name that cannot be expanded, but not a result variable that does not
    // exist.
    EXPECT_THAT(RunStep(Exist, "FileOrDirectory: $(Nope), ExistsMode: feIgnore"), Succeeds());
    EXPECT_THAT(RunStep(Exist, "FileOrDirectory: d, Variable: Nope, ExistsMode: feIgnore"), FailsWith("Nope"));
}

} // namespace
} // namespace Ox

/*
 * Tests the xcopy step and its program: the command line built from the properties, the choice and
 * replacement of files, the exclusion list and the property page. Step tests read the logged
 * command line, while program tests run the tool directly and compare exit code, output and
 * destination tree. Exit code 0 means done, 1 that nothing matched, 4 a bad call and 5 a file that
 * could not be written.
 */
#include "CopyToolsTest.h"

namespace Ox {
namespace {

const QString XCopyStep = "action.xcopy";

using XCopy = TCopyToolsTest;

TEST_F(XCopy, BuildsItsCommandLine) {
    Make({"src/a.txt"});
    // Properties act together. /M needs both OnlyArchiveFiles and TurnOffArchiveBit and then
    // replaces /A; TurnOffArchiveBit alone gives nothing. CopyEmptyDirectories has no effect in
    // mdTest, and an exclusion list with only an empty entry gives no /EXCLUDE. The date is
    // written month first without zeros, so 2024-01-05 becomes 1-5-2024.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"XCopyMode: mdTest, CopyEmptyDirectories: true, TurnOffArchiveBit: true, ExcludeFiles: ['']", " /L"},
        {"XCopyMode: mdDirStructure, XCopyLogMode: logQuiet, OnlyArchiveFiles: true", " /Q /T /A"},
        {"XCopyMode: mdRecursive, XCopyLogMode: logVerbose, CopyEmptyDirectories: true, OnlyArchiveFiles: true, "
         "TurnOffArchiveBit: true, CopyHiddenAndSys: true, OverwriteReadOnly: true, CopyAttributes: true, "
         "OnlyFilesThatAlreadyExist: true, CopyUsingShortNames: true, CopyNetworkedFiles: true, CopyNewerFiles: true, "
         "CopyFilesChnagedAfter: true, ChangedAfterDate: 2024-01-05, Verify: true, IgnoreErrors: true, "
         "CopyOwnershipAndACL: true, CopyFileAuditSettings: true, CopyEncryptedIfNotSupportedInDest: true",
         " /F /S /E /M /H /R /K /U /Z /V /C /D /D:1-5-2024 /N /X /G /O"}};
    for (const auto& [properties, switches] : cases) {
        const TRun run = RunStep(XCopyStep, R"(Source: C:\src\*.txt, Destination: C:\dst, )" + properties);
        EXPECT_THAT(run, Succeeds());
        EXPECT_THAT(run.Log, Contains(R"(info: Using command line: xcopy C:\src\*.txt C:\dst\ /Y /I)" + switches));
    }
    EXPECT_THAT(Tree("dst"), ElementsAre("a.txt"));
    EXPECT_THAT(ValidateStep(XCopyStep),
                ElementsAre("Source: A source must be specified", "Destination: A destination must be specified"));
}

TEST_F(XCopy, ExcludesByAListThatIsGoneAfterwardsAlsoAfterAStop) {
    Make({"my src/a.txt", "my src/a.PDB", "my src/größe.txt", "my src/obj/b.txt", "my src/object/c.txt"});
    // The first pass runs to its end; the second is stopped once the command line is logged, when
    // the list already has its name.
    for (const QString stopAt : {"", "Using command line"}) {
        StopAt = stopAt;
        const TRun run = RunStep(XCopyStep, R"(Source: my src/*.*, Destination: my dst, XCopyMode: mdRecursive,
                                               ExcludeFiles: ['obj\', .pdb, größe, '*.txt'])");
        EXPECT_THAT(run.Log, Contains(HasText("warning: Warning: Excluded file list contains wildcard")));
        const QString list = QRegularExpression("/EXCLUDE:(\\S+)").match(run.Log.join('\n')).captured(1);
        // The name must have been found in the log, or a missing /EXCLUDE would pass as a deleted
        // list.
        EXPECT_TRUE(!list.isEmpty() && !Exists(list));
        EXPECT_THAT(Tree("my dst"), ElementsAre("a.txt", "object/c.txt"));
    }
}

// Windows' rule is the peer: a line that is any part of the absolute path of a file excludes it, whatever the case.
TEST_F(XCopy, ExcludesWhatHoldsALineAnywhereInItsAbsolutePath) {
    Make({"proj/src/keep.txt", "proj/src/sub/f.txt"});
    // Five spellings of one folder, which must all lead to the same absolute path before the lines
    // are compared.
    const QStringList sources = {"proj/src", "proj\\src", Path("proj/src"), "C:\\proj\\src", "./proj//src/"};
    const std::pair<QString, QStringList> cases[] = {{"proj\\src\\sub\\", {"keep.txt"}},
                                                     {"PROJ/SRC/SUB/", {"keep.txt"}},
                                                     {Path("proj/src/sub/").toUpper(), {"keep.txt"}},
                                                     {"c:\\PROJ\\src\\sub", {"keep.txt"}},
                                                     {"F.TXT", {"keep.txt"}},
                                                     {"\\proj\\", {}},
                                                     {"proj\\src\\subway", {"keep.txt", "sub/f.txt"}},
                                                     {"Q:\\proj", {"keep.txt", "sub/f.txt"}}};
    // The number runs on through both loops, so each pair of line and source gets a new
    // destination.
    for (int number = 0; const auto& [line, copied] : cases) {
        Write("list", line.toUtf8() + "\r\n");
        for (const QString& source : sources) {
            const QString out = "out" + QString::number(++number);
            EXPECT_EQ(RunTool("xcopy", source + ' ' + out + " /S /EXCLUDE:list").ExitCode, 0);
            // When everything is excluded the destination may not be made at all, which counts as
            // an empty tree.
            EXPECT_EQ(Exists(out) ? Tree(out) : QStringList(), copied) << qPrintable(line + " of " + source);
        }
    }
}

TEST_F(XCopy, ChoosesFilesAndFolders) {
    Make({"in/a", "in/hidden", "in/saved", "in/sub/b", "in/empty/"});
    WriteIn(2001, "in/old", "old");
    SetFileAttributes("in/hidden", faHidden | faArchive);
    // Clears the archive bit, so /A and /M pass this file over.
    SetFileAttributes("in/saved", faNormal);
    // The file old dates from 1 January 2001 and so just misses /D:1-2-2001. /T makes folders
    // without files, and /E adds the empty ones. The first /M clears the archive bits, so the
    // second must come after it and copies nothing.
    const std::pair<QString, QStringList> cases[] = {{"/V", {"a", "old", "saved"}},
                                                     {"/H /A", {"a", "hidden", "old"}},
                                                     {"/S /D:1-2-2001", {"a", "saved", "sub/b"}},
                                                     {"/T", {"sub/"}},
                                                     {"/T /E", {"empty/", "sub/"}},
                                                     {"/S /E /L", {}},
                                                     {"/M", {"a", "old"}},
                                                     {"/M", {}}};
    for (int number = 0; const auto& [switches, copied] : cases) {
        const QString out = "out" + QString::number(++number);
        EXPECT_EQ(RunTool("xcopy", "in " + out + ' ' + switches).ExitCode, 0);
        EXPECT_EQ(Exists(out) ? Tree(out) : QStringList(), copied) << qPrintable(switches);
    }
}

TEST_F(XCopy, ReplacesOnlyWhatItMay) {
    for (const char* name : {"a", "b", "c", "d"})
        WriteIn(2010, QString("in/") + name, "new");
    // Under /U /D, a and b may be replaced because their copies are older, c may not because its
    // copy is newer, and d is passed over because it has no copy.
    WriteIn(2005, "out/a", "old");
    WriteIn(2005, "out/b", "old");
    WriteIn(2015, "out/c", "old");
    SetFileAttributes("in/a", faReadOnly);
    SetFileAttributes("out/a", faReadOnly);
    const auto contents = [] { return Read("out/a") + Read("out/b") + Read("out/c") + Read("out/d"); };

    // The read-only copy of a ends the run before b is reached. With /C the run goes on and
    // replaces b, but still returns 5.
    EXPECT_EQ(RunTool("xcopy", "in out /U /D").ExitCode, 5);
    EXPECT_EQ(contents(), "oldoldold<missing>");
    EXPECT_EQ(RunTool("xcopy", "in out /U /D /C").ExitCode, 5);
    EXPECT_EQ(contents(), "oldnewold<missing>");
    // Without /U and /D all four are copied, /R overcomes the read-only copy and /K carries the
    // attribute over. The next call lacks /K, so the new copy can be written to.
    EXPECT_EQ(RunTool("xcopy", "in out /R /K /Q").Output, "4 File(s) copied\n");
    EXPECT_TRUE(GetFileInfo("out/a").IsReadOnly);
    EXPECT_EQ(RunTool("xcopy", "in/a out /R").Output, "in/a\n1 File(s) copied\n");
    EXPECT_FALSE(GetFileInfo("out/a").IsReadOnly);

    for (const char* arguments : {"in out /NOPE", "in out /D:x", "none out", "none/* out", "in in", "in /S"})
        EXPECT_EQ(RunTool("xcopy", arguments).ExitCode, 4) << arguments;
}

TEST_F(XCopy, ExitsWithOneWhenTheSourceMatchesNothing) {
    Make({"in/a.txt", "empty/"});
    for (const char* arguments : {"in/*.none out", "empty out /S /E"}) {
        const TProgramResult result = RunTool("xcopy", arguments);
        EXPECT_EQ(result.ExitCode, 1) << arguments;
        EXPECT_EQ(result.Output, "0 File(s) copied\n") << arguments;
    }
    // The step takes code 1 as a failure too.
    EXPECT_THAT(RunStep(XCopyStep, "Source: in/*.none, Destination: out"), FailsWith(""));
}

TEST_F(XCopy, PagesKeepTheirRules) {
    const TOpenPages pages =
        OpenPages(XCopyStep, "CopyNewerFiles: true, CopyFilesChnagedAfter: true, CopyFileAuditSettings: true");
    // When both date options are stored, the page shows CopyNewerFiles and leaves the other off.
    // Clicking the other then drops CopyNewerFiles from what is saved.
    EXPECT_EQ(pages.Get("chkChangedAfter"), false);
    EXPECT_FALSE(pages.IsEnabled("edtChangedAfter"));
    pages.Click("chkChangedAfter");
    // The dialogs use up these answers in order: source, destination and exclusion.
    Dialogs.Answers = {"in", "out", "obj/*.pdb"};
    pages.Find("txtDest").setFocus(); // The source's menu fills the source all the same.
    pages.Click("menuFolder");
    pages.Click("txtDestBrowse");
    pages.Click("menuOther");
    // A source folder gains *.*, the destination a slash, and the exclusion loses its star because
    // wildcards do not work there. Audit settings bring CopyOwnershipAndACL with them.
    EXPECT_THAT(pages.Saved(), ElementsAre("Source: in/*.*", "Destination: out/", "ExcludeFiles: [obj/.pdb]",
                                           "CopyFilesChnagedAfter: true", HasText("ChangedAfterDate: "),
                                           "CopyOwnershipAndACL: true", "CopyFileAuditSettings: true"));
}

} // namespace
} // namespace Ox

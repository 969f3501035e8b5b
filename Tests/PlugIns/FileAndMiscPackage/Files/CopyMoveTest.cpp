/*
 * Runs the steps that copy and move files, and checks the log, the content and the attributes that
 * arrive, and what remains at the source. Most tests build a small tree in which each file holds
 * its own path, so content tells which source a file came from. Hooks on the log stop a step or
 * change the disk at a chosen line, which places an event between two files or just before a copy
 * is finished. Trees too deep for a single path are run as whole projects and read back with find
 * and perl, and the last test covers the page on which the steps are edited.
 */
#include "Support/PageTest.h"

#include <QFile>
#include <QScopeGuard>

#include <sys/mount.h>
#include <unistd.h>

namespace Ox {
namespace {

const QString Copy = "action.files.copy";
const QString Move = "action.files.move";

using CopyMove = TPageTest;

TEST_F(CopyMove, CopiesMatchesDepthFirstInTheStyleOfItsPaths) {
    // Each entry tests one rule: b.TXT matches in spite of its case, c.log does not match, the
    // hidden folder is not entered, and the empty folder is not made at the target.
    Make({"in/b.TXT", "in/a.txt", "in/c.log", "in/sub/d.txt", "in/hidden/e.txt", "in/empty/"});
    SetFileAttributes("in/hidden", faHidden);
    // A hidden file is still copied, unlike the content of a hidden folder.
    SetFileAttributes("in/a.txt", faHidden);

    const TRun run = RunStep(Copy, R"(FileSpec: C:\in\*.txt, Target: out, Recurse: true, Force: true)");

    EXPECT_THAT(run.Log,
                ElementsAre(R"(info: Copying files: C:\in\*.txt -> out)", "group: Files Copied",
                            R"(info: Copied C:\in\a.txt to out/a.txt)", R"(info: Copied C:\in\b.TXT to out/b.TXT)",
                            R"(info: Copied C:\in\sub\d.txt to out/sub/d.txt)", "end group",
                            "success: 3 files copied"));
    EXPECT_THAT(Tree("out"), ElementsAre("a.txt", "b.TXT", "sub/d.txt"));
    EXPECT_EQ(Read("out/sub/d.txt"), "in/sub/d.txt");
    EXPECT_EQ(run.Property("FilesAffected"), 3);
    // Each of the three small files reports its start and its end, and the count begins again with
    // the next file.
    EXPECT_THAT(run.Percentages, ElementsAre(0, 100, 0, 100, 0, 100));
}

// Line is a part of some line of the log, and Content is what b holds afterwards. The two rows
// with "Overwrite: false" are one situation with two expected lines: the file is skipped, and then
// the step fails because nothing was copied.
TEST_F(CopyMove, AppliesTheOverwriteRules) {
    const struct {
        const char* Properties;
        TFileAttributes Attributes;
        const char* Line;
        const char* Content;
    } cases[] = {
        {"", faNormal, "success: 1 files", "new"},
        {"FailIfExists: true", faNormal, "error: File Already Exists!", "old"},
        {"Overwrite: false", faNormal, "info: Skipping existing file b", "old"},
        {"Overwrite: false", faNormal, "error: Failing because zero files", "old"},
        {"", faReadOnly, "error: File Already Exists and is marked as Read Only", "old"},
        {"OverwriteReadOnly: true", faReadOnly, "success: 1 files", "new"},
    };
    for (const QString& type : {Copy, Move}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(qPrintable(type + ' ' + each.Properties));
            // b may be read-only from the round before, so it is removed rather than written over.
            QFile::remove("b");
            Write("a", "new");
            Write("b", "old");
            SetFileAttributes("b", each.Attributes);
            EXPECT_THAT(RunStep(type, QString("FileSpec: a, Target: b, ") + each.Properties).Log,
                        Contains(HasText(each.Line)));
            EXPECT_EQ(Read("b"), each.Content);
            // The source is gone only if a move took place, and a b that still holds "old" shows
            // that none did.
            EXPECT_EQ(Exists("a"), type == Copy || Read("b") == "old");
        }
    }
}

/// The overwrite rules also meet the files that the step itself has copied, as several sources onto one target do.
TEST_F(CopyMove, AppliesTheOverwriteRulesToWhatItCopiedItself) {
    const struct {
        const char* Properties;
        const char* Line;
        const char* Content;
    } cases[] = {
        {"", "success: 2 files copied", "in/b"},
        {"Overwrite: false", "info: Skipping existing file out/one", "in/a"},
        {"FailIfExists: true", "error: File Already Exists!", "in/a"},
    };
    Make({"in/a", "in/b", "out/"});
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Properties);
        // Without the file of the round before, in/a meets no obstacle and in/b is the one that
        // finds out/one taken. Content then names the winner: in/b if it overwrites, in/a if it is
        // skipped or refused.
        QFile::remove("out/one");
        EXPECT_THAT(
            RunStep(Copy, QString("FileSpec: in/*, Target: out/one, TargetIsDir: false, ") + each.Properties).Log,
            Contains(HasText(each.Line)));
        EXPECT_EQ(Read("out/one"), each.Content);
    }
}

/// A file that takes a destination's name while the step runs, after the step has looked at its folder, meets the
/// overwrite rules as one that was there from the start: the copy finds it when it takes the name.
TEST_F(CopyMove, AppliesTheOverwriteRulesToAFileThatArrivesMeanwhile) {
    const struct {
        const char* Properties;
        TFileAttributes Attributes;
        const char* Line;
    } cases[] = {
        {"Overwrite: false", faNormal, "info: Skipping existing file out0/b"},
        {"FailIfExists: true", faNormal, "error: File Already Exists!"},
        {"", faReadOnly, "error: File Already Exists and is marked as Read Only"},
    };
    Make({"in/a", "in/b"});
    // Each case gets a target of its own: out0, out1, out2. The first case names out0 in its
    // expected line, so it has to stay first.
    for (int index = 0; const auto& each : cases) {
        SCOPED_TRACE(each.Properties);
        const QString out = "out" + QString::number(index++);
        // The line about a comes after a has arrived and before b is copied, so the file appears
        // between the two.
        OnLine = [&](const QString& line) {
            if (line.endsWith("Copied in/a to " + out + "/a")) {
                Write(out + "/b", "arrived");
                SetFileAttributes(out + "/b", each.Attributes);
            }
        };
        EXPECT_THAT(RunStep(Copy, "FileSpec: in/*, Target: " + out + ", Force: true, " + each.Properties).Log,
                    Contains(HasText(each.Line)));
        EXPECT_EQ(Read(out + "/b"), "arrived");
        // Nothing but the two files may be left, so a copy that gives way must also clear up
        // whatever it had written under another name.
        EXPECT_THAT(Tree(out), ElementsAre("a", "b"));
    }
}

TEST_F(CopyMove, ReportsWhatWentWrong) {
    Make({"in/1", "in/2", "in/3", "out/3/", "file"});
    // A folder named without a mask is no file to copy, so the step counts zero files and fails.
    EXPECT_THAT(RunStep(Copy, "FileSpec: in, Target: x").Log,
                IsSupersetOf({"error: File not found \"in\"", "error: Failing because zero files copied"}));
    EXPECT_THAT(RunStep(Copy, "FileSpec: none/*, Target: x, FailIfZeroFiles: false").Log,
                Contains("success: 0 files copied"));
    EXPECT_THAT(RunStep(Copy, "FileSpec: in/*, Target: missing"), FailsWith("Win32 Error : No such file or directory"));
    // Force makes missing folders, but here a file stands where the parent folder would have to
    // be.
    EXPECT_THAT(RunStep(Copy, "FileSpec: in/*, Target: file/x, Force: true"),
                FailsWith("Failed to create directory structure for directory \"file/x\". "));
    // out/3 is a folder in the way of the file 3, so 1 and 2 arrive before the error.
    EXPECT_THAT(RunStep(Copy, "FileSpec: in/*, Target: out"), FailsWith("2 files copied before error occurred"));
    EXPECT_THAT(RunStep(Copy, "FileSpec: $(Nope), Target: out"), FailsWith("Source File Spec: Variable \"Nope\""));
    EXPECT_THAT(ValidateStep(Move), ElementsAre("File Spec: The file spec has not been set",
                                                "Target: The target file/directory has not been set"));
}

TEST_F(CopyMove, ClearsAttributesOnRequest) {
    Make({"a"});
    SetFileAttributes("a", faReadOnly | faHidden | faArchive);
    EXPECT_THAT(RunStep(Copy, "FileSpec: a, Target: b, ClearAttributes: true"), Succeeds());
    EXPECT_EQ(GetFileAttributes("b"), 0u);
}

// The target lies inside the source. The second round already finds the copies of the first, and
// entering them would add sub/out/sub/out and go one level deeper with each run.
TEST_F(CopyMove, DoesNotDescendIntoItsOwnTarget) {
    Make({"in/a", "in/sub/b"});
    for (int time = 0; time < 2; ++time)
        EXPECT_THAT(RunStep(Copy, "FileSpec: in/*, Target: in/sub/out, Recurse: true, Force: true"), Succeeds());
    EXPECT_THAT(Tree("in"), ElementsAre("a", "sub/b", "sub/out/a", "sub/out/sub/b"));
}

// A second move onto the same name would destroy the only copy of the first file. The step stops
// after one file, where the copy step above lets the last source win.
TEST_F(CopyMove, NeverMovesASecondFileOntoTheFirst) {
    Make({"in/a", "in/b"});
    EXPECT_THAT(RunStep(Move, "FileSpec: in/*, Target: one, TargetIsDir: false"), FailsWith("1 files moved before"));
    EXPECT_THAT(Tree(), ElementsAre("in/b", "one"));
    EXPECT_EQ(Read("one"), "in/a");
}

// The file is skipped but counted, so the step does not fail for having moved zero files, and the
// file survives.
TEST_F(CopyMove, CountsAFileMovedOntoItself) {
    Make({"a"});
    EXPECT_THAT(RunStep(Move, "FileSpec: a, Target: a").Log,
                IsSupersetOf({"info: Skipping same file a", "success: 1 files moved"}));
    EXPECT_EQ(Read("a"), "a");
}

// mv is the peer: to another file system a link arrives as the link, with its target as it was written.
TEST_F(CopyMove, MovesALinkToAnotherFileSystemAsTheLink) {
    Make({"in/target.txt", "other/"});
    // A rename cannot cross file systems, so the link has to be made anew on the other side.
    // Mounting usually takes root, hence the skip.
    if (mount("tmpfs", ToBytes(Path("other")), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "No file system can be mounted here";
    // Runs even when an assertion leaves the test early. MNT_DETACH takes the mount away even if
    // something still uses it.
    const auto unmount = qScopeGuard([&] { umount2(ToBytes(Path("other")), MNT_DETACH); });
    const auto linkTarget = [](const QString& path) {
        QByteArray target(4096, '\0');
        // readlink returns the length and adds no final zero, so the buffer is cut to it; a
        // failure gives -1 and thus an empty result.
        target.truncate(std::max<ssize_t>(0, readlink(ToBytes(path), target.data(), target.size())));
        return target;
    };
    // A relative target, an absolute one and one that does not exist. After the move the relative
    // link leads nowhere, which shows that its text is kept and not adapted.
    for (const QString& written : {QString("target.txt"), Path("in/target.txt"), QString("missing")}) {
        Link("in/link", written);
        Link("in/peer", written);
        ASSERT_EQ(RunProgram("mv", {"in/peer", "other/peer"}).ExitCode, 0);
        // From the second round on, onto the link of the round before, which the move replaces as mv does.
        EXPECT_THAT(RunStep(Move, "FileSpec: in/link, Target: other, TargetIsDir: true, Force: true"), Succeeds());
        EXPECT_EQ(linkTarget("other/link"), linkTarget("other/peer")) << qPrintable(written);
        EXPECT_EQ(linkTarget("other/link"), written.toUtf8());
        EXPECT_THAT(Tree("in"), ElementsAre("target.txt"));
        // The file behind the link must be neither moved nor changed.
        EXPECT_EQ(Read("in/target.txt"), "in/target.txt");
    }
}

TEST_F(CopyMove, AStoppedCopyLeavesTheDestinationAsItWas) {
    Make({"a", "b"});
    SetFileAttributes("b", faReadOnly);
    // At 100 percent the content is complete, but b must not yet be replaced. It keeps its content
    // and its read-only state, and no partial copy remains beside it.
    StopAt = "progress: 100";
    EXPECT_EQ(RunStep(Copy, "FileSpec: a, Target: b, OverwriteReadOnly: true").Result, TRunResult::Stopped);
    EXPECT_EQ(Read("b"), "b");
    EXPECT_TRUE(GetFileInfo("b").IsReadOnly);
    EXPECT_THAT(Tree(), ElementsAre("a", "b"));
}

TEST_F(CopyMove, CopiesTreesOfAnyDepthWithTheUsualLimitOfOpenFiles) {
    Make({"d/x/file", "d/x/x/file"});
    // The deepest file is read-only, so that the two copies below can differ in whether they keep
    // that state.
    MakeDeepTree("d", 5000, {}, R"(put("file", "deep"); chmod 0444, "file";)");
    const QString copy = "{type: action.files.copy, FileSpec: d/*, Recurse: true, Force: true, ";
    Write("project.yaml", "steps:\n- " + copy.toUtf8() + "Target: out}\n- " + copy.toUtf8() +
                              "Target: cleared, ClearAttributes: true}\n");
    const TProgramResult run = RunProject("project.yaml", {.OpenFiles = UsualOpenFiles});
    ASSERT_THAT(run, ExitsCleanly());
    EXPECT_EQ(run.Output.count("3 files copied"), 2);

    const auto listing = [](const QString& folder) { return FindListing(folder, "%d %y %s %f\n"); };
    EXPECT_EQ(listing("out"), listing("d"));
    // 5000 nested folders and 3 files; the top folder is not counted.
    EXPECT_EQ(listing("out").size(), 5003);
    EXPECT_EQ(listing("cleared"), listing("d"));
    // Clearing the attributes lets the owner write the copy.
    const auto read = [&](const QString& folder) {
        // Perl goes down one folder at a time, since the whole path is too long to open. It prints
        // the mode and then the content, "444 deep" for example.
        return RunProgram("perl", {"-e", "chdir '" + folder + "'; for (1..5000) { chdir 'x' or die $! } " +
                                             "open F, 'file'; printf '%o ', (stat 'file')[2] & 0777; print <F>"})
            .Output;
    };
    EXPECT_EQ(read("out"), "444 deep");
    // Only the owner's part of the mode is fixed, as what the group and others get may vary with
    // the umask.
    EXPECT_THAT(read("cleared").toStdString(), testing::MatchesRegex("6[0-7][0-7] deep"));
}

TEST_F(CopyMove, CopiesAndMovesFilesOfAnyDepthOneByOne) {
    // The files that an iterator hands on lie far beyond the longest path that the system takes.
    MakeDeepTree("d", 5000, R"(put("f$level", "$level\n") unless $level % 1000;)");
    Write("d/top", "top\n");
    // Only size and name are listed, not the depth, so the deep source can be compared with the
    // two flat targets.
    const auto files = [](const QString& tree) { return FindListing(tree, "%s %f\n", {"-type", "f"}); };
    const QStringList source = files("d");
    // Five files from the levels divisible by 1000, and top.
    ASSERT_EQ(source.size(), 6);

    Write("project.yaml",
          "variables: {File: ''}\n"
          "steps:\n"
          "- type: action.file.iterator\n"
          "  FileSpec: d/*\n"
          "  Recurse: true\n"
          "  IncludedAttributes: FilesOnly\n"
          "  FindAnyFile: true\n"
          "  OxVariable: File\n"
          "  steps:\n"
          "  - {type: action.files.copy, FileSpec: $(File), Target: copies, TargetIsDir: true, Force: true}\n"
          "  - {type: action.files.move, FileSpec: $(File), Target: moved, TargetIsDir: true, Force: true}\n");
    // For each file the copy comes before the move, which takes the source away. Both targets lie
    // outside d, so the iterator does not meet the files again.
    ASSERT_THAT(RunProject("project.yaml", {.OpenFiles = UsualOpenFiles}), ExitsCleanly());
    EXPECT_EQ(files("copies"), source);
    EXPECT_EQ(files("moved"), source);
    EXPECT_THAT(files("d"), IsEmpty());
}

TEST_F(CopyMove, PageCouplesItsControls) {
    const TOpenPages pages = OpenPages(Copy);
    pages.Set("txtSource", "*.txt");
    // A mask can match several files, so entering one ticks the box for a target folder.
    EXPECT_EQ(pages.Get("chkDestIsDir"), true);
    pages.Click("chkRecurse");
    pages.Click("rbSkip");
    EXPECT_FALSE(pages.IsEnabled("chkForce") || pages.IsEnabled("cbOverwriteReadonly"));
    // The answer has to be in place before the click that opens the dialog.
    Dialogs.Answers = {"/chosen"};
    pages.Click("txtDestinationBrowse");
    EXPECT_EQ(Dialogs.Requests.back().Title, "Select Destination Directory");
    // Force is saved as true although its box was found disabled above.
    EXPECT_THAT(pages.Saved(),
                ElementsAre("FileSpec: *.txt", "Target: /chosen", "Force: true", "Overwrite: false", "Recurse: true"));

    const TOpenPages move = OpenPages(Move, "FailIfExists: true");
    // The move page hides the box for recursion, and the saved FailIfExists comes back as the
    // chosen button.
    EXPECT_FALSE(move.IsShown("chkRecurse"));
    EXPECT_EQ(move.Get("rbFail"), true);
}

} // namespace
} // namespace Ox

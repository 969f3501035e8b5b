/*
 * Runs the steps that create, delete, clean, move and rename folders on real trees, and checks
 * their log lines, their results and what is left on disk. A test builds a tree, runs one step in
 * the test process or a whole project as a program, and reads the tree back; an empty folder is
 * listed with a slash at its end. The later removal tests also drive TTreeRemover directly through
 * two subclasses, whose hooks change the tree in mid-walk or record the order of removals. Paths
 * are relative to the test's folder, so the tests depend on it being the current folder.
 */
#include "Platform/System/TreeRemoval.h"
#include "Support/PageTest.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace Ox {
namespace {

const QString Create = "action.directory.create";
const QString Delete = "action.directory.delete";
const QString Clean = "action.directory.clean";
const QString Move = "action.directory.move";
const QString Rename = "action.directory.rename";

// The fixture is built anew for each test, so the clock is in place before the body runs and goes
// after it. Several of the steps below log a retry before they give up.
class Directories : public TPageTest {
    TFastClock FClock;
};

// Without Force only the last folder of the path is made, so a/b fails while a is missing. The
// drive path lands in the test's folder: C:/a/b makes the very a/b that the next step finds, and a
// folder that exists counts as success. A blank name succeeds and makes nothing, as the tree at
// the end shows.
TEST_F(Directories, CreatesParentsOnlyWithForce) {
    EXPECT_THAT(RunStep(Create, "FileOrDirectory: a/b").Log,
                ElementsAre("error: Unable to create directory: a/b", "error: No such file or directory"));
    EXPECT_THAT(RunStep(Create, "FileOrDirectory: C:/a/b, Force: true").Log,
                ElementsAre(R"(success: Created directory: C:\a\b)"));
    EXPECT_THAT(RunStep(Create, "FileOrDirectory: a/b").Log, ElementsAre("success: Directory already exists: a/b"));
    EXPECT_THAT(RunStep(Create, "FileOrDirectory: ' '"), Succeeds());
    EXPECT_THAT(RunStep(Create, "FileOrDirectory: $(Nope)"), FailsWith("Error creating directory: "));
    EXPECT_THAT(Tree(), ElementsAre("a/b/"));
}

TEST_F(Directories, DeletesATreeInListingOrder) {
    // The expected order ignores case: C comes after b, where a comparison of bytes would put it
    // first. A folder's content goes before the folder itself, and the hidden system file b needs
    // no further permission.
    Make({"d/b", "d/a/x", "d/C"});
    SetFileAttributes("d/b", faHidden | faSysFile);
    EXPECT_THAT(RunStep(Delete, "FileOrDirectory: d, DeleteTree: true, LogDeletedFiles: true, EnableDelay: true").Log,
                ElementsAre("info: Recursing directory d/a/*.*...", "info: Deleting d/a/x...",
                            "info: Removing directory d/a", "info: Deleting d/b...", "info: Deleting d/C...",
                            "success: Directory deleted: d"));
    EXPECT_THAT(Tree(), IsEmpty());
    // The folder is gone by now. That is a success by default and a failure only with
    // FailIfNoDirectory.
    EXPECT_THAT(RunStep(Delete, "FileOrDirectory: d"), Succeeds());
    EXPECT_EQ(RunStep(Delete, "FileOrDirectory: d, FailIfNoDirectory: true").Result, TRunResult::Failed);
}

TEST_F(Directories, DeleteKeepsWhatItWasNotAskedToRemove) {
    Make({"d/a", "d/b", "d/c"});
    SetFileAttributes("d/b", faReadOnly);
    // Without DeleteTree even the writable files stay, and the step fails after one retry.
    EXPECT_THAT(RunStep(Delete, "FileOrDirectory: d").Log,
                ElementsAre("warning: Directory not empty : Retrying..",
                            "error: Error deleting directory : [Directory not empty] ",
                            "error: Failed to delete directory : d"));
    // The removal goes in order and ends at the first file it may not remove: a is gone, b is
    // read-only and stops it, c is not reached.
    EXPECT_THAT(RunStep(Delete, "FileOrDirectory: d, DeleteTree: true"),
                FailsWith("Error deleting file : [d/b] \r\nPermission denied"));
    EXPECT_THAT(Tree("d"), ElementsAre("b", "c"));

    // The folder itself is now read-only as well as d/b, so DeleteReadOnly has to cover both.
    SetFileAttributes("d", faReadOnly);
    EXPECT_THAT(RunStep(Delete, "FileOrDirectory: d, DeleteTree: true, DeleteReadOnly: true"), Succeeds());
    EXPECT_THAT(Tree(), IsEmpty());
}

TEST_F(Directories, RemovesAnythingBelowAndNothingOutside) {
    Make({"keep/file"});
    SetFileAttributes("keep/file", faReadOnly);
    // Clean runs first and leaves d behind, which is why the script makes it with mkdir -p. Clean
    // has no DeleteReadOnly here and still has to remove the hard link to a read-only file.
    for (const auto& [type, properties] :
         {std::pair(Clean, "Directory: d"), {Delete, "FileOrDirectory: d/, DeleteTree: true, DeleteReadOnly: true"}}) {
        // The deep branch is longer than any path may be.
        const TProgramResult made = RunProgram("bash", {"-ec", R"(
            mkdir -p d && cd d
            ln -s ../keep folder; ln -s ../keep/file file; ln -s none dangling; ln -s . loop; ln ../keep/file hard
            mkfifo pipe; touch '..\keep' '*' ' %A% ' $'line\nbreak' $'\xff' C:
            mkdir -p $(printf 'a-name-of-thirty-characters-%d/' {1..200}))"});
        // The 200 nested names add up to 6292 bytes, while Linux takes paths of up to 4096. A
        // removal that hands the whole path to the system would fail here.
        ASSERT_EQ(made.ExitCode, 0) << qPrintable(made.Errors);
        EXPECT_THAT(RunStep(type, properties), Succeeds());
        EXPECT_EQ(Tree(), (type == Clean ? QStringList{"d/", "keep/file"} : QStringList{"keep/file"}));
        // d/hard shares its inode with keep/file, so lifting the read-only state of the one in
        // order to remove it would show on the other.
        EXPECT_TRUE(GetFileInfo("keep/file").IsReadOnly);
    }
}

TEST_F(Directories, RemovesTreesOfAnyDepthWithTheUsualLimitOfOpenFiles) {
    constexpr int depth = 5000;
    for (const auto& [type, properties] :
         {std::pair(Clean, "Directory: d"), {Delete, "FileOrDirectory: d, DeleteTree: true"}}) {
        // The path has 10004 bytes: 2 for "d/", 5000 times 2 for "x/" and 2 for "y/". mkdir -p
        // also copes with the d that Clean left in the round before.
        const TProgramResult made = RunProgram("mkdir", {"-p", "d/" + QString("x/").repeated(depth) + "y/"});
        ASSERT_EQ(made.ExitCode, 0) << qPrintable(made.Errors);
        // Files near the top make the walk remove files as well as folders on its way.
        Make({"d/x/file", "d/x/x/file"});
        Write("project.yaml", ("steps: [{type: " + type + ", " + properties + "}]").toUtf8());
        // The project runs as a program of its own, so the limit on open files applies to it and
        // not to the test. A walk that kept a file open for each of the 5000 levels would have to
        // fit them all under that limit.
        EXPECT_THAT(RunProject("project.yaml", {.OpenFiles = UsualOpenFiles}), ExitsCleanly());
        EXPECT_EQ(Tree(), (type == Clean ? QStringList{"d/", "project.yaml"} : QStringList{"project.yaml"}));
    }
}

TEST_F(Directories, NeverEmptiesWhatALinkAtTheTopPointsTo) {
    Make({"keep/file"});
    Link("link", "keep");
    // A slash or "/." at the end makes the system follow the link, so Clean has to recognise the
    // link behind such endings too.
    EXPECT_THAT(RunStep(Clean, "Directory: link/"), FailsWith("link: Is a link"));
    EXPECT_THAT(RunStep(Clean, "Directory: link/."), FailsWith("link: Is a link"));
    EXPECT_THAT(RunStep(Delete, "FileOrDirectory: link/./, DeleteTree: true"), FailsWith("link/./: Ends in"));
    // Delete takes the link itself away and leaves the folder behind it, which the tree below
    // confirms.
    EXPECT_THAT(RunStep(Delete, "FileOrDirectory: link/, DeleteTree: true"), Succeeds());
    EXPECT_THAT(Tree(), ElementsAre("keep/file"));
}

TEST_F(Directories, NeverRemovesDotDotOrWhatHoldsTheProject) {
    Make({"w/d/file", "keep"});
    // Each refusal is compared with this snapshot, so a step that fails only after it has removed
    // something is caught as well.
    const QStringList before = Tree();
    // rm refuses the paths that end in "." or "..": what they stand for is not what they name.
    for (const QString path : {".", "..", "w/d/..", "w/d/../", "w/.", "./"}) {
        EXPECT_NE(RunProgram("rm", {"-r", path}).ExitCode, 0) << qPrintable(path);
        EXPECT_THAT(RunStep(Delete, "FileOrDirectory: '" + path + "', DeleteTree: true, DeleteReadOnly: true"),
                    FailsWith(path + ": "))
            << qPrintable(path);
        EXPECT_EQ(Tree(), before) << qPrintable(path);
    }
    // Each of these spellings leads to the project's folder or one that holds it. The last goes
    // from w/d up to w, to the project's folder and to its parent, then back down into work.
    for (const QString& path : QStringList{Path(), Path("../work/"), "C:\\", "w/d/../../../work"}) {
        EXPECT_THAT(RunStep(Delete, "FileOrDirectory: '" + path + "', DeleteTree: true"),
                    FailsWith(": Holds the project's folder, " + Path() + ", which is never emptied or removed"));
        EXPECT_EQ(Tree(), before) << qPrintable(path);
    }
    // Clean does not refuse a path for ending in dots, only for where it leads: "w/.." is the
    // project's folder and is refused, while "w/d/.." below is w and is emptied.
    for (const QString& path : QStringList{".", "..", "w/..", "./", Path(".."), "C:\\"}) {
        EXPECT_THAT(RunStep(Clean, "Directory: '" + path + "'"), FailsWith(": Holds the project's folder"));
        EXPECT_EQ(Tree(), before) << qPrintable(path);
    }
    EXPECT_THAT(RunStep(Clean, "Directory: w/d/.."), Succeeds());
    EXPECT_THAT(Tree(), ElementsAre("keep", "w/"));
}

// The project lies in p and the run starts in start/deep, so the two folders are guarded
// separately. "../start" counts from the project's folder; from the working folder it would be
// start/start, which does not exist.
TEST_F(Directories, NeverRemovesTheFolderThatTheRunStartedIn) {
    Make({"start/deep/file", "other/file"});
    for (const QString& type : {Delete, Clean}) {
        const QString property = type == Delete ? "FileOrDirectory" : "Directory";
        const auto run = [&](const QString& folder) {
            Write("p/project.yaml", ("steps: [{type: " + type + ", " + property + ": " + folder + "}]").toUtf8());
            return RunProject(Path("p/project.yaml"), {.WorkingFolder = Path("start/deep")});
        };
        const TProgramResult refused = run("../start");
        EXPECT_EQ(refused.ExitCode, 1);
        EXPECT_THAT(refused.Output, HasText("Holds the folder that the run started in, " + Path("start/deep")));
        // Delete comes first and leaves other/file in place, so Clean still has something to
        // remove in the second round.
        EXPECT_EQ(run("../other").ExitCode, type == Delete ? 1 : 0) << qPrintable(type); // Delete needs DeleteTree.
    }
    EXPECT_THAT(Tree(), ElementsAre("other/", "p/project.yaml", "start/deep/file"));
}

// w/up leads back to the parent of w, so w/up/w is w itself. The removal takes the link away with
// the rest of the content, after which the path no longer resolves. The folder must still go, so
// it cannot be looked up by that path again at the end.
TEST_F(Directories, RemovesWhatThePathNamedEvenWhenItLedThroughTheTree) {
    Make({"w/d/file"});
    Link("w/up", "..");
    EXPECT_THAT(RunStep(Delete, "FileOrDirectory: w/up/w, DeleteTree: true"), Succeeds());
    EXPECT_FALSE(Exists("w"));
}

// The read-only folder a stays although it is empty, while b goes; one retry precedes the error. A
// missing folder fails by default here, the reverse of Delete.
TEST_F(Directories, CleanFailsWhenSomethingIsLeft) {
    Make({"d/a/", "d/b"});
    SetFileAttributes("d/a", faReadOnly);
    EXPECT_THAT(RunStep(Clean, "Directory: d").Log,
                ElementsAre("info: Cleaning directory : d", "warning: Permission denied : Retrying..",
                            "error: Unable to clean directory : d", "error: d/a: Permission denied"));
    EXPECT_THAT(Tree(), ElementsAre("d/a/"));
    EXPECT_THAT(RunStep(Clean, "Directory: none"), FailsWith("Directory not found : none"));
    EXPECT_THAT(RunStep(Clean, "Directory: none, FailIfNoDirectory: false"), Succeeds());
}

TEST_F(Directories, AStopEndsTheRemoval) {
    Make({"d/a", "d/b", "d/c"});
    // The stop comes with the line that announces b, ahead of its removal, so a alone is gone.
    StopAt = "Deleting d/b";
    EXPECT_EQ(RunStep(Delete, "FileOrDirectory: d, DeleteTree: true, LogDeletedFiles: true").Result,
              TRunResult::Stopped);
    EXPECT_THAT(Tree("d"), ElementsAre("b", "c"));
}

/// Calls `meddle` ahead of each file's removal and before each folder is entered.
struct TMeddledRemover : TTreeRemover {
    explicit TMeddledRemover(std::function<void(const QString&)> meddle) : TTreeRemover(true), Meddle(meddle) {}

    void OnEnterFolder(const QString& path) override { Meddle(path); }
    void OnFile(const QString& path, const TRemove& remove) override {
        Meddle(path);
        remove();
    }

    std::function<void(const QString&)> Meddle;
};

TEST_F(Directories, RemovalCopesWithATreeThatChanges) {
    Make({"d/file", "d/folder/", "keep/file"});
    // Each entry is already gone when its turn comes: rmdir is tried only if the path could not be
    // removed as a file. Empty must take a vanished entry as done, since an exception here would
    // fail the test.
    TMeddledRemover([](const QString& path) { QFile::remove(path) || QDir().rmdir(path); }).Empty("d");

    Make({"d/folder/"});
    // The folder is swapped for a link to keep just before the walk enters it. Following the link
    // would empty keep, so the walk has to notice the change and throw with the path.
    TMeddledRemover swapping([](const QString& path) {
        QDir().rmdir(path);
        Link(path, "../keep");
    });
    EXPECT_THAT([&] { swapping.Empty("d"); }, ThrowsText("d/folder"));
    EXPECT_TRUE(Exists("keep/file"));
}

/// Logs each removal as it comes and what ends the walk. `meddle` runs ahead of each file's removal.
struct TLoggedRemover : TTreeRemover {
    TLoggedRemover(unsigned releasingThreads, std::function<void(const QString&)> meddle)
        : TTreeRemover(false, releasingThreads), Meddle(std::move(meddle)) {}

    // The line is logged before the removal is tried, so a file that cannot be removed is still in
    // the log, right before the error that it caused.
    void OnFile(const QString& path, const TRemove& remove) override {
        Meddle(path);
        Log << "file " + path;
        remove();
    }
    void OnFolder(const QString& path, const TRemove& remove) override {
        Log << "folder " + path;
        remove();
    }

    // The exception becomes the last line of the log, so order, stopping point and error can be
    // compared between two runs as one list.
    QStringList EmptyAndLog(const QString& folder) {
        try {
            Empty(folder);
        } catch (const std::exception& error) {
            Log << QString("threw ") + error.what();
        }
        return Log;
    }

    std::function<void(const QString&)> Meddle;
    QStringList Log;
};

// The files are let go of on other threads, but their names go one after another as on one thread alone: a removal
// stops at the same file with the same error, and leaves the same files.
TEST_F(Directories, RemovalOnSeveralThreadsEndsAsOnOne) {
    const bool isRoot = geteuid() == 0;
    const QString stopper = "d/m/f150";
    // Root passes every check of the system, but not a file that may not change.
    const auto makeUnremovable = [&] {
        // For a plain user, taking the write permission from d/m blocks the removal of each file
        // in it, not just of the stopper. A failed chattr or chmod ends the test at the assertion
        // on Prepare.
        return isRoot ? RunProgram("chattr", {"+i", stopper}).ExitCode == 0 : chmod("d/m", 0555) == 0;
    };
    // Has to run before remove_all, which would otherwise throw on what was made unremovable.
    const auto makeRemovable = [&] {
        if (isRoot)
            RunProgram("chattr", {"-i", stopper});
        chmod("d/m", 0755);
    };
    struct TCase {
        const char* Name;
        std::function<bool()> Prepare;
        std::function<void(const QString&)> Meddle;
    };
    const TCase cases[] = {
        {"a read-only file",
         [&] {
             SetFileAttributes(stopper, faReadOnly);
             return true;
         },
         [](const QString&) {}},
        {"a file that cannot be removed", makeUnremovable, [](const QString&) {}},
        // Root may still remove the files of a read-only folder, but the walk leaves the folder itself.
        {"a folder made read-only on the way", [] { return true; },
         [&](const QString& path) {
             if (path == stopper)
                 chmod("d/m", 0555);
         }},
    };
    for (const TCase& each : cases) {
        std::map<unsigned, std::pair<QStringList, QStringList>> outcomes;
        // The run without threads comes first and is the reference that the threaded run must
        // match.
        for (const unsigned threads : {0u, TTreeRemover::ReleasingThreads}) {
            QStringList files;
            // Index divided by 100 picks the folder: 0 to 99 go to a, 100 to 199 to m and 200 to
            // 299 to z. The stopper d/m/f150 thus has a whole folder ahead of it and one behind
            // it.
            for (int index = 0; index < 300; ++index)
                files << QString("d/%1/f%2").arg(QChar("amz"[index / 100])).arg(index);
            Make(files);
            ASSERT_TRUE(each.Prepare()) << each.Name;
            TLoggedRemover remover(threads, each.Meddle);
            outcomes[threads] = {remover.EmptyAndLog("d"), Tree("d")};
            makeRemovable();
            std::filesystem::remove_all("d");
        }
        const auto& [log, left] = outcomes[0];
        EXPECT_THAT(log.last(), HasText("threw d/m")) << each.Name;
        EXPECT_FALSE(left.filter("m/").isEmpty()) << each.Name;
        // The walk ended in m, so nothing of z may be gone, not even by a thread that ran ahead.
        EXPECT_THAT(left, Contains("z/f200")) << each.Name;
        EXPECT_EQ(outcomes[TTreeRemover::ReleasingThreads], outcomes[0]) << each.Name;
    }
}

// Each file is let go of before the removal returns, so what it held is free for the next step.
TEST_F(Directories, RemovalFreesTheRoomOfItsFilesBeforeItReturns) {
    const TSmallDisk disk(Path("disk"), 2 << 20);
    if (!disk.IsMounted())
        GTEST_SKIP() << "Only root can mount a file system";
    QStringList files;
    for (int index = 0; index < 400; ++index)
        files << QString("disk/d/%1/f%2").arg(index % 7).arg(index);
    Make(files);
    // 400 files of 4096 bytes take 1638400 of the disk's 2097152 bytes. The file of 1945600 bytes
    // written at the end fits only once their room is free.
    for (const QString& file : files)
        Write(file, QByteArray(4096, 'x'));
    EXPECT_THAT(RunStep(Delete, "FileOrDirectory: disk/d, DeleteTree: true"), Succeeds());
    // Nothing of the process refers to a removed file any more.
    for (const auto& link : std::filesystem::directory_iterator("/proc/self/fd")) {
        // The iterator lists descriptors that may be closed by the time their link is read. With
        // an error code that gives an empty path instead of an exception.
        std::error_code closedMeanwhile;
        EXPECT_THAT(std::filesystem::read_symlink(link, closedMeanwhile).string(), Not(testing::EndsWith("(deleted)")));
    }
    QFile whole(Path("disk/whole"));
    ASSERT_TRUE(whole.open(QIODevice::WriteOnly));
    EXPECT_EQ(whole.write(QByteArray(1900 << 10, 'x')), 1900 << 10);
    // QFile buffers what is written, so a lack of room may show only when the data is flushed.
    EXPECT_TRUE(whole.flush());
}

// With few files to spare, few are held, and the tree goes as it does otherwise.
TEST_F(Directories, RemovesATreeUnderTightLimits) {
    QStringList files;
    for (int index = 0; index < 200; ++index)
        files << QString("d/%1/f%2").arg(index % 3).arg(index);
    Write("project.yaml", "steps: [{type: action.directory.delete, FileOrDirectory: d, DeleteTree: true}]");
    for (const int openFiles : {16, 24, 64}) {
        // The tree is built again for each limit, as the round before has removed it.
        Make(files);
        EXPECT_THAT(RunProject("project.yaml", {.OpenFiles = openFiles}), ExitsCleanly()) << openFiles;
        EXPECT_THAT(Tree(), ElementsAre("project.yaml")) << openFiles;
    }
}

TEST_F(Directories, TheRootOfTheSystemIsNeverEmptied) {
    // The hook throws at the first file or folder, so a walk that did start would end there with
    // another text than the one expected.
    TMeddledRemover harmless([](const QString&) { throw std::logic_error("It was entered"); });
    EXPECT_THAT([&] { harmless.Empty("/."); }, ThrowsText("root of the system"));
}

// The target taken is empty on purpose: the system's own rename replaces an empty folder without
// complaint, and the step has to fail instead.
TEST_F(Directories, MovingNeverReplaces) {
    Make({"a/file", "taken/"});
    EXPECT_THAT(RunStep(Move, "Directory: a, DestinationDirectory: taken").Log,
                ElementsAre("error: Error moving Directory : a to : taken", "error: Error : File exists"));
    EXPECT_THAT(RunStep(Move, "Directory: a/, DestinationDirectory: taken/b").Log,
                ElementsAre("success: Directory : a/ moved to : taken/b"));
    EXPECT_THAT(Tree(), ElementsAre("taken/b/file"));
}

TEST_F(Directories, RenamesADirectoryInItsParent) {
    Make({"p/a/file", "p/taken/"});
    for (const QString name : {"taken/x", "taken\\x", "D:x"})
        EXPECT_THAT(RunStep(Rename, "SourceDirectory: p/a, NewDirName: " + name), FailsWith("illegal characters"));
    // OverWriteExisting does not extend to folders: the existing one stays, though it is empty.
    EXPECT_THAT(RunStep(Rename, "SourceDirectory: p/a, NewDirName: taken, OverWriteExisting: true"),
                FailsWith(R"(Unable to rename Directory "p/a" to "taken")"));
    EXPECT_THAT(RunStep(Rename, "SourceDirectory: p/a/file, NewDirName: b"), FailsWith("doesn't exist"));
    EXPECT_THAT(RunStep(Rename, "SourceDirectory: p/a/, NewDirName: b").Log,
                ElementsAre(R"(success: Directory "p/a/" renamed to "b")"));
    EXPECT_THAT(Tree("p"), ElementsAre("b/file", "taken/"));
}

TEST_F(Directories, RenamesAFileAndReplacesOnlyOnRequest) {
    Make({"p/a", "p/b"});
    const QString file = "RenameDir: false, SourceFile: ";
    EXPECT_THAT(RunStep(Rename, file + "p/a, NewDirName: b"), FailsWith("File exists"));
    // Renaming a file to its own name with overwriting on must not remove it first. The content
    // read at the end would show the loss.
    EXPECT_THAT(RunStep(Rename, file + "p/a, NewDirName: a, OverWriteExisting: true"), Succeeds());
    EXPECT_THAT(RunStep(Rename, file + "p/a, NewDirName: b, OverWriteExisting: true"), Succeeds());
    // For a file the new name may be a full path, which takes it out of p; the folder rename above
    // refuses a name with a drive.
    EXPECT_THAT(RunStep(Rename, file + R"(p/b, NewDirName: C:\c)"), Succeeds());
    EXPECT_THAT(Tree(), ElementsAre("c", "p/"));
    // Make fills a file with its own path, so "p/a" proves that a replaced b and then moved on.
    EXPECT_EQ(Read("c"), "p/a");
}

} // namespace
} // namespace Ox

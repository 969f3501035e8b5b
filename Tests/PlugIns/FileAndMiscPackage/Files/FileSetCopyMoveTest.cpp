/*
 * Runs the step that copies or moves the files of a file set, and checks where they end up, with
 * which attributes, and that a failure or a stop loses none. The fixture declares a set S over the
 * folder "in", and ToOut sends it to "out" with room for further properties. Make writes a file's
 * path into it, so the content of a target shows which source it came from. The tests with very
 * deep trees run the program as a process of its own, under a limit on open files or on the stack.
 */
#include "Support/PageTest.h"

#include <QFile>

namespace Ox {
namespace {

const QString CopyMove = "action.fileset.copymove";
const QString ToOut = "FileSetName: S, DestinationFolder: out, ";

class FileSetCopyMove : public TPageTest {
protected:
    FileSetCopyMove() { Preamble = "fileSets: {S: {base: in}}"; }

    /// Runs the step after the set has been listed and `between` has run.
    TRun RunAfter(const QString& between, const QString& properties) {
        // Measuring the size of S first makes the program list it, so the last step may work from
        // that older list. The base comes from a variable so that `between`, one step in braces,
        // can change it.
        return Run("variables: {Base: in}\nfileSets: {S: {base: $(Base)}}\n"
                   "steps: [{type: action.file.getsize, UseFileSet: true, FileSetName: S}, " +
                   between + ", {type: " + CopyMove + ", " + ToOut + properties + "}]");
    }
};

TEST_F(FileSetCopyMove, KeepsTheHierarchyOrFlattensIt) {
    // The sizes give the percentages: after in/a, 1 of 4 bytes is done, which is 25. The inner
    // folder is called "in" as well, so the base must come off the path just once, and in/in/b
    // goes to out/in/b.
    Write("in/a", "1");
    Write("in/in/b", "123");
    SetFileAttributes("in/a", faHidden | faReadOnly);
    const TRun run = RunStep(CopyMove, R"(FileSetName: S, DestinationFolder: C:\out, ClearAttributes: true)");
    EXPECT_THAT(run.Log, ElementsAre("group: Copying 2 files", "info: Copying " + Path("in/a") + R"( to C:\out\a...)",
                                     "info: Copying " + Path("in/in/b") + R"( to C:\out\in\b...)", "end group",
                                     "success: Finished Copying files in FileSet S"));
    EXPECT_THAT(run.Percentages, ElementsAre(0, 25, 25, 100));
    EXPECT_EQ(GetFileAttributes("out/a"), 0u);

    // A move takes the files but leaves the emptied folder in/in/ behind.
    EXPECT_THAT(RunStep(CopyMove, "FileSetName: S, DestinationFolder: flat, RecreateHierarchy: false, Move: true"),
                Succeeds());
    EXPECT_THAT(Tree(), ElementsAre("flat/a", "flat/b", "in/in/", "out/a", "out/in/b"));
}

TEST_F(FileSetCopyMove, AppliesTheOverwriteMode) {
    const struct {
        const char* Mode;
        TFileAttributes Attributes;
        const char* Line;
        const char* Content;
    } cases[] = {
        {"owFail", faNormal, "error: Error : Destination file out/a already exists.", "out/a"},
        {"owIgnore", faNormal, "warning: (Destination file already exists. Skipping.)", "out/a"},
        {"owOverwrite", faNormal, "warning: Overwriting destination file out/a", "in/a"},
        {"owOverwrite", faReadOnly, "error: Error : Destination file out/a is read only.", "out/a"},
        {"owReadOnly", faReadOnly, "warning: Overwriting destination file out/a", "in/a"},
    };
    for (const QString move : {"false", "true"}) {
        for (const auto& each : cases) {
            // The file may be read-only from the case before; removing it lets Make write it
            // afresh.
            QFile::remove("out/a");
            Make({"in/a", "out/a"});
            SetFileAttributes("out/a", each.Attributes);
            const TRun run = RunStep(CopyMove, ToOut + "Move: " + move + ", OverwriteMode: " + each.Mode);
            EXPECT_THAT(run.Log, Contains(each.Line));
            EXPECT_EQ(run.Result == TRunResult::Failed, each.Line[0] == 'e');
            EXPECT_EQ(Read("out/a"), each.Content);
            // The source may be gone only after a move that really replaced out/a. A skipped or
            // refused move has to keep it.
            EXPECT_EQ(Exists("in/a"), move == "false" || Read("out/a") == "out/a");
        }
    }
}

TEST_F(FileSetCopyMove, CopesWithAListThatIsOutOfDate) {
    const QString deleteIt = "{type: action.files.delete, FileSpec: in/a}";
    Make({"in/a"});
    // The set still lists in/a, which has been deleted. That is a warning by default and a failure
    // on request, while RefreshBefore lists the set again, finds it empty and succeeds.
    EXPECT_THAT(RunAfter(deleteIt, "").Log, Contains("warning: Skipping file not found : " + Path("in/a")));
    Make({"in/a"});
    EXPECT_THAT(RunAfter(deleteIt, "FailIfFileNotFound: true"), FailsWith("File not found : "));
    Make({"in/a"});
    EXPECT_THAT(RunAfter(deleteIt, "FailIfFileNotFound: true, RefreshBefore: true"), Succeeds());

    // The folder "i" is the start of the text "in", but does not hold it.
    Make({"in/sub/a"});
    EXPECT_THAT(RunAfter("{type: action.script.run, scripts: {OnExecute: Variables.Base = 'i'}}", "").Log,
                Contains(HasText("not contained within FileSet base directory")));
    // No folder relative to the new base can be worked out for in/sub/a, so it lands at the top of
    // "out" and not in out/sub.
    EXPECT_THAT(Tree("out"), ElementsAre("a"));
}

TEST_F(FileSetCopyMove, FailsWithoutLosingAFile) {
    Make({"in/a", "in/b", "file"});
    EXPECT_THAT(RunStep(CopyMove, "FileSetName: S, DestinationFolder: file/x"),
                FailsWith("Error : Unable to create directory file/x - "));
    // Source and target are the same file here, so overwriting it and then deleting the source
    // would lose it.
    EXPECT_THAT(RunStep(CopyMove, "FileSetName: S, DestinationFolder: in, Move: true, OverwriteMode: owOverwrite"),
                FailsWith("Error : Unable to copy file. Received "));
    EXPECT_THAT(Tree(), ElementsAre("file", "in/a", "in/b"));
}

TEST_F(FileSetCopyMove, AStoppedMoveLosesNoFile) {
    Make({"in/a", "in/b"});
    // Both files have 4 bytes, so 50 is reached once in/a is done, and the stop takes effect
    // before in/b.
    StopAt = "progress: 50";
    EXPECT_EQ(RunStep(CopyMove, ToOut + "Move: true").Result, TRunResult::Stopped);
    EXPECT_THAT(Tree(), ElementsAre("in/b", "out/a"));
}

TEST_F(FileSetCopyMove, NeverMovesASecondFileOntoTheFirst) {
    Make({"in/a", "in/sub/a", "out/a"});
    // Without the hierarchy both sources aim at out/a. The mode allows replacing the file that was
    // there before, but a second move would destroy the one remaining copy of in/a.
    EXPECT_THAT(RunStep(CopyMove, ToOut + "Move: true, RecreateHierarchy: false, OverwriteMode: owOverwrite"),
                FailsWith("has already been moved to out/a"));
    EXPECT_EQ(Read("out/a"), "in/a");
    EXPECT_THAT(Tree("in"), ElementsAre("sub/a"));
}

TEST_F(FileSetCopyMove, CopiesAndMovesTreesOfAnyDepthWithTheUsualLimitOfOpenFiles) {
    // All but the top file are read-only.
    MakeDeepTree("in", 5000, R"(if ($level % 1000 == 0) { put("f$level", "$level\n"); chmod 0444, "f$level"; })",
                 R"(put("bottom", "bottom\n"); chmod 0444, "bottom";)");
    Write("in/top", "top\n");
    // Prints mode, size and the path below the tree, so listings of different trees can be
    // compared.
    const auto files = [](const QString& tree, const QStringList& tests = {}) {
        return FindListing(tree, "%m %s %P\n", QStringList{"-type", "f"} + tests);
    };
    const QStringList source = files("in");
    // One numbered file per thousand levels makes five, and "bottom" and "top" make 7.
    ASSERT_EQ(source.size(), 7);
    ASSERT_EQ(files("in", {"-perm", "-u=w"}).size(), 1);

    Write("project.yaml", "fileSets: {S: {base: in}}\n"
                          "steps:\n"
                          "- {type: action.fileset.copymove, FileSetName: S, DestinationFolder: copy, "
                          "ClearAttributes: true}\n"
                          "- {type: action.fileset.copymove, FileSetName: S, DestinationFolder: moved, Move: true}\n");
    // A path through 5000 folders is longer than the 4096 bytes Linux takes in one call, and
    // keeping a folder open per level would need thousands of open files at once.
    ASSERT_THAT(RunProject("project.yaml", {.OpenFiles = UsualOpenFiles}), ExitsCleanly());
    // Clearing the attributes lets the owner write each copy.
    EXPECT_EQ(files("copy", {"-perm", "-u=w"}).size(), source.size());
    const auto withoutModes = [](QStringList listing) {
        // Sorted after the modes are cut off, since lines ordered by differing modes would not
        // pair up.
        listing.replaceInStrings(QRegularExpression("^\\d+ "), "").sort();
        return listing;
    };
    EXPECT_EQ(withoutModes(files("copy")), withoutModes(source));
    // Unlike the copy with cleared attributes, the move has to keep the modes, so they are
    // compared too.
    EXPECT_EQ(files("moved"), source);
    EXPECT_THAT(files("in"), IsEmpty());
}

TEST_F(FileSetCopyMove, MakesTheFoldersOfAnyDepthWithinASmallStack) {
    // All the folders above the one file are made at once, without a call for each, which would use up the stack.
    MakeDeepTree("in", 5000, {}, R"(put("bottom", "");)");
    Write("project.yaml", "fileSets: {S: {base: in}}\n"
                          "steps: [{type: action.fileset.copymove, FileSetName: S, DestinationFolder: out}]\n");
    // 256 KiB shared among 5000 nested calls would leave about 52 bytes for each. The shell sets
    // the limit and exec hands it on to the program, whose path arrives as $0.
    EXPECT_THAT(RunProgram("sh", {"-c", "ulimit -s 256 && exec \"$0\" run project.yaml", ProgramPath("corbello")}),
                ExitsCleanly());
    EXPECT_EQ(FindListing("out", "%y %P\n"), FindListing("in", "%y %P\n"));
}

TEST_F(FileSetCopyMove, PageMapsItsButtonsToTheMode) {
    for (const QString mode : {"owOverwrite", "owReadOnly", "owIgnore"}) {
        const TOpenPages pages = OpenPages(CopyMove, "OverwriteMode: " + mode);
        // The box for read-only files goes with the two modes that overwrite.
        EXPECT_EQ(pages.IsEnabled("cbOverwriteReadonly"), mode != "owIgnore");
        EXPECT_THAT(pages.Saved(), ElementsAre("OverwriteMode: " + mode));
    }
}

} // namespace
} // namespace Ox

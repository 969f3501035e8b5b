/*
 * Checks that steps run by a plain user treat a file owned by root as read-only, even where the
 * folder's permissions would let that user replace it. Each case rebuilds the folder u, hands most
 * of it to the user and runs a project of one step in a program of its own. The exit code and the
 * files left in u then tell whether the step kept its hands off or did as it was asked.
 */
#include "Platform/System/Strings.h"
#include "Support/FolderTest.h"

#include <sys/stat.h>
#include <unistd.h>

namespace Ox {
namespace {

/// Files of root's, writable by root alone, in a folder of a plain user's own: the user may replace or delete them
/// only on request, as for a file without the write permission.
class ForeignFiles : public TFolderTest {
protected:
    // Skipping here also skips the test body, so nothing is run as a user who cannot get in.
    void SetUp() override {
        if (const std::optional<QString> reason = LetInPlainUser())
            GTEST_SKIP() << qPrintable(*reason);
    }

    /// Runs one step as the plain user, in a fresh copy of the files.
    TProgramResult RunAsPlainUser(const QString& step) {
        // Files left by the case before, or already deleted by it, would otherwise decide the next
        // one.
        RunProgram("rm", {"-rf", "u"});
        Make({"u/in/a.txt", "u/out/a.txt", "u/tree/sub/file"});
        Write("u/out/a.txt", "[Main]\nKey=old\n");
        Write("u/project.yaml", ("fileSets: {In: {base: in}}\nsteps: [" + step + "]").toUtf8());
        // Leaves out u/out/a.txt and u/tree/sub/file, which therefore stay with root. Their
        // folders do change hands, and since Unix asks for write permission on the folder when a
        // file is deleted or renamed, the system itself would not stop the user.
        for (const char* path : {"u", "u/in", "u/in/a.txt", "u/out", "u/tree", "u/tree/sub"})
            EXPECT_EQ(chown(path, Nobody, Nobody), 0) << path;
        return RunProject(Path("u/project.yaml"), {.User = Nobody});
    }
};

TEST_F(ForeignFiles, AreReadOnlyToEveryWriterAndRemover) {
    // An empty Tree stands for the untouched files. A folder left empty is listed with a slash, as
    // "out/" is after its only file is deleted, whereas the deleted tree leaves no entry at all.
    const struct {
        QString Step;
        bool Succeeds;
        QStringList Tree;
    } cases[] = {
        {"{type: action.files.copy, FileSpec: in/a.txt, Target: out/a.txt}", false, {}},
        {"{type: action.files.copy, FileSpec: in/a.txt, Target: out/a.txt, OverwriteReadOnly: true}", true, {}},
        {"{type: action.files.move, FileSpec: in/a.txt, Target: out/a.txt}", false, {}},
        {"{type: action.fileset.copymove, FileSetName: In, DestinationFolder: out, OverwriteMode: owOverwrite}",
         false,
         {}},
        {"{type: action.text.findreplace, SourcePath: out/a.txt, SearchString: old, ReplacementText: new, "
         "ReplacementMode: trOriginalFile}",
         false,
         {}},
        {"{type: action.ini.write, IniFile: out/a.txt, Section: Main, ValueName: Key, NewValue: new}", false, {}},
        {"{type: action.files.delete, FileSpec: out/a.txt}", false, {}},
        {"{type: action.files.delete, FileSpec: out/a.txt, DeleteReadOnly: true}",
         true,
         {"in/a.txt", "out/", "project.yaml", "tree/sub/file"}},
        {"{type: action.directory.delete, FileOrDirectory: tree, DeleteTree: true}", false, {}},
        {"{type: action.directory.delete, FileOrDirectory: tree, DeleteTree: true, DeleteReadOnly: true}",
         true,
         {"in/a.txt", "out/a.txt", "project.yaml"}},
    };
    const QStringList untouched = {"in/a.txt", "out/a.txt", "project.yaml", "tree/sub/file"};
    for (const auto& each : cases) {
        const TProgramResult run = RunAsPlainUser(each.Step);
        SCOPED_TRACE(qPrintable(each.Step + '\n' + run.Output));
        EXPECT_EQ(run.ExitCode, each.Succeeds ? 0 : 1);
        EXPECT_EQ(Tree("u"), each.Tree.isEmpty() ? untouched : each.Tree);
        // The list of names would not show a file that was refused but had been rewritten or
        // emptied on the way.
        if (!each.Succeeds) {
            EXPECT_EQ(Read("u/out/a.txt"), "[Main]\nKey=old\n");
            EXPECT_TRUE(Exists("u/tree/sub/file"));
        }
    }
}

} // namespace
} // namespace Ox

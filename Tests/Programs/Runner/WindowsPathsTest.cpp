#include "Platform/System/Paths.h"
#include "Support/FolderTest.h"

namespace Ox {
namespace {

/// Paths that mean something only on Windows, run through `corbello run`. Drive C is the test's folder.
class WindowsPaths : public TFolderTest {
protected:
    /// The test's folder written from the system's root, as Windows writes it: "\tmp\...\work".
    static QString FromRoot(const QString& path) { return WithDelimiter(path, '\\'); }

    /// Runs one step from a project in `folder`.
    TProgramResult RunStep(const QString& folder, const QString& step) {
        const QString project = JoinPath(folder, "project.yaml");
        Write(project, ("steps: [" + step + "]").toUtf8());
        return RunProject(project);
    }
};

TEST_F(WindowsPaths, ANetworkPathIsNotFound) {
    Make({"in/a.txt", "out/a.txt", "out/sub/"});
    // Taken for a path of the system, it would lead into the test's folder: "\\tmp\...\work\out".
    const QString share = '\\' + FromRoot(Path("out"));
    const QString steps[] = {
        "{type: action.files.copy, FileSpec: in/a.txt, Target: '" + share + "\\new', TargetIsDir: true, Force: true}",
        "{type: action.files.copy, FileSpec: '" + share + "\\a.txt', Target: in/b.txt}",
        "{type: action.files.delete, FileSpec: '" + share + "\\*.*'}",
        "{type: action.directory.create, FileOrDirectory: '" + share + "\\new', Force: true}",
        "{type: action.directory.delete, FileOrDirectory: '" + share + "\\sub'}",
        "{type: action.directory.clean, Directory: '" + share + "'}",
        "{type: action.textfile.create, NewFileName: '" + share + "\\new.txt'}",
    };
    for (const QString& step : steps) {
        const TProgramResult run = RunStep(".", step);
        EXPECT_EQ(run.ExitCode, 1) << qPrintable(step);
        EXPECT_THAT(run.Output, HasText("The network path was not found.")) << qPrintable(run.Output);
    }
    EXPECT_THAT(Tree(), ElementsAre("in/a.txt", "out/a.txt", "out/sub/", "project.yaml"));
}

TEST_F(WindowsPaths, ARootRelativePathIsOnTheDriveOfTheProjectsFolder) {
    AddSettings("host.ini", "D=" + Path("d").toUtf8());
    Make({"a.txt", "d/p/", "../elsewhere/"});
    // From the root of the system, each would lead into the test's folder.
    const QString target = FromRoot(Path("x"));
    const std::pair<QString, QString> cases[] = {
        {".", Path(target.mid(1))},
        {"d/p", Path("d" + target)},
        {Path("../elsewhere"), Path(target.mid(1))},
    };
    for (const auto& [folder, expected] : cases) {
        const QString step = "{type: action.files.copy, FileSpec: " + Path("a.txt") + ", Target: '" + target +
                             "', TargetIsDir: true, Force: true}";
        const TProgramResult run = RunStep(folder, step);
        EXPECT_EQ(run.ExitCode, 0) << qPrintable(run.Output);
        EXPECT_EQ(Read(WithDelimiter(expected, '/') + "/a.txt"), "a.txt") << qPrintable(folder);
        RunStep(folder, "{type: action.directory.delete, FileOrDirectory: '" + target + "', DeleteTree: true}");
        EXPECT_FALSE(Exists(WithDelimiter(expected, '/'))) << qPrintable(folder);
    }
    EXPECT_FALSE(Exists("x"));
}

// Windows' rule is the peer: "C:name" lies on drive C, from the current folder when that is on drive C, else from the
// drive's root; it is never a name that holds the colon.
TEST_F(WindowsPaths, ADriveRelativePathStartsAtTheFolderThatIsCurrentOnItsDrive) {
    AddSettings("host.ini", "D=" + Path("d").toUtf8());
    Make({"a.txt", "sub/", "d/p/", "../elsewhere/"});
    const struct {
        QString Folder, Target, Expected;
    } cases[] = {
        {".", "C:b.txt", "b.txt"},
        {".", "c:sub\\b.txt", "sub/b.txt"},
        {".", "D:b.txt", "d/b.txt"},
        {"d/p", "D:b.txt", "d/p/b.txt"},
        {"d/p", "D:..\\b.txt", "d/b.txt"},
        {"d/p", "C:b.txt", "b.txt"},
        {Path("../elsewhere"), "C:b.txt", "b.txt"},
        {".", "Q:b.txt", ""},
    };
    for (const auto& [folder, target, expected] : cases) {
        const QString step = "{type: action.files.copy, FileSpec: " + Path("a.txt") + ", Target: '" + target + "'}";
        const TProgramResult run = RunStep(folder, step);
        EXPECT_EQ(run.ExitCode, expected.isEmpty() ? 1 : 0) << qPrintable(target + '\n' + run.Output);
        if (!expected.isEmpty()) {
            EXPECT_EQ(Read(expected), "a.txt") << qPrintable(folder + ": " + target);
        }
        const QStringList tree = Tree() + Tree("../elsewhere");
        EXPECT_FALSE(tree.join(' ').contains(':')) << qPrintable(tree.join(' '));
        if (!expected.isEmpty())
            DeleteFile(expected);
    }
    // A file specification and a folder, with "C:" alone for the folder that is current on the drive.
    Write("sub/s.txt", "s");
    const QString step = "{type: action.files.copy, FileSpec: 'C:*.txt', Target: 'D:', TargetIsDir: true}";
    EXPECT_EQ(RunStep("sub", step).ExitCode, 0);
    EXPECT_THAT(Tree("d"), ElementsAre("p/project.yaml", "s.txt"));
}

// Windows' rule is the peer: the root of a drive cannot be removed, emptied or moved away, as "/" cannot here.
TEST_F(WindowsPaths, NoStepRemovesOrEmptiesTheRootOfADrive) {
    AddSettings("host.ini", "D=" + Path("d").toUtf8() + "\nE=" + Path("e").toUtf8());
    Make({"d/a.txt", "d/sub/b.txt", "e/", "proj/project.yaml", "proj/src/c.txt"});
    const QStringList before = Tree();
    const QString steps[] = {
        "{type: action.directory.delete, FileOrDirectory: 'D:\\', DeleteTree: true}",
        "{type: action.directory.delete, FileOrDirectory: 'D:', DeleteTree: true, DeleteReadOnly: true}",
        "{type: action.directory.delete, FileOrDirectory: '" + Path("d/") + "', DeleteTree: true}",
        "{type: action.directory.delete, FileOrDirectory: 'E:\\'}",
        "{type: action.directory.clean, Directory: 'D:\\'}",
        "{type: action.directory.clean, Directory: 'd:/.'}",
        "{type: action.files.delete, FileSpec: 'D:\\*.*'}",
        "{type: action.files.delete, FileSpec: 'D:*.txt'}",
        "{type: action.files.delete, FileSpec: '" + Path("d/*.*") + "'}",
        "{type: action.directory.move, Directory: 'E:\\', DestinationDirectory: '" + Path("moved") + "'}",
        "{type: action.directory.rename, SourceDirectory: 'E:\\', NewDirName: moved}",
        "{type: action.robocopy.mirror, SourceDir: src, DestDir: 'D:\\', Retries: 0}",
        "{type: action.robocopy.move, SourceDir: 'E:\\', DestDir: out, Retries: 0}",
    };
    for (const QString& step : steps) {
        const TProgramResult run = RunStep("proj", step);
        // The move has nothing to take, and the root of its source stays.
        const bool isMove = step.contains("robocopy.move");
        EXPECT_EQ(run.ExitCode, isMove ? 0 : 1) << qPrintable(step + '\n' + run.Output);
        QStringList after = Tree();
        after.removeAll("proj/out/");
        EXPECT_EQ(after, before) << qPrintable(step + '\n' + run.Output);
    }
}

} // namespace
} // namespace Ox

/*
 * Runs the file and folder loops on small trees and compares the values they hand out, their order
 * and their log lines with what is expected. Iterate builds a project whose loop puts each value
 * in the variable Value, and a child script collects them in Seen. Further tests change files
 * while the loop runs, stop a search, and click through the option pages. One test runs a whole
 * project on a very deep tree and takes its expected listings from find.
 */
#include "Support/PageTest.h"

namespace Ox {
namespace {

const QString Files = "action.file.iterator";
const QString Folders = "action.folder.iterator";

class FileIterators : public TPageTest {
protected:
    /// Runs a loop whose first child collects the values in the variable "Seen".
    TRun Iterate(const QString& type, const QString& properties, const QString& moreChildren = {}) {
        // The collecting script is the first child, so a value is recorded before moreChildren can
        // touch the files. If moreChildren is empty, a comma is left before the bracket, which
        // YAML allows. Values are separated by blanks, so names with blanks could not be told
        // apart.
        return Run("variables: {Value: '', Seen: ''}\nfileSets: {S: {base: d}}\n"
                   "steps: [{type: " +
                   type + ", OxVariable: Value, " + properties +
                   ", steps: [{type: action.script.run, scripts: {OnExecute: 'Variables.Seen += Variables.Value + "
                   "\" \"'}}, " +
                   moreChildren + "]}]");
    }

    static QString Seen(const TRun& run) { return run.Variable("Seen").trimmed(); }
};

TEST_F(FileIterators, ListsWhatItsSettingsAskFor) {
    // A name that ends in a slash makes a folder, the others make files.
    Make({"d/b.htm", "d/a.html", "d/h.htm", "d/sub/c.htm", "d/sub/deep/", "d/hid/e.htm"});
    SetFileAttributes("d/h.htm", faHidden);
    SetFileAttributes("d/hid", faSysFile);
    // The second search passes over h.htm and hid, and FindAnyFile brings them back in the third.
    // The mask d/de* does not match d/sub, yet d/sub/deep is found, so recursion also enters
    // folders that the mask leaves out. With StrictExtensionMatch the extension ht* finds nothing,
    // while HTM still matches htm regardless of case.
    const std::pair<QString, QString> cases[] = {
        {"FileSpec: d/*, IncludeFilePath: false", "a.html b.htm h.htm hid sub"},
        {R"(FileSpec: C:\d\*.htm, Recurse: true, DirectoriesOnly: false)", R"(C:\d\b.htm C:\d\sub\c.htm)"},
        {"FileSpec: d/*.htm, Recurse: true, IncludedAttributes: FilesOnly, FindAnyFile: true",
         "d/b.htm d/h.htm d/hid/e.htm d/sub/c.htm"},
        {"FileSpec: d/*, Recurse: true, DirectoriesOnly: true", "d/sub d/sub/deep"},
        {"FileSpec: d/de*, Recurse: true, DirectoriesOnly: true", "d/sub/deep"},
        {"FileSpec: d/*.ht*, StrictExtensionMatch: true", ""},
        {"FileSpec: d/b*.HTM, StrictExtensionMatch: true", "d/b.htm"},
        {"FileSpec: none/*", ""},
        {"UseFileSet: true, FileSetName: S, IncludeRelativePath: true",
         "./a.html ./b.htm ./h.htm ./hid/e.htm ./sub/c.htm"},
    };
    for (const auto& [properties, values] : cases) {
        const TRun run = Iterate(Files, properties);
        EXPECT_THAT(run, Succeeds());
        EXPECT_EQ(Seen(run), values) << qPrintable(properties);
        // The values are logged before the first iteration, one a line.
        if (!values.isEmpty()) {
            EXPECT_THAT(run.Log, Contains("info: " + QString(values).replace(' ', '\n'))) << qPrintable(properties);
        }
    }
}

TEST_F(FileIterators, HandsOutOddNamesAndLongPathsIntact) {
    // Sixty times six characters plus "file" makes 364, beyond the 260 of a classic Windows path.
    const QString deep = QString("level/").repeated(60) + "file";
    // These names look like a variable, a quoted text, a step to the parent folder and a mask. If
    // d/..\keep were taken as a path, the file keep at the top would be deleted.
    Make({"d/%Seen%", "d/\"quoted\"", "d/..\\keep", "d/*", "d/" + deep, "keep"});
    EXPECT_THAT(Iterate(Files, "UseFileSet: true, FileSetName: S, IncludeRelativePath: true",
                        "{type: action.files.delete, FileSpec: d/$(Value)}"),
                Succeeds());
    // Every file in d is gone, and chopping the four letters of "file" leaves the deep folder with
    // its slash.
    EXPECT_THAT(Tree(), ElementsAre("d/" + deep.chopped(4), "keep"));
}

TEST_F(FileIterators, FollowsAFileSetThatChanges) {
    Make({"d/a", "d/b", "d/c", "new/A", "new/sub/a"});
    // The set starts as a, b, c. The first pass deletes b and copies in A and sub/a, so the
    // refresh finds one file gone and two new: 3 - 1 + 2 = 4. New files go to the end of the loop,
    // and a and A count as different files. FailIfNoFile: false lets later passes go on once b is
    // gone.
    const TRun run =
        Iterate(Files, "UseFileSet: true, FileSetName: S, FileSetRefreshAfterEach: true, IncludeFilePath: false",
                "{type: action.files.delete, FileSpec: d/b, FailIfNoFile: false}, "
                "{type: action.files.copy, FileSpec: new/*, Target: d, Recurse: true, Force: true}");
    EXPECT_EQ(Seen(run), "a c A a");
    EXPECT_THAT(run.Log,
                IsSupersetOf({"group: FileSet S contents (3 files)", "info: 1 file(s) no longer appear in the fileset.",
                              "info: 2 new file(s) found in the fileset.", "info: (4 files.)"}));
    // Without UseFileSet the file spec decides, even though a set is named and refresh is on.
    EXPECT_EQ(Seen(Iterate(Files, "FileSpec: d/c, FileSetName: S, FileSetRefreshAfterEach: true")), "d/c");
}

TEST_F(FileIterators, FoldersComeRightBeforeTheirSubfolders) {
    Make({"d/a/x/", "d/a/y/", "d/b/z/", "d/file", "d/hid/in/"});
    // The link points back to d/a. It is listed as a folder but not entered, or the recursion
    // would go round in circles.
    Link("d/a/x/loop", "..");
    SetFileAttributes("d/hid", faHidden);
    EXPECT_EQ(Seen(Iterate(Folders, "StartingFolder: d, Recurse: true")), "d/a d/a/x d/a/x/loop d/a/y d/b d/b/z");
    const TRun run = Iterate(Folders, "StartingFolder: d/, IncludeFolderPath: false, IncludeHiddenSystem: true");
    EXPECT_THAT(run.Log, IsSupersetOf({"group: Found 3 Folders", "info: a\nb\nhid"}));
    EXPECT_EQ(Seen(run), "a b hid");
}

TEST_F(FileIterators, ReportsWhatWentWrong) {
    Make({"d/a/"});
    Link("loop", "loop");
    EXPECT_THAT(Iterate(Files, "UseFileSet: true, FileSetName: T"), FailsWith("FileSet \"T\" not found."));
    EXPECT_THAT(Iterate(Files, "FileSpec: $(Nope)"), FailsWith("Error Setting File Spec : "));
    EXPECT_THAT(Iterate(Files, "FileSpec: loop/*"), FailsWith("Error while searching for files : "));
    EXPECT_THAT(Iterate(Folders, "StartingFolder: loop"), FailsWith("Error while searching for folders : "));
}

TEST_F(FileIterators, AStopEndsTheSearch) {
    Make({"d/a/"});
    StopAt = "Searching";
    // The file search ends right after its first log line, whereas the folder search also logs an
    // error about the stop.
    EXPECT_THAT(Iterate(Files, "FileSpec: d/*").Log, ElementsAre("info: Searching for Files..."));
    EXPECT_THAT(Iterate(Folders, "StartingFolder: d").Log, Contains("error: Stopping folder search."));
}

/// The lines that follow a heading line of the text log and are indented by `indent` more than the heading is.
QStringList LinesBelow(const QString& log, const QString& heading, const QString& indent) {
    QStringList below;
    const QStringList lines = log.split('\n');
    const auto found = std::ranges::find_if(lines, [&](const QString& line) { return line.trimmed() == heading; });
    // An absent heading gives an empty list, so the caller's comparison fails instead of reading
    // past the end.
    if (found == lines.end())
        return below;
    // The prefix is whatever precedes the heading plus the indent. A heading set in by two blanks
    // with an indent of two takes the lines that start with four, and the first line without them
    // ends the list.
    const QString prefix = found->left(found->indexOf(heading)) + indent;
    for (auto line = std::next(found); line != lines.end() && line->startsWith(prefix); ++line)
        below << line->sliced(prefix.size());
    return below;
}

// Takes a copy, so the caller's list keeps its order. Both sides are sorted because find and the
// loops may list entries in different orders.
QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

TEST_F(FileIterators, WalkTreesOfAnyDepthWithTheUsualLimitOfOpenFiles) {
    // From about 2,000 levels on, the paths are longer than the system takes, and every level would be an open file.
    // At the bottom, one link leads back up, one to a folder outside, one to a file and one nowhere.
    constexpr int depth = 5000;
    // The script enters each folder before it makes the next, so it only ever needs short relative
    // names. Every 1,000th level gets a file, which makes five.
    const TProgramResult made = RunProgram("perl", {"-e", QString(R"(
        use Cwd; my $top = getcwd;
        sub put { open(my $file, ">", $_[0]) or die; print $file $_[1]; }
        mkdir "out"; mkdir "out/inner"; put("out/inner/o", "outside\n");
        mkdir "d"; chdir "d"; put("top", "top\n");
        for my $level (1 .. %1) { mkdir "x" or die; chdir "x" or die; put("f$level", "level $level\n") unless $level % 1000; }
        put("bottom", "bottom\n"); symlink("bottom", "file"); symlink("../..", "up"); symlink("nowhere", "dangling");
        symlink("$top/out", "outside");)")
                                                              .arg(depth)});
    // Without the complete tree the comparisons below would mean nothing, so the test ends here.
    ASSERT_EQ(made.ExitCode, 0) << qPrintable(made.Errors);
    // The loops have no child steps, as only their logged listings are compared.
    Write("project.yaml", "variables: {V: ''}\nsteps:\n"
                          "- {type: action.folder.iterator, StartingFolder: d, Recurse: true, OxVariable: V}\n"
                          "- {type: action.file.iterator, FileSpec: d/*, Recurse: true, OxVariable: V}\n"
                          "- {type: action.file.getsize, FileName: d/}\n");
    const TProgramResult run = RunProject("project.yaml", {.OpenFiles = UsualOpenFiles});
    ASSERT_THAT(run, ExitsCleanly());

    // find walks the tree itself but follows no link, so what lies behind "outside" is added.
    const auto find = [&](const QStringList& tests, const QString& format = "%p\n") {
        return FindListing("d", format, tests);
    };
    const QString bottom = "d" + QString("/x").repeated(depth);
    const QStringList behindTheLink = {bottom + "/outside/inner", bottom + "/outside/inner/o"};
    const QStringList folders = find({"-xtype", "d"}) << behindTheLink[0];
    // The 5,000 nested folders, the links "up" and "outside", and the folder "inner" make 5,003.
    // The starting folder d is not counted.
    EXPECT_EQ(folders.size(), depth + 3);
    EXPECT_EQ(Sorted(LinesBelow(run.Output, QString("Found %1 Folders").arg(folders.size()), "  ")), Sorted(folders));
    const QStringList entries = find({}) + behindTheLink;
    EXPECT_EQ(Sorted(LinesBelow(run.Output, QString("Found %1 Files.").arg(entries.size()), "")), Sorted(entries));

    // Behind the links, "file" weighs what "bottom" does, "dangling" nothing, and "outside" adds its one file.
    const QStringList files = find({"-type", "f"}, "%s\n") << "7"
                                                           << "0"
                                                           << "8";
    // The tree has seven regular files with 4 + 5 * 11 + 7 = 66 bytes. With the three entries
    // added above, the step must report 10 files and 81 bytes.
    qint64 bytes = 0;
    for (const QString& size : files)
        bytes += size.toLongLong();
    EXPECT_TRUE(run.Output.contains("Total Files : " + QString::number(files.size()) + '\n'));
    EXPECT_TRUE(run.Output.contains("Total Size in Bytes : " + QString::number(bytes) + '\n'));
}

TEST_F(FileIterators, PagesCoupleRecursionAndPaths) {
    // Choosing relative paths clears the recursion box. After the switch to a file spec, recursion
    // can be ticked again, and the file set options are no longer saved.
    const TOpenPages files = OpenPages(Files, "Recurse: true, UseFileSet: true");
    files.Click("chkIncludeRelativePath");
    EXPECT_EQ(files.Get("chkRecurse"), false);
    files.Click("rbFileSpec");
    files.Click("chkRecurse");
    EXPECT_THAT(files.Saved(), ElementsAre("Recurse: true"));

    const TOpenPages folders = OpenPages(Folders, "Recurse: true");
    // This click turns the folder path off, and recursion goes off with it, so only the path
    // setting is saved.
    folders.Click("chkIncludePath");
    EXPECT_EQ(folders.Get("chkRecurse"), false);
    EXPECT_THAT(folders.Saved(), ElementsAre("IncludeFolderPath: false"));
}

} // namespace
} // namespace Ox

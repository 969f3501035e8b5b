#include "Platform/System/IniFile.h"
#include "Support/FolderTest.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace Ox {
namespace {

constexpr int Depth = 5000;
/// The deepest folder of the tree, whose path is far longer than the system takes.
const QString Deep = "d" + QString("/x").repeated(Depth);

class DeepPaths : public TFolderTest {
protected:
    /// What a file in the deepest folder holds, read by Perl, which goes down a folder at a time.
    static QByteArray ReadDeep(const QString& name) {
        const TProgramResult read = RunProgram(
            "perl",
            {"-e",
             QString(R"(chdir "d" or die; for (1 .. %1) { chdir "x" or die } open(my $f, "<", "%2") or die "%2: $!";
                                      local $/; print <$f>;)")
                 .arg(Depth)
                 .arg(name)});
        EXPECT_EQ(read.ExitCode, 0) << qPrintable(read.Errors);
        return read.Output.toUtf8();
    }

    /// The lines that find prints for the entries of the deepest folder.
    static QStringList FindDeep(const QString& format) {
        return FindListing("d", format, {"-mindepth", QString::number(Depth + 1)});
    }
};

TEST_F(DeepPaths, EveryFamilyReachesAFileOrFolderAtAnyDepth) {
    MakeDeepTree("d", Depth, {}, R"(put("a", "one"); put("b", "one"); put("t.ini", "[S]\nK=V\n"); put("gone", "");
                                    put("old", "x"); put("ro", "r"); utime 0, 0, "old";
                                    put("prog", "#!/bin/sh\necho ran deep\n"); chmod 0755, "prog";
                                    mkdir "gonedir"; put("gonedir/f", "");
                                    put("words.dic", "2\nhello\nworld\n"); put("words.aff", "SET UTF-8\n");)");
    // The steps of each family, each on its own file of the deepest folder, $(Deep). The iterator hands on the path of
    // what it finds as $(F).
    const QStringList steps = {
        "{type: action.file.iterator, FileSpec: d/a, Recurse: true, OxVariable: F, steps: ["
        "  {type: action.file.exists, FileOrDirectory: '$(F)', Variable: Exists},"
        "  {type: action.file.getsize, FileName: '$(F)', ValueInBytesVariable: Size},"
        "  {type: action.file.hash.md5, FileName: '$(F)', OxVariable: Md5},"
        "  {type: action.file.crc, FileName: '$(F)', OxVariable: Crc},"
        "  {type: action.file.compare, FileA: '$(F)', FileB: '$(Deep)/b', CompareSize: true, CompareMD5: true,"
        "   Fail: true, Inverted: true},"
        "  {type: action.textfile.read, FileName: '$(F)', OxVariable: Text, PutContentsInVar: true},"
        "  {type: action.file.versioninfo.extract, FileName: '$(F)', VerInfoList: [FileVersion=Version],"
        "   IgnoreVerBlockMissing: true}]}",
        "{type: action.ini.read, IniFile: '$(Deep)/t.ini', Section: S, ValueName: K, VariableName: Ini}",
        "{type: action.ini.write, IniFile: '$(Deep)/t.ini', Section: S, ValueName: K2, NewValue: V2}",
        "{type: action.textfile.write, FileName: '$(Deep)/w.txt', NewContent: written, CreateIfNotExists: true}",
        "{type: action.files.concat, SourceFile1: '$(Deep)/a', SourceFile2: '$(Deep)/b',"
        " DestinationFile: '$(Deep)/ab'}",
        "{type: action.file.setattributes, FileSpec: '$(Deep)/ro', ReadOnly: asSet}",
        "{type: action.files.touch, FileSpec: '$(Deep)/old', UseNow: true}",
        "{type: action.directory.create, FileOrDirectory: '$(Deep)/new'}",
        "{type: action.directory.rename, SourceDirectory: '$(Deep)/new', NewDirName: renamed, RenameDir: true}",
        "{type: action.files.delete, FileSpec: '$(Deep)/gone'}",
        "{type: action.process.execute, ProgramName: /bin/ls, StartInDir: '$(Deep)', LogOutput: true}",
        "{type: action.process.execute, ProgramName: '$(Deep)/prog', LogOutput: true}",
        "{type: action.directory.delete, FileOrDirectory: '$(Deep)/gonedir', DeleteTree: true}",
        "{type: action.spellcheck, Source: scText, SourceText: hello wrold, Dictionaries: ['$(Deep)/words.dic'],"
        " LogUnknownWords: true, FailIfUnknownWordsFound: false}",
        "{type: action.variables.savetoini, INIFile: out.ini, SaveAll: true}",
    };
    Write("project.yaml", ("variables: {Deep: '" + Deep +
                           "', F: '', Exists: '', Size: '', Md5: '', Crc: '', Text: '', "
                           "Ini: '', Version: ''}\nsteps:\n- " +
                           steps.join("\n- ") + '\n')
                              .toUtf8());
    const TProgramResult run = RunProject("project.yaml", {.OpenFiles = UsualOpenFiles});
    ASSERT_THAT(run, ExitsCleanly());
    // No step calls an existing file missing; only the new text file is.
    const QStringList missing = run.Output.split('\n').filter(QRegularExpression("not exist|not found|too long"));
    EXPECT_THAT(missing, ElementsAre(HasText("New file will be created because it currently does not exist")));
    EXPECT_TRUE(run.Output.contains("/a has no version block"));

    const TTolvikIniFile saved("out.ini");
    const auto variable = [&](const QString& name) { return saved.ReadString("CRVariables", name, "<unset>"); };
    EXPECT_EQ(variable("Exists"), "True");
    EXPECT_EQ(variable("Size"), "3");
    EXPECT_EQ(variable("Md5"), QCryptographicHash::hash("one", QCryptographicHash::Md5).toHex().toUpper());
    EXPECT_NE(variable("Crc"), "<unset>");
    EXPECT_EQ(variable("Text"), "one");
    EXPECT_EQ(variable("Ini"), "V");

    EXPECT_EQ(ReadDeep("t.ini"), "[S]\nK=V\nK2=V2\n");
    EXPECT_EQ(ReadDeep("w.txt"), "written");
    EXPECT_EQ(ReadDeep("ab"), "oneone");
    // find, the peer, tells what became of the deepest folder's entries.
    EXPECT_EQ(FindDeep("%f %y %m\n"),
              (QStringList{"a f 644", "ab f 644", "b f 644", "old f 644", "prog f 755", "renamed d 755", "ro f 444",
                           "t.ini f 644", "w.txt f 644", "words.aff f 644", "words.dic f 644"}));
    EXPECT_THAT(FindDeep("%f %TY\n"), Not(Contains("old 1970")));
    // The program started in the deepest folder.
    EXPECT_TRUE(run.Output.contains("t.ini\n"));
    // The program that lies there ran, a script whose interpreter opens it by the path that it was started by.
    EXPECT_TRUE(run.Output.contains("ran deep\n"));
    // The dictionary there was loaded, and knows its words.
    EXPECT_THAT(run.Output, HasText("wrold"));
    EXPECT_THAT(run.Output, Not(HasText("hello")));
}

} // namespace
} // namespace Ox

/*
 * Runs steps that rewrite an existing file while the disk is full or renames fail, and checks that
 * the step fails and the whole folder stays as it was. Rewrites supplies one test per row. Each
 * test first runs its step without a fault, to learn how many bytes it writes, and then repeats it
 * under faults sized from that result. MakeFiles has to run before each attempt, because the
 * successful run has already changed the files. RunWith gives each attempt a thread of its own,
 * since a rename filter cannot be taken off again.
 */
#include "Platform/Registry/Registry.h"
#include "Support/PageTest.h"

#include <QImage>

#include <future>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

namespace Ox {
namespace {

/// A step that gives an existing file new content.
struct TRewrite {
    // Becomes the last part of the test's name by way of PrintTo, so it must be unique in the
    // table and hold only ASCII letters, digits and underscores.
    const char* Name;
    // The file read before and after the successful run. It need not be the one the step is
    // pointed at: AssemblyInfoBackup watches the .bak file next to the source.
    QString File;
    QString Type;
    QString Properties;
    /// One that moves writes only between disks, and one that appends renames nothing.
    enum { Replaces, Moves, Appends } Kind = Replaces;
};

void PrintTo(const TRewrite& rewrite, std::ostream* stream) {
    *stream << rewrite.Name;
}

// These strings are initialized in the order of their definitions, so they must stay above
// Rewrites, which copies them.
const QString Text = "out/a.txt", Picture = "out/a.jpg", Source = "out/a.cs";
const QString CopyFiles = "FileSpec: in/a.txt, Target: out/a.txt, Overwrite: true";
const QString CopySet = "FileSetName: In, DestinationFolder: out, OverwriteMode: owOverwrite";
const QString CopyTree = "SourceDir: in, DestDir: out, Retries: 0";
// Ends in an open property that the row completes: adding "AppendIfExists" gives
// "DestExistsAction: AppendIfExists". The other strings that end in a colon and a space work
// alike.
const QString Concat = "SourceFile1: in/a.txt, SourceFile2: in/a.txt, DestinationFile: out/a.txt, DestExistsAction: ";
const QString WriteText = "FileName: out/a.txt, NewContent: new, WriteToPosition: ";
const QString FindText = "SearchString: old, ReplacementText: new, ReplacementMode: ";
const QString Ini = "IniFile: out/a.txt, Section: Main";
const QString Variables = "INIFile: out/a.txt, SectionName: Main, Variables: [Name]";
const QString EditPicture = "InputFilename: out/a.jpg, OutputLocation: EditInputImages";
const QString Stamp = "Selection: [out/a.cs], Attributes: [AssemblyTitle=new], BackupFiles: ";
const QString Image = "ISOFile: out/a.txt, UseFileSet: true, FileSetName: In, VolumeLabel: A, UDFFS: ";
const QString EncryptPackage = "action.deedworks.package.encrypt";

// A row without a fourth value is of the kind Replaces. ConcatenateOnto keeps that kind although
// it appends, so it also has to survive a failing rename; AppendText alone is exempt.
const TRewrite Rewrites[] = {
    {"Copy", Text, "action.files.copy", CopyFiles},
    {"Move", Text, "action.files.move", CopyFiles, TRewrite::Moves},
    {"Rename", Text, "action.directory.rename",
     "RenameDir: false, SourceFile: in/a.txt, NewDirName: out/a.txt, OverWriteExisting: true", TRewrite::Moves},
    {"CopyFileSet", Text, "action.fileset.copymove", CopySet},
    {"MoveFileSet", Text, "action.fileset.copymove", CopySet + ", Move: true", TRewrite::Moves},
    {"Concatenate", Text, "action.files.concat", Concat + "OverwriteIfExists"},
    {"ConcatenateOnto", Text, "action.files.concat", Concat + "AppendIfExists"},
    {"XCopy", Text, "action.xcopy", "Source: in, Destination: out"},
    {"Robocopy", Text, "action.robocopy.copy", CopyTree},
    {"RobocopyMirror", Text, "action.robocopy.mirror", CopyTree + ", ExcludeTaggedExtra: true"},
    {"RobocopyMove", Text, "action.robocopy.move", CopyTree, TRewrite::Moves},
    {"CreateText", Text, "action.textfile.create",
     "NewFileName: out/a.txt, FileContents: new, OverwriteExisting: true"},
    {"OverwriteText", Text, "action.textfile.write", WriteText + "toOverwrite"},
    {"PrependText", Text, "action.textfile.write", WriteText + "toStart"},
    {"AppendText", Text, "action.textfile.write", WriteText + "toEnd", TRewrite::Appends},
    {"ReplaceText", Text, "action.textfile.replace",
     "Filename: out/a.txt, DoReplaceText: true, SearchText: old, ReplaceText: new"},
    {"ReplaceTextInto", Text, "action.textfile.replace",
     "Filename: in/a.txt, DoReplaceText: true, SearchText: old, ReplaceText: new, NewFileName: out/a.txt"},
    {"FindText", Text, "action.text.findreplace", FindText + "trOriginalFile, SourcePath: out/a.txt"},
    {"FindTextInto", Text, "action.text.findreplace",
     FindText + "trDestinationFile, SourcePath: in/a.txt, DestinationFile: out/a.txt"},
    {"FindTextInFileSet", "in/a.txt", "action.text.findreplace",
     FindText + "trOriginalFile, UseFileSet: true, FileSetName: In"},
    {"WriteIni", Text, "action.ini.write", Ini + ", ValueName: Key, NewValue: new"},
    {"EraseIniSection", Text, "action.ini.section.erase", Ini},
    {"SaveVariables", Text, "action.variables.savetoini", Variables},
    {"LoadMissingVariable", Text, "action.variables.loadfromini",
     Variables + ", FailIfVariableNotInIniFile: false, CreateVarInINIifNotExists: true"},
    {"ReplaceVariables", Text, "action.variable.replace", "SourceFile: out/a.txt"},
    {"Image", Picture, "action.image.manipulate", EditPicture + ", MirrorImage: true"},
    {"LosslessJpeg", Picture, "action.jpeg.lossless.tranform", EditPicture + ", Transform: jptHorizFlip"},
    {"AssemblyInfo", Source, "action.assemblyinfo.update", Stamp + "false"},
    {"AssemblyInfoBackup", Source + ".bak", "action.assemblyinfo.update", Stamp + "true"},
    {"ComReference", "out/a.csproj", "action.dotnet.comreference.fix",
     "ProgID: Lib.Class, ProjectFile: out/a.csproj, ReferenceName: Lib"},
    {"Iso", Text, "action.iso.create", Image + "false"},
    {"Udf", Text, "action.iso.create", Image + "true"},
    {"UnknownWords", Text, "action.spellcheck",
     "SourceFile: in/a.txt, FailIfUnknownWordsFound: false, WriteUnknownWordsToFile: true, UnknownWordFile: out/a.txt"},
    {"EncryptPackage", Text, EncryptPackage, "ActionPackageFile: a.pkg, OutputEncryptedFile: out/a.txt"},
};

// Some architectures, such as 64-bit ARM, have no plain rename call, hence the guard. A rename
// call left out of this list would pass the filter unhindered.
constexpr unsigned RenameCalls[] = {
#ifdef SYS_rename
    SYS_rename,
#endif
    SYS_renameat, SYS_renameat2};

/// For good, in the calling thread and in the threads and programs that it starts.
void FailRenamesWith(int error) {
    // Loads the number of the system call, which the comparisons below test.
    std::vector<sock_filter> filter = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const unsigned call : RenameCalls) {
        // On a match the jump skips nothing and reaches the return below; otherwise it skips that
        // one instruction and goes on to the next comparison. With all three calls the filter has
        // 1 + 3 * 2 + 1 = 8 instructions.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        // The kernel does not carry out the call; the caller sees it fail with this error in
        // errno.
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | error));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{ushort(filter.size()), filter.data()};
    // Without no_new_privs the kernel refuses a filter from an unprivileged process, so that call
    // comes first. The kernel keeps its own copy of the filter, so the vector may go out of scope.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        throw std::system_error(errno, std::generic_category(), "seccomp");
}

class FailedWrites : public TPageTest, public testing::WithParamInterface<TRewrite> {
protected:
    FailedWrites() {
        Preamble = "variables: {Name: value}\nfileSets: {In: {base: in}}";
        // The chain that ComReference follows: the ProgID Lib.Class leads to class {C}, that to
        // type library {L}, and that to version 2.0.
        TRegistry classes(TRegistryRoot::ClassesRoot);
        classes.WriteString(R"(Lib.Class\CLSID)", {}, "{C}");
        classes.WriteString(R"(CLSID\{C}\TypeLib)", {}, "{L}");
        classes.CreateKey(R"(TypeLib\{L}\2.0)");
        // The password goes in through the step's own page, so that the properties hold it in the
        // form in which the page saves it. This replaces what FProperties got from the table.
        if (GetParam().Type == EncryptPackage) {
            const TOpenPages pages = OpenPages(EncryptPackage, FProperties);
            pages.Set("edtPwd", "secret");
            FProperties = pages.Saved().join(", ");
        }
    }

    // The contents are chosen so that every row changes its file: "old" is there to be replaced,
    // %Name% to be expanded, "mispeld" to be reported, and a backup already exists to be
    // overwritten.
    static void MakeFiles() {
        Write("a.pkg", "name: Tools\nactions: [{name: Greet, script: hello}]");
        Write("in/a.txt", "An old text, mispeld");
        Write(Text, "[Main]\nKey=old\n[Other]\nKey=%Name%\n");
        Write(Source, "[assembly: AssemblyTitle(\"old\")]");
        Write(Source + ".bak", "older");
        Write("out/a.csproj", "<Project><ItemGroup><COMReference Include='Lib'><Guid/><VersionMajor/><VersionMinor/>"
                              "</COMReference></ItemGroup></Project>");
        // The one black corner makes the mirrored picture differ from the original. A side of 32
        // is a multiple of the 8 and 16 pixel blocks of JPEG, so a lossless flip meets no partial
        // block.
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.setPixel(0, 0, 0);
        ASSERT_TRUE(picture.save(Picture));
    }

    static QMap<QString, QByteArray> Contents() {
        QMap<QString, QByteArray> contents;
        for (const QString& path : Tree())
            contents[path] = Read(path);
        return contents;
    }

    // An empty Room leaves the disk unlimited, and a RenameError of 0 leaves renames working, so a
    // default TFault is a plain run.
    struct TFault {
        std::optional<qint64> Room;
        int RenameError = 0;
    };

    TRun RunWith(const TFault& fault) {
        const auto run = [&] {
            std::optional<TFullDisk> disk;
            if (fault.Room)
                disk.emplace(*fault.Room);
            if (fault.RenameError)
                FailRenamesWith(fault.RenameError);
            return RunStep(GetParam().Type, FProperties);
        };
        // The filter binds the calling thread for good, so it goes on a new thread that ends with
        // the run. With launch::async the thread is certain, and get() waits for it and passes on
        // its exceptions.
        return std::async(std::launch::async, run).get();
    }

    void ExpectNoHarmFrom(const char* name, const TFault& fault) {
        SCOPED_TRACE(name);
        MakeFiles();
        const auto before = Contents();
        EXPECT_THAT(RunWith(fault), FailsWith(""));
        // Comparing the names first shows a leftover temporary file by its path. Once they agree,
        // the values below pair up file by file, as QMap keeps them in the order of the keys.
        EXPECT_EQ(Tree(), before.keys());
        EXPECT_EQ(Contents().values(), before.values());
    }

private:
    QString FProperties = GetParam().Properties;
};

TEST_P(FailedWrites, FailTheStepAndLeaveEveryFileAsItWas) {
    const TRewrite& rewrite = GetParam();
    MakeFiles();
    const QByteArray old = Read(rewrite.File);
    ASSERT_THAT(RunWith({}), Succeeds());
    const QByteArray written = Read(rewrite.File);
    // A step that wrote the same bytes again would pass the checks below without proving anything.
    ASSERT_NE(written, old);

    // A move on one disk is a mere rename and needs no room. EXDEV is what a rename between disks
    // gives, so the step has to copy the content and meets the full disk.
    const int betweenDisks = rewrite.Kind == TRewrite::Moves ? EXDEV : 0;
    ExpectNoHarmFrom("no room at all", {.Room = 0, .RenameError = betweenDisks});
    // A result of 10 bytes gets room for 9, so the write fails only at its very end, when a step
    // that writes in place has already destroyed the old content.
    ExpectNoHarmFrom("no room for the last byte", {.Room = written.size() - 1, .RenameError = betweenDisks});
    // Here the disk has room, so the new content can be written in full and only the final rename
    // fails.
    if (rewrite.Kind != TRewrite::Appends)
        ExpectNoHarmFrom("the device fails as the file is put in place", {.RenameError = EIO});
}

INSTANTIATE_TEST_SUITE_P(, FailedWrites, testing::ValuesIn(Rewrites), testing::PrintToStringParamName());

} // namespace
} // namespace Ox

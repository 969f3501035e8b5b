/*
 * Runs copying and moving steps on real files and checks what they leave on disk: the holes of a
 * sparse file, and a link that stands where the target goes. Copiers repeats its test for each
 * entry of AllCopiers, whose properties name the target as $(Out); RunWithOutIn defines that
 * variable in Preamble before it runs the step. Links has a table of its own, because there the
 * expected result differs between a move and a copy.
 */
#include "Support/PageTest.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

namespace Ox {
namespace {

/// A step that copies or moves the file in/a into a folder `out`.
struct TCopier {
    const char* Name;
    QString Type;
    QString Properties;
};

// GoogleTest finds this by its name and signature, and PrintToStringParamName makes the test's
// name from it. So each Name must be unique and hold only letters, digits and underscores.
void PrintTo(const TCopier& copier, std::ostream* stream) {
    *stream << copier.Name;
}

const QString Files = "FileSpec: in/a, Target: $(Out), TargetIsDir: true, Force: true";
const QString FileSet = "FileSetName: In, DestinationFolder: $(Out)";
const QString Folders = "SourceDir: in, DestDir: $(Out), Retries: 0";

const TCopier AllCopiers[] = {
    {"CopyFiles", "action.files.copy", Files},
    {"MoveFiles", "action.files.move", Files},
    {"CopyFileSet", "action.fileset.copymove", FileSet},
    {"MoveFileSet", "action.fileset.copymove", FileSet + ", Move: true"},
    {"XCopy", "action.xcopy", "Source: in, Destination: $(Out)"},
    {"Robocopy", "action.robocopy.copy", Folders},
    {"RobocopyMove", "action.robocopy.move", Folders},
};

constexpr qint64 SparseSize = 32 * 1024 * 1024;

// On Linux st_blocks counts units of 512 bytes, whatever the block size of the file system, and
// holes add nothing to it.
qint64 AllocatedSize(const QString& path) {
    struct stat status {};
    stat(path.toLocal8Bit(), &status);
    return status.st_blocks * 512;
}

class Copiers : public TPageTest, public testing::WithParamInterface<TCopier> {
protected:
    /// In a folder on another file system when there is one, so that a move has to copy.
    void RunWithOutIn(const QString& folder) {
        Preamble = "variables: {Out: " + folder + "}\nfileSets: {In: {base: in}}";
        EXPECT_THAT(RunStep(GetParam().Type, GetParam().Properties), Succeeds());
    }

    /// Data at the start, in the middle and at the end, and holes between.
    static QByteArray MakeSparseFile(const QString& path) {
        // The open below has no O_CREAT, so the file must exist by then.
        Write(path, {});
        const int file = open(path.toLocal8Bit(), O_WRONLY | O_CLOEXEC);
        // Sets the length without writing data. The three blocks then start at 0, 16 MiB and 32
        // MiB - 4096, so the last ends exactly at the file's end and only 12 KiB is data.
        EXPECT_EQ(ftruncate(file, SparseSize), 0);
        for (const qint64 at : {qint64(0), SparseSize / 2, SparseSize - 4096})
            EXPECT_EQ(pwrite(file, QByteArray(4096, 'x').constData(), 4096, at), 4096);
        close(file);
        return Read(path);
    }
};

TEST_P(Copiers, KeepTheHolesOfASparseFile) {
    const QTemporaryDir other("/dev/shm/corbello-XXXXXX");
    for (const QString& folder : {Path("out"), other.path()}) {
        SCOPED_TRACE(qPrintable(folder));
        // Made anew for each folder, since a move has taken the file of the round before.
        const QByteArray content = MakeSparseFile("in/a");
        RunWithOutIn(folder);
        // Holes read as zeros, so equal content does not show that they were kept; the allocated
        // size does. A copy with its holes filled would take 32 MiB, far over the limit of 1 MiB.
        // EXPECT_TRUE keeps a failure from printing both contents.
        EXPECT_TRUE(Read(folder + "/a") == content);
        EXPECT_LT(AllocatedSize(folder + "/a"), 1024 * 1024);
    }
}

using Links = TPageTest;

TEST_F(Links, AMoveReplacesALinkAndACopyWritesThroughIt) {
    Preamble = "fileSets: {In: {base: in}}";
    const struct {
        QString Type;
        QString Properties;
        bool Moves;
    } cases[] = {
        {"action.files.move", "FileSpec: in/a, Target: out, TargetIsDir: true", true},
        {"action.fileset.copymove", "FileSetName: In, DestinationFolder: out, Move: true, OverwriteMode: owOverwrite",
         true},
        {"action.robocopy.move", "SourceDir: in, DestDir: out, Retries: 0, PreserveSourceDirTree: true", true},
        {"action.robocopy.move", "SourceDir: in, DestDir: out, Retries: 0", true},
        {"action.files.copy", "FileSpec: in/a, Target: out, TargetIsDir: true", false},
        {"action.fileset.copymove", "FileSetName: In, DestinationFolder: out, OverwriteMode: owOverwrite", false},
    };
    for (const auto& [type, properties, moves] : cases) {
        SCOPED_TRACE(qPrintable(type + ' ' + properties));
        Write("in/a", "new");
        Write("elsewhere/a", "old");
        // Gives the old file a time far before that of the new one, so that the two differ in age
        // as well as in content.
        SetLastWriteTime("elsewhere/a", TFileTime(1000s));
        Link("out/a", Path("elsewhere/a"));
        EXPECT_THAT(RunStep(type, properties), Succeeds());
        // A move leaves a plain file at out/a and the link's target untouched; a copy keeps the
        // link, and the new content lands in elsewhere/a.
        EXPECT_EQ(GetFileInfo("out/a").IsLink, !moves);
        EXPECT_EQ(Read("out/a"), "new");
        EXPECT_EQ(Read("elsewhere/a"), moves ? "old" : "new");
        // Removes the link itself, not what it points to, so that the next case can make its own.
        QFile::remove("out/a");
    }
}

INSTANTIATE_TEST_SUITE_P(, Copiers, testing::ValuesIn(AllCopiers), testing::PrintToStringParamName());

} // namespace
} // namespace Ox

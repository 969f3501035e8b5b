#include "Support/PageTest.h"

#include <QFile>

#include <sys/statvfs.h>

namespace Ox {
namespace {

const QString Size = "action.file.getsize";
const QString FreeSpace = "action.disk.getfreespace";

class Sizes : public TPageTest {
protected:
    Sizes() { Preamble = "variables: {Bytes: 0, Text: '', Drive: 'd:', Digit: 7}\nfileSets: {S: {base: d/sub}}"; }

    TRun Measure(const QString& properties) {
        return RunStep(Size, "ValueInBytesVariable: Bytes, FormattedSizeVariable: Text, " + properties);
    }
};

TEST_F(Sizes, WritesTheSizeInItsBand) {
    const std::pair<qint64, QString> cases[] = {{1023, "1023 bytes"},
                                                {1024, "1.0 KB"},
                                                {1048575, "1,024.0 KB"},
                                                {1048576, "1.0 MB"},
                                                {(4LL << 30) + 100, "4.00 GB"}};
    Make({"a"});
    for (const auto& [size, text] : cases) {
        ASSERT_TRUE(QFile::resize("a", size));
        const TRun run = Measure("FileName: a");
        EXPECT_EQ(run.Variable("Bytes"), QString::number(size));
        QString expected;
        for (const QChar c : text)
            expected += c == '.' ? QLocale::system().decimalPoint() : c == ',' ? QLocale::system().groupSeparator() : c;
        EXPECT_EQ(run.Variable("Text"), expected);
    }
}

TEST_F(Sizes, AddsUpPatternsTreesAndSets) {
    Make({"d/a", "d/bb", "d/sub/c", "d/hid/e"});
    Link("d/sub/loop", "..");
    SetFileAttributes("d/bb", faHidden);
    SetFileAttributes("d/hid", faHidden);
    const std::tuple<QString, QString, QString> cases[] = {{"FileName: d/", "3", "14"},
                                                           {"FileName: d/*", "2", "7"},
                                                           {"FileName: d", "0", "0"},
                                                           {"UseFileSet: true, FileSetName: S", "1", "7"}};
    for (const auto& [properties, count, bytes] : cases)
        EXPECT_THAT(Measure(properties).Log,
                    IsSupersetOf({"info: Total Files : " + count, "info: Total Size in Bytes : " + bytes}));
    EXPECT_THAT(Measure("UseFileSet: true, FileSetName: T"), FailsWith("Could not find FileSet: T"));
}

TEST_F(Sizes, CountsATreeAsItsListingsShowIt) {
    // A link to a file weighs what its target does, a link to a folder outside is entered, a dangling one counts empty,
    // and an unfinished copy is not yet a file.
    Make({"out/f", "d/a", "d/.corbello-0123456789abcdef"});
    Link("d/file", "../out/f");
    Link("d/folder", "../out");
    Link("d/dangling", "nowhere");
    EXPECT_THAT(Measure("FileName: d/").Log, IsSupersetOf({"info: Total Files : 4", "info: Total Size in Bytes : 13"}));
}

TEST_F(Sizes, ReadsTheFreeSpaceOfADriveOfTheSettings) {
    // Unlike a real disk, this file system does not change while the test runs.
    AddSettings("host.ini", "D=/proc");
    EXPECT_THAT(RunStep(FreeSpace, "OxVariable: Bytes, DriveFromVariable: true, DriveVariable: Drive").Log,
                ElementsAre("info: Reading drive letter from variable \"Drive\"",
                            "info: Getting free space on drive d:", "success: Set Variable \"Bytes\" to \"0\""));
    // statvfs, because a list of mounts, as QStorageInfo reads it, names other paths in a chroot.
    struct statvfs disk {};
    ASSERT_EQ(statvfs(ToBytes(Path()), &disk), 0);
    EXPECT_THAT(RunStep(FreeSpace, "OxVariable: Bytes").Variable("Bytes").toLongLong(),
                AllOf(testing::Gt(0), testing::Lt(qint64(disk.f_blocks) * qint64(disk.f_frsize))));

    const std::pair<QString, QString> failures[] = {
        {"Drive: Q", "Error getting drive info : -1"},
        {"Drive: CD", "Drive letter must be a single character: CD"},
        {"DriveFromVariable: true, DriveVariable: Digit", "\"7\" is not a drive letter"},
        {"DriveFromVariable: true, DriveVariable: Nope", "Drive variable not found : \"Nope\""}};
    for (const auto& [properties, error] : failures)
        EXPECT_THAT(RunStep(FreeSpace, "OxVariable: Bytes, " + properties), FailsWith(error));
    EXPECT_THAT(RunStep(FreeSpace, "OxVariable: Nope"), FailsWith("Variable :Nope - is not defined!"));
}

TEST_F(Sizes, PageEndsAChosenFolderWithADelimiter) {
    const TOpenPages pages = OpenPages(Size);
    Dialogs.Answers = {"/data"};
    pages.Click("edtFileOrDirBrowseFolder");
    EXPECT_THAT(pages.Saved(), ElementsAre("FileName: /data/"));
}

} // namespace
} // namespace Ox

/*
 * Tests the file layer against a real file system: error codes, attributes, permissions, links,
 * copies, moves, walks and paths of great length. Each test builds a small tree with relative
 * paths, acts, and compares what is left, so stray files show up as well as wrong content. Copies
 * are tested both one at a time and through a queue, where a batch plans them, workers may write
 * ahead, and a file gets its name only when its ticket is copied. Full disks and refused system
 * calls are simulated for a scope or a thread.
 */
#include "Platform/System/Errors.h"
#include "Platform/System/FileIO.h"
#include "Platform/System/Listing.h"
#include "Support/FolderTest.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <latch>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>

namespace Ox {
namespace {

using Files = TFolderTest;
using enum TErrorCode;

// Matches a callable that throws EOSError with exactly this code; another type of exception or
// none at all does not match.
auto ThrowsCode(TErrorCode code) {
    return testing::Throws<EOSError>(testing::Property(&EOSError::Code, code));
}

TEST_F(Files, ErrorsCarryTheWindowsNumber) {
    Make({"in/file"});
    // A missing file in a folder that exists has a different code from a missing folder.
    EXPECT_THAT([] { ReadFileBytes("in/none"); }, ThrowsCode(FileNotFound));
    EXPECT_THAT([] { ReadFileBytes("none/file"); }, ThrowsCode(PathNotFound));
    EXPECT_THAT([] { RemoveDirectory("in"); }, ThrowsCode(DirectoryNotEmpty));
    EXPECT_THAT([] { RemoveDirectory(""); }, ThrowsCode(PathNotFound));
    // The system would end the path at the null character and delete in/file, so such a name must
    // be refused as a whole.
    EXPECT_THAT([] { DeleteFile(QString("in/file") + QChar::Null + "x"); }, ThrowsCode(InvalidName));
}

TEST_F(Files, ReadOnlyHoldsAlsoForRoot) {
    Make({"locked", "other"});
    // Permission bits do not stop root, so these refusals have to come from the attribute itself.
    SetFileAttributes("locked", faReadOnly | faHidden);
    EXPECT_THAT([] { WriteFileBytes("locked", "x"); }, ThrowsCode(AccessDenied));
    EXPECT_THAT([] { CopyFile("other", "locked"); }, ThrowsCode(AccessDenied));
    EXPECT_THAT([] { MoveFile("other", "locked"); }, ThrowsCode(AccessDenied));
    EXPECT_THAT([] { DeleteFile("locked"); }, ThrowsCode(AccessDenied));
    // Attributes are set as a whole: faHidden goes because it is not named again.
    SetFileAttributes("locked", faReadOnly | faSysFile);
    EXPECT_EQ(GetFileAttributes("locked"), faReadOnly | faSysFile);
    // Each made file holds its own path, so this shows that none of the refused calls touched the
    // content.
    EXPECT_EQ(Read("locked"), "locked");
}

TEST_F(Files, WritingSetsTheArchiveBitAgain) {
    Make({"a"});
    EXPECT_EQ(GetFileAttributes("a"), faArchive);
    SetLastWriteTime("a", TFileTime(1000s));
    // Leaving out faArchive clears it, and the write below brings it back beside faHidden.
    SetFileAttributes("a", faHidden);
    EXPECT_EQ(GetFileAttributes("a"), faHidden);
    WriteFileBytes("a", "new");
    EXPECT_EQ(GetFileAttributes("a"), faHidden | faArchive);
}

TEST_F(Files, ClearingReadOnlyGivesBackTheWriteBitsThatTheUmaskAllows) {
    Make({"a"});
    // The umask can be read only by setting it, and it belongs to the whole process, so the old
    // value is kept and put back at the end.
    const mode_t umaskWas = umask(002);
    // Mode, umask and the mode after clearing. Whoever may read gets the write bit back unless the
    // umask forbids it: 0640 under 0 becomes 0660, and 0444 under 077 becomes 0644, as only the
    // owner is left.
    const std::tuple<mode_t, mode_t, mode_t> cases[] = {
        {0664, 002, 0664}, {0664, 022, 0644}, {0640, 0, 0660}, {0400, 0, 0600}, {0444, 077, 0644}};
    for (const auto& [mode, mask, cleared] : cases) {
        chmod("a", mode);
        umask(mask);
        SetFileAttributes("a", faReadOnly);
        // Read-only takes the write bits of owner, group and others together.
        EXPECT_EQ(ModeOf("a"), mode & ~0222u);
        SetFileAttributes("a", 0);
        EXPECT_EQ(ModeOf("a"), cleared) << std::oct << mode << ' ' << mask;
    }
    umask(umaskWas);
}

TEST_F(Files, ACopyKeepsPermissionsAttributesAndTime) {
    Make({"a"});
    chmod("a", 0750);
    SetLastWriteTime("a", TFileTime(1234567890123456789ns));
    SetFileAttributes("a", faReadOnly | faHidden);
    CopyFile("a", "b");
    // Read-only has already turned 0750 into 0550 in the source.
    EXPECT_EQ(ModeOf("b"), 0550u);
    EXPECT_EQ(GetFileAttributes("b"), faReadOnly | faHidden);
    EXPECT_EQ(GetFileInfo("b").LastWriteTime, GetFileInfo("a").LastWriteTime);
    // Whatever the umask keeps from a new file.
    chmod("a", 0644);
    // This umask would cut a new file down to 0600, so the copy has to set 0644 itself.
    const mode_t umaskWas = umask(077);
    CopyFile("a", "c");
    umask(umaskWas);
    EXPECT_EQ(ModeOf("c"), 0644u);
    // Files in /proc report a size of 0 though they have content, so a copy must read to the end
    // and not trust the size.
    CopyFile("/proc/self/status", "claims-to-be-empty");
    EXPECT_THAT(Read("claims-to-be-empty"), HasText("Pid:"));
}

TEST_F(Files, ACopyQueueKeepsThePermissionsWhateverTheUmask) {
    const mode_t modes[] = {0644, 0444, 0750, 0664, 0600};
    for (const mode_t mask : {mode_t(022), mode_t(077), mode_t(0)}) {
        ASSERT_EQ(std::system("rm -rf in out && mkdir in out"), 0);
        for (const mode_t mode : modes) {
            // Each file is named after its mode in octal, such as in/644.
            Write(QString("in/%1").arg(mode, 0, 8));
            chmod(qPrintable(QString("in/%1").arg(mode, 0, 8)), mode);
        }
        const mode_t umaskWas = umask(mask);
        {
            // The inner block ends the batch and the queue before the umask is put back, so that
            // all their work is done under the mask being tested.
            TCopyQueue queue({});
            TCopyBatch batch(queue);
            std::vector<TCopyTicket> tickets;
            // All copies are planned before the first is asked for, which gives the workers the
            // chance to create files ahead.
            for (const mode_t mode : modes)
                tickets.push_back(batch.Plan(QString("in/%1").arg(mode, 0, 8), QString("out/%1").arg(mode, 0, 8)));
            for (const TCopyTicket ticket : tickets)
                batch.Copy(ticket);
        }
        umask(umaskWas);
        for (const mode_t mode : modes)
            EXPECT_EQ(ModeOf(QString("out/%1").arg(mode, 0, 8)), mode) << std::oct << mode << ' ' << mask;
    }
}

TEST_F(Files, RewritingKeepsTheLinkAndThePermissions) {
    Make({"real/file"});
    chmod("real/file", 0640);
    Link("link", "real/file");
    WriteFileBytes("link", "new");
    EXPECT_TRUE(GetFileInfo("link").IsLink);
    EXPECT_EQ(Read("real/file"), "new");
    EXPECT_EQ(ModeOf("real/file"), 0640u);

    Link("folder", "real");
    // Even with a slash at the end this removes the link and not the folder behind it, as the tree
    // below shows.
    RemoveDirectory("folder/");
    DeleteFile("link");
    EXPECT_THAT(Tree(), ElementsAre("real/file"));
}

TEST_F(Files, ACopyOntoALinkReplacesWhatItLeadsTo) {
    Make({"a", "real/b"});
    Link("near", "real/b");
    CopyFile("a", "near");
    EXPECT_TRUE(GetFileInfo("near").IsLink);
    EXPECT_EQ(Read("real/b"), "a");

    // /dev/shm is usually another file system, and a rename cannot cross from one to the other.
    // The copy must therefore prepare the new content beside the file that the link leads to.
    const QTemporaryDir other("/dev/shm/corbello-XXXXXX");
    Write(other.filePath("b"), "b");
    Link("far", other.filePath("b"));
    CopyFile("a", "far");
    EXPECT_EQ(Read(other.filePath("b")), "a");
    EXPECT_THAT(Tree(other.path()), ElementsAre("b"));
    EXPECT_THAT(Tree(), ElementsAre("a", "far", "near", "real/b"));
}

TEST_F(Files, MovesReplaceLinksAndCopiesWriteThroughThemAsMvAndCp) {
    // The names below a folder, each with what it reads as, or where it leads.
    const auto contents = [](const QString& folder) {
        // A link is described by the file name of its target only, as the full paths differ
        // between the two sides.
        QStringList contents;
        for (const QString& name : Tree(folder)) {
            const QFileInfo info(folder + '/' + name);
            contents << name + ": " +
                            (info.isSymLink() ? "-> " + QFileInfo(info.symLinkTarget()).fileName()
                                              : QString(Read(info.filePath())));
        }
        return contents;
    };
    const struct {
        const char* Peer;
        std::function<void(const QString&)> Ours;
    } cases[] = {
        {"mv a out/a", [](const QString& at) { MoveFile(at + "/a", at + "/out/a"); }},
        {"mv a out/none", [](const QString& at) { MoveFile(at + "/a", at + "/out/none"); }},
        {"cp a out/a", [](const QString& at) { CopyFile(at + "/a", at + "/out/a"); }},
        {"cp a out/none", [](const QString& at) { CopyFile(at + "/a", at + "/out/none"); }},
    };
    for (const auto& [peer, ours] : cases) {
        SCOPED_TRACE(peer);
        // Builds the same tree twice, once for the calls under test and once for the shell
        // command. In both, out/a leads to an old file and out/none to nothing.
        for (const QString side : {"ours", "peer"}) {
            Write(side + "/a", "new");
            Write(side + "/elsewhere/a", "old");
            Link(side + "/out/a", "../elsewhere/a");
            Link(side + "/out/none", "../elsewhere/none");
        }
        // A copy onto a link that leads nowhere may be refused. The trees are compared all the
        // same, so refusing is right only if cp leaves the same behind.
        try {
            ours(Path("ours"));
        } catch (const EOSError& error) {
            EXPECT_THAT(error.what(), HasText("leads nowhere"));
        }
        RunProgram("sh", {"-c", QString("cd peer && ") + peer + " 2>/dev/null"});
        EXPECT_EQ(contents(Path("ours")), contents(Path("peer")));
        QDir("ours").removeRecursively();
        QDir("peer").removeRecursively();
    }
}

TEST_F(Files, AFailureLeavesTheOldContentAndNoStrayFile) {
    Write("big", QByteArray(100'000, 'x'));
    Write("old", "old");
    // Set from the start, so the copy is cancelled before it can finish and the old content must
    // still be there.
    const std::atomic<bool> cancel = true;
    EXPECT_THAT([&] { CopyFile("big", "old", {.Cancel = &cancel}); }, ThrowsCode(RequestAborted));
    {
        // Allows 1,000 bytes while it lives; each write below needs more.
        const TFullDisk full(1000);
        EXPECT_THAT([] { CopyFile("big", "old"); }, ThrowsCode(DiskFull));
        EXPECT_THAT([] { CopyFile("big", "new"); }, ThrowsCode(DiskFull));
        EXPECT_THAT([] { WriteFileBytes("old", QByteArray(2000, 'y')); }, ThrowsCode(DiskFull));
    }
    EXPECT_EQ(Read("old"), "old");
    EXPECT_THAT(Tree(), ElementsAre("big", "old"));
}

TEST_F(Files, AStoppedCopyRemovesOnlyWhatItWrote) {
    Write("small", QByteArray(100'000, 's'));
    Write("large", QByteArray(3'000'000, 'l'));
    std::atomic<bool> cancel = false;
    // Another program puts a file of its own at the name while the copy is under way.
    const auto theirs = [&](qint64, qint64) {
        // Renaming puts another file at the name of the copy in one step, so the copy that is then
        // cancelled finds a file there that is not its own.
        Write("theirs", "theirs");
        std::rename("theirs", "new");
        cancel = true;
    };
    EXPECT_THAT([&] { CopyFile("small", "new", {.Progress = theirs, .Cancel = &cancel}); }, ThrowsCode(RequestAborted));
    EXPECT_EQ(Read("new"), "theirs");

    // Until a large copy is complete its name stays free, so that a kill cannot leave it cut short.
    CopyFile("large", "copy", {.Progress = [&](qint64, qint64) { EXPECT_FALSE(Exists("copy")); }});
    EXPECT_EQ(Read("copy"), Read("large"));
}

TEST_F(Files, AWalkComesBackUpTreesDeeperThanItKeepsOpenUnlessTheWayHasGone) {
    // The walk closes most folders far above it and opens them again on its way back, from the nearest one that it
    // kept open; once a folder on that way has been moved, what is left below it is passed over.
    constexpr int depth = 300;
    const QString chain = QString("/x").repeated(depth);
    // The path of the folder this many levels down, without the leading slash: level(2) is "x/x".
    const auto level = [&](int number) { return chain.mid(1, 2 * number - 1); };
    // Besides the chain there is a side folder y at levels 1, 30 and 250, which the walk reaches
    // only on its way back.
    Make({"d" + chain + "/", "d/x/y/", "d/" + level(30) + "/y/", "d/" + level(250) + "/y/"});
    const auto walk = [](const std::function<void(const TFolder&)>& visit) {
        QStringList visited;
        WalkFolders("d", {}, [&](const TFolder& folder) {
            visited << folder.RelativePath;
            visit(folder);
            return true;
        });
        return visited;
    };
    QStringList chainLevels = {""};
    for (int number = 1; number <= depth; ++number)
        chainLevels << level(number);
    // The deepest side folder comes first, since the walk climbs from the bottom.
    const QStringList branches = {level(250) + "/y", level(30) + "/y", "x/y"};
    EXPECT_EQ(walk([](const TFolder&) {}), chainLevels + branches);

    // At the bottom the second level is moved aside. The y at level 1 hangs above the break and is
    // still visited, while the one at level 30 lies below it and is passed over.
    const QStringList visited = walk([&](const TFolder& folder) {
        if (folder.RelativePath == level(depth)) {
            ASSERT_EQ(std::rename("d/x/x", "d/x/moved"), 0);
        }
    });
    EXPECT_EQ(visited.first(depth + 1), chainLevels);
    EXPECT_THAT(visited, AllOf(Contains("x/y"), Not(Contains(level(30) + "/y"))));
}

/// How many descriptors the process has open.
qsizetype OpenDescriptors() {
    // Reading the list opens a descriptor too. It is counted every time, so only differences
    // between two calls mean anything.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
}

TEST_F(Files, EveryCallReachesAPathOfAnyLengthAndHoldsNoFolderAfterwards) {
    // Far longer than the system takes, and each call on it also gives back the folders on its way.
    const QString deep = "d" + QString("/x").repeated(3000);
    // The path has 6,001 characters, while Linux takes at most 4,096 bytes in one call.
    MakeDeepTree("d", 3000);
    const qsizetype open = OpenDescriptors();
    WriteFileBytes(deep + "/a", "deep");
    EXPECT_EQ(ReadFileBytes(deep + "/a"), "deep");
    // Qualified, because the error code of the same name hides the function here.
    EXPECT_TRUE(Ox::FileExists(deep + "/a"));
    EXPECT_EQ(GetFileInfo(deep + "/a").Size, 4);
    SetFileAttributes(deep + "/a", faHidden | faReadOnly);
    EXPECT_EQ(GetFileAttributes(deep + "/a"), faHidden | faReadOnly);
    // Takes read-only off again, which would otherwise refuse the later delete.
    SetFileAttributes(deep + "/a", faNormal);
    SetLastWriteTime(deep + "/a", TFileTime(std::chrono::seconds(86400)));
    EXPECT_EQ(GetFileInfo(deep + "/a").LastWriteTime, TFileTime(std::chrono::seconds(86400)));
    CopyFile(deep + "/a", deep + "/b");
    MoveFile(deep + "/b", deep + "/c");
    RenameFile(deep + "/c", "d/top");
    ForceDirectories(deep + "/e/f");
    CreateDirectory(deep + "/g");
    RemoveDirectory(deep + "/g");
    EXPECT_EQ(FindFiles(deep + "/*", faAnyFile & ~faDirectory).size(), 1u);
    // The file a and the folder e are left here: b became c and then d/top, and g was removed.
    EXPECT_EQ(ListDirectory(deep).size(), 2u);
    DeleteFile(deep + "/a");
    EXPECT_FALSE(QueryFile(deep + "/a"));
    EXPECT_EQ(OpenDescriptors(), open);
    // The copy kept both the four bytes and the time, 86,400 seconds after the start of 1970,
    // through copy, move and rename.
    EXPECT_EQ(FindListing("d", "%f %s %TY\n", {"-type", "f"}), QStringList{"top 4 1970"});
    // The last x is at depth 3,000, so only e and f lie deeper.
    EXPECT_EQ(FindListing("d", "%f\n", {"-mindepth", "3001"}), (QStringList{"e", "f"}));
}

TEST_F(Files, ALongPathScopeReachesEachPathFromTheFoldersThatItSharesWithTheLast) {
    // Siblings far below the root, the way to each held open from the last, and let go of when the scope ends.
    const QString deep = "d" + QString("/x").repeated(3000);
    // Puts a file f that holds the number of its level into each folder.
    MakeDeepTree("d", 3000, R"(put("f", "$level");)");
    const qsizetype open = OpenDescriptors();
    {
        const TLongPathScope scope;
        // Each path is the parent of the last, cut to "d" and two characters for each level.
        for (int level = 3000; level > 2000; --level)
            EXPECT_EQ(ReadFileBytes(deep.first(1 + 2 * level) + "/f"), QByteArray::number(level));
        WriteFileBytes(deep + "/g", "g");
        // A thousand paths later only a few folders are open, so those left behind are closed on
        // the way; but some stay open until the scope ends.
        EXPECT_LT(OpenDescriptors(), open + 10);
        EXPECT_GT(OpenDescriptors(), open);
    }
    EXPECT_EQ(OpenDescriptors(), open);
    EXPECT_EQ(ReadFileBytes(deep + "/g"), "g");
}

TEST_F(Files, ACopyQueueNamesEachCopyOnlyInItsTurn) {
    QStringList names;
    for (int index = 0; index < 40; ++index) {
        names << QString("f%1").arg(index, 2, 10, QChar('0'));
        // Every tenth file is large and the others differ in size and letter, so content that ends
        // up under the wrong name is noticed.
        Write("in/" + names.back(), QByteArray(index % 10 == 9 ? 2'000'000 : 1000 + index, char('a' + index)));
    }
    Write("out/f20", "old");
    // Takes the list by value, because it sorts it while the caller goes on appending in copying
    // order. The tree must hold exactly these names, so a file named too early fails the test.
    const auto copied = [&](QStringList named) {
        for (const QString& name : named)
            EXPECT_EQ(Read("out/" + name), name == "f20" ? "old" : Read("in/" + name)) << qPrintable(name);
        named.sort();
        EXPECT_EQ(Tree("out"), named);
    };
    std::atomic<bool> cancel = false;
    {
        TCopyQueue queue({.FailIfExists = true, .Cancel = &cancel});
        TCopyBatch batch(queue);
        QHash<QString, TCopyTicket> tickets;
        // A source that does not exist can be planned; the error comes when its copy is asked for.
        for (const QString& name : names + QStringList{"gone"})
            tickets[name] = batch.Plan("in/" + name, "out/" + name);
        QStringList named = {"f20"};
        std::vector<qint64> progress;
        for (const QString& name : names.first(20)) {
            // The workers have had time to write ahead, and what they wrote has no name yet.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Left out here and copied after the loop, to show that tickets need not be used in
            // the order of planning.
            if (name == "f03")
                continue;
            batch.Copy(tickets[name], [&](qint64 done, qint64) { progress.push_back(done); });
            copied(named << name);
        }
        // Every copy, written ahead or not, tells of its progress.
        EXPECT_EQ(progress.size(), 19u);
        // The last of the twenty is f19, one of the large ones.
        EXPECT_EQ(progress.back(), 2'000'000);
        EXPECT_THAT([&] { batch.Copy(tickets["f20"]); }, ThrowsCode(FileExists));
        EXPECT_THAT([&] { batch.Copy(tickets["gone"]); }, ThrowsCode(FileNotFound));
        batch.Copy(tickets["f03"]);
        cancel = true;
        // The workers may have written f30 long ago, but after a cancel it still gets no name.
        EXPECT_THAT([&] { batch.Copy(tickets["f30"]); }, ThrowsCode(RequestAborted));
        copied(named << "f03");
    }
    // Ending the batch and the queue adds nothing: what was planned and never copied leaves no
    // trace.
    copied({"f00", "f01", "f02", "f03", "f04", "f05", "f06", "f07", "f08", "f09", "f10",
            "f11", "f12", "f13", "f14", "f15", "f16", "f17", "f18", "f19", "f20"});
}

/// A batch lists its destination folder once, so that only a name that is there, or that it has copied to, is looked
/// at again.
TEST_F(Files, ACopyBatchTellsWhatIsAtEachDestination) {
    Make({"in/a", "in/b", "in/c", "out/b", "out/sub/"});
    SetFileAttributes("out/b", faReadOnly);
    Link("out/c", "b");
    TCopyQueue queue({.ReplaceReadOnly = true});
    TCopyBatch batch(queue);
    // Two tickets share out/a, which is free when both are planned.
    const TCopyTicket a = batch.Plan("in/a", "out/a"), b = batch.Plan("in/b", "out/b"), c = batch.Plan("in/c", "out/c"),
                      again = batch.Plan("in/b", "out/a"), sub = batch.Plan("in/c", "out/sub"),
                      late = batch.Plan("in/b", "out/late");
    EXPECT_EQ(batch.Destination(a), std::nullopt);
    Write("out/late", "late");
    ASSERT_TRUE(batch.Destination(b));
    EXPECT_TRUE(batch.Destination(b)->IsReadOnly);
    ASSERT_TRUE(batch.Destination(c));
    // The link itself is described, not the file b that it leads to.
    EXPECT_TRUE(batch.Destination(c)->IsLink);
    EXPECT_TRUE(batch.Destination(sub)->IsDirectory);
    batch.Copy(a);
    ASSERT_TRUE(batch.Destination(again));
    // The batch has written this name itself, so it looks again instead of trusting its first
    // listing.
    EXPECT_EQ(batch.Destination(again)->Size, Read("in/a").size());
    // A name taken after the listing is found only when the copy takes it, which then meets the rules of replacing.
    EXPECT_EQ(batch.Destination(late), std::nullopt);
    batch.Copy(late);
    EXPECT_EQ(Read("out/late"), Read("in/b"));
}

/// A batch holds its folders itself, so that a copy that it planned and did not make is never taken for another's,
/// even where another folder is named by the same text, as a folder held open is by its number.
TEST_F(Files, ACopyQueueBatchLeavesNothingBehindForTheNext) {
    for (const QString side : {"a", "b"}) {
        // The content names the side, so a file taken from the wrong batch can be told apart.
        Write(side + "/in/first", side.toUtf8());
        Write(side + "/in/second", side.toUtf8());
        Make({side + "/out/"});
    }
    TCopyQueue queue({});
    for (const QString side : {"a", "b"}) {
        // The same numbers each time, as those of the first side are closed before the second's are opened.
        const int in = open(qPrintable(side + "/in"), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int out = open(qPrintable(side + "/out"), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Both sides reach different folders through the same text, so remembering work by path
        // alone would mix them up.
        const QString inPath = QString("/proc/self/fd/%1/").arg(in), outPath = QString("/proc/self/fd/%1/").arg(out);
        {
            TCopyBatch batch(queue);
            QStringList order = {"first", "second"};
            // The second side plans in reverse, so leftovers would not match by position either.
            if (side == "b")
                order.swapItemsAt(0, 1);
            QHash<QString, TCopyTicket> tickets;
            for (const QString& name : order)
                tickets[name] = batch.Plan(inPath + name, outPath + name);
            batch.Copy(tickets[order[0]]);
            if (side == "a")
                // The workers have had time to write the second copy, which the batch then drops.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            else
                batch.Copy(tickets[order[1]]);
        }
        // Closed only after the batch is gone, since its paths lead through these descriptors.
        close(in);
        close(out);
    }
    EXPECT_THAT(Tree("a/out"), ElementsAre("first"));
    EXPECT_THAT(Tree("b/out"), ElementsAre("first", "second"));
    EXPECT_EQ(Read("b/out/first"), "b");
    EXPECT_EQ(Read("b/out/second"), "b");
}

/// A name that was free when a copy began and is taken when the copy is named gets the rules of what may be replaced,
/// as if it had been there from the start: eight copies at once onto one new name all replace it, unless they may not.
TEST_F(Files, CopiesThatRaceForOneNewNameMeetTheRulesOfReplacing) {
    constexpr int copies = 8;
    // A small copy looks at its destination only once it is written, a large one before.
    for (const qint64 size : {100'000, 4'000'000}) {
        for (const bool failIfExists : {false, true}) {
            SCOPED_TRACE(size + failIfExists);
            ASSERT_EQ(std::system("rm -rf in out && mkdir out"), 0);
            QByteArrayList contents;
            // Each source repeats a letter of its own, so a mixture of two copies would equal none
            // of them.
            for (int index = 0; index < copies; ++index)
                Write(QString("in/%1").arg(index), contents.emplace_back(size, char('a' + index)));
            // Holds every thread until all eight have arrived, so that the copies start together.
            std::latch start(copies);
            std::vector<std::future<bool>> copied;
            for (int index = 0; index < copies; ++index)
                copied.push_back(std::async(std::launch::async, [&, index] {
                    start.arrive_and_wait();
                    try {
                        CopyFile(QString("in/%1").arg(index), "out/new", {.FailIfExists = failIfExists});
                        return true;
                    } catch (const EOSError& error) {
                        EXPECT_EQ(error.Code(), FileExists);
                        return false;
                    }
                }));
            // Waits for each copy in turn; an exception of another type would come out here and
            // fail the test.
            const auto succeeded = std::ranges::count_if(copied, [](std::future<bool>& done) { return done.get(); });
            EXPECT_EQ(succeeded, failIfExists ? 1 : copies);
            // Whoever came last, the file must be one source from beginning to end.
            EXPECT_THAT(contents, Contains(Read("out/new")));
            EXPECT_THAT(Tree("out"), ElementsAre("new"));
        }
    }
}

TEST_F(Files, ListingsPassOverTemporaryFilesAndCleanAwayAbandonedOnes) {
    // A temporary name ends in exactly sixteen lower-case hexadecimal digits. The short one and
    // the one with a capital F are ordinary files and must be listed.
    Make({"a", ".corbello-1", ".corbello-0123456789abcdeF"});
    const QStringList temporary = {".corbello-0123456789abcdef", ".corbello-fedcba9876543210"};
    for (const QString& name : temporary)
        Write(name, "left behind");
    const int writer = open(".corbello-fedcba9876543210", O_RDONLY | O_CLOEXEC);
    // A lock on the file marks it as still being written; the other temporary file has none and
    // counts as abandoned.
    ASSERT_EQ(flock(writer, LOCK_EX), 0);

    QStringList listed;
    for (const TFileEntry& entry : ListDirectory(""))
        listed << entry.Name;
    // Listing has the side effect of deleting the abandoned file, which is checked below.
    EXPECT_THAT(listed, ElementsAre(".corbello-0123456789abcdeF", ".corbello-1", "a"));
    // The one that is still being written stays.
    EXPECT_FALSE(Exists(temporary[0]));
    EXPECT_TRUE(Exists(temporary[1]));
    close(writer);
}

/// For the calling thread: as on a file system that has no unnamed files.
void RefuseUnnamedFiles() {
    // Lets every call through except openat with the flag for an unnamed file, which fails with
    // EOPNOTSUPP. O_TMPFILE contains O_DIRECTORY, so that bit is masked out; otherwise opening any
    // folder would be refused as well.
    const sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_TMPFILE & ~O_DIRECTORY, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{std::size(filter), const_cast<sock_filter*>(filter)};
    // Without this the kernel accepts a filter only from a privileged process.
    ASSERT_EQ(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
    // The filter cannot be taken off again, so this must run on a thread that ends with the test.
    ASSERT_EQ(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program), 0);
}

/// For the calling thread: as on a system older than the call that reads extended attributes relative to a folder.
void RefuseReadingAttributesRelatively() {
    constexpr int getxattrat = 464;
    // Only this one call fails, with ENOSYS, the answer of a kernel that does not know it.
    const sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, getxattrat, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{std::size(filter), const_cast<sock_filter*>(filter)};
    ASSERT_EQ(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
    ASSERT_EQ(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program), 0);
}

TEST_F(Files, AListingPassesOverHiddenAndSystemFilesWithOrWithoutTheNewerCall) {
    Make({"in/plain", "in/hidden", "in/system", "in/archive", "in/sub/deep", "in/sub/hidden"});
    for (const char* name : {"in/hidden", "in/sub/hidden"})
        SetFileAttributes(name, faHidden);
    SetFileAttributes("in/system", faSysFile);
    SetFileAttributes("in/archive", faArchive);
    const auto visible = [] {
        QStringList names;
        WalkFolders("in", {}, [&](const TFolder& folder) {
            // Leaves out hidden and system files as well as folders; the archive attribute does
            // not exclude a file.
            for (const TFileEntry& entry : folder.Matching("*", faAnyFile & ~(faHidden | faSysFile | faDirectory)))
                names << entry.Path;
            return true;
        });
        return names;
    };
    const QStringList expected = {"in/archive", "in/plain", "in/sub/deep"};
    EXPECT_EQ(visible(), expected);
    // The same walk on a thread of its own, as the filter lasts as long as the thread. Waiting for
    // the result keeps the captured locals alive.
    std::async(std::launch::async, [&] {
        RefuseReadingAttributesRelatively();
        EXPECT_EQ(visible(), expected);
    }).get();
}

TEST_F(Files, WithoutUnnamedFilesACopyIsWrittenBesideItsName) {
    Write("small", QByteArray(1000, 's'));
    Write("large", QByteArray(3'000'000, 'l'));
    Make({"old"});
    std::async(std::launch::async, [&] {
        RefuseUnnamedFiles();
        CopyFile("small", "new");
        // While the large copy runs its content stands under a temporary name in the same folder,
        // and the old file is still whole.
        CopyFile("large", "old", {.Progress = [&](qint64, qint64) {
                     EXPECT_THAT(Tree(), Contains(HasText(".corbello-")));
                     EXPECT_EQ(Read("old"), "old");
                 }});
        // When the disk fills up, the temporary file has to go too, as the final listing shows.
        const TFullDisk full(100);
        EXPECT_THAT([] { CopyFile("large", "full"); }, ThrowsCode(DiskFull));
    }).get();
    EXPECT_EQ(Read("new"), Read("small"));
    EXPECT_EQ(Read("old"), Read("large"));
    EXPECT_THAT(Tree(), ElementsAre("large", "new", "old", "small"));
}

TEST_F(Files, NothingIsCopiedOntoItselfOrOntoAPipe) {
    Make({"a", "b"});
    Link("link", "a");
    // Opening a pipe normally waits for its other end, so a copy that did not check the type first
    // could hang here.
    mkfifo("pipe", 0600);
    // The link and its target are one file, and writing would destroy the content that is still to
    // be read.
    EXPECT_THAT([] { CopyFile("a", "link"); }, ThrowsCode(SharingViolation));
    EXPECT_THAT([] { MoveFile("link", "./a"); }, ThrowsCode(SharingViolation));
    EXPECT_THAT([] { CopyFile("a", "pipe"); }, ThrowsCode(AccessDenied));
    EXPECT_THAT([] { MoveFile("a", "pipe"); }, ThrowsCode(AccessDenied));
    EXPECT_THAT([] { CopyFile("pipe", "c"); }, ThrowsCode(AccessDenied));
    // Unlike a move, a rename never replaces an existing file.
    EXPECT_THAT([] { RenameFile("a", "b"); }, ThrowsCode(TErrorCode::FileExists));
    EXPECT_EQ(Read("a"), "a");
}

TEST_F(Files, AMoveAcrossFileSystemsRemovesTheSourceLast) {
    const QTemporaryDir other("/dev/shm/corbello-XXXXXX");
    // Within one file system a move is a mere rename, and nothing below would be tested.
    if (!other.isValid() || GetFileInfo(other.path()).Identity.first == GetFileInfo(".").Identity.first)
        GTEST_SKIP() << "There is no second file system";
    const QByteArray content(600'000, 'x');
    Write("a", content);
    {
        const TFullDisk full(1000);
        EXPECT_THAT([&] { MoveFile("a", other.filePath("a")); }, ThrowsCode(DiskFull));
    }
    // The part that was written is gone from the target, and the source is still there for the
    // next move.
    EXPECT_THAT(Tree(other.path()), IsEmpty());
    MoveFile("a", other.filePath("a"));
    EXPECT_TRUE(Read(other.filePath("a")) == content);
    EXPECT_FALSE(Exists("a"));

    // Not even root can remove this one.
    EXPECT_THROW(MoveFile("/proc/self/status", other.filePath("a")), EOSError);
    // The failed move has not replaced what was already at the target.
    EXPECT_TRUE(Read(other.filePath("a")) == content);
}

} // namespace
} // namespace Ox

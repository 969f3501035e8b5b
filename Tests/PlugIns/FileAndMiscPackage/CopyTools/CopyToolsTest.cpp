#include "CopyToolsTest.h"

#include <QProcess>
#include <QRegularExpression>

#include <csignal>
#include <thread>

namespace Ox {
namespace {

/// From about 2,000 levels on, the paths are longer than the system takes, and every level would be an open file.
constexpr int Depth = 5000;

class CopyTools : public TCopyToolsTest {
protected:
    /// A tree of `Depth` folders with files at some levels and an empty folder at the bottom, where `bottom` adds what
    /// it puts there.
    static void MakeFilledDeepTree(const QString& root, const QString& bottom = {}) {
        MakeDeepTree(root, Depth, R"(put("f$level", "level $level\n") unless $level % 1000;)",
                     R"(mkdir "empty"; put("bottom", "bottom\n"); )" + bottom);
        Write(root + "/top", "top\n");
    }

    static QStringList Find(const QString& tree, const QString& format = "%y %s %P\n") {
        return FindListing(tree, format);
    }

    /// The names among `names` that `folder` holds a whole copy of, from "in".
    static QStringList WholeCopies(const QString& folder, const QStringList& names) {
        QStringList whole;
        for (const QString& name : names)
            if (Exists(folder + '/' + name) && Read(folder + '/' + name) == Read("in/" + name))
                whole << name;
        return whole;
    }

    /// The names of the files that `output` says had no room, as "ERROR ...: disk/out/f02: No space left on device".
    static QStringList FailedForRoom(const QString& output) {
        QStringList failed;
        static const QRegularExpression line("/(f\\d+): No space left on device");
        for (const QRegularExpressionMatch& match : line.globalMatch(output))
            failed << match.captured(1);
        return failed;
    }
};

/// Copies are written ahead on other threads; a kill or a stop must still leave only whole copies, and a stop only
/// those that were reported.
TEST_F(CopyTools, AKillOrAStopLeavesEachCopyWholeOrAbsent) {
    QStringList names;
    for (int index = 0; index < 200; ++index) {
        names << QString("d%1/f%2").arg(index % 4).arg(index);
        Write("in/" + names.back(), QByteArray(64 * 1024 + index, char('a' + index % 26)));
    }
    names.sort();
    const std::pair<QString, QStringList> tools[] = {{"xcopy", {"/S", "/Y", "/I"}}, {"robocopy", {"/S"}}};
    for (const auto& [tool, switches] : tools) {
        const QString out = tool + "-out";
        const QStringList arguments = QStringList{"in", out} + switches;
        for (int attempt = 0; attempt < 12; ++attempt) {
            const int signal = attempt % 2 ? SIGTERM : SIGKILL;
            ASSERT_EQ(RunProgram("rm", {"-rf", out}).ExitCode, 0);
            QProcess process;
            process.start(JoinPath(SystemFolder(), tool + ".exe"), arguments);
            ASSERT_TRUE(WaitUntil([&] { return Exists(out); }));
            std::this_thread::sleep_for(std::chrono::milliseconds(attempt));
            kill(pid_t(process.processId()), signal);
            ASSERT_TRUE(process.waitForFinished());
            const QString output = process.readAllStandardOutput();
            for (const QString& name : Tree(out)) {
                if (name.endsWith('/'))
                    continue; // A folder that was made for the next copy.
                EXPECT_TRUE(names.contains(name)) << qPrintable(tool + ": " + name);
                EXPECT_TRUE(Read(out + '/' + name) == Read("in/" + name)) << qPrintable(tool + ": " + name);
                const bool isReported = signal == SIGKILL || output.contains(ExtractFileName(name) + '\n');
                EXPECT_TRUE(isReported) << qPrintable(tool + ": " + name);
            }
        }
        EXPECT_LT(RunProgram(JoinPath(SystemFolder(), tool + ".exe"), arguments).ExitCode, 2) << qPrintable(tool);
        EXPECT_EQ(Tree(out), names) << qPrintable(tool);
    }
}

/// The copies that are written ahead fail only where copying one file after another fails: the peer is cp, file by
/// file in listing order, with what a failed cp leaves taken away, and rsync, which stops at the first failure.
TEST_F(CopyTools, CopiesWrittenAheadFailOnlyWhereCopyingOneByOneFails) {
    constexpr qint64 KiB = 1024;
    const struct {
        const char* Case;
        qint64 DiskSize;
        int Files;
        qint64 FileSize;
        bool Replaces;
    } cases[] = {
        {"12 files of 64 KiB replaced with room for about one more", 13 * 64 * KiB + 32 * KiB, 12, 64 * KiB, true},
        {"6 files of 700 KiB onto 2 MiB", 2048 * KiB, 6, 700 * KiB, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Case);
        const TSmallDisk disk("disk", each.DiskSize);
        if (!disk.IsMounted())
            GTEST_SKIP() << "Only root can mount a small file system";
        ASSERT_EQ(RunProgram("rm", {"-rf", "in"}).ExitCode, 0);
        QStringList names;
        for (int index = 0; index < each.Files; ++index) {
            names << QString("f%1").arg(index, 2, 10, QChar('0'));
            Write("in/" + names.back(), QByteArray(each.FileSize, char('a' + index)));
        }
        const auto prepare = [&] {
            ASSERT_EQ(RunProgram("rm", {"-rf", "disk/out"}).ExitCode, 0);
            Make({"disk/out/"});
            if (each.Replaces)
                for (const QString& name : names)
                    Write("disk/out/" + name, QByteArray(each.FileSize, 'o'));
        };
        const auto copyOneByOne = [&](bool goOn) {
            prepare();
            const QString loop = QString("for f; do cp in/$f disk/out/$f || { rm -f disk/out/$f; echo $f; %1; }; done")
                                     .arg(goOn ? "true" : "break");
            const TProgramResult peer = RunProgram("sh", QStringList{"-c", loop, "sh"} + names);
            return std::pair(WholeCopies("disk/out", names), peer.Output.split('\n', Qt::SkipEmptyParts));
        };
        const auto [expectedWhole, expectedFailed] = copyOneByOne(false);
        prepare();
        // Without --ignore-times it passes over a file of the same size written in the same second.
        RunProgram("rsync", {"-r", "--ignore-times", "in/", "disk/out/"});
        EXPECT_EQ(WholeCopies("disk/out", names), expectedWhole);
        const auto [expectedWholeGoingOn, expectedFailedGoingOn] = copyOneByOne(true);

        const std::function<QStringList()> copiers[] = {
            [&] {
                const TRun run = RunStep("action.files.copy", "FileSpec: in/*, Target: disk/out, Force: true");
                QStringList failed;
                for (qsizetype index = 0; index + 1 < run.Log.size(); ++index)
                    if (run.Log[index].startsWith("error: Failed to copy File : in/")) {
                        failed << ExtractFileName(run.Log[index].section(" -> ", 0, 0));
                        EXPECT_EQ(run.Log[index + 1], "error: Win32 Error : No space left on device");
                    }
                return failed;
            },
            [&] { return FailedForRoom(RunTool("xcopy", "in disk/out /Y /I").Output); },
        };
        for (int attempt = 0; attempt < 5; ++attempt) {
            for (const auto& copy : copiers) {
                prepare();
                EXPECT_EQ(copy(), expectedFailed) << attempt;
                EXPECT_EQ(WholeCopies("disk/out", names), expectedWhole) << attempt;
                EXPECT_THAT(Tree("disk/out"), Each(testing::AnyOfArray(names)));
            }
            // Robocopy goes on after a failure, as the peer then does.
            prepare();
            EXPECT_EQ(FailedForRoom(RunTool("robocopy", "in disk/out /R:0 /W:0").Output), expectedFailedGoingOn);
            EXPECT_EQ(WholeCopies("disk/out", names), expectedWholeGoingOn);
            EXPECT_THAT(Tree("disk/out"), Each(testing::AnyOfArray(names)));
        }
    }
}

/// The copies written ahead keep within the limit of open files, where copying one after another does.
TEST_F(CopyTools, CopiesWrittenAheadKeepWithinTheLimitOfOpenFiles) {
    QStringList names;
    for (int index = 0; index < 200; ++index) {
        names << QString("f%1").arg(index, 3, 10, QChar('0'));
        Write("in/" + names.back(), QByteArray(1000 + index, char('a' + index % 26)));
    }
    constexpr int openFiles = 28;
    ASSERT_EQ(RunProgram("cp", {"-r", "in", "peer"}, {.OpenFiles = openFiles}).ExitCode, 0);
    ASSERT_EQ(WholeCopies("peer", names), names);

    Write("project.yaml", "steps:\n- {type: action.files.copy, FileSpec: in/*, Target: copied, Force: true}\n");
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_EQ(RunProgram("rm", {"-rf", "copied", "xcopy-out", "robocopy-out"}).ExitCode, 0);
        EXPECT_THAT(RunProject("project.yaml", {.OpenFiles = openFiles}), ExitsCleanly());
        EXPECT_EQ(RunProgram(JoinPath(SystemFolder(), "xcopy.exe"), {"in", "xcopy-out", "/Y", "/I", "/Q"},
                             {.OpenFiles = openFiles})
                      .ExitCode,
                  0);
        EXPECT_EQ(RunProgram(JoinPath(SystemFolder(), "robocopy.exe"), {"in", "robocopy-out", "/NFL", "/NDL"},
                             {.OpenFiles = openFiles})
                      .ExitCode,
                  1);
        for (const QString copy : {"copied", "xcopy-out", "robocopy-out"})
            EXPECT_EQ(WholeCopies(copy, names), names) << qPrintable(copy);
    }
}

TEST_F(CopyTools, CopyTreesOfAnyDepthWithTheUsualLimitOfOpenFiles) {
    MakeFilledDeepTree("d");
    Write(
        "project.yaml",
        "steps:\n"
        "- {type: action.xcopy, Source: d, Destination: x, XCopyMode: mdRecursive, CopyEmptyDirectories: true}\n"
        "- {type: action.robocopy.copy, SourceDir: d, DestDir: r, IncludeEmptyDirs: true}\n"
        // Choices by attributes and access time read them at any depth, and so does clearing the archive bit.
        "- {type: action.robocopy.copy, SourceDir: d, DestDir: c, IncludeEmptyDirs: true, ExcludeFilesAttrib: [aHidden], "
        "ExcludeLADOldFiles: true, UseMaxLADDays: true, MaxLADDays: 1000, OnlyArchiveFilesAndClearArchiveBit: true}\n"
        "- {type: action.robocopy.copy, SourceDir: d, DestDir: c, IncludeTaggedTweaked: true}\n");
    ASSERT_THAT(RunProject("project.yaml", {.OpenFiles = UsualOpenFiles}), ExitsCleanly());

    const QStringList source = Find("d");
    EXPECT_EQ(source.size(), Depth + 8);
    EXPECT_EQ(Find("x"), source);
    EXPECT_EQ(Find("r"), source);
    EXPECT_EQ(Find("c"), source);
}

TEST_F(CopyTools, MirrorAndMoveTreesOfAnyDepthWithTheUsualLimitOfOpenFiles) {
    MakeFilledDeepTree("d");
    // The mirror's destination holds what the source lacks at the bottom, and a whole deep tree of it.
    MakeFilledDeepTree("m", "put('extra', 'extra');");
    MakeFilledDeepTree("m/gone");
    const QStringList source = Find("d");
    const QString subfolders = "IncludeSubDirs: true, IncludeEmptyDirs: true";
    Write("project.yaml", "steps:\n"
                          "- {type: action.robocopy.mirror, SourceDir: d, DestDir: m}\n"
                          "- {type: action.robocopy.move, SourceDir: m, DestDir: files, PreserveSourceDirTree: true, " +
                              subfolders.toUtf8() + "}\n- {type: action.robocopy.move, SourceDir: d, DestDir: all, " +
                              subfolders.toUtf8() + "}\n");
    ASSERT_THAT(RunProject("project.yaml", {.OpenFiles = UsualOpenFiles}), ExitsCleanly());

    EXPECT_EQ(Find("files"), source);
    EXPECT_EQ(Find("all"), source);
    // Moving only the files leaves the folders.
    EXPECT_EQ(Find("m", "%y %P\n"), Find("all", "%y %P\n").filter(QRegularExpression("^d ")));
    EXPECT_FALSE(Exists("d"));
}

TEST_F(CopyTools, WorkThroughTreesOfAnyDepthWithinASmallStack) {
    // No level of a tree may cost a call of its own, or a deeper one would end the program for want of stack. Here all
    // the folders of the copy are made at once, and then all those of the mirror's destination removed.
    for (const QString tree : {"d", "m"})
        MakeDeepTree(tree, Depth, {}, R"(put("bottom", "");)");
    Make({"empty/"});
    const auto robocopy = [](const QString& arguments) {
        return RunProgram(
            "sh", {"-c", "ulimit -s 256 && exec \"$0\" " + arguments, JoinPath(SystemFolder(), "robocopy.exe")});
    };
    EXPECT_EQ(robocopy("d c /S").ExitCode, 1);
    EXPECT_EQ(Find("c"), Find("d"));
    EXPECT_EQ(robocopy("empty m /MIR").ExitCode, 2);
    EXPECT_THAT(Find("m"), IsEmpty());
}

} // namespace
} // namespace Ox

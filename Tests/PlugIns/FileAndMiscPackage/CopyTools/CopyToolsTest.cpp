#include "CopyToolsTest.h"

#include <QProcess>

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

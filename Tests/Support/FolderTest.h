#pragma once

#include "Platform/System/Files.h"

#include <QStringList>
#include <gmock/gmock.h>

#include <map>
#include <sys/types.h>
#include <thread>

void PrintTo(const QString& text, std::ostream* stream);
void PrintTo(const QByteArray& bytes, std::ostream* stream);
void PrintTo(const QVariant& value, std::ostream* stream);

namespace Ox {

using namespace std::chrono_literals;
using testing::AllOf, testing::Contains, testing::Each, testing::ElementsAre, testing::ElementsAreArray,
    testing::IsEmpty, testing::IsSupersetOf, testing::Not;

MATCHER_P(HasText, part, "") {
    return QString(arg).contains(part);
}

/// For `EXPECT_THAT([&] { ... }, ThrowsText("part of the message"))`.
inline auto ThrowsText(const std::string& part) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(part));
}

struct TProgramResult {
    int ExitCode = 0;
    QString Output;
    QString Errors;
};

/// How another program is started.
struct TProgramOptions {
    /// The current one when empty.
    QString WorkingFolder;
    /// When set, the program may hold no more files open at once.
    int OpenFiles = 0;
    /// When set, the most bytes of address space that the program may map, as `ulimit -v` sets.
    qint64 AddressSpace = 0;
    /// When set, the program runs as this user and its group, without other groups. Only root can ask for it.
    std::optional<uint> User;
    /// What the program reads on its standard input.
    QByteArray Input;
};

/// For `ASSERT_THAT(RunProject(...), ExitsCleanly())`, which shows the end of the log when the run fails.
MATCHER(ExitsCleanly, "exits with 0") {
    *result_listener << "exits with " << arg.ExitCode << " after: " << qPrintable(arg.Output.right(300));
    return arg.ExitCode == 0;
}

/// Runs a test in an empty folder of its own, which is also its drive C, with settings of its own elsewhere.
/// The helpers here take system paths and go past the platform layer, so that they can check it.
class TFolderTest : public testing::Test {
protected:
    TFolderTest();
    ~TFolderTest() override;

    /// The absolute path of the test's folder, or of something in it.
    QString Path(const QString& relative = {}) const;
    /// Adds to host.ini or options.ini.
    void AddSettings(const QString& fileName, const QByteArray& text);

    /// Creates the folders above the file too.
    static void Write(const QString& path, const QByteArray& content = "content");
    /// Each file holds its own path. A path that ends in "/" is a folder.
    static void Make(const QStringList& paths);
    static void Link(const QString& path, const QString& target);
    /// "<missing>" when there is no such file.
    static QByteArray Read(const QString& path);
    static bool Exists(const QString& path);
    /// The permission bits, a link followed; 0 when there is nothing.
    static mode_t ModeOf(const QString& path);
    /// The sorted relative paths of the files, links and empty folders (ending in "/") below a folder.
    static QStringList Tree(const QString& folder = ".");

    /// Runs another program to its end, such as an independent reader of what was written.
    static TProgramResult RunProgram(const QString& program, const QStringList& arguments,
                                     const TProgramOptions& options = {});
    /// `corbello run` of a project file, which logs as text. The output holds its errors.
    static TProgramResult RunProject(const QString& project, const TProgramOptions& options = {});
    /// The path of one of our own programs.
    static QString ProgramPath(const QString& name);
    /// Says whether the condition came true within some seconds.
    static bool WaitUntil(const std::function<bool()>& condition);

    /// A user of no account, who owns nothing but what a test gives it.
    static constexpr uint Nobody = 65534;
    /// Lets the plain user through the folders of the test, or says why that user cannot run our programs here.
    std::optional<QString> LetInPlainUser() const;

    /// The usual limit of open files, which a walk through a tree of thousands of levels must keep to.
    static constexpr int UsualOpenFiles = 1024;
    /// Makes the folder `root` and a chain of `depth` folders named "x" below it, whose deepest paths are far longer
    /// than the system takes, so Perl goes down a folder at a time. In the Perl code `put(name, text)` writes a file;
    /// `atEachLevel` runs in each folder of the chain, with `$level` counting from 1, and `atBottom` in the deepest
    /// one. Folders that are there already are kept.
    static void MakeDeepTree(const QString& root, int depth, const QString& atEachLevel = {},
                             const QString& atBottom = {});
    /// The sorted lines that `find` prints for what lies below a tree, which it reaches at any depth, where cp -r and
    /// tar give up. `tests` go ahead of `-printf format`.
    static QStringList FindListing(const QString& tree, const QString& format, const QStringList& tests = {});

private:
    QString FOuterFolder;
    TTemporaryFolder FTemporary;
};

/// While it lives, the home and XDG folders are the settings folder, so that the programs that a test runs, such as
/// Mono's, keep whatever they keep there.
class TPrivateHome {
public:
    TPrivateHome();
    ~TPrivateHome();

private:
    /// A null value was not set.
    std::map<QByteArray, QByteArray> FOuterEnvironment;
};

/// While it lives, no file can grow beyond the given size, as on a full disk.
class TFullDisk {
public:
    explicit TFullDisk(qint64 largestFile);
    ~TFullDisk();

private:
    quint64 FOuterLimit;
};

/// A file system of a few bytes, mounted at a folder of the test's own while it lives, so that a test can fill it. Only
/// root can mount one; a test skips itself where `IsMounted` is false.
class TSmallDisk {
public:
    TSmallDisk(const QString& folder, qint64 size);
    ~TSmallDisk();
    Q_DISABLE_COPY_MOVE(TSmallDisk)

    bool IsMounted() const { return FIsMounted; }

private:
    QString FFolder;
    bool FIsMounted = false;
};

/// While it lives, a second of every wait and time-out passes in about a millisecond.
class TFastClock {
public:
    TFastClock();

private:
    std::jthread FThread;
};

} // namespace Ox

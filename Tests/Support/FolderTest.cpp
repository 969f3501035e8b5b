#include "FolderTest.h"

#include "Host/Options.h"
#include "Platform/System/Clock.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"
#include "Platform/System/Strings.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <filesystem>
#include <fstream>
#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

void PrintTo(const QString& text, std::ostream* stream) {
    *stream << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* stream) {
    *stream << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QVariant& value, std::ostream* stream) {
    *stream << QDebug::toString(value).toStdString();
}

namespace Ox {
namespace {

namespace fs = std::filesystem;

fs::path Native(const QString& path) {
    return ToBytes(path).toStdString();
}

void CreateParent(const QString& path) {
    fs::create_directories(fs::absolute(Native(path)).parent_path());
}

} // namespace

TFolderTest::TFolderTest() : FOuterFolder(GetCurrentDir()) {
    qputenv("CORBELLO_HOME", ToBytes(FTemporary.Path() + "/home"));
    fs::create_directory(Native(Path()));
    SetCurrentDir(Path());
    AddSettings("host.ini", "[Drives]\nC=" + ToBytes(Path()));
}

TFolderTest::~TFolderTest() {
    SetCurrentDir(FOuterFolder);
}

QString TFolderTest::Path(const QString& relative) const {
    return FTemporary.Path() + "/work" + (relative.isEmpty() ? QString() : '/' + relative);
}

void TFolderTest::AddSettings(const QString& fileName, const QByteArray& text) {
    const QString path = FTemporary.Path() + "/home/" + fileName;
    CreateParent(path);
    std::ofstream(Native(path), std::ios::app) << text.constData() << '\n';
    ReloadSettings();
    OptionsService().Reload();
}

void TFolderTest::Write(const QString& path, const QByteArray& content) {
    CreateParent(path);
    ASSERT_TRUE(std::ofstream(Native(path)).write(content.data(), content.size()).flush()) << Native(path);
}

void TFolderTest::Make(const QStringList& paths) {
    for (const QString& path : paths)
        path.endsWith('/') ? CreateParent(path) : Write(path, ToBytes(path));
}

void TFolderTest::Link(const QString& path, const QString& target) {
    CreateParent(path);
    fs::create_symlink(Native(target), Native(path));
}

QByteArray TFolderTest::Read(const QString& path) {
    std::ifstream file(Native(path));
    return file ? QByteArray::fromStdString((std::ostringstream() << file.rdbuf()).str()) : "<missing>";
}

bool TFolderTest::Exists(const QString& path) {
    return fs::exists(fs::symlink_status(Native(path)));
}

mode_t TFolderTest::ModeOf(const QString& path) {
    struct stat status {};
    stat(Native(path).c_str(), &status);
    return status.st_mode & ALLPERMS;
}

QStringList TFolderTest::Tree(const QString& folder) {
    QStringList paths;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(Native(folder), missing)) {
        const QString path = FromBytes(entry.path().lexically_relative(Native(folder)).c_str());
        if (!fs::is_directory(entry.symlink_status()))
            paths << path;
        else if (fs::is_empty(entry))
            paths << path + '/';
    }
    paths.sort();
    return paths;
}

TProgramResult TFolderTest::RunProgram(const QString& program, const QStringList& arguments,
                                       const TProgramOptions& options) {
    QProcess process;
    process.setWorkingDirectory(options.WorkingFolder);
    process.setChildProcessModifier([&options] {
        // Only calls that are safe between fork and exec.
        if (const rlimit limit{rlim_t(options.OpenFiles), rlim_t(options.OpenFiles)};
            options.OpenFiles > 0 && setrlimit(RLIMIT_NOFILE, &limit) != 0)
            _exit(126);
        if (const rlimit limit{rlim_t(options.AddressSpace), rlim_t(options.AddressSpace)};
            options.AddressSpace > 0 && setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(126);
        if (options.User &&
            (setgroups(0, nullptr) != 0 || setresgid(*options.User, *options.User, *options.User) != 0 ||
             setresuid(*options.User, *options.User, *options.User) != 0))
            _exit(126);
    });
    process.start(program, arguments);
    process.write(options.Input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120'000)) << qPrintable(program + ": " + process.errorString());
    const bool exited = process.error() == QProcess::UnknownError;
    return {exited ? process.exitCode() : -1, process.readAllStandardOutput(), process.readAllStandardError()};
}

TProgramResult TFolderTest::RunProject(const QString& project, const TProgramOptions& options) {
    TProgramResult result = RunProgram(ProgramPath("corbello"), {"run", project}, options);
    result.Output += result.Errors;
    return result;
}

void TFolderTest::MakeDeepTree(const QString& root, int depth, const QString& atEachLevel, const QString& atBottom) {
    const QString script = QString(R"(
        sub put { open(my $file, ">", $_[0]) or die "$_[0]: $!"; print $file $_[1]; }
        -d "%1" or mkdir "%1" or die "%1: $!"; chdir "%1" or die;
        for my $level (1 .. %2) { -d "x" or mkdir "x" or die "$level: $!"; chdir "x" or die "$level: $!"; %3 }
        %4)")
                               .arg(root)
                               .arg(depth)
                               .arg(atEachLevel, atBottom);
    const TProgramResult made = RunProgram("perl", {"-e", script});
    ASSERT_EQ(made.ExitCode, 0) << qPrintable(made.Errors);
}

QStringList TFolderTest::FindListing(const QString& tree, const QString& format, const QStringList& tests) {
    const TProgramResult found =
        RunProgram("find", QStringList{tree, "-mindepth", "1"} + tests + QStringList{"-printf", format},
                   {.OpenFiles = UsualOpenFiles});
    EXPECT_EQ(found.ExitCode, 0) << qPrintable(found.Errors.left(300));
    QStringList lines = found.Output.split('\n', Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

QString TFolderTest::ProgramPath(const QString& name) {
    return ExpandFileName("../../bin/" + name, LibraryFolder());
}

bool TFolderTest::WaitUntil(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(30s); !deadline.hasExpired(); std::this_thread::sleep_for(2ms))
        if (condition())
            return true;
    return false;
}

std::optional<QString> TFolderTest::LetInPlainUser() const {
    if (geteuid() != 0)
        return "Only root can run a program as another user";
    // A build in a folder of root's own, such as a clone in /root, is out of the plain user's reach.
    if (RunProgram("test", {"-x", ProgramPath("corbello")}, {.User = Nobody}).ExitCode != 0)
        return "The plain user cannot run " + ProgramPath("corbello");
    for (const QString& folder : {Path(".."), Path()})
        if (chmod(ToBytes(folder), 0711) != 0)
            return "The test's folders cannot be opened to the plain user";
    return std::nullopt;
}

TPrivateHome::TPrivateHome() {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        FOuterEnvironment[name] = qgetenv(name);
        qputenv(name, ToBytes(SettingsFolder()));
    }
}

TPrivateHome::~TPrivateHome() {
    for (const auto& [name, value] : FOuterEnvironment)
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
}

TFullDisk::TFullDisk(qint64 largestFile) {
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    FOuterLimit = std::exchange(limit.rlim_cur, largestFile);
    setrlimit(RLIMIT_FSIZE, &limit);
}

TFullDisk::~TFullDisk() {
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = FOuterLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
}

TSmallDisk::TSmallDisk(const QString& folder, qint64 size) : FFolder(folder) {
    std::filesystem::create_directories(Native(folder));
    const std::string options = "size=" + std::to_string(size) + ",mode=0777";
    FIsMounted = mount("tmpfs", Native(folder).c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

TSmallDisk::~TSmallDisk() {
    if (FIsMounted)
        umount2(Native(FFolder).c_str(), MNT_DETACH);
}

TFastClock::TFastClock()
    : FThread([](std::stop_token stop) {
          for (; !stop.stop_requested(); std::this_thread::sleep_for(1ms))
              Clock::Advance(1s);
      }) {}

} // namespace Ox

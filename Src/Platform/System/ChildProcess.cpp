#include "ChildProcess.h"

#include "Clock.h"
#include "CommandLine.h"
#include "Paths.h"
#include "Posix.h"
#include "Settings.h"
#include "Strings.h"

#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <list>
#include <mutex>
#include <poll.h>
#include <sched.h>
#include <span>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace Ox {

using namespace Posix;
using namespace std::chrono_literals;

namespace {

constexpr int PollMilliseconds = 20;
constexpr auto TimeToEndInGoodOrder = 2s;

/// A batch file is run by the command interpreter, as on Windows, so it need not have the execute bit.
bool IsBatchFile(const QString& path) {
    return path.endsWith(QLatin1StringView(".bat"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1StringView(".cmd"), Qt::CaseInsensitive);
}

bool IsFile(const QString& path) {
    const auto info = QueryFile(path);
    return info && info->IsFile;
}

bool IsProgram(const QString& path) {
    if (!IsFile(path))
        return false;
    const TReached program(path);
    return IsBatchFile(path) || faccessat(program.Folder(), program.Name(), X_OK, 0) == 0;
}

/// Unlike ExpandFileName this leaves ".." to the system, which knows where links lead.
QString Within(const QString& folder, const QString& path) {
    return IsAbsolutePath(path) ? path : JoinPath(folder, path);
}

QString Absolute(const QString& path) {
    return Within(GetCurrentDir(), path);
}

QString ShellQuoted(const QString& path) {
    return '\'' + FromBytes(ToNativePath(path)).replace("'", "'\\''") + '\'';
}

/// The file that the command interpreter, started in `folder`, takes a name for: one on the PATH, or else one in that
/// folder, whether or not it may be executed.
std::optional<QString> FindBatchFile(const QString& name, const QString& folder) {
    QStringList candidates;
    if (ExtractFilePath(name).isEmpty())
        for (const QByteArray& pathFolder : qgetenv("PATH").split(':'))
            candidates << JoinPath(Within(folder, FromNativePath(pathFolder)), name);
    candidates << Within(folder, name);
    const auto found = std::ranges::find_if(candidates, IsFile);
    return found == candidates.end() ? std::nullopt : std::optional(*found);
}

/// The command, with a batch file that it starts with handed to the command interpreter by its path. The rest is
/// untouched.
QString WithBatchFileRun(const QString& command, const QString& startFolder) {
    static const QRegularExpression firstWord(
        R"re(^\s*(?:"([^"]+)"|'([^']+)'|([^\s"'`$;&|<>()]+))(?=[\s;&|<>()]|$))re");
    const QRegularExpressionMatch match = firstWord.match(command);
    const QString name = match.captured(1) + match.captured(2) + match.captured(3);
    if (!IsBatchFile(name))
        return command;
    const std::optional<QString> path = FindBatchFile(name, Absolute(startFolder.isEmpty() ? "." : startFolder));
    if (!path)
        return command;
    return ShellQuoted(CommandInterpreter) + ' ' + ShellQuoted(*path) + command.sliced(match.capturedEnd());
}

/// The arguments for a shell that is given a command with "/c", perhaps after options of its own.
std::optional<QStringList> ShellArguments(const TProcessStart& start) {
    static const QStringList shells = {"sh", "bash", "dash", "ksh", "zsh"};
    static const QRegularExpression lead(R"(^((?:[-+]\S+ +)*)/[cC](?: |$))");
    if (!shells.contains(ExtractFileName(start.Executable)))
        return std::nullopt;
    const QRegularExpressionMatch match = lead.match(start.Parameters);
    if (!match.hasMatch())
        return std::nullopt;
    return SplitCommandLine(match.captured(1))
           << "-c" << WithBatchFileRun(start.Parameters.sliced(match.capturedEnd()), start.StartFolder);
}

/// `reached` is the program, which a batch file's interpreter is given as a path that the system takes.
QByteArrayList ArgumentsOf(const QString& program, const TReached& reached, const TProcessStart& start,
                           const std::optional<QStringList>& shellArguments) {
    QByteArrayList arguments{ToNativePath(program)};
    if (IsBatchFile(program))
        arguments = {ToNativePath(CommandInterpreter), reached.ShortPath()};
    for (const QString& argument : shellArguments.value_or(SplitCommandLine(start.Parameters))) {
        arguments << ToBytes(argument);
        if (arguments.back().contains('\0'))
            throw EOSError(TErrorCode::InvalidParameter, program, "An argument holds a NUL character");
    }
    return arguments;
}

/// Our environment, with the changes that a program needs. Only what changes is copied.
class TEnvironment {
public:
    /// `searchStartFolder` for a command interpreter, which also finds a batch file in its start folder, after
    /// everything else.
    explicit TEnvironment(bool searchStartFolder) {
        const auto isNamed = [](const char* variable, std::string_view name) {
            return strncmp(variable, name.data(), name.size()) == 0;
        };
        for (char** variable = environ; *variable; ++variable) {
            if (searchStartFolder && isNamed(*variable, "PATH="))
                FPointers.push_back(Changed(QByteArray(*variable) + ":."));
            // A relative one would mean another folder to those of our own programs that start elsewhere.
            else if (isNamed(*variable, "CORBELLO_HOME="))
                FPointers.push_back(Changed("CORBELLO_HOME=" + ToNativePath(SettingsFolder())));
            else
                FPointers.push_back(*variable);
        }
        FPointers.push_back(nullptr);
    }

    char* const* Variables() const { return FPointers.data(); }

private:
    char* Changed(QByteArray text) { return FChanged.emplace_back(std::move(text)).data(); }

    /// A list keeps each text where it is.
    std::list<QByteArray> FChanged;
    std::vector<char*> FPointers;
};

std::vector<char*> PointersTo(QByteArrayList& texts) {
    std::vector<char*> pointers;
    for (QByteArray& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// This process's file `name` in /proc, read into `text` and ended by a NUL; empty when it cannot be read. The file is
/// read through `opened` when that is a descriptor of it, which saves the look-up of its path.
std::string_view ReadOwn(const char* name, std::span<char> text, int opened = -1) {
    const TDescriptor once(opened >= 0 ? -1 : open(QByteArray("/proc/self/") + name, O_RDONLY | O_CLOEXEC));
    const int file = opened >= 0 ? opened : once.Get();
    const ssize_t length = file < 0 ? -1 : pread(file, text.data(), text.size() - 1, 0);
    if (length <= 0)
        return {};
    text[length] = '\0';
    return {text.data(), std::size_t(length)};
}

/// The sets of the signals that the process of a status file ignores and that it catches, or nothing when they cannot
/// be read.
std::optional<quint64> NotByDefaultInStatus(std::string_view status) {
    // The line of those caught follows that of those ignored.
    const std::string_view ignoredLead = "\nSigIgn:", caughtLead = "\nSigCgt:";
    const std::size_t ignoredAt = status.find(ignoredLead);
    if (ignoredAt == std::string_view::npos)
        return std::nullopt;
    char* end = nullptr;
    const quint64 ignored = strtoull(status.data() + ignoredAt + ignoredLead.size(), &end, 16);
    if (!std::string_view(end).starts_with(caughtLead))
        return std::nullopt;
    return ignored | strtoull(end + caughtLead.size(), nullptr, 16);
}

/// The same of the signals from 1 to 31, of which alone a stat file tells, or nothing.
std::optional<quint64> NotByDefaultInStat(std::string_view stat) {
    // The sets are the 33rd and 34th fields, and the 2nd, the name in brackets, may hold anything.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string_view::npos)
        return std::nullopt;
    const char* field = stat.data() + nameEnd + 1;
    for (int number = 3; number < 33 && field; ++number)
        field = strchr(field + 1, ' ');
    if (!field)
        return std::nullopt;
    char* end = nullptr;
    const quint64 ignored = strtoull(field, &end, 10);
    return ignored | strtoull(end, nullptr, 10);
}

/// The signals that are not handled by default here, as a set of bits, one for each signal from 1 on: those that this
/// process ignores, which a program would otherwise inherit, and those that it catches, whose handlers must not run in
/// a child that shares its memory. Every signal when the system does not tell.
quint64 SignalsNotByDefault() {
    constexpr quint64 classic = 0x7fffffff;
    char text[4096];
    // The real-time ones are read once: only the C library catches any of those here, for its own threads.
    static const quint64 realTime = NotByDefaultInStatus(ReadOwn("status", text)).value_or(~classic) & ~classic;
    // The others each time, as a library may ignore or catch one at any moment, from the file that tells of them at
    // a third of the cost of the one that tells of all.
    static const pid_t owner = getpid();
    static const TDescriptor stat(open("/proc/self/stat", O_RDONLY | O_CLOEXEC));
    const std::string_view ours = ReadOwn("stat", text, owner == getpid() ? stat.Get() : -1);
    return NotByDefaultInStat(ours).value_or(classic) | realTime;
}

/// All that the child that becomes a program does, prepared beforehand: it shares our memory, and so may call nothing
/// but the system.
struct TChildPlan {
    const char* Executable = nullptr;
    char* const* Arguments = nullptr;
    char* const* Environment = nullptr;
    /// A bit for each signal from 1 on.
    quint64 SignalsToReset = 0;
    /// Descriptors given to their targets in turn; one given to itself loses its close-on-exec.
    std::vector<std::pair<int, int>> Connections;
    int StartFolder = -1;
    /// Where the child lists its group before it becomes the program.
    std::atomic<pid_t>* GroupEntry = nullptr;
    /// Where the system's calls leave their error: the parent's, whose thread the child shares. Taken beforehand, as
    /// asking the C library for it could make the child look its function up.
    int* ErrorNumber = nullptr;
    /// Why the child could not become the program.
    int Error = 0;
};

/// The child, until it becomes the program. It calls the system directly: the sanitizers' wrappers of the C library
/// would take its calls for the parent's, whose memory and thread it shares.
[[gnu::no_sanitize("address", "thread", "undefined")]] int BecomeProgram(void* data) {
    TChildPlan& plan = *static_cast<TChildPlan*>(data);
    struct {
        void (*Handler)(int);
        unsigned long Flags;
        void (*Restorer)();
        quint64 Mask;
    } const byDefault{SIG_DFL, 0, nullptr, 0};
    const quint64 noneBlocked = 0;
    const auto succeeds = [](long result) { return result >= 0; };
    for (int number = 1; number <= 64; ++number)
        if (plan.SignalsToReset & quint64(1) << (number - 1) && number != SIGKILL && number != SIGSTOP)
            syscall(SYS_rt_sigaction, number, &byDefault, nullptr, sizeof(quint64));
    bool done = succeeds(syscall(SYS_setpgid, 0, 0));
    if (done && plan.GroupEntry)
        plan.GroupEntry->store(pid_t(syscall(SYS_getpid)), std::memory_order_release);
    for (const auto& [from, to] : plan.Connections)
        done = done && succeeds(from == to ? syscall(SYS_fcntl, from, F_SETFD, 0) : syscall(SYS_dup3, from, to, 0));
    if (done && plan.StartFolder >= 0)
        done = succeeds(syscall(SYS_fchdir, plan.StartFolder));
    if (done && succeeds(syscall(SYS_rt_sigprocmask, SIG_SETMASK, &noneBlocked, nullptr, sizeof noneBlocked)))
        syscall(SYS_execve, plan.Executable, plan.Arguments, plan.Environment);
    plan.Error = *plan.ErrorNumber;
    syscall(SYS_exit_group, 127);
    return 127;
}

/// The C library's own clone. GCC 12's thread sanitizer takes every clone for a fork, which one that shares this
/// process's memory is not.
int CloneSharingMemory(int (*run)(void*), void* stack, void* argument) {
    using TClone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const auto next = reinterpret_cast<TClone>(dlsym(RTLD_NEXT, "clone"));
    return (next ? next : clone)(run, stack, CLONE_VM | CLONE_VFORK | SIGCHLD, argument);
}

/// How a child is set up: in a group of its own, with the signals as a fresh program expects
/// them. It is started as posix_spawn starts one, by a child that shares our memory until it becomes the program, and
/// for which we wait; unlike posix_spawn it resets only the signals that are not handled by default, and can list its
/// group for the keeper before the program starts.
class TSpawner {
public:
    TSpawner() {
        // Enough for the standard files and one more.
        FPlan.Connections.reserve(4);
        FOpen.reserve(4);
    }

    /// Lists the child's group in `entry` before the program starts.
    void ListGroupIn(std::atomic<pid_t>& entry) { FPlan.GroupEntry = &entry; }

    void StartIn(const QString& folder) {
        const TReached reached(folder);
        FOpen.emplace_back(Check(openat(reached.Folder(), reached.Name(), O_PATH | O_DIRECTORY | O_CLOEXEC), folder));
        FPlan.StartFolder = FOpen.back().Get();
    }

    void ReadFrom(const QString& path) {
        // Opening a pipe must not wait for a writer, but reading it should.
        const TReached reached(path);
        TDescriptor file(Check(openat(reached.Folder(), reached.Name(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), path));
        Check(fcntl(file.Get(), F_SETFL, 0), path);
        Connect(std::move(file), STDIN_FILENO);
    }

    /// Gives nothing to read from.
    void ReadNothing() { Connect(NullDevice(O_RDONLY), STDIN_FILENO); }

    struct TPipe {
        TDescriptor Reading;
        TDescriptor Writing;
    };

    /// Gives both ends of the pipe through which what the child writes to `target` is captured, or none when it is
    /// not.
    TPipe WriteTo(int target, bool capture) {
        if (!capture) {
            Connect(NullDevice(O_WRONLY), target);
            return {};
        }
        int ends[2] = {-1, -1};
        Check(pipe2(ends, O_CLOEXEC), {});
        Connect(ends[1], target);
        return {TDescriptor(ends[0]), TDescriptor(ends[1])};
    }

    /// Makes standard error go wherever standard output goes.
    void JoinStdErrToStdOut() { Connect(STDOUT_FILENO, STDERR_FILENO); }

    /// Starts `executable`, or the first argument.
    pid_t Spawn(QByteArrayList arguments, char* const* environment, const QString& program,
                QByteArray executable = {}) {
        const auto argv = PointersTo(arguments);
        if (executable.isNull())
            executable = arguments.front();
        FPlan.Executable = executable.constData();
        FPlan.Arguments = argv.data();
        FPlan.Environment = environment;
        FPlan.SignalsToReset = SignalsNotByDefault();
        FPlan.ErrorNumber = &errno;

        // Until the child has reset the signals, none may reach it, and it has those of this thread.
        const quint64 all = ~quint64(0);
        quint64 ours = 0;
        syscall(SYS_rt_sigprocmask, SIG_SETMASK, &all, &ours, sizeof ours);
        // The child runs here while this thread waits for it to become the program, or to fail.
        alignas(16) char stack[16 * 1024];
        const pid_t id = CloneSharingMemory(BecomeProgram, stack + sizeof stack, &FPlan);
        const int cloneError = errno;
        syscall(SYS_rt_sigprocmask, SIG_SETMASK, &ours, nullptr, sizeof ours);
        if (id < 0)
            throw EOSError(cloneError, program);
        if (FPlan.Error != 0) {
            if (FPlan.GroupEntry)
                FPlan.GroupEntry->store(0, std::memory_order_release);
            waitpid(id, nullptr, 0);
            throw EOSError(FPlan.Error, program);
        }
        return id;
    }

    /// Keeps the folder through which a long path reaches the program open in the program too: a script's interpreter
    /// opens the script by the path that the program was started by.
    void KeepOpenAcrossStart(int folder) {
        if (folder != AT_FDCWD)
            Connect(folder, folder);
    }

    /// `descriptor` stays ours.
    void Connect(int descriptor, int target) { FPlan.Connections.emplace_back(descriptor, target); }

    void Connect(TDescriptor descriptor, int target) {
        Connect(descriptor.Get(), target);
        FOpen.push_back(std::move(descriptor));
    }

private:
    /// Opened once for every program that reads nothing, and once for every output that is dropped.
    static int NullDevice(int access) {
        static const TDescriptor reading(open("/dev/null", O_RDONLY | O_CLOEXEC)),
            writing(open("/dev/null", O_WRONLY | O_CLOEXEC));
        const TDescriptor& device = access == O_RDONLY ? reading : writing;
        return Check(device.Get(), "/dev/null");
    }

    TChildPlan FPlan;
    std::vector<TDescriptor> FOpen;
};

/// corbello-keeper, one for the whole run: it ends the groups of the programs that this process waits for, when this
/// process ends first, however it ends, by SIGKILL too. It waits for the end of a socket whose other end only this
/// process holds, and then ends the groups listed in a table that it shares with this process. The child that becomes
/// a program lists its group there before the program starts, so the keeper knows of every group from the moment that
/// the program can start anything. (A signal on the death of the parent would reach the program alone, and come
/// already when the thread that started it ends.)
class TKeeper {
public:
    /// The one of this process, started on first use, and again when it is gone. It is never destroyed: the socket
    /// closes with the process, after everything that may still end a program.
    static TKeeper& Get() {
        static TKeeper* const keeper = new TKeeper;
        return *keeper;
    }

    /// An entry of the table for the group of the next program, which the keeper then ends with this process until
    /// the entry is released. Throws EOSError when there is none.
    std::atomic<pid_t>& TakeEntry() {
        const std::scoped_lock lock(FMutex);
        if (const bool isOwner = FOwner == getpid(); !isOwner || !IsRunning())
            Restart(isOwner);
        const auto free = std::ranges::find(FTaken, false);
        if (free == FTaken.end())
            throw EOSError(EAGAIN, QStringLiteral("corbello-keeper"));
        *free = true;
        return FEntries[free - FTaken.begin()];
    }

    /// Call before the group's number may be given out again: while its last member has not been waited for.
    void Release(std::atomic<pid_t>& entry) {
        const std::scoped_lock lock(FMutex);
        // An entry of the table of the process that this one was forked from is that process's to clear.
        if (&entry < FEntries || &entry >= FEntries + FTaken.size())
            return;
        entry.store(0, std::memory_order_release);
        FTaken[&entry - FEntries] = false;
    }

private:
    static constexpr std::size_t TableSize = 4096;

    /// A process that ends in good order waits for its keeper, so that no keeper outlives its run, and the keeper's
    /// time counts as the run's. With no entry taken, the keeper ends at once.
    TKeeper() {
        std::atexit([] { Get().Close(); });
    }

    void Close() {
        const std::scoped_lock lock(FMutex);
        if (FId <= 0 || FOwner != getpid())
            return;
        FLifeline = TDescriptor();
        waitpid(std::exchange(FId, 0), nullptr, 0);
    }

    /// Whether our keeper is there.
    bool IsRunning() const {
        pollfd ended{FExitEvent.Get(), POLLIN, 0};
        return FLifeline && poll(&ended, 1, 0) == 0;
    }

    /// Starts a keeper, in place of one that has ended or that belongs to the process that this one was forked from.
    /// The table stays while this process has it, so a new keeper also ends the programs that are running now.
    void Restart(bool isOwner) {
        if (FId > 0 && isOwner) {
            kill(FId, SIGKILL); // It is our child, and has not been waited for, so its ID is still its own.
            waitpid(FId, nullptr, 0);
        }
        if (!isOwner)
            MakeTable();
        FLifeline = TDescriptor();
        FExitEvent = TDescriptor();
        int ends[2] = {-1, -1};
        Check(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends), {});
        FLifeline = TDescriptor(ends[0]);
        const QString keeper = JoinPath(LibraryFolder(), "corbello-keeper");
        // In a group of its own, which a kill of this process's group leaves to end the programs.
        TSpawner spawner;
        spawner.Connect(TDescriptor(ends[1]), STDIN_FILENO);
        spawner.WriteTo(STDOUT_FILENO, false);
        spawner.WriteTo(STDERR_FILENO, false);
        spawner.Connect(FTable.Get(), 3);
        QByteArrayList arguments{ToNativePath(keeper)};
        char* const noVariables[] = {nullptr};
        FId = spawner.Spawn(arguments, noVariables, keeper);
        FOwner = getpid();
        FExitEvent = TDescriptor(int(syscall(SYS_pidfd_open, FId, 0)));
    }

    /// A new table, shared with the keeper. One inherited from the process that this one was forked from is left to
    /// that process.
    void MakeTable() {
        FTable = TDescriptor(Check(memfd_create("corbello-keeper", MFD_CLOEXEC), {}));
        Check(ftruncate(FTable.Get(), TableSize), {});
        void* const mapped = mmap(nullptr, TableSize, PROT_READ | PROT_WRITE, MAP_SHARED, FTable.Get(), 0);
        if (mapped == MAP_FAILED)
            ThrowLastError({});
        FEntries = static_cast<std::atomic<pid_t>*>(mapped);
        FTaken.assign(TableSize / sizeof(pid_t), false);
    }

    std::mutex FMutex;
    pid_t FId = 0;
    pid_t FOwner = 0;
    TDescriptor FLifeline;
    /// Becomes readable when the keeper ends.
    TDescriptor FExitEvent;
    TDescriptor FTable;
    std::atomic<pid_t>* FEntries = nullptr;
    std::vector<bool> FTaken;
};

/// A group of a program that is started to be waited for. It ends with this process until it is released.
class TKeptGroup {
public:
    TKeptGroup() : FEntry(TKeeper::Get().TakeEntry()) {}
    ~TKeptGroup() { TKeeper::Get().Release(FEntry); }
    Q_DISABLE_COPY_MOVE(TKeptGroup)

    std::atomic<pid_t>& Entry() const { return FEntry; }

private:
    std::atomic<pid_t>& FEntry;
};

/// Hands over what the pipe holds now. It never waits: something that the program started may keep the pipe open.
void Drain(const TDescriptor& pipe, TOutputChannel channel, const TChildProcess::TOutputHandler& onOutput) {
    int available = 0;
    if (!pipe || ioctl(pipe.Get(), FIONREAD, &available) != 0 || available == 0)
        return;
    QByteArray bytes(available, Qt::Uninitialized);
    bytes.truncate(Check(read(pipe.Get(), bytes.data(), bytes.size()), {}));
    onOutput(channel, bytes);
}

} // namespace

std::optional<QString> FindExecutable(const QString& name) {
    if (ExtractFilePath(name).isEmpty()) {
        for (const QByteArray& folder : qgetenv("PATH").split(':'))
            if (const QString path = JoinPath(FromNativePath(folder), name); IsProgram(path))
                return Absolute(path);
    }
    if (!FileExists(name))
        return std::nullopt;
    return IsAbsolutePath(name) ? name : Absolute(name);
}

struct TChildProcess::TState {
    pid_t Id = 0;
    pid_t Group = 0;
    /// Whether the child is still ours to wait for.
    bool Running = true;
    TDescriptor Pipes[2];
    /// Our copies of the pipes' writing ends. With them a pipe never hangs up, which it would do a moment before the
    /// exit event comes, and so only the exit event wakes the wait at the end.
    TDescriptor Writers[2];
    /// Becomes readable when the child exits. Where the kernel has none, the exit is noticed a moment later.
    TDescriptor ExitEvent;
    /// While the group ends with this process.
    std::optional<TKeptGroup> Kept;

    /// Whether the child has exited, for a kernel that cannot tell it through a descriptor.
    bool HasExited() const {
        siginfo_t info{};
        return waitid(P_PID, Id, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
    }

    std::optional<quint32> Reap(int flags) {
        int status = 0;
        const pid_t reaped = waitpid(Id, &status, flags);
        if (reaped == 0)
            return std::nullopt;
        Running = false;
        if (reaped < 0)
            return 255; // Only when something else has waited for our child.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    /// Gives whether the child has exited, leaving it to be waited for.
    bool WaitForNews() {
        pollfd watched[] = {{Pipes[0].Get(), POLLIN, 0}, {Pipes[1].Get(), POLLIN, 0}, {ExitEvent.Get(), POLLIN, 0}};
        poll(watched, std::size(watched), PollMilliseconds);
        for (const int i : {0, 1})
            if (watched[i].revents == POLLHUP)
                Pipes[i] = TDescriptor();
        return ExitEvent ? watched[2].revents != 0 : HasExited();
    }
};

TChildProcess::TChildProcess(const TProcessStart& start) : FState(std::make_unique<TState>()) {
    const std::optional<QString> program = FindExecutable(start.Executable);
    if (!program)
        throw EOSError(ENOENT, start.Executable);
    const TReached reached(*program);

    TSpawner spawner;
    spawner.KeepOpenAcrossStart(reached.Folder());
    if (start.InputFile.isEmpty())
        spawner.ReadNothing();
    else
        spawner.ReadFrom(start.InputFile);
    const auto keep = [this](int channel, TSpawner::TPipe pipe) {
        FState->Pipes[channel] = std::move(pipe.Reading);
        FState->Writers[channel] = std::move(pipe.Writing);
    };
    keep(0, spawner.WriteTo(STDOUT_FILENO, start.CaptureStdOut));
    if (start.StdErr == TStdErrTarget::StdOut)
        spawner.JoinStdErrToStdOut();
    else
        keep(1, spawner.WriteTo(STDERR_FILENO, start.StdErr == TStdErrTarget::OwnPipe));
    if (!start.StartFolder.isEmpty())
        spawner.StartIn(start.StartFolder);
    if (start.EndsWithUs) {
        FState->Kept.emplace();
        spawner.ListGroupIn(FState->Kept->Entry());
    }
    const std::optional<QStringList> shellArguments = ShellArguments(start);
    const QByteArrayList arguments = ArgumentsOf(*program, reached, start, shellArguments);
    const TEnvironment environment(shellArguments.has_value());
    FState->Id = spawner.Spawn(arguments, environment.Variables(), *program,
                               IsBatchFile(*program) ? arguments.front() : reached.ShortPath());
    FState->Group = FState->Id;
    FState->ExitEvent = TDescriptor(int(syscall(SYS_pidfd_open, FState->Id, 0)));
    if (!FState->ExitEvent) {
        // Then a hang-up tells of the exit soonest.
        FState->Writers[0] = TDescriptor();
        FState->Writers[1] = TDescriptor();
    }
}

TChildProcess::~TChildProcess() {
    Terminate();
}

quint32 TChildProcess::Id() const {
    return FState->Id;
}

std::optional<quint32> TChildProcess::Wait(const TOutputHandler& onOutput, const std::function<bool()>& shouldStop) {
    while (true) {
        std::optional<quint32> exitCode;
        if (FState->WaitForNews()) {
            // What it started runs on by itself, as the group is let go while its number is still taken.
            FState->Kept.reset();
            exitCode = FState->Reap(0);
        }
        Drain(FState->Pipes[0], TOutputChannel::StdOut, onOutput);
        Drain(FState->Pipes[1], TOutputChannel::StdErr, onOutput);
        if (exitCode || shouldStop())
            return exitCode;
    }
}

void TChildProcess::Terminate(const TOutputHandler& onOutput) {
    EndGroup(onOutput ? onOutput : [](TOutputChannel, QByteArrayView) {});
    FState->Kept.reset();
}

void TChildProcess::EndGroup(const TOutputHandler& onOutput) {
    TState& state = *FState;
    if (!state.Running)
        return;
    // A program that is asked to end may have more to say, and would wait for room in a full pipe until it is killed.
    const auto hear = [&] {
        Drain(state.Pipes[0], TOutputChannel::StdOut, onOutput);
        Drain(state.Pipes[1], TOutputChannel::StdErr, onOutput);
    };
    // The group's number is not given out again while the group has a member, so no stranger can be hit.
    const auto groupLives = [&] { return (state.Running && !state.Reap(WNOHANG)) || kill(-state.Group, 0) == 0; };
    kill(-state.Group, SIGTERM);
    kill(-state.Group, SIGCONT);
    for (const auto end = Clock::Now() + TimeToEndInGoodOrder; groupLives() && Clock::Now() < end;) {
        hear();
        Clock::Sleep(5ms);
    }
    if (groupLives())
        kill(-state.Group, SIGKILL);
    if (state.Running) {
        kill(state.Id, SIGKILL); // It may have left its group.
        state.Reap(0);
    }
    hear();
}

void TChildProcess::Detach() {
    FState->Kept.reset();
    if (std::exchange(FState->Running, false))
        std::thread([id = FState->Id] { waitpid(id, nullptr, 0); }).detach();
}

} // namespace Ox

#include "ChildProcess.h"

#include "Clock.h"
#include "CommandLine.h"
#include "Paths.h"
#include "Posix.h"
#include "Settings.h"
#include "Strings.h"

#include <QRegularExpression>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>

namespace Ox {

using namespace Posix;
using namespace std::chrono_literals;

namespace {

constexpr int PollMilliseconds = 20;
constexpr auto TimeToEndInGoodOrder = 2s;

/// A batch file is run by the command interpreter, as on Windows, so it need not have the execute bit.
bool IsBatchFile(const QString& path) {
    return path.endsWith(".bat", Qt::CaseInsensitive) || path.endsWith(".cmd", Qt::CaseInsensitive);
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
    const QRegularExpressionMatch match = lead.match(start.Parameters);
    if (!match.hasMatch() || !shells.contains(ExtractFileName(start.Executable)))
        return std::nullopt;
    return SplitCommandLine(match.captured(1))
           << "-c" << WithBatchFileRun(start.Parameters.sliced(match.capturedEnd()), start.StartFolder);
}

/// `reached` is the program, which a batch file's interpreter is given as a path that the system takes.
QByteArrayList ArgumentsOf(const QString& program, const TReached& reached, const TProcessStart& start) {
    QByteArrayList arguments{ToNativePath(program)};
    if (IsBatchFile(program))
        arguments = {ToNativePath(CommandInterpreter), reached.ShortPath()};
    for (const QString& argument : ShellArguments(start).value_or(SplitCommandLine(start.Parameters))) {
        arguments << ToBytes(argument);
        if (arguments.back().contains('\0'))
            throw EOSError(TErrorCode::InvalidParameter, program, "An argument holds a NUL character");
    }
    return arguments;
}

QByteArrayList EnvironmentOf(const TProcessStart& start) {
    // The command interpreter also finds a batch file in its start folder, after everything else.
    const bool searchStartFolder = ShellArguments(start).has_value();
    QByteArrayList variables;
    for (char** variable = environ; *variable; ++variable) {
        variables << *variable;
        if (searchStartFolder && variables.back().startsWith("PATH="))
            variables.back() += ":.";
        // A relative one would mean another folder to those of our own programs that start elsewhere.
        if (variables.back().startsWith("CORBELLO_HOME="))
            variables.back() = "CORBELLO_HOME=" + ToNativePath(SettingsFolder());
    }
    return variables;
}

std::vector<char*> PointersTo(QByteArrayList& texts) {
    std::vector<char*> pointers;
    for (QByteArray& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// How a child is set up: in a group of its own unless told otherwise, with the signals as a fresh program expects
/// them.
class TSpawner {
public:
    enum class TGroup { New, Ours };

    explicit TSpawner(TGroup group = TGroup::New) {
        posix_spawn_file_actions_init(&FActions);
        posix_spawnattr_init(&FAttributes);
        sigset_t signalSet;
        sigemptyset(&signalSet);
        posix_spawnattr_setsigmask(&FAttributes, &signalSet);
        sigfillset(&signalSet);
        posix_spawnattr_setsigdefault(&FAttributes, &signalSet);
        const short inGroup = group == TGroup::New ? POSIX_SPAWN_SETPGROUP : 0;
        posix_spawnattr_setflags(&FAttributes, inGroup | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~TSpawner() {
        posix_spawnattr_destroy(&FAttributes);
        posix_spawn_file_actions_destroy(&FActions);
    }
    Q_DISABLE_COPY_MOVE(TSpawner)

    /// Puts the child in an existing group, not in one of its own.
    void JoinGroup(pid_t group) { posix_spawnattr_setpgroup(&FAttributes, group); }

    void StartIn(const QString& folder) {
        const TReached reached(folder);
        FOpen.emplace_back(Check(openat(reached.Folder(), reached.Name(), O_PATH | O_DIRECTORY | O_CLOEXEC), folder));
        posix_spawn_file_actions_addfchdir_np(&FActions, FOpen.back().Get());
    }

    void ReadFrom(const QString& path) {
        // Opening a pipe must not wait for a writer, but reading it should.
        const TReached reached(path);
        TDescriptor file(Check(openat(reached.Folder(), reached.Name(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), path));
        Check(fcntl(file.Get(), F_SETFL, 0), path);
        Connect(std::move(file), STDIN_FILENO);
    }

    /// Gives the end from which to read what the child writes to `target`, when that is captured.
    TDescriptor WriteTo(int target, bool capture) {
        int ends[2] = {-1, -1};
        if (capture)
            Check(pipe2(ends, O_CLOEXEC), {});
        else
            ends[1] = Check(open("/dev/null", O_WRONLY | O_CLOEXEC), "/dev/null");
        Connect(TDescriptor(ends[1]), target);
        return TDescriptor(ends[0]);
    }

    /// Makes standard error go wherever standard output goes.
    void JoinStdErrToStdOut() { posix_spawn_file_actions_adddup2(&FActions, STDOUT_FILENO, STDERR_FILENO); }

    /// Starts `executable`, or the first argument.
    pid_t Spawn(QByteArrayList arguments, QByteArrayList environment, const QString& program,
                QByteArray executable = {}) {
        pid_t id = 0;
        const auto argv = PointersTo(arguments), envp = PointersTo(environment);
        if (executable.isNull())
            executable = arguments.front();
        if (const int error = posix_spawn(&id, executable, &FActions, &FAttributes, argv.data(), envp.data()))
            throw EOSError(error, program);
        return id;
    }

    /// Keeps the folder through which a long path reaches the program open in the program too: a script's interpreter
    /// opens the script by the path that the program was started by. (A descriptor given to itself loses its
    /// close-on-exec.)
    void KeepOpenAcrossStart(int folder) {
        if (folder != AT_FDCWD)
            posix_spawn_file_actions_adddup2(&FActions, folder, folder);
    }

    void Connect(TDescriptor descriptor, int target) {
        posix_spawn_file_actions_adddup2(&FActions, descriptor.Get(), target);
        FOpen.push_back(std::move(descriptor));
    }

private:
    posix_spawn_file_actions_t FActions;
    posix_spawnattr_t FAttributes;
    std::vector<TDescriptor> FOpen;
};

/// corbello-keeper, one for the whole run: it ends the groups of the programs that this process waits for, when this
/// process ends first, however it ends, by SIGKILL too. It waits for the end of a socket whose other end only this
/// process holds, and offers groups that it has made, so that a program is in a group that it knows of from the moment
/// it starts. (A signal on the death of the parent would reach the program alone, and come already when the thread
/// that started it ends.)
class TKeeper {
public:
    /// The one of this process, started on first use, and again when it is gone. It is never destroyed: the socket
    /// closes with the process, after everything that may still end a program.
    static TKeeper& Get() {
        static TKeeper* const keeper = new TKeeper;
        return *keeper;
    }

    /// A group for the next program, which the keeper then ends with this process until it is released. Throws EOSError
    /// when there is none.
    pid_t TakeGroup() {
        const std::scoped_lock lock(FMutex);
        std::optional<pid_t> group;
        for (int attempt = 0; attempt < 2 && !group; ++attempt) {
            if (IsConnected())
                group = ReceiveOffer();
            if (!group)
                Restart();
        }
        if (!group)
            group = -EAGAIN;
        if (*group <= 0) {
            Send('N', 0); // For the next time.
            throw EOSError(-*group, QStringLiteral("corbello-keeper"));
        }
        ++FTaken;
        return *group;
    }
    /// The program is in the group, and the keeper can let the group's first member go.
    void Taken(pid_t group) {
        const std::scoped_lock lock(FMutex);
        Send('T', group);
    }
    /// Call before the group's number may be given out again: while its last member has not been waited for.
    void Release(pid_t group) {
        const std::scoped_lock lock(FMutex);
        Send('R', group);
        --FTaken;
    }

private:
    /// A process that ends in good order waits for its keeper, so that no keeper outlives its run, and the keeper's
    /// time counts as the run's. When every group has been released, the keeper need not look for programs left.
    TKeeper() {
        std::atexit([] { Get().Close(); });
    }

    void Close() {
        const std::scoped_lock lock(FMutex);
        if (FId <= 0 || FOwner != getpid())
            return;
        if (FTaken == 0)
            Send('E', 0);
        FLifeline = TDescriptor();
        waitpid(std::exchange(FId, 0), nullptr, 0);
    }

    /// Whether the keeper is there. An offer that it made before it ended can still be read, but its group is gone.
    /// (The socket alone does not tell at once: a holder that it has just started may not yet have closed its copy.)
    bool IsConnected() const {
        pollfd ends[] = {{FLifeline.Get(), POLLRDHUP, 0}, {FExitEvent.Get(), POLLIN, 0}};
        return FLifeline && FOwner == getpid() && poll(ends, std::size(ends), 0) == 0;
    }

    /// A group, or the error that kept the keeper from making one as a negative number. Nothing once it has ended.
    std::optional<pid_t> ReceiveOffer() const {
        pid_t group = 0;
        ssize_t count = 0;
        while ((count = recv(FLifeline.Get(), &group, sizeof group, 0)) < 0 && errno == EINTR) {
        }
        return count == sizeof group ? std::optional(group) : std::nullopt;
    }

    void Send(char kind, pid_t group) const {
        const struct {
            int Kind;
            pid_t Group;
        } message{kind, group};
        // When it is gone, there is nothing left to tell.
        send(FLifeline.Get(), &message, sizeof message, MSG_NOSIGNAL);
    }

    /// Starts a keeper, in place of one that has ended or that belongs to the process that this one was forked from.
    void Restart() {
        if (FId > 0 && FOwner == getpid()) {
            kill(FId, SIGKILL); // It is our child, and has not been waited for, so its ID is still its own.
            waitpid(FId, nullptr, 0);
        }
        FLifeline = TDescriptor();
        FExitEvent = TDescriptor();
        int ends[2] = {-1, -1};
        Check(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends), {});
        FLifeline = TDescriptor(ends[0]);
        const QString keeper = JoinPath(LibraryFolder(), "corbello-keeper");
        TSpawner spawner(TSpawner::TGroup::Ours);
        spawner.Connect(TDescriptor(ends[1]), STDIN_FILENO);
        spawner.WriteTo(STDOUT_FILENO, false);
        spawner.WriteTo(STDERR_FILENO, false);
        FId = spawner.Spawn({ToNativePath(keeper)}, {}, keeper);
        FOwner = getpid();
        FExitEvent = TDescriptor(int(syscall(SYS_pidfd_open, FId, 0)));
    }

    std::mutex FMutex;
    pid_t FId = 0;
    pid_t FOwner = 0;
    /// The groups taken and not yet released.
    int FTaken = 0;
    TDescriptor FLifeline;
    /// Becomes readable when the keeper ends.
    TDescriptor FExitEvent;
};

/// A group of a program that is started to be waited for. It ends with this process until it is released.
class TKeptGroup {
public:
    TKeptGroup() : FGroup(TKeeper::Get().TakeGroup()) {}
    ~TKeptGroup() { TKeeper::Get().Release(FGroup); }
    Q_DISABLE_COPY_MOVE(TKeptGroup)

    pid_t Group() const { return FGroup; }
    void Taken() const { TKeeper::Get().Taken(FGroup); }

private:
    pid_t FGroup;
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
    return FileExists(name) ? std::optional(Absolute(name)) : std::nullopt;
}

struct TChildProcess::TState {
    pid_t Id = 0;
    pid_t Group = 0;
    /// Whether the child is still ours to wait for.
    bool Running = true;
    TDescriptor Pipes[2];
    /// Becomes readable when the child exits. Where the kernel has none, the exit is noticed a moment later.
    TDescriptor ExitEvent;
    /// While the group ends with this process.
    std::optional<TKeptGroup> Kept;

    /// Whether the child has exited, leaving it to be waited for.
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

    void WaitForNews() {
        pollfd watched[] = {{Pipes[0].Get(), POLLIN, 0}, {Pipes[1].Get(), POLLIN, 0}, {ExitEvent.Get(), POLLIN, 0}};
        poll(watched, std::size(watched), PollMilliseconds);
        for (const int i : {0, 1})
            if (watched[i].revents == POLLHUP)
                Pipes[i] = TDescriptor();
    }
};

TChildProcess::TChildProcess(const TProcessStart& start) : FState(std::make_unique<TState>()) {
    const std::optional<QString> program = FindExecutable(start.Executable);
    if (!program)
        throw EOSError(ENOENT, start.Executable);
    const TReached reached(*program);

    TSpawner spawner;
    spawner.KeepOpenAcrossStart(reached.Folder());
    spawner.ReadFrom(start.InputFile.isEmpty() ? "/dev/null" : start.InputFile);
    FState->Pipes[0] = spawner.WriteTo(STDOUT_FILENO, start.CaptureStdOut);
    if (start.StdErr == TStdErrTarget::StdOut)
        spawner.JoinStdErrToStdOut();
    else
        FState->Pipes[1] = spawner.WriteTo(STDERR_FILENO, start.StdErr == TStdErrTarget::OwnPipe);
    if (!start.StartFolder.isEmpty())
        spawner.StartIn(start.StartFolder);
    if (start.EndsWithUs) {
        FState->Kept.emplace();
        spawner.JoinGroup(FState->Kept->Group());
    }
    // Taken, or not, the group's first member can go.
    const auto taken = qScopeGuard([&] {
        if (FState->Kept)
            FState->Kept->Taken();
    });
    const QByteArrayList arguments = ArgumentsOf(*program, reached, start);
    FState->Id = spawner.Spawn(arguments, EnvironmentOf(start), *program,
                               IsBatchFile(*program) ? arguments.front() : reached.ShortPath());
    FState->Group = FState->Kept ? FState->Kept->Group() : FState->Id;
    FState->ExitEvent = TDescriptor(int(syscall(SYS_pidfd_open, FState->Id, 0)));
}

TChildProcess::~TChildProcess() {
    Terminate();
}

quint32 TChildProcess::Id() const {
    return FState->Id;
}

std::optional<quint32> TChildProcess::Wait(const TOutputHandler& onOutput, const std::function<bool()>& shouldStop) {
    while (true) {
        FState->WaitForNews();
        std::optional<quint32> exitCode;
        if (FState->HasExited()) {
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

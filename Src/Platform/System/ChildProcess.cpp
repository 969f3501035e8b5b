#include "ChildProcess.h"

#include "Clock.h"
#include "CommandLine.h"
#include "Paths.h"
#include "Posix.h"
#include "Settings.h"
#include "Strings.h"

#include <QRegularExpression>

#include <csignal>
#include <fcntl.h>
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
    return IsFile(path) && (IsBatchFile(path) || access(ToNativePath(path), X_OK) == 0);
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

QByteArrayList ArgumentsOf(const QString& program, const TProcessStart& start) {
    QByteArrayList arguments{ToNativePath(program)};
    if (IsBatchFile(program))
        arguments.prepend(ToNativePath(CommandInterpreter));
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

/// How a child is set up: in a group of its own, with the signals as a fresh program expects them.
class TSpawner {
public:
    TSpawner() {
        posix_spawn_file_actions_init(&FActions);
        posix_spawnattr_init(&FAttributes);
        sigset_t signalSet;
        sigemptyset(&signalSet);
        posix_spawnattr_setsigmask(&FAttributes, &signalSet);
        sigfillset(&signalSet);
        posix_spawnattr_setsigdefault(&FAttributes, &signalSet);
        posix_spawnattr_setflags(&FAttributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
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

    pid_t Spawn(QByteArrayList arguments, QByteArrayList environment, const QString& program) {
        pid_t id = 0;
        const auto argv = PointersTo(arguments), envp = PointersTo(environment);
        if (const int error = posix_spawn(&id, argv.front(), &FActions, &FAttributes, argv.data(), envp.data()))
            throw EOSError(error, program);
        return id;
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

/// A process group that ends when this process ends first, however it ends, by SIGKILL too: corbello-keeper, the
/// group's first member, waits for the end of a socket whose other end only this process holds. (A signal on the
/// death of the parent would reach the program alone, and come already when the thread that started it ends.)
class TGroupKeeper {
public:
    TGroupKeeper() {
        int ends[2] = {-1, -1};
        Check(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), {});
        FLifeline = TDescriptor(ends[0]);
        const QString keeper = JoinPath(LibraryFolder(), "corbello-keeper");
        TSpawner spawner;
        spawner.Connect(TDescriptor(ends[1]), STDIN_FILENO);
        spawner.WriteTo(STDOUT_FILENO, false);
        spawner.WriteTo(STDERR_FILENO, false);
        FId = spawner.Spawn({ToNativePath(keeper), QByteArray::number(getpgrp())}, {}, keeper);
    }
    /// Lets the group live on.
    ~TGroupKeeper() {
        kill(FId, SIGKILL); // It is our child, and has not been waited for, so its ID is still its own.
        waitpid(FId, nullptr, 0);
    }
    Q_DISABLE_COPY_MOVE(TGroupKeeper)

    pid_t Group() const { return FId; }
    /// Once the program is in the group, the keeper leaves it.
    void StandAside() const { send(FLifeline.Get(), "", 1, MSG_NOSIGNAL); }

private:
    pid_t FId = 0;
    TDescriptor FLifeline;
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
    /// While the group is ours to end.
    std::optional<TGroupKeeper> Keeper;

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

    TSpawner spawner;
    spawner.ReadFrom(start.InputFile.isEmpty() ? "/dev/null" : start.InputFile);
    FState->Pipes[0] = spawner.WriteTo(STDOUT_FILENO, start.CaptureStdOut);
    if (start.StdErr == TStdErrTarget::StdOut)
        spawner.JoinStdErrToStdOut();
    else
        FState->Pipes[1] = spawner.WriteTo(STDERR_FILENO, start.StdErr == TStdErrTarget::OwnPipe);
    if (!start.StartFolder.isEmpty())
        spawner.StartIn(start.StartFolder);
    if (start.EndsWithUs) {
        FState->Keeper.emplace();
        spawner.JoinGroup(FState->Keeper->Group());
    }
    FState->Id = spawner.Spawn(ArgumentsOf(*program, start), EnvironmentOf(start), *program);
    FState->Group = FState->Keeper ? FState->Keeper->Group() : FState->Id;
    if (FState->Keeper)
        FState->Keeper->StandAside();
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
        const std::optional<quint32> exitCode = FState->Reap(WNOHANG);
        Drain(FState->Pipes[0], TOutputChannel::StdOut, onOutput);
        Drain(FState->Pipes[1], TOutputChannel::StdErr, onOutput);
        if (exitCode || shouldStop())
            return exitCode;
    }
}

void TChildProcess::Terminate(const TOutputHandler& onOutput) {
    EndGroup(onOutput ? onOutput : [](TOutputChannel, QByteArrayView) {});
    FState->Keeper.reset();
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
    FState->Keeper.reset();
    if (std::exchange(FState->Running, false))
        std::thread([id = FState->Id] { waitpid(id, nullptr, 0); }).detach();
}

} // namespace Ox

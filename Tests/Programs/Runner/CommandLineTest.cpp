/*
 * Runs the built `corbello` program as a child process and judges it from outside, by its exit
 * code, output, files, memory and system calls. The fixture writes a small project whose command a
 * test replaces with `--set`. Most tests go through `Call`; `Spawn` serves those that need a
 * terminal, a measured peak or unusual standard files, and QProcess those that send a signal
 * during the run. Relative paths are shared with the child, so both sides must work in the test's
 * folder. Exit code 0 is success, 1 a failed step or unwritable output, 2 a refusal before any
 * step, and 130 a stop by signal.
 */
#include "Host/ActionPackage.h"
#include "Host/Cipher.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"
#include "Platform/System/Strings.h"
#include "Support/FakeTool.h"
#include "Support/FolderTest.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QScopeGuard>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace Ox {
namespace {

using namespace Qt::StringLiterals;

/// For strace's programs: the leak sanitizer of an address sanitizer build cannot work under a tracer.
const QString NoLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

class Corbello : public TFolderTest {
protected:
    Corbello() {
        Write("job/project.yaml", R"(variables: {Line: echo default, Count: {type: integer}}
steps:
  - type: action.doscmd.execute
    description: Say it
    Command: $(Line)
)");
    }

    static TProgramResult Call(const QStringList& arguments, const QByteArray& input = {}) {
        return RunProgram(ProgramPath("corbello"), arguments, {.Input = input});
    }

    /// Starts the program, with the standard files that `redirect` opens. Gives its ID, or 0.
    static pid_t Spawn(const QStringList& arguments, const std::function<void(posix_spawn_file_actions_t&)>& redirect) {
        // `argv` below points into these byte arrays, so they must stay alive and unchanged until
        // posix_spawn has returned.
        QByteArrayList words{ToBytes(ProgramPath("corbello"))};
        for (const QString& argument : arguments)
            words << ToBytes(argument);
        std::vector<char*> argv;
        for (QByteArray& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        redirect(actions);
        pid_t child = 0;
        // The result is the error number itself; errno is not used. The first argument is taken as
        // a path and not searched for in PATH. The child gets the test's current environment,
        // including what a test set with qputenv. A caller that gets an ID must wait for that
        // process, or it stays a zombie.
        const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(error, 0);
        return error == 0 ? child : 0;
    }

    struct TTerminalSession {
        // Stays -1 when the program could not be started or was ended by a signal.
        int ExitCode = -1;
        /// What the terminal showed.
        QByteArray Screen;
    };

    /// Runs the program on a terminal of its own, typing each answer once the prompt before it is shown.
    static TTerminalSession CallOnTerminal(const QStringList& arguments,
                                           const std::vector<std::pair<QByteArray, QByteArray>>& answers) {
        // O_NOCTTY keeps the terminal from becoming the controlling one of the test, and O_CLOEXEC
        // keeps this side of it out of the child.
        const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        EXPECT_TRUE(terminal >= 0 && grantpt(terminal) == 0 && unlockpt(terminal) == 0);
        const auto closeTerminal = qScopeGuard([&] { close(terminal); });
        TTerminalSession session;
        // Collects output until the part appears anywhere on the screen, not just in what is new.
        // Prompts must therefore differ: a repeated one would be found at once in the old text.
        // The 30 seconds apply to each wait for more output and not to the whole session.
        const auto readUntil = [&](const QByteArray& part) {
            char buffer[256];
            while (!session.Screen.contains(part)) {
                pollfd ready{terminal, POLLIN, 0};
                const ssize_t size = poll(&ready, 1, 30'000) == 1 ? read(terminal, buffer, sizeof buffer) : -1;
                if (size <= 0) // The other side is closed once the program has ended.
                    return false;
                session.Screen.append(buffer, size);
            }
            return true;
        };

        // The child opens the other side for its input, output and errors by name. The test does
        // not hold that side open itself, or it would not notice when the program closes it by
        // ending.
        const pid_t child = Spawn(arguments, [&](posix_spawn_file_actions_t& actions) {
            for (const int descriptor : {0, 1, 2})
                posix_spawn_file_actions_addopen(&actions, descriptor, ptsname(terminal), O_RDWR, 0);
        });
        if (child <= 0)
            return session;

        for (const auto& [prompt, answer] : answers) {
            EXPECT_TRUE(readUntil(prompt)) << prompt.constData();
            // An answer typed before the prompt could still be echoed, as the program may not yet
            // have turned the echo off.
            EXPECT_EQ(write(terminal, answer.data(), answer.size()), answer.size());
        }
        // This text is not expected from the program, so the call reads on until the terminal
        // closes. That gathers the last output, and a program with much to say does not block on a
        // full terminal before waitpid.
        readUntil("<the end>");
        int status = 0;
        waitpid(child, &status, 0);
        session.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return session;
    }

    struct TMeasuredRun {
        // Stays -1 when the program did not start or could not be waited for. A death by signal
        // gives 128 plus its number, as in a shell: 137 for SIGKILL, which is 9.
        int ExitCode = -1;
        // The peak of resident memory in whole MiB. Linux counts ru_maxrss in KiB, so 131072
        // becomes 128.
        qint64 PeakMiB = 0;
        QByteArray Output;
    };

    /// Also tells the most memory that the program held, which QProcess cannot.
    static TMeasuredRun CallMeasured(const QStringList& arguments) {
        const pid_t child = Spawn(arguments, [](posix_spawn_file_actions_t& actions) {
            posix_spawn_file_actions_addopen(&actions, 1, "output", O_WRONLY | O_CREAT | O_TRUNC, 0600);
            // Must follow the opening of descriptor 1, which it copies. Both streams then share
            // one file position, and the errors stand between the output in the order of writing.
            posix_spawn_file_actions_adddup2(&actions, 1, 2);
        });
        int status = 0;
        rusage usage{};
        // wait4 reports the usage of this one child, where getrusage would mix it with that of
        // other children already waited for.
        if (child <= 0 || wait4(child, &status, 0, &usage) != child)
            return {};
        return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), usage.ru_maxrss / 1024,
                Read("output")};
    }

    /// Whether the process whose ID the file holds has ended.
    static bool HasEnded(const QString& idFile) {
        // An ended process has no status file, or is a zombie until its parent has waited for it.
        // An ID file that does not exist also leads to a missing path and so counts as ended,
        // which is why callers first wait until the ID is written.
        const QByteArray status = Read("/proc/" + Read(idFile).trimmed() + "/status");
        return status == "<missing>" || status.contains("zombie");
    }
};

TEST_F(Corbello, RunsInTheProjectsFolderAndLogsAsText) {
    // Sets `Line` under the name `line`, so names match without regard to case. `ls` finds just
    // project.yaml, which shows that the command runs in `job`. The command's 3 is in the log,
    // while the runner itself ends with 1 for a failed step.
    const TProgramResult result = Call({"run", "job/project.yaml", "--set", "line=ls; exit 3"});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Output + result.Errors, "Say it\n"
                                             "  Output from sh\n"
                                             "    project.yaml\n"
                                             "  error: Program returned code  : 3\n"
                                             "  error: Step 1 (line 3) failed\n");
}

TEST_F(Corbello, KeepsTheOrderOfOutputAndErrors) {
    const TProgramResult result =
        Call({"run", "job/project.yaml", "--set", "Line=for i in 1 2 3; do echo out$i; echo err$i >&2; done"});
    // The command's errors are expected in the runner's output, between its normal lines. Read as
    // two separate streams, they could not be put back in order.
    EXPECT_EQ(result.Output, "Say it\n"
                             "  Output from sh\n"
                             "    out1\n    err1\n    out2\n    err2\n    out3\n    err3\n");
}

TEST_F(Corbello, LogsOneJsonObjectALine) {
    // The shell's printf gives the byte 255 and a quote, without a line feed. That byte is not
    // valid UTF-8, so U+FFFD replaces it; the quote needs an escape in JSON; and the unfinished
    // line must still be logged.
    const TProgramResult result = Call({"run", "--log", "json", "job/project.yaml", "--set", "Line=printf '\\377\"'"});
    QStringList events;
    for (const QString& line : result.Output.split('\n', Qt::SkipEmptyParts)) {
        const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
        events << object["event"].toString() + ' ' + object["status"].toString() + object["text"].toString();
    }
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_THAT(events,
                ElementsAre("step started", "group started", "message \uFFFD\"", "group ended", "step succeeded"));
}

TEST_F(Corbello, TheTextLogShowsControlCharactersEscapedAndTheJsonLogAsTheyAre) {
    // The file name itself holds a line feed, an escape sequence and a carriage return, all of
    // which Linux allows.
    Write("job/in/a\nb\x1b[31m\r.txt", "x");
    Write("job/log.yaml", R"(steps:
  - {type: action.files.copy, FileSpec: 'in/*.txt', Target: out, TargetIsDir: true, Force: true}
  - {type: action.doscmd.execute, Command: 'printf "fake\033[1A\rSuccess\a\177\302\233\t.\n"'}
)");
    const QString text = Call({"run", "job/log.yaml"}).Output;
    EXPECT_THAT(text, HasText(R"(Copied in/a\nb\x1b[31m\r.txt to out/a\nb\x1b[31m\r.txt)"));
    // The carriage return splits the text into two messages, as a line feed would. The bytes 302
    // and 233 are UTF-8 for the control character U+009B, which is escaped like the ASCII ones,
    // while the tab passes unchanged.
    EXPECT_THAT(text, HasText("\n    fake\\x1b[1A\n    Success\\x07\\x7f\\u009b\t.\n"));
    // The line feed is not in the list, as the log ends its own lines with it.
    for (const char control : {'\x1b', '\x07', '\x7f', '\r'})
        EXPECT_FALSE(text.contains(QChar(control))) << int(control);

    QStringList messages;
    for (const QString& line : Call({"run", "--log", "json", "job/log.yaml"}).Output.split('\n', Qt::SkipEmptyParts))
        messages << QJsonDocument::fromJson(line.toUtf8())["text"].toString();
    EXPECT_THAT(messages, IsSupersetOf({"fake\x1b[1A", "Success\a\x7f\u009b\t."}));
    EXPECT_THAT(messages, Contains(HasText("a\nb\x1b[31m\r.txt")));
}

TEST_F(Corbello, AStepsDescriptionIsOneLineOfTheTextLog) {
    // YAML turns `\n` and `\r` into real control characters. Unescaped, the second part would
    // begin a line that reads like the report of a failed step.
    Write("job/forge.yaml", R"(steps:
  - {type: action.variables.logvalues, description: "one\nerror: Step 9 failed\r", VariablesToLog: []}
)");
    EXPECT_THAT(Call({"run", "job/forge.yaml"}).Output.split('\n'),
                ElementsAre(R"(one\nerror: Step 9 failed\r)", "  Current variable values : ", "  Success", ""));
}

TEST_F(Corbello, ACommandLineIsOneLineOfTheTextLog) {
    // From a variable, so from the environment, a line break must not start a line that the CI server would obey.
    Write("job/forge.yaml", R"y(variables: {Arg: ""}
steps:
  - {type: action.process.execute, ProgramName: "true", Params: "$(Arg)", LogProcessParameters: true}
)y");
    const QString arg = "a\r\n@@tremmix[buildStatus text='forged'] b";
    const QString text = Call({"run", "job/forge.yaml", "--set", "Arg=" + arg}).Output;
    EXPECT_THAT(text, HasText(R"(Executing: true a\r\n@@tremmix[buildStatus text='forged'] b)"));
    // Trimmed first, as the log indents its lines and a reader may ignore the indent.
    for (const QString& line : text.split('\n'))
        EXPECT_FALSE(line.trimmed().startsWith("@@")) << qPrintable(text);

    QStringList messages;
    for (const QString& line :
         Call({"run", "--log", "json", "job/forge.yaml", "--set", "Arg=" + arg}).Output.split('\n', Qt::SkipEmptyParts))
        messages << QJsonDocument::fromJson(line.toUtf8())["text"].toString();
    // The JSON log needs no such escaping: its encoding already keeps the line breaks inside one
    // string, so the argument comes back exactly.
    EXPECT_THAT(messages, Contains(HasText(arg)));
}

TEST_F(Corbello, TheTextLogWritesEachKindOfLineWhole) {
    // Printable ASCII, other characters, and lines that need escapes or indents are each put together their own way.
    Write("job/text.yaml", R"(variables: {Plain: "na\u00efve \u00bd \U0001F600", Tab: "a\tb", Lines: "one\ntwo\x1b"}
steps:
  - {type: action.variables.logvalues, description: "Log \u00fcn\u00efcode", VariablesToLog: [Plain, Tab, Lines]}
)");
    // Lines shows both treatments: its line feed starts a new, indented line, while the escape
    // character at its end is written as `\x1b`. The tab in Tab stays as it is.
    EXPECT_EQ(Call({"run", "job/text.yaml"}).Output, u"Log \u00fcn\u00efcode\n  Current variable values : \n"
                                                     u"  Plain = na\u00efve \u00bd \U0001F600\n  Tab = a\tb\n"
                                                     u"  Lines = one\n  two\\x1b\n  Success\n"_s);
}

TEST_F(Corbello, TheTextLogWritesAMessageOfManyLinesInOrderAndIndented) {
    QStringList lines;
    // The text `\x1b` serves twice. In the project YAML reads it as the escape character, and the
    // log writes that character as the same four letters, so the same list gives the input and the
    // expected output.
    for (int index = 0; index < 20'000; ++index)
        lines << QString("line %1 \u00e9\\x1b").arg(index);
    Write("job/long.yaml", ("variables: {Long: \"" + lines.join("\\n") +
                            "\"}\nsteps:\n  - {type: action.variables.logvalues, VariablesToLog: [Long]}\n")
                               .toUtf8());
    const QString output = Call({"run", "job/long.yaml"}).Output;
    // Prints the size on failure, since the output has 20,000 lines.
    EXPECT_TRUE(output.contains("\n  Long = " + lines.join("\n  ") + "\n  Success\n")) << output.size();
}

TEST_F(Corbello, BadUsageOrABadProjectRunsNothing) {
    Write("invalid.yaml", "steps:\n- {type: action.doscmd.execute, Command: touch ran}\n- type: action.files.copy");
    Write("short.yaml", "steps:\n- type: files.copy");
    Write("named.yaml", "steps:\n- type: Copy File(s)");
    // Each message is only a part of what the errors must hold. With each the exit code must be 2,
    // which keeps these refusals apart from a step that failed, which gives 1.
    const std::pair<QStringList, const char*> cases[] = {
        {{}, "usage:"},
        {{"rnu"}, "did you mean \"run\"?"},
        {{"run"}, "no project"},
        {{"run", "missing.yaml"}, "missing.yaml: No such file"},
        {{"run", "job/project.yaml", "--log", "xml"}, "unknown log format"},
        {{"run", "job/project.yaml", "--set", "Count=x"}, "is not an integer"},
        {{"run", "job/project.yaml", "--frobnicate"}, "frobnicate"},
        {{"run", "invalid.yaml"}, "invalid.yaml:3: step 2 (action.files.copy): Target: "},
        {{"check", "invalid.yaml"}, "File Spec: The file spec has not been set"},
        {{"actions", "action.files.cpoy"}, "did you mean \"action.files.copy\"?"},
        {{"check", "short.yaml"}, "unknown action type \"files.copy\"; did you mean \"action.files.copy\"?"},
        {{"check", "named.yaml"}, "unknown action type \"Copy File(s)\"; did you mean \"action.files.copy\"?"},
        {{"run", "-p.yaml"}, "unknown option \"-p.yaml\""},
        {{"run", "job/project.yaml", "--lgo", "json"}, "unknown option \"--lgo\"; did you mean \"--log\"?"},
        {{"encipher", "hunter2"}, "reads the secret from standard input, never from its arguments"},
    };
    for (const auto& [arguments, message] : cases) {
        const TProgramResult result = Call(arguments);
        EXPECT_EQ(result.ExitCode, 2) << message;
        EXPECT_THAT(result.Errors, HasText(message));
    }
    EXPECT_FALSE(Exists("ran"));
    // The counterpart: a valid project passes the check, so the cases above do not fail for a
    // reason that they all share.
    EXPECT_EQ(Call({"check", "job/project.yaml"}).ExitCode, 0);
}

TEST_F(Corbello, AProjectTooLargeForItsMemorySaysSo) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The address sanitizer needs more address space than the limits leave";
#endif
    // The three projects use up memory in different ways: one value of 60 MB, 300,000 variables,
    // and 400,000 steps.
    Write("long.yaml", "variables:\n  A: " + QByteArray(60'000'000, 'x') + '\n');
    QByteArray many = "variables:\n";
    for (int index = 0; index < 300'000; ++index)
        many += "  V" + QByteArray::number(index) + ": " + QByteArray::number(index) + '\n';
    Write("many.yaml", many);
    // Its steps are built as it is read, and fill the memory with what the library allocates unchecked.
    QByteArray steps = "steps:\n";
    for (int index = 0; index < 400'000; ++index)
        steps += "- {type: action.variables.logvalues, VariablesToLog: [Name]}\n";
    Write("steps.yaml", steps);
    // Two limits let the memory run out at different points of the reading: 100 << 20 is
    // 104,857,600 bytes. The limit is on address space, and the program inherits it from prlimit.
    for (const char* project : {"long.yaml", "many.yaml", "steps.yaml"})
        for (const int mebibytes : {100, 160}) {
            const TProgramResult result = RunProgram(
                "prlimit", {"--as=" + QString::number(mebibytes << 20), ProgramPath("corbello"), "check", project});
            EXPECT_EQ(result.ExitCode, 2) << project << ' ' << mebibytes;
            EXPECT_THAT(result.Errors, HasText(project)) << mebibytes;
            // The message must be the last thing written, with no trace of a crash after it.
            EXPECT_TRUE(result.Errors.endsWith(": there is not enough memory\n")) << qPrintable(result.Errors);
        }
}

TEST_F(Corbello, OutputThatCannotBeWrittenIsReportedWithTheSystemsReason) {
    Write("secret", "hunter2\n");
    // Writing to /dev/full fails as on a full disk. The null entry stands for a program that is
    // started with its standard output closed.
    const std::pair<const char*, const char*> outputs[] = {{"/dev/full", "No space left on device"},
                                                           {nullptr, "Bad file descriptor"}};
    const QStringList commands[] = {{"run", "job/project.yaml"},
                                    {"run", "--log", "json", "job/project.yaml"},
                                    {"check", "job/project.yaml"},
                                    {"actions", "--json"},
                                    {"encipher"}};
    for (const auto& [output, reason] : outputs)
        for (const QStringList& command : commands) {
            // The secret is there for `encipher`, which reads standard input. With descriptor 1
            // closed, a file that the program opens could be given that number, and output would
            // then land in it without an error.
            const pid_t child = Spawn(command, [output](posix_spawn_file_actions_t& actions) {
                posix_spawn_file_actions_addopen(&actions, 0, "secret", O_RDONLY, 0);
                if (output)
                    posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY, 0);
                else
                    posix_spawn_file_actions_addclose(&actions, 1);
                posix_spawn_file_actions_addopen(&actions, 2, "errors", O_WRONLY | O_CREAT | O_TRUNC, 0600);
            });
            int status = 0;
            // Without a child that was waited for, `status` says nothing, so the test ends here.
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1)
                << qPrintable(command.join(' ')) << ' ' << status;
            // The comparison is exact, so the reason is reported once and nothing else is written
            // to the errors. The exit code is 1 even though the work itself succeeded.
            EXPECT_EQ(Read("errors"), "corbello: the output could not be written: " + QByteArray(reason) + '\n')
                << qPrintable(command.join(' '));
        }
}

TEST_F(Corbello, WithoutHomeTheSettingsAreInTheHomeOfTheUsersPasswdEntry) {
    // getent is the peer for the home folder, and strace shows where the settings are looked for, which reads them
    // and writes nothing.
    const QString home =
        RunProgram("getent", {"passwd", QString::number(getuid())}).Output.trimmed().section(':', 5, 5);
    ASSERT_FALSE(home.isEmpty());
    // `env -i` takes HOME away along with everything else. The variable after `-E` is set for the
    // traced program and not for strace itself.
    const TProgramResult traced = RunProgram("env", {"-i", "strace", "-f", "-e", "trace=openat", "-o", "trace", "-E",
                                                     NoLeakCheck, ProgramPath("corbello"), "actions"});
    EXPECT_EQ(traced.ExitCode, 0) << qPrintable(traced.Errors);
    EXPECT_THAT(Read("trace"), HasText('"' + ExcludeTrailingPathDelimiter(home) + "/.config/corbello/host.ini\""));

    // Skips just the rest; the checks above have already counted.
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can take on a user that has no passwd entry";
    // Neither HOME nor a passwd entry is left to name a home folder here, so the program must
    // refuse and say what to set.
    const TProgramResult homeless = RunProgram("setpriv", {"--reuid=4242424", "--regid=4242424", "--clear-groups",
                                                           "env", "-i", ProgramPath("corbello"), "actions"});
    EXPECT_EQ(homeless.ExitCode, 2);
    EXPECT_THAT(homeless.Errors, AllOf(HasText("HOME is not set"), HasText("CORBELLO_HOME")));
}

TEST_F(Corbello, WarnsOfSettingsLinesThatCannotBeUsed) {
    // host.ini holds "[Drives]" and "C=..." on its first two lines.
    AddSettings("host.ini", "; a comment\n[Host\nAnsiCodePage=65001\n\njust words");
    AddSettings("options.ini", "[CDBurning]\nDefaultMaxImageSize=big\nCaptureAllDebugMsgs=yes\nDefaultMaxImageSize=");
    Write("job/disc.yaml", "steps: [{type: action.cd-dvd.erase, CDBurner: Z}]");
    const TProgramResult result = Call({"run", "job/disc.yaml"});
    // The run fails at its step, with 1 and not 2, so unusable settings lines do not keep a
    // project from running.
    EXPECT_EQ(result.ExitCode, 1);
    const QString home = QFileInfo(Path()).path() + "/home/";
    for (const char* warning : {
             "host.ini:4: the section heading is not closed with \"]\"",
             "host.ini:7: the line is neither a section, a NAME=VALUE entry nor a comment",
             "options.ini:2: \"big\" is not a whole number, so the default is used",
             "options.ini:3: \"yes\" is not true, false or a number, so the default is used",
         })
        EXPECT_EQ(result.Errors.count("warning: " + home + warning + "\n"), 1) << qPrintable(result.Errors);
    EXPECT_EQ(result.Errors.count("warning: "), 4) << qPrintable(result.Errors);
}

TEST_F(Corbello, CheckNamesTheSetsAndVariablesThatTheProjectDoesNotDefine) {
    Write("job/names.yaml", R"yaml(variables: {Name: x}
fileSets: {Sources: {base: src, include: ["*.txt"]}}
propertySets: {Version: {template: .Net Assembly Numbers}}
steps:
  - {type: action.textfile.read, FileName: a.txt, OxVariable: Nmae}
  - {type: action.textfile.read, FileName: a.txt, OxVariable: name}
  - {type: action.textfile.read, FileName: a.txt, OxVariable: "$(Which)"}
  - {type: action.textfile.read, FileName: a.txt, OxVariable: PATH}
  - {type: action.fileset.copymove, FileSetName: Sorces, DestinationFolder: out}
  - {type: action.fileset.copymove, FileSetName: sources, DestinationFolder: out}
  - {type: action.propertyset.loadfrom.assemblyinfo, PropertySetName: Nothing, AssemblyInfoPath: a.cs}
  - {type: action.propertyset.loadfrom.assemblyinfo, PropertySetName: Version, AssemblyInfoPath: a.cs}
)yaml");
    const TProgramResult result = Call({"check", "job/names.yaml"});
    EXPECT_EQ(result.ExitCode, 2);
    // Matching the complete list also proves that the valid steps are not reported and that the
    // messages follow the order of the steps.
    EXPECT_THAT(result.Errors.split('\n', Qt::SkipEmptyParts),
                ElementsAre(HasText(R"(:5: step 1 (action.textfile.read): Variable: The variable "Nmae" is not )"
                                    R"(defined; did you mean "Name"?)"),
                            HasText(R"(:9: step 5 (action.fileset.copymove): FileSet name: The file set "Sorces" is )"
                                    R"(not defined; did you mean "Sources"?)"),
                            HasText(R"(:11: step 7 (action.propertyset.loadfrom.assemblyinfo): PropertySetName: The )"
                                    R"(property set "Nothing" is not defined)")));
}

TEST_F(Corbello, WithNoThreadToSpareItStillRunsAndLogsEveryLine) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The address sanitizer needs more address space than the limit leaves";
#endif
    // Each thread would take a stack of 1 GiB, which the address space does not hold.
    const QStringList limits = {"--as=" + QString::number(400 << 20), "--stack=" + QString::number(1 << 30)};
    const TProgramResult run =
        RunProgram("prlimit", limits + QStringList{ProgramPath("corbello"), "run", "job/project.yaml"});
    EXPECT_EQ(run.ExitCode, 0) << qPrintable(run.Errors);
    EXPECT_EQ(run.Output, "Say it\n  Output from sh\n    default\n");
    const TProgramResult check =
        RunProgram("prlimit", limits + QStringList{ProgramPath("corbello"), "check", "job/project.yaml"});
    EXPECT_EQ(check.ExitCode, 0) << qPrintable(check.Errors);
}

TEST_F(Corbello, DescribesActionsAsJson) {
    // The answer is an array even when a single action is asked for, hence the index 0.
    const QJsonValue move =
        QJsonDocument::fromJson(Call({"actions", "--json", "action.files.move"}).Output.toUtf8())[0];
    EXPECT_EQ(move["name"].toString(), "Move File(s)");
    EXPECT_TRUE(move["offered"].toBool());
    // Found by position, as the sixth property, so the test also depends on the order in which the
    // properties are described.
    EXPECT_EQ(move["properties"][5]["name"].toString(), "Overwrite");
    EXPECT_TRUE(move["properties"][5]["default"].toBool());
}

TEST_F(Corbello, AScriptEndsAtItsMemoryBoundAndTheRunnerSurvives) {
    AddSettings("host.ini", "[Host]\nScriptMemoryLimit=128");
    // A text that is doubled is made in one piece, which the bound cannot cut short.
    const std::pair<const char*, qint64> cases[] = {
        {"var a = []; while (true) { a.push(new Array(1000000).fill(1)); }", 128 + 64},
        {"var s = 'x'; for (var i = 0; i < 31; i++) { s = s + s; } Variables.S = s;", 2 * 128 + 64},
    };
    // The bound is on growth, so the peak is measured against that of a script that allocates nothing: a sanitizer
    // build starts much larger.
    const auto measure = [this](const QByteArray& script) {
        Write("job/script.yaml", "variables: {S: ''}\nsteps:\n  - type: action.script.run\n"
                                 "    scripts: {OnExecute: \"" +
                                     script + "\"}\n");
        return CallMeasured({"run", "job/script.yaml"});
    };
    const qint64 startMiB = measure("var a = 1;").PeakMiB;
    for (const auto& [script, mostMiB] : cases) {
        const TMeasuredRun run = measure(script);
        EXPECT_EQ(run.ExitCode, 1) << script;
        EXPECT_THAT(run.Output, HasText("Script OnExecute was stopped: it used more than 128 MiB of memory")) << script;
        // With a start of 60 MiB, for example, the first script may reach less than 252 MiB at its
        // peak.
        EXPECT_LT(run.PeakMiB - startMiB, mostMiB) << script;
    }
}

// The engine crashes when the system refuses it address space, and a sanitizer needs more of that than any such limit.
#if !defined(__SANITIZE_ADDRESS__)
TEST_F(Corbello, AScriptEndsWithinTheRunnersLimitOnAddressSpace) {
    // The scripts grow in different ways: an array, an object with ever new keys, a doubled text
    // and one single large request. Each must end in the same orderly way and not in a crash of
    // the runner.
    const char* scripts[] = {
        "var a = []; for (;;) a.push(1);",
        "var o = {}; for (var i = 0; ; i++) o['k' + i] = i;",
        "var s = 'x'; for (var i = 0; i < 31; i++) s = s + s;",
        // More than the limit leaves, in one piece.
        "var s = 'x'.repeat(300000000);",
    };
    for (const qint64 limitMiB : {390, 600, 800}) {
        for (const char* script : scripts) {
            Write("job/script.yaml",
                  QByteArray("steps: [{type: action.script.run, scripts: {OnExecute: \"") + script + "\"}}]");
            const TProgramResult run = RunProject("job/script.yaml", {.AddressSpace = limitMiB << 20});
            EXPECT_EQ(run.ExitCode, 1) << limitMiB << " MiB: " << script;
            // Checks just the start of the message, so the reason given may differ with the limit
            // and the script.
            EXPECT_THAT(run.Output, HasText("Script OnExecute was stopped: ")) << limitMiB << " MiB: " << script;
        }
    }

    Write("job/slow.yaml", R"(steps: [{type: action.script.run, scripts: {OnExecute: "Action.SendLogMessage('growing');
        var a = []; for (;;) { a.push('x'.repeat(100) + a.length); for (var i = 0; i < 10000; i++) {} }"}}])");
    QProcess runner;
    // `ulimit -v` counts in KiB, so 400000 is about 390 MiB. `exec` replaces the shell, so the
    // signal below goes to the runner itself.
    runner.start("sh", {"-c", "ulimit -v 400000 && exec \"$0\" run job/slow.yaml", ProgramPath("corbello")});
    // Waits for the script's own message, so the signal arrives while the script is running. The
    // output is gathered over several reads because the word may come in pieces.
    for (QByteArray output; !output.contains("growing"); output += runner.readAll())
        ASSERT_TRUE(runner.waitForReadyRead());
    kill(pid_t(runner.processId()), SIGTERM);
    ASSERT_TRUE(runner.waitForFinished());
    EXPECT_EQ(runner.exitCode(), 130);
}
#endif

TEST_F(Corbello, TheSettingsThatItCreatesArePrivateToTheirUser) {
    // Neither `new` nor `home` exists yet, so the program has to create both, and the modes below
    // are its own choice.
    const QString home = Path("new/home");
    qputenv("CORBELLO_HOME", ToBytes(home));
    Write("job/private.yaml", R"(variables: {Line: x}
steps:
  - {type: action.variables.savetoini, INIFile: v.ini, Variables: [Line], EncryptionKey: k}
  - {type: action.registry.write, RegRoot: HKEY_CURRENT_USER, RegKey: Software, AllowCreateKey: true, RegValueName: V, RegValue: x}
  - {type: action.cd-dvd.erase, CDBurner: Z}
)");
    // The disc step takes its lock before it finds no burner.
    EXPECT_THAT(Call({"run", "job/private.yaml"}).Output, HasText("Step 3 (line 5) failed"));
    // The first entry is the home folder itself. Folders need the execute bit to be entered, hence
    // 0700 where files have 0600.
    const std::pair<const char*, mode_t> cases[] = {
        {"", 0700}, {"/key", 0600}, {"/registry.db", 0600}, {"/locks", 0700}, {"/locks/VoravADAvavor.lock", 0600},
    };
    // Checks the modes only after the run has ended, when all the entries exist.
    for (const auto& [name, mode] : cases)
        EXPECT_EQ(ModeOf(home + name), mode) << name;
}

TEST_F(Corbello, AReplacementIsOnTheDiskBeforeItIsLinkedAndANewFileIsNotSynced) {
    // One file is new to the target and the other replaces an old one, so a single run shows both
    // ways of putting a copy in place.
    Write("job/in/a-new.txt", "new");
    Write("job/in/b-old.txt", "replacement");
    Write("job/out/b-old.txt", "old");
    Write("job/copy.yaml", "steps: [{type: action.files.copy, FileSpec: 'in/*.txt', Target: out, TargetIsDir: true, "
                           "Force: true}]");
    // strace shows the order of the calls that name the files of the copy, with each descriptor's path.
    const TProgramResult traced =
        RunProgram("strace", {"-f", "-y", "-o", "trace", "-e",
                              "trace=fsync,fdatasync,sync_file_range,linkat,rename,renameat,renameat2", "-E",
                              NoLeakCheck, ProgramPath("corbello"), "run", "job/copy.yaml"});
    ASSERT_EQ(traced.ExitCode, 0) << qPrintable(traced.Output + traced.Errors);
    // The first `linkat` puts the new file in place. For the old name `linkat` fails, so the data
    // is synced, linked under another name and renamed over the old file. Without the sync first,
    // a crash could leave the name with neither the old content nor the new. A new file has no old
    // content to lose.
    QStringList calls;
    // `-f` may split a call into an unfinished and a resumed line, and leaving out the second
    // counts the call once. With `-y` a descriptor is shown with its path, so `fdatasync`, which
    // takes no name, is found too. A line such as `123 linkat(...)` is cut down to `linkat`.
    for (const QByteArray& line : Read("trace").split('\n'))
        if ((line.contains("/job/out") || line.contains("\"out/")) && !line.contains("resumed>"))
            calls << line.mid(line.indexOf(' ') + 1).split('(').front().trimmed();
    // The first link of the replacement finds the name taken.
    EXPECT_THAT(calls, ElementsAre("linkat", "linkat", "fdatasync", "linkat", "renameat")) << Read("trace").constData();
    EXPECT_EQ(Read("job/out/b-old.txt"), "replacement");
}

TEST_F(Corbello, AnEndlessLineIsLoggedInPiecesWithoutGatheringIt) {
    // 64 MB of three-byte characters without a line feed, as a progress display drawn with carriage returns gives.
    Write("job/long.yaml", R"(steps:
  - {type: action.doscmd.execute, Command: "yes ab\u20ac | tr -d '\\n' | head -c 64000000"}
)");
    // A run with next to no output gives the base, so that just the growth caused by the long line
    // is judged.
    const TMeasuredRun small = CallMeasured({"run", "job/project.yaml"});
    const TMeasuredRun run = CallMeasured({"run", "job/long.yaml"});
    EXPECT_EQ(run.ExitCode, 0);
#if !defined(__SANITIZE_ADDRESS__) // Its quarantine holds on to what was freed.
    // The line has 64 MB, so a runner that gathered it whole would go far beyond this.
    EXPECT_LT(run.PeakMiB - small.PeakMiB, 24);
#endif
    QByteArray joined;
    qsizetype pieces = 0;
    for (const QByteArray& line : run.Output.split('\n'))
        if (line.startsWith("    ")) {
            // A piece holds at most 1 MiB, after the log's indent of four spaces.
            EXPECT_LE(line.size(), 4 + (1 << 20));
            joined += line.mid(4);
            ++pieces;
        }
    // 64,000,000 bytes in pieces of at most 1,048,576 make at least 62.
    EXPECT_GT(pieces, 60);
    // `ab` and the three bytes of the euro sign are 5 bytes, and 12,800,000 times 5 is 64,000,000.
    // Equality shows that no character was damaged where two pieces meet.
    EXPECT_TRUE(joined == QByteArray("ab\xe2\x82\xac").repeated(12'800'000));
}

TEST_F(Corbello, ASecretThatItEnciphersReachesTheToolOfAProjectAndNoLog) {
    // Quotes, spaces, a letter outside ASCII and what looks like a variable between percent signs:
    // each would be changed if the deciphered text were quoted wrongly, encoded wrongly or
    // expanded.
    const QString secret = R"(open "sesame" %Odd% ü)";
    const TProgramResult enciphered = Call({"encipher"}, ToBytes(secret) + '\n');
    ASSERT_EQ(enciphered.ExitCode, 0) << qPrintable(enciphered.Errors);
    const QString cipherText = enciphered.Output.trimmed();
    EXPECT_THAT(cipherText, AllOf(HasText("ox1."), Not(HasText("sesame"))));

    const TFakeTool tool("tool/xenocode.exe");
    AddSettings("options.ini", "[XenoCode]\nXenoCodeLocation=" + ToBytes(tool.Path()));
    Write("job/c.xml");
    Write("job/a.pkg", "name: Tools\nactions:\n  - {name: Greet}\n");
    Write("job/secret.yaml", ToBytes("steps:\n  - {type: action.xenocode.execute, ConfigFile: c.xml, "
                                     "XenoCodeVersion: XenoCode2004, LogProcessParameters: true, PassPhrase: " +
                                     cipherText +
                                     "}\n  - {type: action.deedworks.package.encrypt, ActionPackageFile: a.pkg, "
                                     "OutputEncryptedFile: a.pkgx, PWDCookie: " +
                                     cipherText + "}\n"));
    const TProgramResult run = Call({"run", "job/secret.yaml"});
    EXPECT_EQ(run.ExitCode, 0) << qPrintable(run.Output + run.Errors);
    // The option's name in the log proves that the command line was logged, so the missing secret
    // is not just a missing line.
    EXPECT_THAT(run.Output + run.Errors, AllOf(HasText("/passphrase"), Not(HasText("sesame"))));
    const QStringList arguments = tool.Arguments();
    // Equality also shows that the line feed that ended the input of `encipher` is not part of the
    // secret.
    EXPECT_EQ(arguments.value(arguments.indexOf("/passphrase") + 1), secret);
    // The package opens with the plain secret, so the second step deciphered its value before
    // using it.
    EXPECT_EQ(ImportActionPackage("job/a.pkgx", secret).Package.Name, "Tools");
}

TEST_F(Corbello, TheKeyDeciphersButIsNoVariableAndNoProgramOfTheRunInheritsIt) {
    const QByteArray key = "key-of-this-host";
    qputenv("CORBELLO_KEY", key);
    // The variable is set in the test's own process and would otherwise pass to the tests that
    // follow.
    const auto unsetKey = qScopeGuard([] { qunsetenv("CORBELLO_KEY"); });
    const QString cipherText = Call({"encipher"}, "sesame\n").Output.trimmed();
    Write("job/a.pkg", "name: Tools\nactions:\n  - {name: Greet}\n");
    // The first two steps try to log the key, by its name and among all variables. The third
    // writes its environment to a file, and the fourth can succeed only if the key deciphers the
    // cookie.
    Write("job/key.yaml", ToBytes(R"(steps:
  - {type: action.variables.logvalues, VariablesToLog: [CORBELLO_KEY], FailIfNotDefined: false}
  - {type: action.variables.logvalues, LogAllVariables: true}
  - {type: action.doscmd.execute, Command: 'env > env.txt'}
  - {type: action.deedworks.package.encrypt, ActionPackageFile: a.pkg, OutputEncryptedFile: a.pkgx, PWDCookie: )" +
                                  cipherText + "}\n"));

    const TProgramResult run = Call({"run", "job/key.yaml"});
    EXPECT_EQ(run.ExitCode, 0) << qPrintable(run.Output + run.Errors);
    EXPECT_THAT(run.Output, HasText("Variable CORBELLO_KEY not defined."));
    EXPECT_THAT(run.Output + run.Errors, Not(HasText(key)));
    const QByteArray inherited = Read("job/env.txt");
    // PATH shows that the file holds a real environment, so the absence of the key means
    // something.
    EXPECT_TRUE(inherited.contains("PATH=") && !inherited.contains("CORBELLO_KEY"));
    EXPECT_EQ(ImportActionPackage("job/a.pkgx", "sesame").Package.Name, "Tools");

    Write("job/expand.yaml", "steps: [{type: action.doscmd.execute, Command: 'echo %CORBELLO_KEY% > expanded.txt'}]");
    const TProgramResult expanded = Call({"run", "job/expand.yaml"});
    EXPECT_EQ(expanded.ExitCode, 1);
    EXPECT_THAT(expanded.Output, HasText("Variable \"CORBELLO_KEY\" is not defined"));
    // The shell creates the target of a redirection before it runs the command, so a missing file
    // proves that the command was not started.
    EXPECT_FALSE(Exists("job/expanded.txt"));
}

TEST_F(Corbello, EnciphersWhatIsTypedOnATerminalWithoutShowingIt) {
    const TTerminalSession typed =
        CallOnTerminal({"encipher"}, {{"Secret: ", "p\u00e4 ss\n"}, {"Again: ", "p\u00e4 ss\n"}});
    EXPECT_EQ(typed.ExitCode, 0);
    // The cipher text may hold "ss" by chance, but never a space or a letter outside ASCII.
    EXPECT_FALSE(typed.Screen.contains("\xc3\xa4") || typed.Screen.contains(" ss")) << typed.Screen.constData();
    const qsizetype start = typed.Screen.indexOf("ox1.");
    ASSERT_GE(start, 0) << typed.Screen.constData();
    // The terminal shows a line feed as a carriage return and a line feed, so the cipher text ends
    // at the `\r`. The test deciphers it in its own process, and so needs the same key as the
    // program.
    EXPECT_EQ(DecryptString(typed.Screen.mid(start, typed.Screen.indexOf('\r', start) - start)), "p\u00e4 ss");

    const TTerminalSession mistyped = CallOnTerminal({"encipher"}, {{"Secret: ", "pass\n"}, {"Again: ", "past\n"}});
    // Nothing may be enciphered when the two entries differ, as a mistyped secret could not be
    // noticed later.
    EXPECT_EQ(mistyped.ExitCode, 2);
    EXPECT_TRUE(mistyped.Screen.contains("the two secrets differ")) << mistyped.Screen.constData();
}

TEST_F(Corbello, AnInterruptEndsTheProgramWithItsChildren) {
    QProcess runner;
    runner.start(ProgramPath("corbello"), {"run", "job/project.yaml", "--set", "Line=sleep 100 & echo $! >pid; wait"});
    // The shell creates the file before it writes the ID, so only the line feed shows that the ID
    // is complete.
    ASSERT_TRUE(WaitUntil([] { return Read("job/pid").endsWith('\n'); }));
    kill(pid_t(runner.processId()), SIGINT);
    ASSERT_TRUE(runner.waitForFinished());
    EXPECT_EQ(runner.exitCode(), 130);
    // The sleeping program is a child of the shell, not of the runner. It is checked at once,
    // without waiting, so it must have ended before the runner did.
    EXPECT_TRUE(HasEnded("job/pid"));
}

TEST_F(Corbello, EveryThreadOfARunLeavesTheStopSignalsToTheWatcher) {
    // The steps run a script, a copy and a program, so that the threads that these start are there
    // to be looked at. The last step keeps the run alive meanwhile.
    Write("job/threads.yaml", R"(steps:
  - {type: action.script.run, scripts: {OnExecute: "ActionResult = true"}}
  - {type: action.files.copy, FileSpec: project.yaml, Target: copy.yaml}
  - {type: action.doscmd.execute, Command: 'echo $PPID >pid; sleep 100'}
)");
    QProcess runner;
    runner.start(ProgramPath("corbello"), {"run", "job/threads.yaml"});
    ASSERT_TRUE(WaitUntil([] { return Read("job/pid").endsWith('\n'); }));
    const QString tasks = "/proc/" + QString::number(runner.processId()) + "/task";
    const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_GT(threads.size(), 2);
    // While the watcher's thread waits for the signals, the system shows them as not blocked there.
    qsizetype watchers = 0;
    for (const QString& thread : threads) {
        if (Read(tasks + '/' + thread + "/wchan") == "do_sigtimedwait") {
            ++watchers;
            continue;
        }
        const QByteArray status = Read(tasks + '/' + thread + "/status");
        // The label has 7 characters, and a hexadecimal mask follows it.
        const qsizetype start = status.indexOf("SigBlk:") + 7;
        const quint64 blocked =
            status.mid(start, status.indexOf('\n', start) - start).trimmed().toULongLong(nullptr, 16);
        // Signal n is bit n - 1, so SIGINT, 2, is 0x2 and SIGTERM, 15, is 0x4000. The system may
        // hand a signal sent to the process to any thread that does not block it, past the
        // watcher.
        EXPECT_TRUE(blocked & (1 << (SIGINT - 1)) && blocked & (1 << (SIGTERM - 1))) << qPrintable(thread);
    }
    EXPECT_EQ(watchers, 1);
    kill(pid_t(runner.processId()), SIGTERM);
    ASSERT_TRUE(runner.waitForFinished());
    EXPECT_EQ(runner.exitCode(), 130);
}

TEST_F(Corbello, AKilledRunnerEndsTheProgramsThatItWaitsFor) {
    // The runner does not wait for the first command and goes on to the second, so both are
    // running when it is killed.
    Write("job/kill.yaml", R"(steps:
  - {type: action.doscmd.execute, Command: 'sleep 100 & echo $! >free; wait', WaitForCompletion: false}
  - {type: action.doscmd.execute, Command: 'sleep 100 & echo $! >held; wait'}
)");
    QProcess runner;
    runner.start(ProgramPath("corbello"), {"run", "job/kill.yaml"});
    ASSERT_TRUE(WaitUntil([] { return Read("job/free").endsWith('\n') && Read("job/held").endsWith('\n'); }));
    // SIGKILL cannot be caught, so the runner has no chance to end its programs itself.
    kill(pid_t(runner.processId()), SIGKILL);
    ASSERT_TRUE(runner.waitForFinished());

    // Waits here, unlike after an interrupt, as the program may end a little later than the
    // runner.
    EXPECT_TRUE(WaitUntil([] { return HasEnded("job/held"); }));
    EXPECT_FALSE(HasEnded("job/free"));
    // This program is meant to survive, so the test has to end it, or it would sleep on for its
    // 100 seconds.
    kill(Read("job/free").trimmed().toInt(), SIGKILL);
}

TEST_F(Corbello, AKilledRunnerEndsTheProgramOfTheStepAndNotWhatEarlierStepsLeft) {
    // The first shell ends at once and leaves its `sleep` behind, though the step was waited for.
    // The program of the second step comes and goes before the third holds the runner.
    Write("job/kill.yaml", R"(steps:
  - {type: action.doscmd.execute, Command: 'sleep 100 & echo $! >left'}
  - {type: action.process.execute, ProgramName: "true"}
  - {type: action.doscmd.execute, Command: 'sleep 100 & echo $! >held; wait'}
)");
    QProcess runner;
    runner.start(ProgramPath("corbello"), {"run", "job/kill.yaml"});
    // Waiting for `held` is enough, as the first step, which writes `left`, is over by then.
    ASSERT_TRUE(WaitUntil([] { return Read("job/held").endsWith('\n'); }));
    kill(pid_t(runner.processId()), SIGKILL);
    ASSERT_TRUE(runner.waitForFinished());

    EXPECT_TRUE(WaitUntil([] { return HasEnded("job/held"); }));
    EXPECT_FALSE(HasEnded("job/left"));
    kill(Read("job/left").trimmed().toInt(), SIGKILL);
}

TEST_F(Corbello, AKilledRunLeavesEachCopyWholeOrAbsent) {
    QStringList names;
    for (int index = 0; index < 40; ++index) {
        // Two digits with a leading zero make the order by name that of the numbers, so the list
        // can be compared with the tree at the end.
        names << QString("f%1").arg(index, 2, 10, QChar('0'));
        // Every tenth file has 4 MB and the others 300 kB, so a kill can fall within a long copy
        // or between short ones. Each file repeats a byte of its own, so content under a wrong
        // name is noticed.
        Write("in/" + names.back(), QByteArray(index % 10 == 9 ? 4'000'000 : 300'000, char('a' + index)));
    }
    // A later run may find every file copied already, so finding nothing to copy must not count as
    // a failure.
    Write("copy.yaml", "steps: [{type: action.files.copy, FileSpec: in/*, Target: out, Force: true, Overwrite: false, "
                       "FailIfZeroFiles: false}]");
    // A name that is not among the sources, such as that of an unfinished copy, fails as surely as
    // wrong content does.
    const auto expectWholeOrAbsent = [&] {
        for (const QString& name : Tree("out")) {
            EXPECT_TRUE(names.contains(name)) << qPrintable(name);
            EXPECT_TRUE(Read("out/" + name) == Read("in/" + name)) << qPrintable(name);
        }
    };
    for (int attempt = 0; attempt < 8; ++attempt) {
        QProcess runner;
        runner.start(ProgramPath("corbello"), {"run", "copy.yaml"});
        ASSERT_TRUE(WaitUntil([] { return Exists("out"); }));
        // Delays from 0 to 14 ms spread the kills over different moments of the runs.
        std::this_thread::sleep_for(std::chrono::milliseconds(2 * attempt));
        kill(pid_t(runner.processId()), SIGKILL);
        ASSERT_TRUE(runner.waitForFinished());
        expectWholeOrAbsent();
    }
    // A run that skips what is there finishes the job.
    EXPECT_EQ(RunProgram(ProgramPath("corbello"), {"run", "copy.yaml"}).ExitCode, 0);
    EXPECT_EQ(Tree("out"), names);
    expectWholeOrAbsent();
}

TEST_F(Corbello, AnMSBuildStepWithoutItsStructuredLoggerSaysWhyBeforeTheRun) {
    // A tree whose programs' folder lacks the logger, as a build without mcs leaves it.
    Make({"tree/bin/", "tree/lib/", "job/a.proj"});
    RunProgram("cp", {ProgramPath("corbello"), "tree/bin"});
    // `-s` links the files and makes just the folders anew, so the tree is quick to build and can
    // be changed without touching the library it came from.
    RunProgram("cp", {"-rs", LibraryFolder(), "tree/lib"});
    Write("job/build.yaml", "steps: [{type: action.msbuild.execute, BuildFile: a.proj}]");
    // Both commands must refuse with 2, so `run` reports the missing logger before its first step
    // and not in the middle of a build.
    for (const char* command : {"check", "run"}) {
        const TProgramResult result = RunProgram("tree/bin/corbello", {command, "job/build.yaml"});
        EXPECT_EQ(result.ExitCode, 2);
        EXPECT_THAT(result.Errors,
                    AllOf(HasText("StructuredLogging: The structured logger "), HasText("Oxmaster.MSBuild.Logging.v"),
                          HasText("is missing. Turn StructuredLogging off, or install mcs")));
    }
    // With the logging turned off the same tree passes, so the logger is required only by steps
    // that use it.
    Write("job/plain.yaml", "steps: [{type: action.msbuild.execute, BuildFile: a.proj, StructuredLogging: false}]");
    EXPECT_EQ(RunProgram("tree/bin/corbello", {"check", "job/plain.yaml"}).ExitCode, 0);
}

TEST_F(Corbello, AMovedTreeRunsAndNamesAPackageThatDoesNotLoad) {
    Make({"tree/bin/", "tree/lib/"});
    RunProgram("cp", {ProgramPath("corbello"), "tree/bin"});
    RunProgram("cp", {"-rs", LibraryFolder(), "tree/lib"});
    // Shows first that the copied tree works, so the failure below comes from the broken package
    // alone.
    EXPECT_EQ(RunProgram("tree/bin/corbello", {"run", "job/project.yaml"}).ExitCode, 0);

    // The packages folder is a real one in the new tree, so this file does not land in the library
    // that was linked. Its text is no shared library, so loading it fails.
    Write("tree/lib/corbello/packages/libBroken.so", "no library");
    const TProgramResult result = RunProgram("tree/bin/corbello", {"run", "job/project.yaml"});
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_THAT(result.Errors, HasText("The package libBroken.so does not load"));
}

} // namespace
} // namespace Ox

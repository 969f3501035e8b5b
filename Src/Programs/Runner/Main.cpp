#include "ActionList.h"
#include "Host/Cipher.h"
#include "Host/Packages.h"
#include "Host/ProjectFile.h"
#include "Host/Runner.h"
#include "Host/Suggestions.h"
#include "Host/Values.h"
#include "Logs.h"
#include "Platform/System/Console.h"
#include "Platform/System/Locale.h"
#include "Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QScopeGuard>

#include <optional>

namespace Ox {
namespace {

enum TExitCode { ExitSuccess = 0, ExitStepFailed = 1, ExitBadInput = 2, ExitStopped = 130 };

constexpr const char* Usage = R"(usage: corbello run PROJECT [--set NAME=VALUE]... [--log text|json]
       corbello check PROJECT
       corbello actions [--all] [--json] [TYPE]
       corbello encipher
       corbello --help | --version

  run       validate the project, then run its steps up to the first failure
  check     load and validate the project, and run nothing
  actions   list the offered actions (--all: every action), or the properties of TYPE
  encipher  read a secret from standard input, and print it enciphered with this host's key, as a password
            property or a Cookie of a project holds it

Exit codes: 0 success, 1 a step failed or the output could not be written, 2 bad usage or project (nothing
ran), 130 stopped.
)";

/// The program as it was started, for Qt's application object.
char* ProgramPath = nullptr;

/// Qt's application object, which scripts need and nothing else in a run does. Making it, with its event loop and
/// every category of the locale, costs each run time as it starts, so a run makes it only for a project with scripts.
/// It gets none of the arguments, because it would act on some, and its remark on a locale that is not UTF-8 concerns
/// nothing here.
class TScriptsApplication {
public:
    TScriptsApplication() {
        const QtMessageHandler handler =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        FApplication.emplace(FArgumentCount, FArguments);
        qInstallMessageHandler(handler);
    }

private:
    int FArgumentCount = 1;
    char* FArguments[2] = {ProgramPath, nullptr};
    std::optional<QCoreApplication> FApplication;
};

class EUsageError : public EOxError {
public:
    explicit EUsageError(const QString& message) : EOxError(message + "\nTry \"corbello --help\".") {}
};

/// The option that the parser did not know, as it was written, with the nearest of those that it knows.
QString UnknownOption(const QString& name, const QStringList& arguments, const QList<QCommandLineOption>& known) {
    QString written = "--" + name;
    for (const QString& argument : arguments) {
        const QString option = argument.section('=', 0, 0);
        if (option.startsWith('-') && QStringView(option).sliced(option.startsWith("--") ? 2 : 1) == name)
            written = option;
    }
    QStringList knownNames;
    for (const QCommandLineOption& option : known)
        knownNames << "--" + option.names().front();
    return "unknown option \"" + written + '"' + DidYouMean(written, knownNames);
}

/// Parses a command's arguments, with the options that it takes, and gives its one operand.
QString Parse(QCommandLineParser& parser, const QList<QCommandLineOption>& options, const QStringList& arguments,
              bool operandIsRequired) {
    parser.addOptions(options);
    // "-p.yaml" is one unknown option, not the six options p, ., y, a, m and l.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        throw EUsageError(unknown.isEmpty() ? parser.errorText() : UnknownOption(unknown.front(), arguments, options));
    }
    const QStringList operands = parser.positionalArguments();
    if (operands.size() > 1)
        throw EUsageError("unexpected argument \"" + operands[1] + '"');
    if (operands.isEmpty() && operandIsRequired)
        throw EUsageError("no project was named");
    return operands.value(0);
}

void ApplySetting(TVariables& variables, const QString& setting) {
    const auto [name, text] = SplitNameValue(setting);
    if (name.isEmpty())
        throw EUsageError("--set takes NAME=VALUE, not \"" + setting + '"');
    if (!variables.IsOwn(name))
        variables.Define(name, TVariableType::Variant, {});
    variables.Set(name, variables.Get(name).Type == TVariableType::Variant ? GuessValue(text) : text);
}

bool ReportValidation(const TProject& project) {
    const std::vector<TValidationError> errors = ValidateProject(project);
    for (const TValidationError& error : errors)
        WriteStdErr(error.Text() + '\n');
    return errors.empty();
}

bool HoldsScripts(const TProject& project) {
    bool holdsScripts = false;
    project.ForEachStep([&](const TOxAction& step) {
        holdsScripts = holdsScripts || std::ranges::any_of(step.GetScripts(), std::not_fn(&TScriptEvent::IsEmpty));
    });
    return holdsScripts;
}

std::unique_ptr<IMessageLog> CreateLog(const QString& format) {
    if (format == "text")
        return std::make_unique<TTextLog>();
    if (format == "json")
        return std::make_unique<TJsonLog>();
    throw EUsageError(UnknownName("log format", format, {"text", "json"}));
}

int Run(const QStringList& arguments, TStopSignalWatcher& stopWatcher) {
    QCommandLineParser parser;
    const QString fileName = Parse(parser, {{"set", {}, "NAME=VALUE"}, {"log", {}, "FORMAT", "text"}}, arguments, true);
    const auto log = CreateLog(parser.value("log"));
    const auto project = LoadProject(fileName);
    for (const QString& setting : parser.values("set"))
        ApplySetting(project->Variables, setting);
    if (!ReportValidation(*project))
        return ExitBadInput;
    std::optional<TScriptsApplication> application;
    if (HoldsScripts(*project)) {
        application.emplace();
        // A script may use the constants of a package whose types the project does not name.
        LoadScriptingPackages();
    }

    TProjectRunner runner(*project, *log);
    stopWatcher.OnStop([&] { runner.Stop(); });
    const auto stopsEndTheProgramAgain = qScopeGuard([&] { stopWatcher.OnStop({}); });
    const TRunResult result = runner.Run();
    return result == TRunResult::Succeeded ? ExitSuccess : result == TRunResult::Failed ? ExitStepFailed : ExitStopped;
}

int Check(const QStringList& arguments) {
    QCommandLineParser parser;
    const QString fileName = Parse(parser, {}, arguments, true);
    const auto project = LoadProject(fileName);
    const bool isValid = ReportValidation(*project);
    const std::vector<TValidationError> undefined = FindUndefinedNames(*project);
    for (const TValidationError& error : undefined)
        WriteStdErr(error.Text() + '\n');
    if (!isValid || !undefined.empty())
        return ExitBadInput;
    WriteStdOut(fileName + ": no problems found\n");
    return ExitSuccess;
}

int Actions(const QStringList& arguments) {
    QCommandLineParser parser;
    const QString typeName = Parse(parser, {QCommandLineOption("all"), QCommandLineOption("json")}, arguments, false);
    WriteStdOut(ListActions({parser.isSet("all"), parser.isSet("json"), typeName}));
    return ExitSuccess;
}

/// The secret comes from standard input: arguments are shown to every user by ps, and kept in the shell's history.
QString ReadSecret() {
    if (!InputIsTerminal()) {
        QByteArray secret = ReadStdIn();
        secret.chop(secret.endsWith("\r\n") ? 2 : secret.endsWith('\n') ? 1 : 0);
        return FromBytes(secret);
    }
    const QByteArray secret = ReadHiddenLine("Secret: ");
    if (ReadHiddenLine("Again: ") != secret)
        throw EOxError("the two secrets differ");
    return FromBytes(secret);
}

int Encipher(const QStringList& arguments) {
    QCommandLineParser parser;
    if (!Parse(parser, {}, arguments, false).isEmpty())
        throw EUsageError("encipher reads the secret from standard input, never from its arguments");
    const QString secret = ReadSecret();
    if (secret.isEmpty())
        throw EOxError("the secret is empty");
    WriteStdOut(EncryptString(secret) + '\n');
    return ExitSuccess;
}

/// The arguments begin with the command.
int Dispatch(const QStringList& arguments, TStopSignalWatcher& stopWatcher) {
    if (arguments.isEmpty()) {
        WriteStdErr(Usage);
        return ExitBadInput;
    }
    if (arguments.contains("--help") || arguments.contains("-h")) {
        WriteStdOut(Usage);
        return ExitSuccess;
    }
    if (arguments.front() == "--version") {
        WriteStdOut(QString("corbello ") + CorbelloVersion + '\n');
        return ExitSuccess;
    }
    const QMap<QString, std::function<int(const QStringList&)>> commands = {
        {"run", [&](const QStringList& words) { return Run(words, stopWatcher); }},
        {"check", Check},
        {"actions", Actions},
        {"encipher", Encipher}};
    if (!commands.contains(arguments.front()))
        throw EUsageError(UnknownName("command", arguments.front(), commands.keys()));
    // A project needs only the packages of the types that it names; a list of actions needs all of them.
    if (arguments.front() == "actions")
        LoadPackages(THostKind::Runner);
    else
        LoadPackagesOnDemand();
    return commands[arguments.front()](arguments);
}

/// The arguments begin with the command. Gives the exit code.
int Command(const QStringList& arguments, TStopSignalWatcher& stopWatcher) {
    try {
        return Dispatch(arguments, stopWatcher);
    } catch (const EProjectError& error) {
        WriteStdErr(MessageOf(error) + '\n');
    } catch (const std::bad_alloc&) {
        WriteStdErr("corbello: there is not enough memory\n");
    } catch (const std::exception& error) {
        WriteStdErr("corbello: " + MessageOf(error) + '\n');
    }
    return ExitBadInput;
}

} // namespace
} // namespace Ox

int main(int argc, char* argv[]) {
    using namespace Ox;
    // Changing the environment is safe only while no other thread reads it.
    TakeKeyFromEnvironment();
    // So is setting the C library's locale while no other thread uses it.
    TakeLocaleFromEnvironment();
    GuardStandardFiles();
    // Before any thread starts, so that every thread leaves the stop signals to it.
    TStopSignalWatcher stopWatcher;
    ProgramPath = argv[0];
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << FromBytes(argv[i]);

    const int exitCode = Command(arguments, stopWatcher);
    // As the GNU tools do, a log or a listing that is cut short is no success.
    if (const std::optional<QString> reason = FinishStdOut()) {
        WriteStdErr("corbello: the output could not be written: " + *reason + '\n');
        return exitCode == ExitSuccess ? ExitStepFailed : exitCode;
    }
    return exitCode;
}

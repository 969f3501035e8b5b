#include "OxNGen20Actions.h"

#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

namespace Ox {

bool TOxNGen20BaseAction::GetCommandLine(ICommandLineBuilder& builder) {
    builder.SetSeparator(":");
    builder.AddSwitch(GetNGenCommand());
    AddSubject(builder);
    if (Queued)
        builder.AddArgument("/queue", GetQueuePriority());
    builder.AddSwitchIf(Verbose, "/verbose");
    return true;
}

void TOxNGen20BaseAction::BeforeExecute(ICommandLineBuilder& builder) {
    SendMessage("Command line : ngen " + builder.CommandLineText());
}

void TOxNGen20AssemblyAction::AddSubject(ICommandLineBuilder& builder) const {
    AddAssemblyName(builder);
    AddScenarios(builder);
    AddConfig(builder);
}

QString TOxNGen20AssemblyAction::ExpandOrFail(const QString& caption, const QString& expression,
                                              const QString& complaint) const {
    if (const auto value = TryExpandExpression(caption, expression, true))
        return *value;
    throw EFailAction(complaint);
}

void TOxNGen20AssemblyAction::AddAssemblyName(ICommandLineBuilder& builder) const {
    const QString caption = UseAssemblyName ? "Assembly Name" : "Assembly Path";
    builder.AddValue(ExpandOrFail(caption, Assembly(), caption + " could not be expanded."), TQuoteMode::KeepQuotes);
}

void TOxNGen20AssemblyAction::AddScenarios(ICommandLineBuilder& builder) const {
    builder.AddSwitchIf(Debug, "/Debug");
    builder.AddSwitchIf(Profile, "/Profile");
    builder.AddSwitchIf(NoDep, "/NoDependencies");
}

void TOxNGen20AssemblyAction::AddConfig(ICommandLineBuilder& builder) const {
    if (UseExecConfig)
        builder.AddArgument("/ExeConfig",
                            ExpandOrFail("Exe Config Path", ExeConfigPath, "Exe Config Path is invalid."));
    if (UseAppBase)
        builder.AddArgument("/AppBase", ExpandOrFail("App base path", AppBasePath, "App base path is invalid."));
}

QString TOxNGen20AssemblyAction::GetStartingDir(const QString&) {
    return UseAssemblyName ? QString() : ExtractFilePath(StripQuotes(Expand("Assembly Path", AssemblyPath)));
}

QStringList TOxNGen20BaseAction::GetPropertyHelp() const {
    return TSdkToolAction::GetPropertyHelp() +
           QStringList{"Queued=Leave the work to the native image service, to be done later (/queue).",
                       "Verbose=Tell more about what is done (/verbose).",
                       "UseAssemblyName=Name the assembly by AssemblyName instead of by its file AssemblyPath.",
                       "AssemblyName=The assembly's name, such as MyLib, Version=1.0.0.0, with UseAssemblyName.",
                       "AssemblyPath=The assembly file, without UseAssemblyName.",
                       "Debug=Make images for debugging (/Debug).",
                       "Profile=Make images for profiling (/Profile).",
                       "NoDep=Leave out the assembly's dependencies (/NoDependencies).",
                       "UseExecConfig=Take the configuration of the program ExeConfigPath (/ExeConfig).",
                       "ExeConfigPath=The program whose configuration is used, with UseExecConfig.",
                       "UseAppBase=Look for the dependencies in AppBasePath (/AppBase).",
                       "AppBasePath=The application's root folder, with UseAppBase."};
}

QStringList TOxNGen20InstallAction::GetPropertyHelp() const {
    return TOxNGen20AssemblyAction::GetPropertyHelp()
           << "QueuePriority=With Queued, how soon the service does the work: 1 first, 3 last.";
}

} // namespace Ox

#include "moc_OxNGen20Actions.cpp"

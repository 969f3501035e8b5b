#include "OxDotfuscatorAction.h"

#include "Platform/Registry/Registry.h"
#include "Platform/System/CommandLine.h"
#include "Platform/System/Files.h"
#include "Platform/System/Strings.h"
#include "ReturnValue.h"

namespace Ox {
namespace {

QString AutodetectDotfuscator() {
    QString path = FindInstalledForUser("Dotfuscator.exe");
    if (!path.isEmpty())
        return path;

    const TRegistry user(TRegistryRoot::CurrentUser), machine(TRegistryRoot::LocalMachine);
    const QString tools = R"(\Software\Microsoft\VisualStudio\7.1\External Tools)";
    const QString component = R"(\SOFTWARE\Microsoft\Windows\CurrentVersion\Installer\UserData\S-1-5-18\Components\)"
                              "16128618CA0D70D44A319D85E0C6ED76";
    const auto tryUnlessFound = [&](const TRegistry& registry, const QString& key, const QString& name) {
        if (!FileExists(path) && registry.KeyExists(key))
            path = registry.ReadString(key, name);
    };
    tryUnlessFound(user, tools, "ToolCmd2");
    tryUnlessFound(machine, tools + R"(\Dot&fuscator Community Edition)", "ToolCmd");
    tryUnlessFound(machine, component, "9040160281AC6A14E9129AA38EE27E5C");
    return path;
}

} // namespace

TOxDotfuscatorOptions::TOxDotfuscatorOptions() {
    AddLocation("DotfuscatorExe", AutodetectDotfuscator);
}

QStringList TOxDotfuscatorAction::GetPropertyAlias() const {
    return TExternalToolAction::GetPropertyAlias() +
           QStringList{"[Dotfuscator]",         "InvestigateOnly=Investigate Only",
                       "Properties=Properties", "ConfigurationFile=Configuration File",
                       "Verbosity=Verbosity",   "ShowDotfuscatorWindow=Show Dotfuscator Window"};
}

QStringList TOxDotfuscatorAction::GetPropertyHelp() const {
    return TExternalToolAction::GetPropertyHelp() +
           QStringList{"InvestigateOnly=Run without writing obfuscated assemblies.",
                       "Properties=Name=Value lines that set properties of the configuration.",
                       "ConfigurationFile=The configuration file, made with Dotfuscator itself.",
                       "Verbosity=How much Dotfuscator says about what it does.",
                       "ShowDotfuscatorWindow=Show the program's window, on systems that would hide it."};
}

void TOxDotfuscatorAction::Validate(IOxActionValidationError& errors) const {
    RequireLocation(errors, "Dotfuscation Option", "Dotfuscator Executable path not set");
    errors.Require(ConfigurationFile, "Configuration File", "Configuration file is not set");
}

QString TOxDotfuscatorAction::PropertiesText() const {
    constexpr qsizetype shortestLine = 3;
    QStringList pairs;
    for (const QString& line : Properties)
        if (const auto [name, value] = SplitNameValue(line); line.size() >= shortestLine && !name.isEmpty())
            pairs << QuoteIfNeeded(Expand("Properties", name)) + '=' + DoubleQuoteString(Expand("Properties", value));
    return pairs.join(',');
}

bool TOxDotfuscatorAction::GetCommandLine(ICommandLineBuilder& builder) {
    HideWindow = !ShowDotfuscatorWindow;
    builder.SetSeparator({});
    builder.AddSwitchIf(Verbosity == dvQuiet, "/q");
    builder.AddSwitchIf(Verbosity == dvVerbose, "/v");
    builder.AddSwitchIf(InvestigateOnly, "/i");
    builder.AddIfSet("/p=", PropertiesText(), TQuoteMode::Unchanged);

    const QString configuration = ToolPath(ExpandRequired("Configuration File", ConfigurationFile));
    if (!FileExists(configuration))
        return FailWith("Error: Configuration file does not exists or not specified");
    builder.AddValue(configuration);
    if (Verbosity != dvQuiet)
        SendMessage("Using commandline: " + builder.CommandLineText());
    return true;
}

bool TOxDotfuscatorAction::InterpretResult(quint32 exitCode) {
    const QString returnValue = "Return value is: " + HexReturnValue(exitCode);
    if (exitCode != 0)
        return FailWith(returnValue);
    SendMessage(Verbosity == dvQuiet ? "Done" : returnValue, stSuccess);
    return true;
}

} // namespace Ox

#include "moc_OxDotfuscatorAction.cpp"

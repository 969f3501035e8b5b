#include "OxXenoCodeAction.h"

#include "Host/Cipher.h"
#include "Platform/System/CommandLine.h"
#include "Platform/System/Files.h"
#include "Platform/System/Paths.h"
#include "ReturnValue.h"

namespace Ox {

TOxXenoCodeAction::TOxXenoCodeAction() {
    if (TOxXenoCodeOptions* options = XenoCodeOptions())
        XenoCodeVersion = options->GetXenoCodeVersion();
}

void TOxXenoCodeAction::Validate(IOxActionValidationError& errors) const {
    RequireLocation(errors, "XenoCode Option", "XenoCode Executable path not set");
    errors.Require(ConfigFile, "Configuration File", "Configuration file is not set");
    if (!PathReplacement.isEmpty())
        errors.Require(PathPrefix, "Path Prefix",
                       "You must specify a path prefix pattern if you specify a path replacement pattern");
    if (!PathPrefix.isEmpty())
        errors.Require(PathReplacement, "Path Replacement",
                       "You must specify a path replacement pattern if you specify a path prefix pattern");
}

bool TOxXenoCodeAction::GetCommandLine(ICommandLineBuilder& builder) {
    const QString configuration = ToolPath(Expand("Configuration File", ConfigFile));
    if (!FileExists(configuration))
        return FailWith("Project/Configuration File not specified or not found. Unable to continue");

    builder.AddValue(configuration);
    builder.AddArgument(Is2004() ? "" : "/o", CreateOutputFolder());
    builder.AddIfSet("/m", ToolPath(Expand("Map file", MapFile)));
    for (const QString& watermark : Watermarks)
        builder.AddIfSet("/w", ExpandText(watermark));
    builder.AddIfSet("/p", PresetName());
    if (!PassPhrase.isEmpty())
        builder.AddSecretArgument("/passphrase", DecryptString(PassPhrase), TQuoteMode::Always);
    builder.AddSwitchIf(EncryptStrings, "/allstrings");
    builder.AddSwitchIf(SuppressMarker, "/suppressmarker");
    builder.AddIfSet("/msi", ToolPath(Expand("Path to source MSI", MSIPath)));
    builder.AddIfSet("/pathmap", PathMap(), TQuoteMode::Unchanged);
    if (PassPhrase.isEmpty())
        SendMessage("Using command-line: " + builder.CommandLineText());
    return true;
}

QString TOxXenoCodeAction::CreateOutputFolder() const {
    const QString chosen = Expand("Output directory", OutputFolder);
    const QString folder = ToolPath(chosen.isEmpty() ? ExtractFilePath(ToolLocation()) + "XenoCode" : chosen);
    try {
        ForceDirectories(folder);
    } catch (const EOSError& error) {
        SendMessage(MessageOf(error), stError);
        throw EFailAction("Could not create output folder. Unable to continue.");
    }
    return folder;
}

QString TOxXenoCodeAction::PresetName() const {
    if (Is2004() && (Preset == xpcSize || Preset == xpcMeta))
        throw EFailAction(QString(Preset == xpcSize ? "Size" : "Meta") + " preset not applicable for XenoCode 2004");
    return QStringList{"", "aggr", "cons", "null", "size", "meta"}[Preset];
}

QString TOxXenoCodeAction::PathMap() const {
    const QString prefix = Expand("Path Prefix Pattern", PathPrefix);
    const QString replacement = Expand("Path replacement pattern", PathReplacement);
    if (prefix.isEmpty() != replacement.isEmpty())
        throw EFailAction("You must specify both a path prefix pattern and a path replacement pattern (or neither)");
    return prefix.isEmpty() ? QString() : DoubleQuoteString(prefix) + ' ' + DoubleQuoteString(replacement);
}

bool TOxXenoCodeAction::InterpretResult(quint32 exitCode) {
    if (exitCode != 0)
        return FailWith("Return value is: " + HexReturnValue(exitCode));
    SendMessage("Done", stSuccess);
    return true;
}

QStringList TOxXenoCodeAction::GetPropertyHelp() const {
    return TExternalToolAction::GetPropertyHelp() +
           QStringList{
               "ConfigFile=The tool's configuration or project file.",
               "OutputFolder=The folder for the obfuscated assemblies. Empty is the folder XenoCode beside the tool.",
               "MapFile=The map file that ties the new names to the old.",
               "Watermarks=Texts to hide in the assemblies, one on each line.",
               "Preset=How hard to obfuscate; xcpUseDefault leaves it to the configuration.",
               "PassPhrase=The pass phrase, enciphered as the step's page or corbello encipher writes it.",
               "EncryptStrings=Encrypt every string of the assemblies.",
               "XenoCodeVersion=Which tool and syntax; new steps take that of the options.",
               "PathPrefix=With PathReplacement, the start of the paths to map.",
               "PathReplacement=What takes the place of PathPrefix in the paths.",
               "SuppressMarker=Leave out the tool's marker.",
               "MSIPath=The MSI package to take the assemblies from (XenoCode 2007 only)."};
}

} // namespace Ox

#include "moc_OxXenoCodeAction.cpp"

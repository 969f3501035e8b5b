#include "OxSandCastleActions.h"

#include "Host/FileSet.h"
#include "Platform/System/Strings.h"

namespace Ox {
namespace {

/// A "name=value" line without the quotes that the user may have put around the value.
QString XslArgument(const QString& line) {
    const auto [name, value] = SplitNameValue(line);
    return name.isEmpty() ? line : name + '=' + StripQuotes(value);
}

} // namespace

QString TOxSandCastleMRefBuilderAction::GetFormattedDescription() const {
    return Describe(UseInputFileSet ? InputFileSetName : "Assemblies: " + QString::number(Assemblies.size()));
}

void TOxSandCastleMRefBuilderAction::Validate(IOxActionValidationError& errors) const {
    if (UseInputFileSet)
        errors.Require(InputFileSetName, "Input File Set",
                       "The file set to retrieve the input assemblies from must be specified");
    else
        errors.Require(Assemblies, "Assemblies", "One or more input assemblies must be specified");
    errors.Require(OutputFile, "Output File", "An output file must be specified");
}

QStringList TOxSandCastleMRefBuilderAction::FilesOfSet(const QString& name) const {
    if (TFileSet* set = FindFileSet(name))
        return set->Files(*this);
    throw EFailAction("FileSet \"" + name + "\" not found.");
}

QStringList TOxSandCastleMRefBuilderAction::FilesOfLines(const QString& caption, const QStringList& lines) const {
    QStringList files;
    for (const QString& line : lines)
        files << ToolPath(Expand(caption, line));
    return files;
}

bool TOxSandCastleMRefBuilderAction::GetCommandLine(ICommandLineBuilder& builder) {
    const QStringList inputs = UseInputFileSet ? FilesOfSet(InputFileSetName) : FilesOfLines("Assembly", Assemblies);
    const QStringList dependencies = UseDependencyFileSet ? FilesOfSet(DependencyFileSetName)
                                                          : FilesOfLines("Dependency Assembly", DependencyAssemblies);
    builder.SetSeparator(":");
    for (const QString& input : inputs)
        input.isEmpty() ? builder.AddSwitch("\"\"") : builder.AddValue(input);
    for (const QString& dependency : dependencies)
        builder.AddArgument("/dep", dependency);
    builder.AddArgument("/out", ToolPath(Expand("Output File", OutputFile)));
    builder.AddSwitch(IncludeInternal ? "/internal+" : "/internal-");
    SendMessage("Calling MRefBuilder with parameters: " + builder.CommandLineText());
    return true;
}

void TOxSandCastleBuildAssemblerAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(ManifestFile, "Manifest", "The Manifest file must be specified");
    errors.Require(ConfigFile, "Configuration", "The Configuration file must be specified");
}

bool TOxSandCastleBuildAssemblerAction::GetCommandLine(ICommandLineBuilder& builder) {
    builder.SetSeparator(":");
    builder.AddValue(ToolPath(ExpandRequired("Manifest", ManifestFile)));
    builder.AddArgument("/config", ToolPath(ExpandRequired("Configuration", ConfigFile)));
    return true;
}

void TOxSandCastleXslTransformAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(OutputFile, "Output File", "An output file must be specified");
    errors.Require(InputFile, "Input File", "An input file must be specified");
    errors.Require(TransformFiles, "Transform Files", "One or more transform files need to be specified");
}

bool TOxSandCastleXslTransformAction::GetCommandLine(ICommandLineBuilder& builder) {
    builder.SetSeparator(":");
    for (const QString& line : TransformFiles)
        builder.AddIfSet("/xsl", ToolPath(Expand("Transform File", line)));
    builder.AddValue(ToolPath(Expand("Input File", InputFile)));
    for (const QString& line : Arguments)
        builder.AddIfSet("/arg", XslArgument(line));
    builder.AddArgument("/out", ToolPath(Expand("Output File", OutputFile)));
    SendMessage("Calling XslTransform with parameteres: " + builder.CommandLineText());
    return true;
}

QStringList TOxSandCastleMRefBuilderAction::GetPropertyHelp() const {
    return TExternalToolAction::GetPropertyHelp() +
           QStringList{"UseInputFileSet=Take the assemblies to reflect from the file set InputFileSetName instead of "
                       "Assemblies.",
                       "InputFileSetName=The project's file set of the assemblies, with UseInputFileSet.",
                       "Assemblies=The assemblies to reflect, one on each line.",
                       "OutputFile=The reflection file to write (/out).",
                       "DependencyAssemblies=The assemblies that they depend on, one on each line (/dep).",
                       "UseDependencyFileSet=Take the dependencies from the file set DependencyFileSetName instead.",
                       "DependencyFileSetName=The project's file set of the dependencies, with UseDependencyFileSet.",
                       "IncludeInternal=Also reflect the internal members (/internal+).",
                       "IncludeNamespace=Kept for older projects; it has no effect."};
}

QStringList TOxSandCastleBuildAssemblerAction::GetPropertyHelp() const {
    return TExternalToolAction::GetPropertyHelp() +
           QStringList{"ManifestFile=The XML manifest of the topics to build.",
                       "ConfigFile=The configuration file. The tool starts in its folder."};
}

QStringList TOxSandCastleXslTransformAction::GetPropertyHelp() const {
    return TExternalToolAction::GetPropertyHelp() +
           QStringList{"TransformFiles=The XSL files to apply, one on each line, in order (/xsl).",
                       "InputFile=The XML file to transform.", "OutputFile=The file to write (/out).",
                       "Arguments=Arguments for the transforms, one name=value on each line (/arg)."};
}

} // namespace Ox

#include "moc_OxSandCastleActions.cpp"

#include "OxNDocAction.h"

#include "OxNDocDocumenters.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"

namespace Ox {

TOxNDocAction::TOxNDocAction() {
    LiveCapture = true;
    InitProperties();
}

void TOxNDocAction::InitProperties() {
    for (const TNDocDocumenter& documenter : NDocDocumenters()) {
        QStringList& lines = this->*documenter.Lines;
        QSet<QString> present;
        for (const QString& line : lines)
            present << SplitNameValue(line).Name.toCaseFolded();
        for (const QString& name : documenter.PropertyNames)
            if (!present.contains(name.toCaseFolded()))
                lines << name + '=';
    }
}

QString TOxNDocAction::GetFormattedDescription() const {
    if (NDocMode == ndocAssemblies)
        return Describe("Assemblies: " + QString::number(Assemblies.size()));
    return Describe(NDocMode == ndocUseProjectFile ? "Project File: " + ProjectFile : "Search Dir: " + FindDirectory);
}

void TOxNDocAction::Validate(IOxActionValidationError& errors) const {
    RequireLocation(errors, "NDoc Options", "Path to NDocConsole.exe not defined");
    if (NDocMode == ndocUseProjectFile)
        errors.Require(ProjectFile, "Project File", "Project file has not been set");
    else if (NDocMode == ndocAssemblies)
        errors.Require(Assemblies, "Assemblies", "Please specify at least one assembly");
    else
        errors.Require(FindDirectory, "Directory", "Search directory has not been set");
}

QString TOxNDocAction::GetStartingDir(const QString& executable) {
    const QString folder =
        NDocMode == ndocAssemblies ? QString() : FolderOf(NDocMode == ndocUseProjectFile ? ProjectFile : FindDirectory);
    return folder.isEmpty() ? ExtractFilePath(executable) : folder;
}

bool TOxNDocAction::GetCommandLine(ICommandLineBuilder& builder) {
    if (NDocMode == ndocAssemblies && Assemblies.isEmpty())
        return FailWith("No assemblies found");

    builder.SetSeparator({});
    if (NDocMode == ndocUseProjectFile) {
        AddDocumenter(builder);
        builder.AddArgument("-project=", ToolPath(ExpandRequired("ProjectFile", ProjectFile)));
        builder.AddSwitchIf(Verbose, "-verbose");
    } else {
        NDocMode == ndocAssemblies ? AddAssemblies(builder) : AddSearch(builder);
        AddDocumenter(builder);
        builder.AddSwitchIf(Verbose, "-verbose");
        builder.AddIfSet("-namespacesummaries=", ToolPath(Expand("Namespace summaries file", NamespaceSummFile)));
    }
    SendMessage(builder.CommandLineText());
    return true;
}

void TOxNDocAction::AddAssemblies(ICommandLineBuilder& builder) const {
    for (const QString& line : Assemblies) {
        const TNDocAssembly parts(line);
        const QString assembly = ToolPath(Expand("Assembly File", parts.Assembly));
        if (assembly.isEmpty())
            continue;
        const QString docFile = ToolPath(Expand("XML Doc File", parts.DocFile));
        builder.AddValue(docFile.isEmpty() ? assembly : assembly + ',' + docFile);
    }
}

void TOxNDocAction::AddSearch(ICommandLineBuilder& builder) const {
    const QString folder = ExcludeTrailingPathDelimiter(ToolPath(ExpandRequired("Starting Directory", FindDirectory)));
    const QString depth = Expand("Maximum Depth", MaximumDepth);
    builder.AddArgument("-recurse=", depth.isEmpty() ? folder : folder + ',' + depth);
}

void TOxNDocAction::AddDocumenter(ICommandLineBuilder& builder) const {
    const TNDocDocumenter* documenter = FindNDocDocumenter(Documenter);
    if (!documenter)
        return;
    builder.AddArgument("-documenter=", documenter->ConsoleName);
    // A project file has properties of its own.
    if (NDocMode == ndocUseProjectFile)
        return;
    for (const QString& line : this->*documenter->Lines)
        if (!SplitNameValue(line).Value.isEmpty())
            builder.AddValue('-' + Expand("Documenter Property: " + line, line));
}

QStringList TOxNDocAction::GetPropertyHelp() const {
    const auto settingsOf = [](const QString& documenter) {
        return "=The settings of the " + documenter +
               " documenter, one name=value on each line, passed without a project file unless the value is empty.";
    };
    return TExternalToolAction::GetPropertyHelp() +
           QStringList{
               "NDocMode=What to document: ndocUseProjectFile the project ProjectFile, ndocAssemblies the list "
               "Assemblies, ndocFindAssemblies the assemblies found in FindDirectory.",
               "HtmlHelp2Props" + settingsOf("HTML Help 2"),
               "JavaDocProps" + settingsOf("JavaDoc"),
               "VSDotNet2003Props" + settingsOf("VS.NET 2003"),
               "LaTeXProps" + settingsOf("LaTeX"),
               "LinearHtmlProps" + settingsOf("linear HTML"),
               "MSDNProps" + settingsOf("MSDN"),
               "MSDN2003Props" + settingsOf("MSDN 2003"),
               "XMLProps" + settingsOf("XML"),
               "Documenter=The kind of documentation to make; docDefault leaves it to the project.",
               "ProjectFile=The NDoc project file, with ndocUseProjectFile.",
               "FindDirectory=The folder to search for assemblies, with ndocFindAssemblies.",
               "MaximumDepth=How deep to search below FindDirectory.",
               "Verbose=Tell more about what is done.",
               "NamespaceSummFile=A file with a summary of each namespace.",
               "Assemblies=The assemblies, with ndocAssemblies: one on each line, with = and its XML documentation "
               "file, which may be left out.",
               "NDocVersion=Which NDoc console runs."};
}

} // namespace Ox

#include "moc_OxNDocAction.cpp"

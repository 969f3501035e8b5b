/*
 * Runs a .NET compiler on a response file made from the settings and the items of a project.
 * GetCommandLine expands the project folder, has GenerateResponseFile collect the switches, saves
 * them and passes the file as the argument. The virtual GenerateResponseFile lets a language put
 * its switches in front. ResponseFileName links the steps: the starting folder is taken from it,
 * so GetCommandLine must have run before, and the clean-up at the end of Execute deletes that file
 * unless it is to be kept. Errors and warnings are counted from the output line by line and sent
 * as metrics with the result.
 */
#include "OxDotNetManagedCompilerAction.h"

#include "Platform/System/Files.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"
#include "ResponseFile.h"

namespace Ox {
namespace {

/// An item of a resource list: "file" or "file=identifier".
struct TResourceItem {
    // The item "res\a.txt=Logo" gives the file res\a.txt and the identifier Logo. Quotes around
    // the file are dropped because Argument puts new ones around the whole.
    explicit TResourceItem(const QString& item)
        : File(StripQuotes(item.section('=', 0, 0).trimmed())), Identifier(SplitNameValue(item).Value.trimmed()) {}

    // File and identifier share one pair of quotes: "res\a.txt,Logo".
    QString Argument() const { return Quoted(Identifier.isEmpty() ? File : File + ',' + Identifier); }

    QString File;
    QString Identifier;
};

} // namespace

QString QualifiedName(const QString& outer, const QString& inner) {
    // If either name is empty, joining them plainly yields the other without a stray dot.
    return outer.isEmpty() || inner.isEmpty() ? outer + inner : outer + '.' + inner;
}

QString ResourceNameOf(const QString& file, const QString& projectDir, const QString& rootNameSpace) {
    // The file is made absolute first, so that sub\x.resources and its full path get the same
    // name. One outside the project folder has no path below it and falls back to its bare file
    // name: y.resources from another drive becomes Root.y.resources.
    const QString relative = PathBelow(projectDir, ExpandFileName(file, projectDir)).value_or(ExtractFileName(file));
    return QualifiedName(rootNameSpace, WithDelimiter(relative, '.'));
}

/// The settings that the languages share, whichever of them an action publishes.
QStringList TOxManagedCompilerAction::GetPropertyHelp() const {
    // Entries have the form Name=text, with the name of the property in front. Derived classes
    // append theirs to this list.
    return TOxDotNetAction::GetPropertyHelp() +
           QStringList{
               "KeepResponseFile=Keep the response file, which holds the compiler's switches, in the project folder "
               "after the run.",
               "NoLogo=Leave out the compiler's banner (/nologo).",
               "OutputInUTF8=Have the compiler write its messages in UTF-8 (/utf8output).",
               "ConfigName=The configuration of the project to build, such as Debug or Release.",
               "ProjectFile=The project file to build.",
               "CFResGen=The resource compiler for compact framework projects (CFResGen.exe).",
               "CopyConfigFiles=Copy the project's configuration file, such as app.config, to the output folder.",
               "LibLocations=Folders to search for referenced assemblies, separated by ;.",
               "SDKPath=The SDK folder: that of the compact framework for a project, the VB.NET SDK (/sdkpath) for the "
               "VB.NET compiler.",
               "Optimize=Optimize the code (/optimize).",
               "OutputFile=The assembly to write (/out). Empty names it after the first source file.",
               "Target=The kind of output (/target): Exe a console program, WindowsExe a windowed one, Lib a library, "
               "Module a module for another assembly.",
               "Modules=Modules to add to the assembly (/addmodule).",
               "References=Assemblies to reference, separated by ; or , (/reference).",
               "Debug=Debug information (/debug): DebugOff none, DebugFull full, DebugPDBOnly only the PDB file.",
               "SupressWarnings=Numbers of the warnings to leave out, separated by , (/nowarn).",
               "WarnAsError=Treat warnings as errors (/warnaserror+).",
               "Defines=Symbols to define for conditional compilation, separated by ; (/define).",
               "LinkResources=Resources to link, file or file=identifier items separated by , (/linkresource).",
               "Resources=Resources to embed, file or file=identifier items separated by , (/resource).",
               "Icon=The icon files of the program, separated by ; or , (/win32icon).",
               "Win32Resources=Win32 resource files to add, separated by ; or ,.",
               "BaseAddress=The address at which to load a library or module (/baseaddress).",
               "CodePage=The code page of the sources (/codepage).",
               "MainClass=The class that holds the entry point (/main).",
               "RecurseDir=A folder whose subfolders are searched for the sources RecurseFiles (/recurse).",
               "RecurseFiles=The sources to look for below RecurseDir, such as *.cs.",
               "Files=The source files, separated by ;.",
               "ProjectDir=The folder in which the compiler starts and the response file is written."};
}

QString TOxManagedCompilerAction::GetFormattedDescription() const {
    return Describe(IncludeTrailingPathDelimiter(ProjectDir) + Files);
}

// Looks at the settings before their variables are expanded, so GetCommandLine still has to check
// what the folder expands to.
void TOxManagedCompilerAction::ValidateSources(IOxActionValidationError& errors, const QString& sources) const {
    errors.Require(ProjectDir, "Project Directory", "Project directory has not been set");
    errors.Require(sources, "Files", "Files to compile has not been set");
}

// Every setting that the header lists as reset must appear here; one that is forgotten would carry
// its value over into the next set of options.
void TOxManagedCompilerAction::ResetOptions() {
    Optimize = WarnAsError = false;
    Target = Lib;
    Debug = DebugFull;
    for (QString* text :
         {&OutputFile, &Modules, &References, &SupressWarnings, &Defines, &LinkResources, &Resources, &Icon,
          &Win32Resources, &BaseAddress, &CodePage, &MainClass, &RecurseDir, &RecurseFiles, &Files, &ProjectDir})
        text->clear();
    ProjectItems = {};
}

bool TOxManagedCompilerAction::Execute() {
    // A run that fails before GetCommandLine sets the name would otherwise leave the clean-up with
    // the file of an earlier run.
    ResponseFileName.clear();
    ErrorCount = WarningCount = 0;
    // Runs on every way out, also when an exception such as EFailAction passes through.
    const auto cleanUp = qScopeGuard([this] { DiscardResponseFile(); });
    return TOxDotNetAction::Execute();
}

// Called from a scope guard, where an escaping exception would end the program, so a failed
// deletion becomes a warning and does not change the result of the run. An empty name means that
// no file was written.
void TOxManagedCompilerAction::DiscardResponseFile() const {
    try {
        if (!KeepResponseFile && FileExists(ResponseFileName))
            DeleteFile(ResponseFileName);
    } catch (const EOSError& error) {
        SendMessage("Could not delete the response file: " + MessageOf(error), stWarning);
    }
}

bool TOxManagedCompilerAction::GetCommandLine(ICommandLineBuilder& builder) {
    const QString folder = ExpandSetting("Project Directory", ProjectDir);
    // A setting that passed validation can still expand to nothing.
    if (folder.trimmed().isEmpty())
        return FailWith("ERROR! Unable to expand project directory");
    // The compiler starts in this folder, where a relative path to it would lead elsewhere.
    const QString projectDir = IncludeTrailingPathDelimiter(ExpandFileName(folder));

    QStringList lines;
    GenerateResponseFile(projectDir, lines);
    // Set before saving, so that the clean-up also finds a file whose writing failed halfway.
    ResponseFileName = projectDir + "oxresp.rsp";
    SaveResponseFile(ResponseFileName, lines, "response");
    // With an empty separator the "@" and the file name form one argument, as in
    // @"C:\P\oxresp.rsp".
    builder.SetSeparator({});
    builder.AddArgument("@", ResponseFileName, TQuoteMode::Always);
    SendMessage("Using compiler response file : " + ResponseFileName);
    return true;
}

QStringList TOxManagedCompilerAction::ExpandPaths(const QString& caption, const QString& value) const {
    // Splitting comes after expanding, so a single variable can hold several paths.
    return SplitList(ExpandSetting(caption, value), ";,");
}

// GenerateResponseFile of this class does not write these; each language adds them under its own
// switch.
QStringList TOxManagedCompilerAction::GetWin32Resources() const {
    return ExpandPaths("Win32 Resources", Win32Resources) + ProjectItems.Win32Resources;
}

void TOxManagedCompilerAction::GenerateResponseFile(const QString& projectDir, QStringList& lines) const {
    // Indexed by TDotNetTarget, so both must keep the same order: Lib is 1 and gives "library".
    static const QStringList targets = {"exe", "library", "module", "winexe"};

    lines << "/target:" + targets[Target];
    AddSwitchIf(lines, Optimize, "/optimize");
    AddOptionToResponseFile(lines, "/addmodule", ExpandSetting("Modules", Modules));
    AddMultiplePathsToResponseFile(lines, "/reference",
                                   ExpandPaths("References", References) + ProjectItems.References);
    AddSwitchIf(lines, NoLogo, "/nologo");
    // DebugOff writes no switch at all.
    AddSwitchIf(lines, Debug != DebugOff, Debug == DebugFull ? "/debug:full" : "/debug:pdbonly");
    AddOptionToResponseFile(lines, "/nowarn", ExpandSetting("No warnings", SupressWarnings));
    AddSwitchIf(lines, WarnAsError, "/warnaserror+");
    AddOptionToResponseFile(lines, "/define", ExpandSetting("Define Preprocessor Symbols", Defines));
    AddResources(projectDir, lines);
    // For the two program targets a base address that is set has no effect.
    if (Target == Lib || Target == Module)
        AddOptionToResponseFile(lines, "/baseaddress", ExpandSetting("Base Address", BaseAddress));
    AddOptionToResponseFile(lines, "/codepage", ExpandSetting("Code Page", CodePage));
    AddOptionToResponseFile(lines, "/main", ExpandSetting("Main Class", MainClass));
    AddOptionToResponseFile(lines, "/out", ExpandSetting("Output File", OutputFile));
    AddRecursiveSearch(lines);
    AddSwitchIf(lines, OutputInUTF8, "/utf8output");
    AddSourceFiles(lines);
}

void TOxManagedCompilerAction::AddResources(const QString& projectDir, QStringList& lines) const {
    const QString root = ExpandSetting("Root NameSpace", RootNameSpace).trimmed();
    // With the root Root, sub\x.resources is written as "sub\x.resources","Root.sub.x.resources".
    // Without a root only the file is given, and the compiler chooses the name.
    const auto withName = [&](const QString& file) {
        return root.isEmpty() ? Quoted(file) : Quoted(file) + ',' + Quoted(ResourceNameOf(file, projectDir, root));
    };

    for (const QString& item : SplitList(ExpandSetting("Link Resource", LinkResources), ","))
        lines << "/linkresource:" + TResourceItem(item).Argument();
    for (const QString& item : SplitList(ExpandSetting("Resource", Resources), ",")) {
        const TResourceItem resource(item);
        // An identifier in the item takes precedence. Only a .resources file without one, in upper
        // or lower case, is named after the root: x.resources gets a name, logo.bmp goes out as it
        // is, and logo.bmp=Logo keeps Logo.
        if (resource.Identifier.isEmpty() && SameText(ExtractFileExt(resource.File), u".resources"))
            lines << "/resource:" + withName(resource.File);
        else if (!resource.File.isEmpty())
            lines << "/resource:" + resource.Argument();
    }
    // Files of the project do not pass through TResourceItem, so an = in a file name is not taken
    // for the start of an identifier.
    AddMultiplePathsToResponseFile(lines, "/resource", ProjectItems.Resources);
    for (const QString& file : ProjectItems.ProjectResources)
        lines << "/resource:" + withName(file);
    AddMultiplePathsToResponseFile(lines, "/resource", ProjectItems.Licenses);
}

void TOxManagedCompilerAction::AddRecursiveSearch(QStringList& lines) const {
    const QString folder = ExpandSetting("Recurse Directory", RecurseDir).trimmed();
    const QString mask = ExpandSetting("Recurse Files", RecurseFiles).trimmed();
    if (folder.isEmpty() || mask.isEmpty())
        return AddOptionToResponseFile(lines, "/recurse", folder + mask);

    // Both texts are known to be non-empty by now, which back() and front() require.
    const bool isSeparated = IsPathDelimiter(folder.back()) || IsPathDelimiter(mask.front());
    const QString rest = isSeparated ? mask : DelimiterOf(folder) + mask;
    // The folder has quotes of its own only when the rest cannot interfere with them.
    const bool isPlain = !rest.contains('"') && AsOneArgument(rest) == rest;
    // For the rest *.cs only the folder is quoted where it needs it. A mask with a space, such as
    // "my *.cs", is not plain, so the folder loses its own quotes and one pair goes around the
    // whole path.
    lines << "/recurse:" + (isPlain ? AsOneArgument(folder) + rest : Quoted(StripQuotes(folder) + rest));
}

void TOxManagedCompilerAction::AddSourceFiles(QStringList& lines) const {
    // Split at ; only, unlike the references, so a comma can be part of a source file's name.
    QStringList files = SplitList(ExpandSetting("Files", Files), ";") + ProjectItems.Files;
    // An empty entry would count as a file in the test below and end up as an empty pair of
    // quotes.
    files.removeAll(QString());
    // Thrown while the lines are still being collected, so oxresp.rsp is not written and
    // ResponseFileName is still empty for the clean-up.
    if (files.isEmpty() && RecurseFiles.isEmpty())
        throw EFailAction("No Files to Compile!");
    for (const QString& file : files)
        lines << Quoted(file);
}

void TOxManagedCompilerAction::BeforeExecute(ICommandLineBuilder& builder) {
    TOxDotNetAction::BeforeExecute(builder);
    // The reader has to match the /utf8output switch, or characters beyond ASCII in the messages
    // would be garbled.
    if (OutputInUTF8)
        SetOutputEncoding(TEncoding::UTF8());
}

QString TOxManagedCompilerAction::GetStartingDir(const QString&) {
    // This is the project folder, since the response file is saved there. Relative paths of
    // sources and references are resolved against it.
    return ExtractFilePath(ResponseFileName);
}

void TOxManagedCompilerAction::OnStdOutData(const QString& line) {
    TOxDotNetAction::OnStdOutData(line);
    // Adds 1 for a line that holds the text and 0 otherwise. With the default marker, "a.cs(3,5):
    // error CS1002" matches "): error ".
    ErrorCount += line.contains(GetMessageMarker() + "error ");
    WarningCount += line.contains(GetMessageMarker() + "warning ");
}

bool TOxManagedCompilerAction::InterpretResult(quint32 exitCode) {
    // Sent before the base class judges the exit code, so that a failed build reports its counts
    // too. The counts themselves do not decide the result.
    SendMetricInt("Compiler", "Warnings", WarningCount);
    SendMetricInt("Compiler", "Errors", ErrorCount);
    return TOxDotNetAction::InterpretResult(exitCode);
}

void TOxManagedCompilerAction::OnSuccess() {
    TOxDotNetAction::OnSuccess();
    SendMessage("Project Compiled OK.", stSuccess);
}

} // namespace Ox

#include "moc_OxDotNetManagedCompilerAction.cpp"

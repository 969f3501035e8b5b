#include "Platform/System/Listing.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Strings.h"
#include "ProjectDocument.h"
#include "ProjectReferences.h"
#include "ProjectResources.h"

namespace Ox {
namespace {

const QString MSBuildNamespace = "http://schemas.microsoft.com/developer/msbuild/2003";

class TProjectLoader : private TProjectBuild {
public:
    TProjectLoader(TOxManagedCompilerAction& action, IProjectCompiler& language)
        : TProjectBuild{action, language},
          FFileName(ExpandFileName(action.ExpandRequired("ProjectFile", action.ProjectFile))),
          FConfigName(action.ExpandRequired("ConfigName", action.ConfigName)) {
        ProjectFolder = ExtractFilePath(FFileName);
    }

    void Load() {
        Action.ResetOptions();
        Action.ProjectDir = ProjectFolder;
        const TXmlDocument document = ReadDocument();
        if (IsBorlandProjectFile(FFileName))
            LoadBorlandProjectFile(document.Root());
        else
            LoadVisualStudioProjectFile(document.Root());
    }

private:
    TXmlDocument ReadDocument() const;
    TXmlNode LoadConfiguration(TXmlNode settings, const char* elementName) const;
    void SetOutputFolder(const QString& folder);
    void CreateIntermediateFolder(const QString& name);
    void RequireFiles(TXmlNode list) const;

    void LoadVisualStudioProjectFile(TXmlNode root);
    void CheckVSVersion(TXmlNode root, TXmlNode language) const;
    void LoadVisualStudioSettings(TXmlNode settings);
    void ResolveReferences(TXmlNode references, const QString& platform) const;
    QString UnMangleConfigName() const;
    void ProcessVSFile(const TProjectResources& resources, TXmlNode file) const;
    void ProcessVSEmbeddedResource(const TProjectResources& resources, TXmlNode file, const QString& path) const;
    void CopyConfigFiles() const;

    void LoadBorlandProjectFile(TXmlNode root);
    void ProcessBorlandFile(const TProjectResources& resources, TXmlNode file) const;

    QString FFileName;
    QString FConfigName;
};

TXmlDocument TProjectLoader::ReadDocument() const {
    try {
        return ReadProjectDocument(FFileName);
    } catch (const EOSError& error) {
        throw EFailAction("Error Opening Project File : " + MessageOf(error));
    } catch (const EXmlError& error) {
        throw EFailAction("Error Loading Project File : " + FFileName + CRLF + "Reason : " + error.Reason() + CRLF +
                          "Line   : " + QString::number(error.Line()));
    }
}

/// Gives the configuration's element, having read its options; a missing one when the project lacks that name.
TXmlNode TProjectLoader::LoadConfiguration(TXmlNode settings, const char* elementName) const {
    if (!settings.child(elementName))
        throw EFailAction("Unable to load Config Nodes in project document");
    for (const TXmlNode config : settings.children(elementName)) {
        if (SameText(AttributeOf(config, "Name"), FConfigName)) {
            Language.LoadConfigCompilerOptionsFromProjFile(config);
            return config;
        }
    }
    return {};
}

void TProjectLoader::SetOutputFolder(const QString& folder) {
    OutputFolder = Resolve(folder);
    ForceDirectories(OutputFolder);
    const QString name =
        Action.OutputFile.isEmpty() ? ChangeFileExt(ExtractFileName(FFileName), {}) : Action.OutputFile;
    const bool isProgram =
        Action.Target == TOxManagedCompilerAction::Exe || Action.Target == TOxManagedCompilerAction::WindowsExe;
    Action.OutputFile = InOutputFolder(name + (isProgram ? ".exe" : ".dll"));
}

void TProjectLoader::CreateIntermediateFolder(const QString& name) {
    IntermediateFolder = Resolve("obj\\" + name + '\\');
    try {
        ForceDirectories(IntermediateFolder);
    } catch (const EOSError& error) {
        Action.SendMessage("Unable to create output directory : " + IntermediateFolder, stError);
        throw EFailAction(error.SystemMessage());
    }
}

void TProjectLoader::RequireFiles(TXmlNode list) const {
    if (!list.child("File"))
        throw EFailAction("No Files to compile!");
}

void TProjectLoader::LoadVisualStudioProjectFile(TXmlNode root) {
    const QString languageName = Language.GetCompilerTypeInProjectFile(FFileName);
    const TXmlNode language = root.child(qUtf8Printable(languageName));
    CheckVSVersion(root, language);
    const TXmlNode settings = SelectVisualStudioSettings(root, languageName);
    LoadVisualStudioSettings(settings);
    ResolveReferences(language.first_element_by_path("Build/References"),
                      AttributeOf(settings.child("Platform"), "Name"));

    const TXmlNode files = language.first_element_by_path("Files/Include");
    RequireFiles(files);
    const TProjectResources resources(*this);
    CreateIntermediateFolder(UnMangleConfigName());
    for (const TXmlNode file : files.children("File"))
        ProcessVSFile(resources, file);

    if (!Language.LoadCompilerOtherSettings(language))
        throw EFailAction("Error loading compiler setttings!");
    if (Action.CopyConfigFiles)
        CopyConfigFiles();
}

/// The projects of 2002 and 2003 are those with a schema version.
void TProjectLoader::CheckVSVersion(TXmlNode root, TXmlNode language) const {
    if (HasAttribute(language, "SchemaVersion"))
        return;
    if (AttributeOf(root, "xmlns").startsWith(MSBuildNamespace))
        throw EFailAction(
            ExtractFileName(FFileName) +
            " is a Visual Studio 2005 project file (MSBuild.) It needs to be compiled with the MSBuild action.");
    throw EFailAction("Invalid Visual Studio Project Version");
}

void TProjectLoader::LoadVisualStudioSettings(TXmlNode settings) {
    if (!settings)
        throw EFailAction("Unable to find Settings node in project document");
    const bool isLibrary = SameText(AttributeOf(settings, "OutputType"), u"Library");
    AssemblyFile = AttributeOf(settings, "AssemblyName") + (isLibrary ? ".dll" : ".exe");
    if (const QString keyFile = AttributeOf(settings, "AssemblyOriginatorKeyFile"); !keyFile.isEmpty())
        KeyFile = Resolve(keyFile);
    Language.LoadSettingsFromProjFile(settings);

    const TXmlNode config = LoadConfiguration(settings, "Config");
    if (!config)
        throw EFailAction("Configuration : " + FConfigName + " - not found in project file");
    SetOutputFolder(AttributeOf(config, "OutputPath"));
}

void TProjectLoader::ResolveReferences(TXmlNode references, const QString& platform) const {
    Action.SendMessage("Resolving References....");
    for (const TXmlNode reference : references.children("Reference"))
        if (platform.isEmpty() || !HasAttribute(reference, "Platform") ||
            AttributeOf(reference, "Platform") == platform)
            ResolveReference(*this, reference);
}

/// "Debug|Smartphone" has the folder Smartphone\Debug, unless that is the project's usual platform.
QString TProjectLoader::UnMangleConfigName() const {
    const QString config = FConfigName.section('|', 0, 0);
    const QString platform = FConfigName.section('|', 1);
    const bool isUsual = platform.isEmpty() || platform == (Action.IsCompactFramework() ? "Pocket PC" : ".NET");
    return isUsual ? config : platform + '\\' + config;
}

void TProjectLoader::ProcessVSFile(const TProjectResources& resources, TXmlNode file) const {
    const QString path = Resolve(AttributeOf(file, HasAttribute(file, "Link") ? "Link" : "RelPath"));
    const QString buildAction = AttributeOf(file, "BuildAction");
    if (buildAction == "Compile")
        Action.ProjectItems.Files << path;
    else if (buildAction == "EmbeddedResource")
        ProcessVSEmbeddedResource(resources, file, path);
}

void TProjectLoader::ProcessVSEmbeddedResource(const TProjectResources& resources, TXmlNode file,
                                               const QString& path) const {
    if (!FileExists(path))
        throw EFailAction("Error - File : " + path + " - does not exist!");
    const QString extension = ExtractFileExt(path).toLower();
    if (HasAttribute(file, "DependentUpon"))
        resources.ProcessFormResx(path, ExtractFilePath(path) + AttributeOf(file, "DependentUpon"));
    else if (extension == ".resx")
        resources.ProcessResx(path);
    else if (extension == ".licx")
        resources.ProcessLicx(path);
    else if (extension == ".res")
        Action.ProjectItems.Win32Resources << path;
    else if (extension == ".resources")
        Action.ProjectItems.ProjectResources << path;
    else
        Action.ProjectItems.Resources << path;
}

void TProjectLoader::CopyConfigFiles() const {
    for (const TFileEntry& file : ListDirectory(ProjectFolder, "*.config", faAnyFile & ~faDirectory)) {
        const bool isProgramConfig = SameText(file.Name, u"app.config") && AssemblyFile.endsWith(".exe");
        const QString target = InOutputFolder(isProgramConfig ? AssemblyFile + ".config" : file.Name);
        if (IsSameFile(file.Path, target))
            continue;
        Action.SendMessage("Copying : " + file.Name + " to " +
                           (isProgramConfig ? target : "Output Folder : " + OutputFolder));
        try {
            CopyFile(file.Path, target, {.ReplaceReadOnly = true});
        } catch (const EOSError& error) {
            throw EFailAction("Unable to copy " + file.Name + " : " + MessageOf(error));
        }
    }
}

void TProjectLoader::LoadBorlandProjectFile(TXmlNode root) {
    const TXmlNode options = SelectBorlandOptions(root);
    if (!options)
        throw EFailAction("Unable to find Settings node in project document");
    const TXmlNode optionsSet = LoadConfiguration(options, "OptionsSet");
    if (!optionsSet)
        throw EFailAction("OptionSet : " + FConfigName + " - not found in project file");
    SetOutputFolder(ProjectFolder + GetOptionValueString(optionsSet, "OutputDirectory"));

    const TXmlNode files = root.first_element_by_path("CSharp.Personality/FileList");
    RequireFiles(files);
    const TProjectResources resources(*this);
    CreateIntermediateFolder(FConfigName);
    for (const TXmlNode file : files.children("File"))
        ProcessBorlandFile(resources, file);
}

void TProjectLoader::ProcessBorlandFile(const TProjectResources& resources, TXmlNode file) const {
    static const QStringList pictures = {"jpg", "jpeg", "bmp", "gif", "png", "icon", "cur", "dib"};
    const QString name = AttributeOf(file, "FileName");
    const QString container = AttributeOf(file, "ContainerId");
    if (container == "CSharpCompiler")
        Action.ProjectItems.Files << Resolve(name);
    else if (container == "ResXCompiler" && HasAttribute(file, "Parent"))
        resources.ProcessFormResx(Resolve(name), Resolve(AttributeOf(file, "Parent")));
    else if (container == "ResXCompiler")
        resources.ProcessResx(Resolve(name));
    else if (container == "DotNetAssemblyCompiler")
        Action.ProjectItems.References << WithDllExtension(name);
    else if (pictures.contains(container, Qt::CaseInsensitive))
        Action.ProjectItems.Resources << Resolve(name);
}

} // namespace

void LoadProjectFile(TOxManagedCompilerAction& action, IProjectCompiler& language) {
    TProjectLoader(action, language).Load();
}

} // namespace Ox

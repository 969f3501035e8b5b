#include "OxCSProjCompilerAction.h"

#include "ProjectDocument.h"

namespace Ox {
namespace {

bool IsDeviceProject(const QString& projectFile) {
    return projectFile.endsWith(".csdproj", Qt::CaseInsensitive);
}

} // namespace

bool TOxCSProjCompilerAction::IsCompactFramework() const {
    return IsDeviceProject(ProjectFile);
}

QString TOxCSProjCompilerAction::GetProjectFilter() const {
    return "C# Project Files (*.csproj)|*.csproj|C# CF Project Files(*.csdproj)|*.csdproj|All Files (*.*)|*.*";
}

QString TOxCSProjCompilerAction::GetCompilerTypeInProjectFile(const QString& projectFile) const {
    return IsDeviceProject(projectFile) ? "ECSHARP" : "CSHARP";
}

void TOxCSProjCompilerAction::LoadSettingsFromProjFile(TXmlNode settings) {
    LoadCommonSettings(*this, settings);
    Icon = AttributeOf(settings, "ApplicationIcon");
    RootNameSpace = AttributeOf(settings, "RootNamespace");
    MainClass = AttributeOf(settings, "StartupObject");
}

void TOxCSProjCompilerAction::LoadConfigCompilerOptionsFromProjFile(TXmlNode config) {
    LoadCommonConfig(*this, config);
    CompileUnsafe = GetAttributeValueBoolean(config, "AllowUnsafeBlocks");
    Checked = GetAttributeValueBoolean(config, "CheckForOverflowUnderflow");
    DocFile = AttributeOf(config, "DocumentationFile");
    FileAlign = TCSharpFileAlign(fa512 + FileAlignments.indexOf(AttributeOf(config, "FileAlignment")));
    Incremental = GetAttributeValueBoolean(config, "IncrementalBuild");
    NoSTDLib = IsCompactFramework() || GetAttributeValueBoolean(config, "NoStdLib");
    NoConfig = IsCompactFramework();
    WarningLevel = ToWarningLevel(AttributeOf(config, "WarningLevel"));
}

} // namespace Ox

#include "moc_OxCSProjCompilerAction.cpp"

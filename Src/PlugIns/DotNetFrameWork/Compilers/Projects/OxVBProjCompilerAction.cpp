#include "OxVBProjCompilerAction.h"

#include "FormSources.h"
#include "Platform/System/Strings.h"
#include "ProjectDocument.h"

#include <QRegularExpression>
#include <QRegularExpressionMatch>

namespace Ox {
namespace {

bool IsDeviceProject(const QString& projectFile) {
    return projectFile.endsWith(".vbdproj", Qt::CaseInsensitive);
}

/// The "Name=Value" entries between the commas; a value in quotes may hold commas of its own.
QStringList SplitConstants(const QString& text) {
    static const QRegularExpression entry(R"((?:[^,"]++|"[^"]*+"?)++)");
    QStringList constants;
    for (const QRegularExpressionMatch& match : entry.globalMatch(text))
        constants << match.captured().trimmed();
    constants.removeAll(QString());
    return constants;
}

void DefineAsTrue(QStringList& constants, const QString& name) {
    const auto existing = std::ranges::find_if(
        constants, [&](const QString& constant) { return SameText(constant.section('=', 0, 0).trimmed(), name); });
    (existing == constants.end() ? constants.emplace_back() : *existing) = name + "=True";
}

} // namespace

bool TOxVBProjCompilerAction::IsCompactFramework() const {
    return IsDeviceProject(ProjectFile);
}

QString TOxVBProjCompilerAction::GetProjectFilter() const {
    return "VB.Net Project Files (*.vbproj)|*.vbproj|VB.NET CF Project Files(*.vbdproj)|*.vbdproj|All Files (*.*)|*.*";
}

QString TOxVBProjCompilerAction::GetCompilerTypeInProjectFile(const QString& projectFile) const {
    return IsDeviceProject(projectFile) ? "EVisualBasic" : "VisualBasic";
}

void TOxVBProjCompilerAction::LoadSettingsFromProjFile(TXmlNode settings) {
    LoadCommonSettings(*this, settings);
    Icon = AttributeOf(settings, "ApplicationIcon");
    RootNameSpace = AttributeOf(settings, "RootNamespace");
    MainClass = AttributeOf(settings, "StartupObject");
    KeyContainer = AttributeOf(settings, "AssemblyKeyContainerName");
    DelaySign = GetAttributeValueBoolean(settings, "DelaySign");
    OptionCompare = AttributeOf(settings, "OptionCompare") == "Binary" ? OptCompareBinary : OptCompareText;
    OptionExplicit = GetAttributeValueBoolean(settings, "OptionExplicit");
    OptionStrict = GetAttributeValueBoolean(settings, "OptionStrict");
}

void TOxVBProjCompilerAction::LoadConfigCompilerOptionsFromProjFile(TXmlNode config) {
    LoadCommonConfig(*this, config);
    RemoveIntChecks = GetAttributeValueBoolean(config, "RemoveIntegerChecks");
    QStringList constants = SplitConstants(Defines);
    if (GetAttributeValueBoolean(config, "DefineDebug"))
        DefineAsTrue(constants, "DEBUG");
    if (GetAttributeValueBoolean(config, "DefineTrace"))
        DefineAsTrue(constants, "TRACE");
    Defines = constants.join(',');
}

bool TOxVBProjCompilerAction::LoadCompilerOtherSettings(TXmlNode language) {
    QStringList namespaces;
    for (const TXmlNode import : language.first_element_by_path("Build/Imports").children("Import"))
        namespaces << AttributeOf(import, "Namespace");
    Imports = namespaces.join(',');
    return !namespaces.isEmpty();
}

std::optional<QString> TOxVBProjCompilerAction::DetectNameSpace(const QStringList& source) const {
    const std::optional<QString> name = DetectVBClass(source);
    return name ? QualifiedName(RootNameSpace, *name) : name;
}

} // namespace Ox

#include "moc_OxVBProjCompilerAction.cpp"

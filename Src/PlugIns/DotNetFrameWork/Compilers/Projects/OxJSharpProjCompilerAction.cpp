#include "OxJSharpProjCompilerAction.h"

#include "FormSources.h"

namespace Ox {

void TOxJSProjCompilerAction::LoadSettingsFromProjFile(TXmlNode settings) {
    LoadCommonSettings(*this, settings);
    ProjectRootNamespace = AttributeOf(settings, "RootNamespace");
}

void TOxJSProjCompilerAction::LoadConfigCompilerOptionsFromProjFile(TXmlNode config) {
    LoadCommonConfig(*this, config);
    WarningLevel = ToWarningLevel(AttributeOf(config, "WarningLevel"));
    AdditionalOptions = AttributeOf(config, "AdditionalOptions");
}

std::optional<QString> TOxJSProjCompilerAction::DetectNameSpace(const QStringList& source) const {
    const std::optional<QString> name = DetectJSharpClass(source);
    return name ? QualifiedName(ProjectRootNamespace, *name) : name;
}

void TOxJSProjCompilerAction::GenerateResponseFile(const QString& projectDir, QStringList& lines) const {
    if (!AdditionalOptions.isEmpty())
        lines << AdditionalOptions;
    TOxCustomJSharpCompilerAction::GenerateResponseFile(projectDir, lines);
}

} // namespace Ox

#include "moc_OxJSharpProjCompilerAction.cpp"

#pragma once

#include "Compilers/OxCSharpCompilerAction.h"
#include "FormSources.h"
#include "ProjectCompiler.h"

namespace Ox {

class TOxCSProjCompilerAction : public TProjectCompiler<TOxCustomCSharpCompilerAction> {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.csproj")
    Q_PROPERTY(QString ProjectFile MEMBER ProjectFile)
    Q_PROPERTY(QString ConfigName MEMBER ConfigName)
    Q_PROPERTY(QString LibLocations MEMBER LibLocations)
    Q_PROPERTY(QString CFResGen MEMBER CFResGen)
    Q_PROPERTY(bool CopyConfigFiles MEMBER CopyConfigFiles)
    Q_PROPERTY(QString SDKPath MEMBER SDKPath)

public:
    TOxCSProjCompilerAction() { AddScript(ResolveProjectReferenceEvent, ResolveProjectReferenceParameters); }

    QString GetActionName() const override { return "Microsoft C# Project Compiler"; }
    int GetHelpTopicID() const override { return 2520; }
    QString GetQuickHelpFilename() const override { return "Plugins\\CSharpProjectCompiler.html"; }
    bool IsCompactFramework() const override;

    QString GetProjectFilter() const override;
    QString GetCompilerTypeInProjectFile(const QString& projectFile) const override;
    void LoadSettingsFromProjFile(TXmlNode settings) override;
    void LoadConfigCompilerOptionsFromProjFile(TXmlNode config) override;
    std::optional<QString> DetectNameSpace(const QStringList& source) const override {
        return DetectCSharpClass(source);
    }
};

} // namespace Ox

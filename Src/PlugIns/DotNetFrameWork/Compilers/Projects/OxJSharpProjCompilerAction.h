#pragma once

#include "Compilers/OxJSharpDotNetCompilerAction.h"
#include "ProjectCompiler.h"

namespace Ox {

class TOxJSProjCompilerAction : public TProjectCompiler<TOxCustomJSharpCompilerAction> {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.jsharp.proj")
    Q_PROPERTY(QString ProjectFile MEMBER ProjectFile)
    Q_PROPERTY(QString ConfigName MEMBER ConfigName)
    Q_PROPERTY(QString CFResGen MEMBER CFResGen)
    Q_PROPERTY(QString LibLocations MEMBER LibLocations)
    Q_PROPERTY(bool CopyConfigFiles MEMBER CopyConfigFiles)

public:
    QString GetActionName() const override { return "Microsoft J# Project Compiler"; }
    int GetHelpTopicID() const override { return 2560; }
    QString GetQuickHelpFilename() const override { return "Plugins\\JSharpProjectCompiler.html"; }

    QString GetProjectFilter() const override { return "J# Project Files (*.vjsproj)|*.vjsproj|All Files (*.*)|*.*"; }
    QString GetCompilerTypeInProjectFile(const QString&) const override { return "VISUALJSHARP"; }
    void LoadSettingsFromProjFile(TXmlNode settings) override;
    void LoadConfigCompilerOptionsFromProjFile(TXmlNode config) override;
    QString GetRootNamespace() const override { return ProjectRootNamespace; }
    std::optional<QString> DetectNameSpace(const QStringList& source) const override;

protected:
    void GenerateResponseFile(const QString& projectDir, QStringList& lines) const override;

private:
    /// Free command-line text.
    QString AdditionalOptions;
    /// It names the resources of forms only.
    QString ProjectRootNamespace;
};

} // namespace Ox

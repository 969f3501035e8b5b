#pragma once

#include "Compilers/OxCSharpCompilerAction.h"
#include "FormSources.h"
#include "ProjectCompiler.h"

namespace Ox {

class TOxBorlandCSBuilderProjCompilerAction : public TProjectCompiler<TOxCustomCSharpCompilerAction> {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.borland.csharp.project")
    Q_PROPERTY(QString ProjectFile MEMBER ProjectFile)
    Q_PROPERTY(QString ConfigName MEMBER ConfigName)
    Q_PROPERTY(QString LibLocations MEMBER LibLocations)
    Q_PROPERTY(QString CFResGen MEMBER CFResGen)
    Q_PROPERTY(QString SDKPath MEMBER SDKPath)

public:
    QString GetActionName() const override { return "Build C# Builder Project"; }
    int GetHelpTopicID() const override { return 2570; }
    QString GetQuickHelpFilename() const override { return "Plugins\\BorlandCSBuilderProjCompiler.html"; }

    QString GetProjectFilter() const override { return "C# Builder Files (*.bdsproj)|*.bdsproj|All Files (*.*)|*.*"; }
    void LoadConfigCompilerOptionsFromProjFile(TXmlNode optionsSet) override;
    std::optional<QString> DetectNameSpace(const QStringList& source) const override {
        return DetectCSharpClass(source);
    }
};

} // namespace Ox

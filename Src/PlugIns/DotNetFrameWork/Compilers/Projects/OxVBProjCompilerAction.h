#pragma once

#include "Compilers/OxVBDotNetCompilerAction.h"
#include "ProjectCompiler.h"

namespace Ox {

class TOxVBProjCompilerAction : public TProjectCompiler<TOxCustomVBDotNetCompilerAction> {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.vb.net.project")
    Q_PROPERTY(QString ProjectFile MEMBER ProjectFile)
    Q_PROPERTY(QString ConfigName MEMBER ConfigName)
    Q_PROPERTY(QString CFResGen MEMBER CFResGen)
    Q_PROPERTY(QString LibLocations MEMBER LibLocations)
    Q_PROPERTY(QString SDKPath MEMBER SDKPath)
    Q_PROPERTY(bool CopyConfigFiles MEMBER CopyConfigFiles)

public:
    TOxVBProjCompilerAction() { AddScript(ResolveProjectReferenceEvent, ResolveProjectReferenceParameters); }

    QString GetActionName() const override { return "Microsoft VB.Net Project Compiler"; }
    int GetHelpTopicID() const override { return 2540; }
    QString GetQuickHelpFilename() const override { return "Plugins\\VBDotNetProjectCompiler.html"; }
    bool IsCompactFramework() const override;

    QString GetProjectFilter() const override;
    QString GetCompilerTypeInProjectFile(const QString& projectFile) const override;
    void LoadSettingsFromProjFile(TXmlNode settings) override;
    void LoadConfigCompilerOptionsFromProjFile(TXmlNode config) override;
    bool LoadCompilerOtherSettings(TXmlNode language) override;
    std::optional<QString> DetectNameSpace(const QStringList& source) const override;
};

} // namespace Ox

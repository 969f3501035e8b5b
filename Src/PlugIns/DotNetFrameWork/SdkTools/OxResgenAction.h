#pragma once

#include "OxSdkToolAction.h"

namespace Ox {

/// Converts resource files, and can generate a strongly typed class for one.
class TOxResGenAction : public TSdkToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.resgen")
    Q_PROPERTY(QStringList InputFiles MEMBER InputFiles)
    Q_PROPERTY(QString OutputFile MEMBER OutputFile)
    Q_PROPERTY(QString TypeFile MEMBER TypeFile)
    Q_PROPERTY(bool CreateClassFile MEMBER CreateClassFile)
    Q_PROPERTY(QString ClassLanguage MEMBER ClassLanguage)
    Q_PROPERTY(bool IsPublicClass MEMBER IsPublicClass)
    Q_PROPERTY(QString Namespace MEMBER Namespace)
    Q_PROPERTY(QString StrongClassName MEMBER StrongClassName)
    Q_PROPERTY(QString ClassFileName MEMBER ClassFileName)
    Q_PROPERTY(QString TypeAssemblyFileName MEMBER TypeAssemblyFileName)
    Q_PROPERTY(QString WorkingDirectory MEMBER WorkingDirectory)

public:
    QStringList InputFiles;
    QString OutputFile;
    QString TypeFile;
    bool CreateClassFile = false;
    QString ClassLanguage;
    bool IsPublicClass = false;
    QString Namespace;
    QString StrongClassName;
    QString ClassFileName;
    QString TypeAssemblyFileName;
    QString WorkingDirectory;

    TOxResGenAction() : TSdkToolAction("resgen.exe", TOxDotNetToolType::SDK) {}

    QString GetActionName() const override { return "Resource Compiler [ResGen]"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2890; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetResGen.html"; }
    QString GetFormattedDescription() const override;
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    QString GetStartingDir(const QString&) override { return Expand("Working Directory", WorkingDirectory); }

private:
    QString ClassArgument() const;
    void AddFiles(ICommandLineBuilder& builder) const;
};

} // namespace Ox

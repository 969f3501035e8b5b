#pragma once

#include "ExternalTools/OxExternalTool.h"

namespace Ox {

class TOxNAntOptions : public TToolOptions {
    Q_OBJECT
    Q_PROPERTY(QString NAntLocation READ GetNAntLocation WRITE SetNAntLocation)

public:
    TOxNAntOptions() { AddLocation("NAntLocation"); }

    QString GetNAntLocation() { return GetLocation(0); }
    void SetNAntLocation(const QString& path) { SetLocation(0, path); }

    QString GetName() const override { return "NAnt"; }
    QString GetCategory() const override { return "Build Tools"; }
};

inline TOxNAntOptions* NAntOptions() {
    return OptionsService().GetOptions<TOxNAntOptions>();
}

class TNAntAction : public TExternalToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.nant.execute")
    Q_PROPERTY(QString BuildFile MEMBER BuildFile)
    Q_PROPERTY(QStringList Properties MEMBER Properties)
    Q_PROPERTY(QString PropFile MEMBER PropFile)
    Q_PROPERTY(TNAntLogLevel LogLevel MEMBER LogLevel)
    Q_PROPERTY(bool OutputToLog MEMBER OutputToLog)
    Q_PROPERTY(QString LogFile MEMBER LogFile)
    Q_PROPERTY(QString Targets MEMBER Targets)
    Q_PROPERTY(TNAntIndent IndentLevel MEMBER IndentLevel)
    Q_PROPERTY(bool NoLogo MEMBER NoLogo)
    Q_PROPERTY(QString Framework MEMBER Framework)

public:
    enum TNAntLogLevel { llQuiet, llNormal, llVerbose, llDebug };
    Q_ENUM(TNAntLogLevel)
    enum TNAntIndent { iDefault, i0, i1, i2, i3, i4, i5, i6 };
    Q_ENUM(TNAntIndent)

    QString BuildFile;
    QStringList Properties;
    /// Only kept for the projects that hold it.
    QString PropFile;
    TNAntLogLevel LogLevel = llNormal;
    bool OutputToLog = false;
    QString LogFile;
    QString Targets;
    TNAntIndent IndentLevel = iDefault;
    bool NoLogo = false;
    QString Framework;

    TNAntAction() { LiveCapture = true; }

    QString GetActionName() const override { return "NAnt Project"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2590; }
    QString GetQuickHelpFilename() const override { return "Plugins\\NAnt.html"; }
    QString GetFormattedDescription() const override { return Describe(BuildFile); }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    TToolOptions* ToolOptions() const override { return NAntOptions(); }
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    QString GetExecutable() override { return ExpandExpression(ToolLocation()); }
    QString GetStartingDir(const QString&) override { return FolderOf(BuildFile); }

private:
    void AddProperties(ICommandLineBuilder& builder) const;
};

} // namespace Ox

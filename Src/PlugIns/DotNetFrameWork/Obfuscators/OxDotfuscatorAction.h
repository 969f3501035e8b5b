#pragma once

#include "ExternalTools/OxExternalTool.h"

namespace Ox {

class TOxDotfuscatorOptions : public TToolOptions {
    Q_OBJECT
    Q_PROPERTY(QString DotfuscatorExe READ GetDotfuscatorExe WRITE SetDotfuscatorExe)

public:
    TOxDotfuscatorOptions();

    QString GetDotfuscatorExe() { return GetLocation(0); }
    void SetDotfuscatorExe(const QString& path) { SetLocation(0, path); }

    QString GetName() const override { return "Dotfuscator"; }
};

inline TOxDotfuscatorOptions* DotfuscatorOptions() {
    return OptionsService().GetOptions<TOxDotfuscatorOptions>();
}

class TOxDotfuscatorAction : public TExternalToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotfuscator.execute")
    Q_PROPERTY(bool InvestigateOnly MEMBER InvestigateOnly)
    Q_PROPERTY(QStringList Properties MEMBER Properties)
    Q_PROPERTY(QString ConfigurationFile MEMBER ConfigurationFile)
    Q_PROPERTY(TOxDotfuscatorVerbosity Verbosity MEMBER Verbosity)
    Q_PROPERTY(bool ShowDotfuscatorWindow MEMBER ShowDotfuscatorWindow)

public:
    enum TOxDotfuscatorVerbosity { dvQuiet, dvNormal, dvVerbose };
    Q_ENUM(TOxDotfuscatorVerbosity)

    bool InvestigateOnly = false;
    QStringList Properties;
    QString ConfigurationFile;
    TOxDotfuscatorVerbosity Verbosity = dvNormal;
    bool ShowDotfuscatorWindow = false;

    TOxDotfuscatorAction() { LiveCapture = true; }

    QString GetActionName() const override { return "Dotfuscator"; }
    int GetHelpTopicID() const override { return 3830; }
    QString GetQuickHelpFilename() const override { return "Plugins\\Dotfuscator.html"; }
    QString GetFormattedDescription() const override { return Describe(ConfigurationFile); }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;

protected:
    TToolOptions* ToolOptions() const override { return DotfuscatorOptions(); }
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    QString GetStartingDir(const QString&) override { return FolderOf(ConfigurationFile); }
    bool InterpretResult(quint32 exitCode) override;
    void OnFailure(quint32) override {}

private:
    /// Quoted piece by piece, as the program expects it.
    QString PropertiesText() const;
};

} // namespace Ox

#pragma once

#include "ExternalTools/OxExternalTool.h"
#include "Host/PinnedProperties.h"
#include "OxXenoCodeOptions.h"

namespace Ox {

class TOxXenoCodeAction : public TExternalToolAction, public IPinnedProperties {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.xenocode.execute")
    Q_PROPERTY(QString ConfigFile MEMBER ConfigFile)
    Q_PROPERTY(QString OutputFolder MEMBER OutputFolder)
    Q_PROPERTY(QString MapFile MEMBER MapFile)
    Q_PROPERTY(QStringList Watermarks MEMBER Watermarks)
    Q_PROPERTY(TXenoCodePreset Preset MEMBER Preset)
    Q_PROPERTY(QString PassPhrase MEMBER PassPhrase)
    Q_PROPERTY(bool EncryptStrings MEMBER EncryptStrings)
    Q_PROPERTY(Ox::TOxXenoCodeOptions::TXenoCodeVersion XenoCodeVersion MEMBER XenoCodeVersion)
    Q_PROPERTY(QString PathPrefix MEMBER PathPrefix)
    Q_PROPERTY(QString PathReplacement MEMBER PathReplacement)
    Q_PROPERTY(bool SuppressMarker MEMBER SuppressMarker)
    Q_PROPERTY(QString MSIPath MEMBER MSIPath)

public:
    enum TXenoCodePreset { xcpUseDefault, xcpAgressive, xcpConservative, xcpNull, xpcSize, xpcMeta };
    Q_ENUM(TXenoCodePreset)

    QString ConfigFile;
    QString OutputFolder;
    QString MapFile;
    QStringList Watermarks;
    TXenoCodePreset Preset = xcpUseDefault;
    /// Enciphered.
    QString PassPhrase;
    bool EncryptStrings = false;
    TOxXenoCodeOptions::TXenoCodeVersion XenoCodeVersion = TOxXenoCodeOptions::XenoCode2008;
    QString PathPrefix;
    QString PathReplacement;
    bool SuppressMarker = false;
    QString MSIPath;

    TOxXenoCodeAction();

    QString GetActionName() const override { return "XenoCode"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 3850; }
    QString GetQuickHelpFilename() const override { return "Plugins\\XenoCode.html"; }
    QString GetFormattedDescription() const override { return Describe(ConfigFile); }
    QStringList GetPinnedProperties() const override { return {"XenoCodeVersion"}; }
    QStringList GetReadOnlyProperties() const override { return {"PassPhrase"}; }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    TToolOptions* ToolOptions() const override { return XenoCodeOptions(); }
    int LocationIndex() const override { return XenoCodeVersion; }
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    QString GetStartingDir(const QString&) override { return FolderOf(ConfigFile); }
    bool InterpretResult(quint32 exitCode) override;
    void OnFailure(quint32) override {}

private:
    bool Is2004() const { return XenoCodeVersion == TOxXenoCodeOptions::XenoCode2004; }
    QString CreateOutputFolder() const;
    QString PresetName() const;
    /// Both patterns in quotes; empty when there are none.
    QString PathMap() const;
};

} // namespace Ox

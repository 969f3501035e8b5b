#pragma once

#include "OxSdkToolAction.h"

namespace Ox {

/// Assembles IL source files, which `SourceFile` lists one to a line.
class TOxMSILAssemblerAction : public TSdkToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.msil.assember")
    Q_PROPERTY(QString SourceFile MEMBER SourceFile)
    Q_PROPERTY(bool OverrideFileAlignment MEMBER OverrideFileAlignment)
    Q_PROPERTY(int FileAlignment MEMBER FileAlignment)
    Q_PROPERTY(bool OverrideImageBase MEMBER OverrideImageBase)
    Q_PROPERTY(int ImageBase MEMBER ImageBase)
    Q_PROPERTY(bool OverrideImageFlags MEMBER OverrideImageFlags)
    Q_PROPERTY(int ImageFlags MEMBER ImageFlags)
    Q_PROPERTY(bool OverrideImageSubsystem MEMBER OverrideImageSubsystem)
    Q_PROPERTY(int ImageSubsystem MEMBER ImageSubsystem)
    Q_PROPERTY(bool UseKey MEMBER UseKey)
    Q_PROPERTY(QString Key MEMBER Key)
    Q_PROPERTY(QString ResourceFile MEMBER ResourceFile)
    Q_PROPERTY(QString OutputFile MEMBER OutputFile)
    Q_PROPERTY(bool BuildDLL MEMBER BuildDLL)
    Q_PROPERTY(bool Debug MEMBER Debug)
    Q_PROPERTY(bool Quiet MEMBER Quiet)

public:
    QString SourceFile;
    bool OverrideFileAlignment = false;
    int FileAlignment = 0;
    bool OverrideImageBase = false;
    int ImageBase = 0;
    bool OverrideImageFlags = false;
    int ImageFlags = 0;
    bool OverrideImageSubsystem = false;
    int ImageSubsystem = 0;
    bool UseKey = false;
    QString Key;
    QString ResourceFile;
    QString OutputFile;
    bool BuildDLL = false;
    bool Debug = false;
    bool Quiet = false;

    TOxMSILAssemblerAction() : TSdkToolAction("ilasm.exe", TOxDotNetToolType::Framework) {}

    QString GetActionName() const override { return "MSIL Assembler [ILASM]"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 6600; }
    QString GetQuickHelpFilename() const override { return "Plugins\\MSIL.html"; }
    QString GetFormattedDescription() const override { return Describe(SourceFile); }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    void BeforeExecute(ICommandLineBuilder& builder) override;

private:
    void AddDirectiveOverrides(ICommandLineBuilder& builder) const;
};

} // namespace Ox

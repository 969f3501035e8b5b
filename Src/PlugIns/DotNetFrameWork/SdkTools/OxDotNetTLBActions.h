#pragma once

#include "OxSdkToolAction.h"

namespace Ox {

/// Writes a COM type library for an assembly.
class TTLBExportAction : public TSdkToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.tlb.export")
    Q_PROPERTY(QString AssemblyName MEMBER AssemblyName)
    Q_PROPERTY(QString OutputFile MEMBER OutputFile)
    Q_PROPERTY(bool NoLogo MEMBER NoLogo)
    Q_PROPERTY(bool Silent MEMBER Silent)
    Q_PROPERTY(QString NamesCaseFile MEMBER NamesCaseFile)

public:
    QString AssemblyName;
    QString OutputFile;
    bool NoLogo = false;
    bool Silent = false;
    QString NamesCaseFile;

    TTLBExportAction() : TSdkToolAction("TLBExp.exe", TOxDotNetToolType::SDK) {}

    QString GetActionName() const override { return "Type Library Export"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2730; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetTLBExport.html"; }
    QString GetFormattedDescription() const override { return Describe(AssemblyName); }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
};

/// Writes an interop assembly for a COM type library.
class TTLBImportAction : public TSdkToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.tlb.import")
    Q_PROPERTY(QString TypeLibraryName MEMBER TypeLibraryName)
    Q_PROPERTY(QString ResourceID MEMBER ResourceID)
    Q_PROPERTY(QString AssemblyOutFile MEMBER AssemblyOutFile)
    Q_PROPERTY(QString Namespace MEMBER Namespace)
    Q_PROPERTY(QString AsmVersion MEMBER AsmVersion)
    Q_PROPERTY(QStringList References MEMBER References)
    Q_PROPERTY(QString PublicKeyFile MEMBER PublicKeyFile)
    Q_PROPERTY(QString KeyFile MEMBER KeyFile)
    Q_PROPERTY(QString KeyContainer MEMBER KeyContainer)
    Q_PROPERTY(bool DelaySign MEMBER DelaySign)
    Q_PROPERTY(bool AllowUnsafe MEMBER AllowUnsafe)
    Q_PROPERTY(bool NoLogo MEMBER NoLogo)
    Q_PROPERTY(bool Silent MEMBER Silent)
    Q_PROPERTY(bool Verbose MEMBER Verbose)
    Q_PROPERTY(bool Primary MEMBER Primary)
    Q_PROPERTY(bool SysArray MEMBER SysArray)
    Q_PROPERTY(bool Transform MEMBER Transform)
    Q_PROPERTY(bool StrictRef MEMBER StrictRef)

public:
    QString TypeLibraryName;
    QString ResourceID;
    QString AssemblyOutFile;
    QString Namespace;
    QString AsmVersion;
    QStringList References;
    QString PublicKeyFile;
    QString KeyFile;
    QString KeyContainer;
    bool DelaySign = false;
    bool AllowUnsafe = false;
    bool NoLogo = false;
    bool Silent = false;
    bool Verbose = false;
    bool Primary = false;
    bool SysArray = false;
    bool Transform = false;
    bool StrictRef = false;

    TTLBImportAction() : TSdkToolAction("TLBImp.exe", TOxDotNetToolType::SDK) {}

    QString GetActionName() const override { return "Type Library Import"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2720; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetTLBImport.html"; }
    QString GetFormattedDescription() const override { return Describe(TypeLibraryName); }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;

private:
    void AddSwitches(ICommandLineBuilder& builder) const;
};

} // namespace Ox

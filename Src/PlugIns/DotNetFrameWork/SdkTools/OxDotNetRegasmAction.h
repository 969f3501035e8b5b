/*
 * Declares the action for regasm.exe, with its settings as fields that Qt's meta-object system
 * reaches by name. RegAsmMode selects the job, and ExportToTLB, GenRegFile and UnregisterTlb count
 * only in the modes that use them.
 */
#pragma once

#include "OxSdkToolAction.h"

namespace Ox {

/// Registers an assembly for COM, or takes that back.
class TOxRegasmAction : public TSdkToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.regasm")
    Q_PROPERTY(TRegAsmMode RegAsmMode MEMBER RegAsmMode)
    Q_PROPERTY(QString AssemblyPath MEMBER AssemblyPath)
    Q_PROPERTY(QString ExportToTLB MEMBER ExportToTLB)
    Q_PROPERTY(QString GenRegFile MEMBER GenRegFile)
    Q_PROPERTY(bool Codebase MEMBER Codebase)
    Q_PROPERTY(bool Registered MEMBER Registered)
    Q_PROPERTY(QString AsmPath MEMBER AsmPath)
    Q_PROPERTY(bool NoLogo MEMBER NoLogo)
    Q_PROPERTY(bool Silent MEMBER Silent)
    Q_PROPERTY(bool Verbose MEMBER Verbose)
    Q_PROPERTY(bool UnregisterTlb MEMBER UnregisterTlb)

public:
    // An action has exactly one mode, so /regfile and /tlb never stand on the same command line.
    enum TRegAsmMode { asmRegister, asmUnregister, asmGenerateRegFile, asmGenAndRegTLB };
    Q_ENUM(TRegAsmMode)

    TRegAsmMode RegAsmMode = asmRegister;
    QString AssemblyPath;
    // Read with asmGenAndRegTLB, and with asmUnregister if UnregisterTlb is set. In the other two
    // modes it may hold a value without effect.
    QString ExportToTLB;
    QString GenRegFile;
    bool Codebase = false;
    bool Registered = false;
    QString AsmPath;
    bool NoLogo = false;
    bool Silent = false;
    bool Verbose = false;
    // Looked at only with asmUnregister. Off, the assembly's classes are unregistered and the type
    // library stays registered.
    bool UnregisterTlb = false;

    // Regasm comes with the .NET Framework itself and not with its SDK, hence the tool type.
    TOxRegasmAction() : TSdkToolAction("Regasm.exe", TOxDotNetToolType::Framework) {}

    QString GetActionName() const override { return "Register Assembly in COM [REGASM]"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2710; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetRegASM.html"; }
    QString GetFormattedDescription() const override { return Describe(AssemblyPath); }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
};

} // namespace Ox

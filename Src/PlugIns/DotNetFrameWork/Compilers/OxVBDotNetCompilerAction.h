/*
 * Declares the VB.NET compiler action in two layers. TOxCustomVBDotNetCompilerAction holds the vbc
 * settings and overrides the steps that turn them into switches, and TOxVBDotNetCompilerAction
 * publishes them as properties for the dialog pages. Control runs from the property values through
 * GetCommandLine and GenerateResponseFile, which add the VB part and then call the base class.
 */
#pragma once

#include "OxDotNetManagedCompilerAction.h"

namespace Ox {

/// The switches of vbc.
class TOxCustomVBDotNetCompilerAction : public TOxManagedCompilerAction {
    Q_OBJECT

public:
    // The combo box on the Options page lists its texts in this same order, binary first, so a new
    // value needs a text at the matching place. Q_ENUM makes the names known to Qt's property
    // system.
    enum TVBDotNetOptionCompare { OptCompareBinary, OptCompareText };
    Q_ENUM(TVBDotNetOptionCompare)

    bool Verbose = false;
    // One of two ways to get /netcf into the response file; IsCompactFramework() is the other.
    bool TargetCF = false;
    // Several namespaces are separated by commas, which is also what the page's list editor uses.
    QString Imports;
    // Reversed in sense: true takes the overflow checks out, false leaves them in.
    bool RemoveIntChecks = false;
    bool Quiet = false;
    bool OptionExplicit = false;
    bool OptionStrict = false;
    TVBDotNetOptionCompare OptionCompare = OptCompareBinary;
    // Says how to sign; the key itself comes from KeyContainer or KeyFile.
    bool DelaySign = false;
    QString KeyContainer;
    QString KeyFile;

    QString GetActionKeywords() const override { return "Visual Basic"; }
    void ResetOptions() override;

protected:
    // The program name is fixed here, so derived classes have no say in which compiler runs.
    TOxCustomVBDotNetCompilerAction() : TOxManagedCompilerAction("vbc.exe") {}

    // Unlike GenerateResponseFile this is not const, so it cannot be called from const methods
    // such as Validate.
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    void GenerateResponseFile(const QString& projectDir, QStringList& lines) const override;
    // Matches the text between position and severity in a vbc message, as in "Module1.vb(5) :
    // error BC30451: ...", where it follows the line number 5.
    QString GetMessageMarker() const override { return ") : "; }
};

// Publishes own and inherited fields without adding new ones. There is no WarningLevel or CodePage
// among them, which is why the VB pages leave out those two rows.
class TOxVBDotNetCompilerAction : public TOxCustomVBDotNetCompilerAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.vb.net")
    Q_PROPERTY(bool NoLogo MEMBER NoLogo)
    Q_PROPERTY(bool OutputInUTF8 MEMBER OutputInUTF8)
    Q_PROPERTY(bool Verbose MEMBER Verbose)
    Q_PROPERTY(bool Optimize MEMBER Optimize)
    Q_PROPERTY(bool TargetCF MEMBER TargetCF)
    Q_PROPERTY(QString OutputFile MEMBER OutputFile)
    Q_PROPERTY(TDotNetTarget Target MEMBER Target)
    Q_PROPERTY(QString Modules MEMBER Modules)
    Q_PROPERTY(bool DelaySign MEMBER DelaySign)
    Q_PROPERTY(QString Imports MEMBER Imports)
    Q_PROPERTY(QString KeyContainer MEMBER KeyContainer)
    Q_PROPERTY(QString KeyFile MEMBER KeyFile)
    Q_PROPERTY(QString LibLocations MEMBER LibLocations)
    Q_PROPERTY(QString References MEMBER References)
    Q_PROPERTY(TDotNetDebugOptions Debug MEMBER Debug)
    Q_PROPERTY(QString SupressWarnings MEMBER SupressWarnings)
    Q_PROPERTY(bool Quiet MEMBER Quiet)
    Q_PROPERTY(bool RemoveIntChecks MEMBER RemoveIntChecks)
    Q_PROPERTY(bool WarnAsError MEMBER WarnAsError)
    Q_PROPERTY(bool OptionExplicit MEMBER OptionExplicit)
    Q_PROPERTY(bool OptionStrict MEMBER OptionStrict)
    Q_PROPERTY(TVBDotNetOptionCompare OptionCompare MEMBER OptionCompare)
    Q_PROPERTY(QString Defines MEMBER Defines)
    Q_PROPERTY(QString LinkResources MEMBER LinkResources)
    Q_PROPERTY(QString Resources MEMBER Resources)
    Q_PROPERTY(QString Icon MEMBER Icon)
    Q_PROPERTY(QString Win32Resources MEMBER Win32Resources)
    Q_PROPERTY(QString BaseAddress MEMBER BaseAddress)
    Q_PROPERTY(QString MainClass MEMBER MainClass)
    Q_PROPERTY(QString RecurseDir MEMBER RecurseDir)
    Q_PROPERTY(QString RecurseFiles MEMBER RecurseFiles)
    Q_PROPERTY(QString RootNameSpace MEMBER RootNameSpace)
    Q_PROPERTY(QString SDKPath MEMBER SDKPath)
    Q_PROPERTY(QString Files MEMBER Files)
    Q_PROPERTY(QString ProjectDir MEMBER ProjectDir)

public:
    QString GetActionName() const override { return "Microsoft VB.NET Compiler"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2530; }
    QString GetQuickHelpFilename() const override { return "Plugins\\VBDotNetCompiler.html"; }
    // Adds a check of the source files to what the base class checks.
    void Validate(IOxActionValidationError& errors) const override;
};

} // namespace Ox

/*
 * Splits the C# compiler action in two. The first class holds the settings that csc has beyond the
 * shared ones and turns them into switches, but publishes none of them. The second adds no state:
 * it publishes the inherited fields as properties and supplies the names, help and validation of
 * the action.
 */
#pragma once

#include "OxDotNetManagedCompilerAction.h"

namespace Ox {

/// The switches of csc.
class TOxCustomCSharpCompilerAction : public TOxManagedCompilerAction {
    Q_OBJECT

public:
    // The order is tied to FileAlignments, which is indexed by the distance from fa512. A new size
    // goes into both at the same place, and faDefault has to stay directly before fa512.
    enum TCSharpFileAlign { faDefault, fa512, fa1024, fa2048, fa4096, fa8192 };
    Q_ENUM(TCSharpFileAlign)

    /// The sizes in bytes of `fa512` and its followers.
    static inline const QStringList FileAlignments = {"512", "1024", "2048", "4096", "8192"};

    // Writes no switch while it is faDefault.
    TCSharpFileAlign FileAlign = faDefault;
    // Left out of the response file when Incremental is set.
    QString DocFile;
    bool NoSTDLib = false;
    bool Checked = false;
    bool FullPaths = false;
    bool Incremental = false;
    // Goes on the command line, not into the response file.
    bool NoConfig = false;
    bool CompileUnsafe = false;
    TDotNetWarningLevels WarningLevel = WarnLevel4;

    // Covers the fields above and, through the base, the shared ones. A new field needs a line
    // there, or its value outlives the reset.
    void ResetOptions() override;

protected:
    // Protected, so that the class serves only as a base for actions that compile with csc.
    TOxCustomCSharpCompilerAction() : TOxManagedCompilerAction("csc.exe") {}

    bool GetCommandLine(ICommandLineBuilder& builder) override;
    void GenerateResponseFile(const QString& projectDir, QStringList& lines) const override;
};

// The fields behind these properties live in the two base classes, and KeepResponseFile is already
// published by the lower one. RootNameSpace is not in the list, so it stays empty unless code sets
// it, and resources then go to the compiler without a name made from it.
class TOxCSharpCompilerAction : public TOxCustomCSharpCompilerAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.donet.csharp")
    Q_PROPERTY(TCSharpFileAlign FileAlign MEMBER FileAlign)
    Q_PROPERTY(bool Optimize MEMBER Optimize)
    Q_PROPERTY(QString DocFile MEMBER DocFile)
    Q_PROPERTY(QString OutputFile MEMBER OutputFile)
    Q_PROPERTY(TDotNetTarget Target MEMBER Target)
    Q_PROPERTY(QString Modules MEMBER Modules)
    Q_PROPERTY(QString LibLocations MEMBER LibLocations)
    Q_PROPERTY(bool NoSTDLib MEMBER NoSTDLib)
    Q_PROPERTY(QString References MEMBER References)
    Q_PROPERTY(bool Checked MEMBER Checked)
    Q_PROPERTY(TDotNetDebugOptions Debug MEMBER Debug)
    Q_PROPERTY(bool FullPaths MEMBER FullPaths)
    Q_PROPERTY(QString SupressWarnings MEMBER SupressWarnings)
    Q_PROPERTY(TDotNetWarningLevels WarningLevel MEMBER WarningLevel)
    Q_PROPERTY(bool WarnAsError MEMBER WarnAsError)
    Q_PROPERTY(QString Defines MEMBER Defines)
    Q_PROPERTY(QString LinkResources MEMBER LinkResources)
    Q_PROPERTY(QString Resources MEMBER Resources)
    Q_PROPERTY(QString Icon MEMBER Icon)
    Q_PROPERTY(QString Win32Resources MEMBER Win32Resources)
    Q_PROPERTY(bool Incremental MEMBER Incremental)
    Q_PROPERTY(QString MainClass MEMBER MainClass)
    Q_PROPERTY(bool NoConfig MEMBER NoConfig)
    Q_PROPERTY(QString RecurseDir MEMBER RecurseDir)
    Q_PROPERTY(QString RecurseFiles MEMBER RecurseFiles)
    Q_PROPERTY(bool CompileUnsafe MEMBER CompileUnsafe)
    Q_PROPERTY(QString Files MEMBER Files)
    Q_PROPERTY(QString ProjectDir MEMBER ProjectDir)
    Q_PROPERTY(QString BaseAddress MEMBER BaseAddress)
    Q_PROPERTY(QString CodePage MEMBER CodePage)
    Q_PROPERTY(bool NoLogo MEMBER NoLogo)
    Q_PROPERTY(bool OutputInUTF8 MEMBER OutputInUTF8)

public:
    QString GetActionName() const override { return "Microsoft C# Compiler"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 2510; }
    QString GetQuickHelpFilename() const override { return "Plugins\\CSharpCompiler.html"; }
    void Validate(IOxActionValidationError& errors) const override;
};

} // namespace Ox

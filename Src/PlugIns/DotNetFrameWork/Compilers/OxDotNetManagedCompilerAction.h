#pragma once

#include "Base/OxDotNetAction.h"

namespace Ox {

/// The files that a project brings to the compiler. Unlike the lists of the settings, they are never split or expanded.
struct TProjectItems {
    QStringList Files;
    QStringList References;
    /// Embedded under their file names.
    QStringList Resources;
    /// Embedded under a name made of the root namespace and their place in the project.
    QStringList ProjectResources;
    QStringList Win32Resources;
    QStringList Licenses;
};

/// Runs a compiler on a response file. It holds the settings of all languages; each action publishes those it offers.
class TOxManagedCompilerAction : public TOxDotNetAction {
    Q_OBJECT
    Q_PROPERTY(bool KeepResponseFile MEMBER KeepResponseFile)

public:
    enum TDotNetTarget { Exe, Lib, Module, WindowsExe };
    Q_ENUM(TDotNetTarget)
    enum TDotNetDebugOptions { DebugOff, DebugFull, DebugPDBOnly };
    Q_ENUM(TDotNetDebugOptions)
    enum TDotNetWarningLevels { WarnOff, WarnLevel1, WarnLevel2, WarnLevel3, WarnLevel4 };
    Q_ENUM(TDotNetWarningLevels)

    // What `ResetOptions` keeps.

    bool KeepResponseFile = true;
    bool NoLogo = false;
    bool OutputInUTF8 = false;
    QString ConfigName;
    QString ProjectFile;
    QString CFResGen;
    bool CopyConfigFiles = false;
    QString LibLocations;
    QString RootNameSpace;
    QString SDKPath;

    // What it resets.

    bool Optimize = false;
    QString OutputFile;
    TDotNetTarget Target = Lib;
    QString Modules;
    QString References;
    TDotNetDebugOptions Debug = DebugFull;
    QString SupressWarnings;
    bool WarnAsError = false;
    QString Defines;
    QString LinkResources;
    QString Resources;
    QString Icon;
    QString Win32Resources;
    QString BaseAddress;
    QString CodePage;
    QString MainClass;
    QString RecurseDir;
    QString RecurseFiles;
    QString Files;
    QString ProjectDir;
    TProjectItems ProjectItems;

    QString GetFormattedDescription() const override;
    QStringList GetPropertyHelp() const override;
    bool Execute() override;

    virtual void ResetOptions();
    virtual bool IsCompactFramework() const { return false; }

protected:
    explicit TOxManagedCompilerAction(const QString& compiler)
        : TOxDotNetAction(compiler, TOxDotNetToolType::Framework) {}

    /// Appends the lines of the response file. A language puts its own switches first.
    virtual void GenerateResponseFile(const QString& projectDir, QStringList& lines) const;
    /// What stands between the position in the source and "error" or "warning" in the compiler's messages.
    virtual QString GetMessageMarker() const { return "): "; }
    /// Expands a setting that a project file could have supplied instead.
    virtual QString ExpandSetting(const QString& caption, const QString& value) const { return Expand(caption, value); }
    /// The paths of such a setting, which ";" or "," separates.
    QStringList ExpandPaths(const QString& caption, const QString& value) const;
    QStringList GetWin32Resources() const;
    void ValidateSources(IOxActionValidationError& errors, const QString& sources) const;

    bool GetCommandLine(ICommandLineBuilder& builder) override;
    void BeforeExecute(ICommandLineBuilder& builder) override;
    QString GetStartingDir(const QString& executable) override;
    void OnStdOutData(const QString& line) override;
    bool KeepsLiveOutput() const override { return false; }
    bool InterpretResult(quint32 exitCode) override;
    void OnSuccess() override;

private:
    void AddResources(const QString& projectDir, QStringList& lines) const;
    void AddRecursiveSearch(QStringList& lines) const;
    void AddSourceFiles(QStringList& lines) const;
    void DiscardResponseFile() const;

    QString ResponseFileName;
    int ErrorCount = 0;
    int WarningCount = 0;
};

/// The names joined with dots, without the empty ones.
QString QualifiedName(const QString& outer, const QString& inner);
/// "Root.sub.x.resources" for sub/x.resources of the project. A file from elsewhere counts as one at its top.
QString ResourceNameOf(const QString& file, const QString& projectDir, const QString& rootNameSpace);

} // namespace Ox

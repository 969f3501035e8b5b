/*
 * Declares the action for regsvcs.exe: its settings, open to Qt's meta-object system by name, and
 * the steps it overrides. CreateMode governs the rest, as it picks the main switch and decides
 * which of the other settings are read at all.
 */
#pragma once

#include "OxSdkToolAction.h"

namespace Ox {

/// Installs an assembly's serviced components into a COM+ application, or removes them.
class TRegsvcsAction : public TSdkToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.regsvcs.execute")
    Q_PROPERTY(QString AssemblyFile MEMBER AssemblyFile)
    Q_PROPERTY(QString AppRootDir MEMBER AppRootDir)
    Q_PROPERTY(QString AppName MEMBER AppName)
    Q_PROPERTY(TSvcCreateMode CreateMode MEMBER CreateMode)
    Q_PROPERTY(bool ComponentsOnly MEMBER ComponentsOnly)
    Q_PROPERTY(bool UseExistingTypeLibrary MEMBER UseExistingTypeLibrary)
    Q_PROPERTY(bool NoReconfigure MEMBER NoReconfigure)
    Q_PROPERTY(QString PartitionName MEMBER PartitionName)
    Q_PROPERTY(QString TlbFileName MEMBER TlbFileName)
    Q_PROPERTY(bool QuietMode MEMBER QuietMode)

public:
    // The values serve as positions in the list of switches in GetCommandLine. Insert or reorder
    // here only together with that list.
    enum TSvcCreateMode { raFindCreate, raFindExpect, raCreate, raUninstall };
    Q_ENUM(TSvcCreateMode)

    QString AssemblyFile;
    QString AppRootDir;
    // Like AppRootDir and PartitionName, this is passed in every mode, raUninstall included.
    QString AppName;
    TSvcCreateMode CreateMode = raFindCreate;
    // Ignored with raUninstall, as are UseExistingTypeLibrary, NoReconfigure and TlbFileName.
    bool ComponentsOnly = false;
    bool UseExistingTypeLibrary = false;
    // Has no effect with raCreate either, where no application is taken over.
    bool NoReconfigure = false;
    QString PartitionName;
    QString TlbFileName;
    bool QuietMode = false;

    TRegsvcsAction() : TSdkToolAction("regsvcs.exe", TOxDotNetToolType::Framework) {}

    QString GetActionName() const override { return "Serviced Components Installation Tool  [REGSVCS]"; }
    QStringList GetPropertyHelp() const override;
    int GetHelpTopicID() const override { return 6740; }
    QString GetQuickHelpFilename() const override { return "Plugins\\Regsvcs.html"; }
    QString GetFormattedDescription() const override { return Describe(AssemblyFile); }
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    void BeforeExecute(ICommandLineBuilder& builder) override;
    /// The assembly's folder, where a relative `TlbFileName` is found.
    QString GetStartingDir(const QString& executable) override;

private:
    // Adds what applies only to an installation. The caller leaves it out for raUninstall and must
    // have set the separator before, because /tlb takes a value.
    void AddInstallOptions(ICommandLineBuilder& builder) const;
};

} // namespace Ox

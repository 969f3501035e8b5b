#pragma once

#include "ExternalTools/OxExternalTool.h"

namespace Ox {

class TOxDemeanorOptions : public TToolOptions {
    Q_OBJECT
    Q_PROPERTY(QString DemeanorExe READ GetDemeanorExe WRITE SetDemeanorExe)

public:
    TOxDemeanorOptions();

    QString GetDemeanorExe() { return GetLocation(0); }
    void SetDemeanorExe(const QString& path) { SetLocation(0, path); }

    QString GetName() const override { return "Demeanor"; }
};

inline TOxDemeanorOptions* DemeanorOptions() {
    return OptionsService().GetOptions<TOxDemeanorOptions>();
}

class TOxDemeanorAction : public TExternalToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.demeanor.execute")
    Q_PROPERTY(QString AssemblyName MEMBER AssemblyName)
    Q_PROPERTY(bool ObfuscateAll MEMBER ObfuscateAll)
    Q_PROPERTY(bool CompilerControlled MEMBER CompilerControlled)
    Q_PROPERTY(QStringList Exclude MEMBER Exclude)
    Q_PROPERTY(bool InSitu MEMBER InSitu)
    Q_PROPERTY(QString OutputFolder MEMBER OutputFolder)
    Q_PROPERTY(TDemeanorNamingOption Naming MEMBER Naming)
    Q_PROPERTY(QString ReportFile MEMBER ReportFile)
    Q_PROPERTY(TDemeanorCategories ObfuscateCategories READ GetObfuscateCategories WRITE SetObfuscateCategories)
    Q_PROPERTY(bool ForceParameters MEMBER ForceParameters)
    Q_PROPERTY(QStringList RegularExpressions MEMBER RegularExpressions)
    Q_PROPERTY(bool Verbose MEMBER Verbose)
    Q_PROPERTY(bool IsEnterprise MEMBER IsEnterprise)
    Q_PROPERTY(QString EnterpriseAssemblyName MEMBER EnterpriseAssemblyName)
    Q_PROPERTY(QStringList EnterpriseExcludeAssemblyName MEMBER EnterpriseExcludeAssemblyName)
    Q_PROPERTY(bool EnterpriseApplication MEMBER EnterpriseApplication)
    Q_PROPERTY(QString EnterpriseConfigFile MEMBER EnterpriseConfigFile)
    Q_PROPERTY(bool EnterpriseEncryptStrings MEMBER EnterpriseEncryptStrings)
    Q_PROPERTY(bool EnterpriseNoSerializable MEMBER EnterpriseNoSerializable)
    Q_PROPERTY(QStringList EnterpriseSatelliteAssemblies MEMBER EnterpriseSatelliteAssemblies)

public:
    enum TDemeanorNamingOption { dnoName, dnoNumeric, dnoUnicode };
    Q_ENUM(TDemeanorNamingOption)
    enum TDemeanorCategory {
        dcEnumerations = 0x1,
        dcEvents = 0x2,
        dcFields = 0x4,
        dcMethods = 0x8,
        dcParameters = 0x10,
        dcProperties = 0x20,
        dcTypes = 0x40,
        dcResources = 0x80
    };
    Q_DECLARE_FLAGS(TDemeanorCategories, TDemeanorCategory)
    Q_FLAG(TDemeanorCategories)

    QString AssemblyName;
    bool ObfuscateAll = false;
    bool CompilerControlled = false;
    QStringList Exclude;
    bool InSitu = false;
    QString OutputFolder;
    TDemeanorNamingOption Naming = dnoName;
    QString ReportFile;
    TDemeanorCategories ObfuscateCategories = TDemeanorCategories::fromInt(0xFF);
    bool ForceParameters = false;
    QStringList RegularExpressions;
    bool Verbose = false;

    // The settings of the enterprise edition are only kept for the projects that hold them.
    bool IsEnterprise = false;
    QString EnterpriseAssemblyName;
    QStringList EnterpriseExcludeAssemblyName;
    bool EnterpriseApplication = false;
    QString EnterpriseConfigFile;
    bool EnterpriseEncryptStrings = false;
    bool EnterpriseNoSerializable = false;
    QStringList EnterpriseSatelliteAssemblies;

    // For a set, moc cannot use the member itself.
    TDemeanorCategories GetObfuscateCategories() const { return ObfuscateCategories; }
    void SetObfuscateCategories(TDemeanorCategories categories) { ObfuscateCategories = categories; }

    QString GetActionName() const override { return "Demeanor"; }
    int GetHelpTopicID() const override { return 3840; }
    QString GetQuickHelpFilename() const override { return "Plugins\\Demeanor.html"; }
    QString GetFormattedDescription() const override { return Describe(AssemblyName); }
    QStringList GetPropertyAlias() const override;
    QStringList GetPropertyHelp() const override;
    QStringList GetHiddenProperties() const override;
    void Validate(IOxActionValidationError& errors) const override;

protected:
    TToolOptions* ToolOptions() const override { return DemeanorOptions(); }
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    bool InterpretResult(quint32 exitCode) override;
    void OnFailure(quint32) override {}
};

} // namespace Ox

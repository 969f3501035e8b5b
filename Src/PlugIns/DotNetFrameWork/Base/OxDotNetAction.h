#pragma once

#include "Host/DotNetInfo.h"
#include "Host/ExecuteAction.h"
#include "Host/PinnedProperties.h"

namespace Ox {

/// What stands for the default version on a machine that has none.
inline const QString NoDotNetVersion = "None";

QString GetDefaultFrameworkVersion();
/// The default version if it has an SDK, or else the newest that has one.
QString GetDefaultSDKVersion();

/// Runs a tool of the .NET Framework or of an SDK. It settles the version and finds the tool; a subclass names the
/// tool in its constructor and builds the command line.
class TOxDotNetAction : public TOxExecuteAbstractAction, public IPinnedProperties {
    Q_OBJECT
    Q_PROPERTY(bool OverrideSDKDefault MEMBER OverrideSDKDefault)
    Q_PROPERTY(Ox::DotNet::TOxDotNetArchitectureVer Architecture MEMBER Architecture)
    Q_PROPERTY(QString SDKVersion READ GetSDKVersion WRITE SetSDKVersion)

public:
    bool OverrideSDKDefault = false;
    TOxDotNetArchitectureVer Architecture = DotNet::x86;

    /// The version that a run would use now.
    QString GetSDKVersion() const;
    /// Has no effect unless `OverrideSDKDefault` is set.
    void SetSDKVersion(const QString& version);
    bool IsValidSDKVersion(const QString& version) const;

    TOxDotNetToolType GetDotNetToolType() const { return FToolType; }
    /// The tool's file name; its path for the type `AsGiven`.
    virtual QString GetDotNetTool() const { return FTool; }

    /// Tells the user where a tool of the action's version was looked for, and which setting to change.
    QString DescribeMissingTool(const QString& tool, TOxDotNetToolType toolType) const;

    QStringList GetPropertyHelp() const override;
    QStringList GetHiddenProperties() const override;
    QStringList GetPinnedProperties() const override;
    void Validate(IOxActionValidationError& errors) const override;

protected:
    TOxDotNetAction(const QString& tool, TOxDotNetToolType toolType, const QString& minimumVersion = "v1.0");

    bool BeforeGetCommandLine() override;
    QString GetExecutable() override;
    void OnExeNotFound(const QString& executable) override;
    /// The tool's own folder.
    QString GetStartingDir(const QString& executable) override;

private:
    /// Empty when the version is not installed, or lacks the folder for the architecture.
    QString Folder(TOxDotNetToolType kind) const;

    QString FTool;
    TOxDotNetToolType FToolType;
    QString FMinimumVersion;
    QString FOwnVersion;
};

} // namespace Ox

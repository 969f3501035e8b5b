#pragma once

#include "OxSdkToolAction.h"

namespace Ox {

/// The tool answers bad arguments with its usage text and the exit code 0, so its output is judged too.
class TASPIISRegGeneric : public TFreeOptionsToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.aspnet.iis")

public:
    TASPIISRegGeneric() : TFreeOptionsToolAction("Aspnet_regiis.exe", TOxDotNetToolType::Framework) {
        StdErrApart = true; // Any line on standard error fails the run.
    }

    QString GetActionName() const override { return "ASP.Net IIS Registration"; }
    int GetHelpTopicID() const override { return 2760; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetASPIISReg.html"; }

protected:
    bool GetCommandLine(ICommandLineBuilder& builder) override;
    void OnStdOutData(const QString& line) override;
    void OnStdErrData(const QString& line) override;
    bool InterpretResult(quint32 exitCode) override { return exitCode == 0 && FOutputAccepted; }
    void OnFailure(quint32 exitCode) override;

private:
    bool FOutputAccepted = true;
};

} // namespace Ox

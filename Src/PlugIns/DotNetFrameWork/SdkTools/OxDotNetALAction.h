#pragma once

#include "OxSdkToolAction.h"

namespace Ox {

/// Runs the assembly linker.
class TALGenericAL : public TFreeOptionsToolAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.dotnet.al")

public:
    TALGenericAL();

    QString GetActionName() const override { return "Run AL.EXE"; }
    int GetHelpTopicID() const override { return 2750; }
    QString GetQuickHelpFilename() const override { return "Plugins\\DotNetAL.html"; }
};

} // namespace Ox

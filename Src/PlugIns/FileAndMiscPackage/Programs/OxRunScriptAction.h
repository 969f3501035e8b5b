#pragma once

#include "Host/Action.h"

namespace Ox {

/// Runs the script event "OnExecute", whose verdict is the step's result.
class TOxCustomScriptAction : public TOxAction {
    Q_OBJECT

public:
    TOxCustomScriptAction();

    QString GetActionName() const override { return "Run Script"; }
    int GetHelpTopicID() const override { return 1590; }
    QString GetQuickHelpFilename() const override { return "Plugins\\RunScript.html"; }
    bool Execute() override;
};

class TOxScriptAction : public TOxCustomScriptAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.script.run")
};

} // namespace Ox

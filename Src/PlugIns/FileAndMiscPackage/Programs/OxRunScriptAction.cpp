#include "OxRunScriptAction.h"

#include "Host/Values.h"
#include "Platform/System/Numbers.h"

namespace Ox {
namespace {

const QString OnExecute = "OnExecute";
const QString ActionResult = "ActionResult";

} // namespace

TOxCustomScriptAction::TOxCustomScriptAction() {
    SetCanTerminate(true);
    AddScript(OnExecute, {ActionResult});
}

bool TOxCustomScriptAction::Execute() {
    QVariantMap arguments{{ActionResult, true}};
    return ExecuteScript(OnExecute, arguments) && StrToBool(ValueToString(arguments[ActionResult]));
}

} // namespace Ox

#include "moc_OxRunScriptAction.cpp"

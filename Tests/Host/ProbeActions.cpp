/*
 * Registers two step types, a script method and a script constant during static initialisation, so
 * that a project text can name the steps before the first test runs.
 */
#include "ProbeActions.h"

#include "Host/Packages.h"

namespace Ox {
namespace {

[[maybe_unused]] const bool Registered = [] {
    ActionService().CatalogueAction<TProbeAction>("Tests", {});
    ActionService().CatalogueAction<TProbeLoop>("Tests", {});
    CoreScriptingService().RegisterScriptMethod<TProbeLoop>("Reset");
    CoreScriptingService().RegisterConstant("Answer", 42);
    return true;
}();

} // namespace

bool TProbeAction::Execute() {
    // Done before the script runs, so that what the script logs is masked too.
    HideSecret(Secret);
    // Starts as true, so a probe whose script never sets Result succeeds.
    QVariantMap arguments{{"Result", true}};
    if (!ExecuteScript("OnProbe", arguments))
        return false;
    if (!Text.isEmpty())
        SendMessage(Expand("Text", Text));
    return arguments["Result"].toBool();
}

bool TProbeLoop::BeforeFirstIteration() {
    SetIterationCount(Items.size());
    return true;
}

} // namespace Ox

#include "moc_ProbeActions.cpp"

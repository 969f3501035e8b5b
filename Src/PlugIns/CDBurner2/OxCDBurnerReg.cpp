#include "Host/Packages.h"
#include "OxCDBurnerAction.h"
#include "OxCDBurnerBurnISOAction.h"
#include "OxCDBurnerCheckDiscAction.h"
#include "OxCDBurnerCreateISOAction.h"
#include "OxCDBurnerEraseCDRWAction.h"
#include "OxCDBurnerOptions.h"

void OxRegister(Ox::IPackageLoadContext&) {
    using namespace Ox;
    const QString category = "CD/DVD Burning";
    TActionService& actions = ActionService();
    actions.RegisterAction<TOxCDBurnCDAction>(category, "BURNCD");
    actions.RegisterAction<TOxCDCreateISOAction>(category, "CREATEISO");
    actions.RegisterAction<TOxCDBurnISOAction>(category, "BURNISO");
    actions.RegisterAction<TOxCDCheckReadyAction>(category, "CDREADY");
    actions.RegisterAction<TOxCDEraseCDRWAction>(category, "ERASECDRW");
    RegisterOptions();
}

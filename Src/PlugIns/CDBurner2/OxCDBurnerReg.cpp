#include "Host/Packages.h"
#include "OxCDBurnerAction.h"
#include "OxCDBurnerBurnISOAction.h"
#include "OxCDBurnerCheckDiscAction.h"
#include "OxCDBurnerCreateISOAction.h"
#include "OxCDBurnerEraseCDRWAction.h"
#include "OxCDBurnerOptions.h"
#include "Pages/DiscPages.h"
#include "Pages/OxCDBurnerOptionsFrame.h"
#include "Pages/OxCDFilesFrame.h"

namespace Ox {
namespace {

void RegisterDiscActions() {
    const QString category = "CD/DVD Burning";
    TActionService& actions = ActionService();
    actions.RegisterAction<TOxCDBurnCDAction>(category, "BURNCD");
    actions.RegisterAction<TOxCDCreateISOAction>(category, "CREATEISO");
    actions.RegisterAction<TOxCDBurnISOAction>(category, "BURNISO");
    actions.RegisterAction<TOxCDCheckReadyAction>(category, "CDREADY");
    actions.RegisterAction<TOxCDEraseCDRWAction>(category, "ERASECDRW");
}

void RegisterDiscPages() {
    OptionsService().RegisterOptionsPage<TOxCDOptions, TCDOptionsFrame>();
    TActionService& actions = ActionService();
    actions.RegisterPropertyPages<TOxCDBurnCDAction, TBurnCDFrame, TCDFileSelectionFrame>();
    actions.RegisterPropertyPages<TOxCDCreateISOAction, TCreateISOFrame, TCDFileSelectionFrame>();
    actions.RegisterPropertyPages<TOxCDBurnISOAction, TBurnISOFrame>();
    actions.RegisterPropertyPages<TOxCDCheckReadyAction, TCheckDiscFrame>();
    actions.RegisterPropertyPages<TOxCDEraseCDRWAction, TEraseCDRWFrame>();
}

} // namespace
} // namespace Ox

void OxRegister(Ox::IPackageLoadContext& context) {
    Ox::RegisterDiscActions();
    Ox::RegisterOptions();
    if (context.IsDesigner())
        Ox::RegisterDiscPages();
}

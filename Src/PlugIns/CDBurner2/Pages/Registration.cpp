/*
 * Connects the option and action classes of disc burning with the pages that edit them. Burning a
 * disc and creating an ISO image share TCDFileSelectionFrame, which casts its action to
 * TOxCDImageAction, so an action given that page must derive from it.
 */
#include "DiscPages.h"
#include "Host/Packages.h"
#include "OxCDBurnerAction.h"
#include "OxCDBurnerBurnISOAction.h"
#include "OxCDBurnerCheckDiscAction.h"
#include "OxCDBurnerCreateISOAction.h"
#include "OxCDBurnerEraseCDRWAction.h"
#include "OxCDBurnerOptions.h"
#include "OxCDBurnerOptionsFrame.h"
#include "OxCDFilesFrame.h"

void OxRegisterDesign() {
    using namespace Ox;
    OptionsService().RegisterOptionsPage<TOxCDOptions, TCDOptionsFrame>();
    TActionService& actions = ActionService();
    actions.RegisterPropertyPages<TOxCDBurnCDAction, TBurnCDFrame, TCDFileSelectionFrame>();
    actions.RegisterPropertyPages<TOxCDCreateISOAction, TCreateISOFrame, TCDFileSelectionFrame>();
    actions.RegisterPropertyPages<TOxCDBurnISOAction, TBurnISOFrame>();
    actions.RegisterPropertyPages<TOxCDCheckReadyAction, TCheckDiscFrame>();
    actions.RegisterPropertyPages<TOxCDEraseCDRWAction, TEraseCDRWFrame>();
}

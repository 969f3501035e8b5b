#include "Registration.h"

#include "Host/ActionService.h"
#include "OxRegframe.h"
#include "Registry/OxRegAction.h"

namespace Ox::OxRegistryReg {
namespace {

template <class... TActions>
void RegisterForDesigner() {
    (ActionService().RegisterPropertyEditor<TActions, TRegRootPropertyEditor>("RegRoot"), ...);
    (ActionService().RegisterPropertyPages<TActions, TReadRegistryFrame>(), ...);
}

} // namespace

void RegisterDesign() {
    ActionService().RegisterPropertyEditor<TReadRegValueAction, TVariablesListPropertyEditor>("OxVariable");
    RegisterForDesigner<TReadRegValueAction, TSetRegValueAction, TDeleteRegValueAction>();
}

} // namespace Ox::OxRegistryReg

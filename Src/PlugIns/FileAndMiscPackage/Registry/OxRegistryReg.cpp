#include "OxRegistryReg.h"

#include "Host/Packages.h"
#include "OxRegAction.h"
#include "Pages/OxRegframe.h"

namespace Ox::OxRegistryReg {
namespace {

void RegisterConstants() {
    const QMetaEnum types = QMetaEnum::fromType<TCustomRegAction::TRegValueType>();
    for (int i = 0; i < types.keyCount(); ++i)
        CoreScriptingService().RegisterConstant(types.key(i), types.value(i));
    const QMetaEnum roots = QMetaEnum::fromType<TCustomRegAction::HKEY>();
    for (int i = 0; i < TCustomRegAction::OfferedRoots().size(); ++i)
        CoreScriptingService().RegisterConstant(roots.key(i), quint32(roots.value(i)));
}

template <class... TActions>
void RegisterForDesigner() {
    (ActionService().RegisterPropertyEditor<TActions, TRegRootPropertyEditor>("RegRoot"), ...);
    (ActionService().RegisterPropertyPages<TActions, TReadRegistryFrame>(), ...);
}

} // namespace

void RegisterActions(bool designer) {
    TActionService& actions = ActionService();
    actions.RegisterAction<TReadRegValueAction>(Category, "OXREADREG");
    actions.RegisterAction<TSetRegValueAction>(Category, "OXSETREG");
    actions.RegisterAction<TDeleteRegValueAction>(Category, "OXDELREG");
    RegisterConstants();
    if (designer) {
        actions.RegisterPropertyEditor<TReadRegValueAction, TVariablesListPropertyEditor>("OxVariable");
        RegisterForDesigner<TReadRegValueAction, TSetRegValueAction, TDeleteRegValueAction>();
    }
}

} // namespace Ox::OxRegistryReg

#include "OxRegistryReg.h"

#include "Host/Packages.h"
#include "OxRegAction.h"

#include <QMetaEnum>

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

} // namespace

void RegisterActions() {
    TActionService& actions = ActionService();
    actions.RegisterAction<TReadRegValueAction>(Category, "OXREADREG");
    actions.RegisterAction<TSetRegValueAction>(Category, "OXSETREG");
    actions.RegisterAction<TDeleteRegValueAction>(Category, "OXDELREG");
    RegisterConstants();
}

} // namespace Ox::OxRegistryReg

/*
 * Adds three action types to the host's action service, each under a category, when OxRegister is
 * called; the load context is not used.
 */
#include "Dependency/OxFileDependencyAction.h"
#include "Host/Packages.h"
#include "Packages/OxDeedworksEncryptPkgAction.h"
#include "Spelling/OxSpellCheckAction.h"

void OxRegister(Ox::IPackageLoadContext&) {
    using namespace Ox;
    TActionService& actions = ActionService();
    actions.RegisterAction<TFileDependencyAction>("Files & Directories", "FILEDEP");
    actions.RegisterAction<TOxSpellCheckAction>("Misc", "HSPELL");
    actions.RegisterAction<TOxDeedworksEncryptPkgAction>("Misc", "HEXPORTOXAP");
}

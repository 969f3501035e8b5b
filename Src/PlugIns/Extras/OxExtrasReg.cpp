#include "Dependency/OxFileDependencyAction.h"
#include "Dependency/Pages/DependencyFrames.h"
#include "Host/Packages.h"
#include "Packages/OxDeedworksEncryptPkgAction.h"
#include "Packages/Pages/EncryptPkgFrame.h"
#include "Spelling/OxSpellCheckAction.h"
#include "Spelling/Pages/SpellCheckFrames.h"

void OxRegister(Ox::IPackageLoadContext& context) {
    using namespace Ox;
    TActionService& actions = ActionService();
    actions.RegisterAction<TFileDependencyAction>("Files & Directories", "FILEDEP");
    actions.RegisterAction<TOxSpellCheckAction>("Misc", "HSPELL");
    actions.RegisterAction<TOxDeedworksEncryptPkgAction>("Misc", "HEXPORTOXAP");
    if (context.IsDesigner()) {
        actions.RegisterPropertyPages<TOxDeedworksEncryptPkgAction, TDeedworksEncryptPkgFrame>();
        actions.RegisterPropertyPages<TFileDependencyAction, TDependencyFileFrame, TDependencyDateFrame>();
        actions.RegisterPropertyPages<TOxSpellCheckAction, TSpellCheckSourceFrame, TSpellCheckOptionsFrame,
                                      TSpellCheckDictionaryFrame>();
    }
}

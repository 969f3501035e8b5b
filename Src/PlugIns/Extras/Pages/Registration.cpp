/*
 * Ties each action type of this plug-in to the pages that edit it.
 */
#include "Dependency/OxFileDependencyAction.h"
#include "Dependency/Pages/DependencyFrames.h"
#include "Host/Packages.h"
#include "Packages/OxDeedworksEncryptPkgAction.h"
#include "Packages/Pages/EncryptPkgFrame.h"
#include "Spelling/OxSpellCheckAction.h"
#include "Spelling/Pages/SpellCheckFrames.h"

void OxRegisterDesign() {
    using namespace Ox;
    TActionService& actions = ActionService();
    // The page casts the action it is given to this type without checking, so it may be paired
    // with no other action.
    actions.RegisterPropertyPages<TOxDeedworksEncryptPkgAction, TDeedworksEncryptPkgFrame>();
    actions.RegisterPropertyPages<TFileDependencyAction, TDependencyFileFrame, TDependencyDateFrame>();
    actions.RegisterPropertyPages<TOxSpellCheckAction, TSpellCheckSourceFrame, TSpellCheckOptionsFrame,
                                  TSpellCheckDictionaryFrame>();
}

#include "Host/ActionService.h"
#include "OxDotNetALAction.h"
#include "OxDotNetMageAction.h"
#include "OxDotNetReg.h"
#include "OxDotNetSNAction.h"
#include "OxDotNetTLBActions.h"
#include "OxMSILAssembler.h"
#include "OxNGen20Actions.h"
#include "OxResgenAction.h"
#include "Pages/FreeOptionsFrames.h"
#include "Pages/MageFrames.h"
#include "Pages/NGen20Frames.h"
#include "Pages/OxMSILAssemblerFrame.h"
#include "Pages/ResGenFrames.h"
#include "Pages/SNFrames.h"
#include "Pages/TLBFrames.h"

namespace Ox {
namespace {

template <class TAction, class... TPages>
void Catalogue(const QString& iconName) {
    ActionService().CatalogueAction<TAction, TPages...>(DotNetToolsCategory, iconName);
}

} // namespace

void CatalogueSdkTools() {
    Catalogue<TOxResGenAction, TResGenFrame, TResGenInputFrame>("RESGEN");
    Catalogue<TOxMageAction, TOxMageActionFrame, TOxMageModeFrame>("MAGE");
    Catalogue<TSNGenerateKeyPair, TSNGenerateKeyPairFrame>("SNGENERATEKEY");
    Catalogue<TSNVerifyAssembly, TSNVerifySNFrame>("SNVERIFY");
    Catalogue<TSNInstallKeyPair, TSNInstallKeyPairFrame>("SNINSTALLKEY");
    Catalogue<TSNExtractPublicKey, TSNExtractKeyFrame>("SNEXTRACTKEY");
    Catalogue<TSNResignAssembly, TSNResignFrame>("SNRESIGN");
    Catalogue<TSNGenericSN, TSNGenericFrame>("RUNSN");
    Catalogue<TALGenericAL, TALGenericFrame>("RUNAL");
    Catalogue<TTLBExportAction, TTLBExportFrame>("TLBEXPORT");
    Catalogue<TTLBImportAction, TTLBImportFrame, TTLBImportSNFrame, TTLBImportReferencesFrame, TTLBImpLoggingFrame>(
        "TLBIMPORT");
    Catalogue<TOxNGen20InstallAction, TNGen20AssemblyFrame, TNGen20OptionsFrame>("NGENINSTALL");
    Catalogue<TOxNGen20UninstallAction, TNGen20AssemblyFrame, TNGen20OptionsFrame>("NGENUNINSTALL");
    Catalogue<TOxNGen20UpdateAction, TNGen20UpdateFrame>("NGENUPDATE");
    Catalogue<TOxMSILAssemblerAction, TMSILAssemblerFrame>("ILASM");
}

} // namespace Ox

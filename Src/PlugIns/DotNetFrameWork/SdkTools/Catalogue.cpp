#include "Host/ActionService.h"
#include "OxDotNetALAction.h"
#include "OxDotNetMageAction.h"
#include "OxDotNetReg.h"
#include "OxDotNetSNAction.h"
#include "OxDotNetTLBActions.h"
#include "OxMSILAssembler.h"
#include "OxNGen20Actions.h"
#include "OxResgenAction.h"

namespace Ox {
namespace {

template <class TAction>
void Catalogue(const QString& iconName) {
    ActionService().CatalogueAction<TAction>(DotNetToolsCategory, iconName);
}

} // namespace

void CatalogueSdkTools() {
    Catalogue<TOxResGenAction>("RESGEN");
    Catalogue<TOxMageAction>("MAGE");
    Catalogue<TSNGenerateKeyPair>("SNGENERATEKEY");
    Catalogue<TSNVerifyAssembly>("SNVERIFY");
    Catalogue<TSNInstallKeyPair>("SNINSTALLKEY");
    Catalogue<TSNExtractPublicKey>("SNEXTRACTKEY");
    Catalogue<TSNResignAssembly>("SNRESIGN");
    Catalogue<TSNGenericSN>("RUNSN");
    Catalogue<TALGenericAL>("RUNAL");
    Catalogue<TTLBExportAction>("TLBEXPORT");
    Catalogue<TTLBImportAction>("TLBIMPORT");
    Catalogue<TOxNGen20InstallAction>("NGENINSTALL");
    Catalogue<TOxNGen20UninstallAction>("NGENUNINSTALL");
    Catalogue<TOxNGen20UpdateAction>("NGENUPDATE");
    Catalogue<TOxMSILAssemblerAction>("ILASM");
}

} // namespace Ox

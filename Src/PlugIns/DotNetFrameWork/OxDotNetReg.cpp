#include "OxDotNetReg.h"

#include "Host/Packages.h"
#include "SdkTools/OxASPNetCompilerAction.h"
#include "SdkTools/OxDotNetASPdotNETIISRegAction.h"
#include "SdkTools/OxDotNetGACAction.h"
#include "SdkTools/OxDotNetRegSvcsAction.h"
#include "SdkTools/OxDotNetRegasmAction.h"

namespace Ox {
namespace {

template <class TAction>
void Offer(const QString& iconName) {
    ActionService().RegisterAction<TAction>(DotNetToolsCategory, iconName);
}

} // namespace
} // namespace Ox

void OxRegister(Ox::IPackageLoadContext&) {
    using namespace Ox;
    Offer<TASPIISRegGeneric>("RUNASPNETREGIIS");
    Offer<TASPNetCompilerAction>("ASPNETCOMPILER");
    Offer<TGACInstallAction>("GACINSTALL");
    Offer<TGACUninstallAction>("GACUNINSTALL");
    Offer<TGACListAction>("GACLIST");
    Offer<TOxRegasmAction>("RUNREGASM");
    Offer<TRegsvcsAction>("REGSVCS");
}

void OxCatalogue() {
    Ox::CatalogueMSBuild();
    Ox::CatalogueAssemblyInfo();
    Ox::CatalogueComReferences();
    Ox::CatalogueCompilers();
    Ox::CatalogueSdkTools();
    Ox::CatalogueExternalTools();
}

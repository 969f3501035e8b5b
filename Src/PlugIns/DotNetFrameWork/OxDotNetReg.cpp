#include "OxDotNetReg.h"

#include "Host/Packages.h"
#include "SdkTools/OxASPNetCompilerAction.h"
#include "SdkTools/OxDotNetASPdotNETIISRegAction.h"
#include "SdkTools/OxDotNetGACAction.h"
#include "SdkTools/OxDotNetRegSvcsAction.h"
#include "SdkTools/OxDotNetRegasmAction.h"
#include "SdkTools/Pages/ASPNetCompilerFrames.h"
#include "SdkTools/Pages/FreeOptionsFrames.h"
#include "SdkTools/Pages/GACFrames.h"
#include "SdkTools/Pages/RegistrationFrames.h"

namespace Ox {
namespace {

template <class TAction, class... TPages>
void Offer(const IPackageLoadContext& context, const QString& iconName) {
    ActionService().RegisterAction<TAction>(DotNetToolsCategory, iconName);
    if (context.IsDesigner())
        ActionService().RegisterPropertyPages<TAction, TPages...>();
}

} // namespace
} // namespace Ox

void OxRegister(Ox::IPackageLoadContext& context) {
    using namespace Ox;
    Offer<TASPIISRegGeneric, TASPdotNetIISInstallFrame>(context, "RUNASPNETREGIIS");
    Offer<TASPNetCompilerAction, TASPNetCompilerFrame, TASPNetTargetFrame, TASPNetStrongNameFrame>(context,
                                                                                                   "ASPNETCOMPILER");
    Offer<TGACInstallAction, TGACInstallFrame>(context, "GACINSTALL");
    Offer<TGACUninstallAction, TGACUninstallFrame>(context, "GACUNINSTALL");
    Offer<TGACListAction, TGACListFrame>(context, "GACLIST");
    Offer<TOxRegasmAction, TOxRegasmActionFrame>(context, "RUNREGASM");
    Offer<TRegsvcsAction, TRegSvcsFrame, TDotNetToolGenericVersionFrame>(context, "REGSVCS");
}

void OxCatalogue() {
    Ox::CatalogueMSBuild();
    Ox::CatalogueAssemblyInfo();
    Ox::CatalogueComReferences();
    Ox::CatalogueCompilers();
    Ox::CatalogueSdkTools();
    Ox::CatalogueExternalTools();
}

#include "OxDotNetReg.h"

#include "Host/Packages.h"

void OxRegister(Ox::IPackageLoadContext&) {}

void OxCatalogue() {
    Ox::CatalogueSdkTools();
}

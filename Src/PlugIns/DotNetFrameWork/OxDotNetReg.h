#pragma once

#include <QString>

namespace Ox {

inline const QString DotNetToolsCategory = ".Net Tools";

// Each family catalogues the classes that it holds without offering them, in a Catalogue.cpp in its folder.

void CatalogueAssemblyInfo();
void CatalogueComReferences();
void CatalogueCompilers();
void CatalogueMSBuild();
void CatalogueSdkTools();
void CatalogueExternalTools();

} // namespace Ox

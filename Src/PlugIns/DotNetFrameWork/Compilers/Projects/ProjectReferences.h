#pragma once

#include "ProjectBuild.h"

namespace Ox {

/// The name, with ".dll" unless it has that in it.
QString WithDllExtension(const QString& name);

/// Adds the assemblies that a Reference element stands for, generating those of a COM library. Throws on failure.
void ResolveReference(const TProjectBuild& build, TXmlNode reference);

} // namespace Ox

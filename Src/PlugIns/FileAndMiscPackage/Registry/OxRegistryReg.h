#pragma once

#include <QString>

namespace Ox::OxRegistryReg {

inline const QString Category = "Registry & Ini";

/// Registers the three registry actions and their script constants, and for the designer their editors and pages.
void RegisterActions(bool designer);

} // namespace Ox::OxRegistryReg

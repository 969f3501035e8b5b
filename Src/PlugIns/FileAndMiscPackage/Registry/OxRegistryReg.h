#pragma once

#include <QString>

namespace Ox::OxRegistryReg {

inline const QString Category = "Registry & Ini";

/// Registers the three registry actions and their script constants. Their editors and pages are in
/// Pages/Registration.h.
void RegisterActions();

} // namespace Ox::OxRegistryReg

#pragma once

namespace Ox::OxRegistryReg {

/// Registers the editors and pages of the three registry actions.
void RegisterDesign();

} // namespace Ox::OxRegistryReg

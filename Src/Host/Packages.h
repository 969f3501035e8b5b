#pragma once

#include "ActionService.h"
#include "Options.h"
#include "ScriptEngine.h"

namespace Ox {

class IPackageLoadContext {
public:
    /// Whether pages and property editors are wanted.
    virtual bool IsDesigner() const = 0;

protected:
    ~IPackageLoadContext() = default;
};

enum class THostKind { Runner, Designer };

/// Loads the action packages that are installed with the host. Throws EOxError for one that does not load.
void LoadPackages(THostKind host);

} // namespace Ox

// What a package exports.
extern "C" {
/// Registers the classes that the package offers, which also puts them into the catalogue.
void OxRegister(Ox::IPackageLoadContext& context);
/// Optional: catalogues the classes that the package holds without offering them.
void OxCatalogue();
}

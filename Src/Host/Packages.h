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

/// Loads every action package that is installed with the host, and for the designer also the design-time part of
/// each. Throws EOxError for one that does not load.
void LoadPackages(THostKind host);

/// For a run, which needs only the packages that its project names: reads the index that the build writes beside
/// each package, and loads a package when a type of it is first asked for. A package without an index loads at once.
void LoadPackagesOnDemand();
/// Loads the packages that give scripts constants, which a project with scripts may use.
void LoadScriptingPackages();

/// Writes what LoadPackagesOnDemand reads about a package: its action types, and whether it gives scripts constants.
void WritePackageIndex(const QString& packagePath, const QString& indexPath);

} // namespace Ox

// What a package exports.
extern "C" {
/// Registers the classes that the package offers, which also puts them into the catalogue.
void OxRegister(Ox::IPackageLoadContext& context);
/// Optional: catalogues the classes that the package holds without offering them.
void OxCatalogue();
/// Exported by the design-time part of a package, beside it: registers the pages, editors and options pages.
void OxRegisterDesign();
}

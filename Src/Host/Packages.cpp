/*
 * Loads action packages, shared libraries that register their classes through exported functions.
 * LoadPackages loads all at once, while LoadPackagesOnDemand fills a static list from the index
 * files and gives the action service callbacks that load from that list when a type is needed.
 * LoadScriptingPackages goes through the same list, so it finds nothing until LoadPackagesOnDemand
 * has run. WritePackageIndex writes the format that ReadIndex parses.
 */
#include "Packages.h"

#include "Platform/System/FileIO.h"
#include "Platform/System/Files.h"
#include "Platform/System/LazyLibrary.h"
#include "Platform/System/Listing.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"

namespace Ox {
namespace {

// The index of a package: a line "type <name>" for each of its action types, and "constants" when it gives
// scripts constants.
const QByteArray TypeLine = "type ";
const QByteArray ConstantsLine = "constants";

struct TLoadContext final : IPackageLoadContext {
    explicit TLoadContext(THostKind host) : Host(host) {}
    bool IsDesigner() const override { return Host == THostKind::Designer; }

    THostKind Host;
};

/// "libOxFile" of ".../libOxFile.so".
QString BaseOf(const QString& packagePath) {
    return packagePath.chopped(3);
}

void LoadPackage(const QString& path, TLoadContext& context) {
    try {
        // Loaded for good, as the classes that it registers live until the program ends.
        const TLazyLibrary package(ToNativePath(path).constData());
        package.Find<decltype(&OxRegister)>("OxRegister")(context);
        if (const auto catalogueClasses = package.FindIfPresent<decltype(&OxCatalogue)>("OxCatalogue"))
            catalogueClasses();
        // Comes after the run-time part, since RegisterOptionsPage sets pages only on options
        // classes that are already registered. For "libOxFile.so" the name is
        // "libOxFile.Design.so".
        const QString design = BaseOf(path) + ".Design.so";
        if (context.IsDesigner() && FileExists(design))
            TLazyLibrary(ToNativePath(design).constData()).Find<decltype(&OxRegisterDesign)>("OxRegisterDesign")();
    } catch (const std::exception& error) {
        // A standard exception from the load leaves as an EOxError, the one type that the
        // suggestion callback of LoadPackagesOnDemand catches.
        throw EOxError("The package " + ExtractFileName(path) + " does not load: " + MessageOf(error));
    }
}

/// The run-time part of each package, by name.
QStringList InstalledPackages() {
    QStringList paths;
    for (const TFileEntry& file : ListDirectory(JoinPath(LibraryFolder(), "packages"), "*.so"))
        if (!file.Name.endsWith(".Design.so"))
            paths << file.Path;
    return paths;
}

struct TIndexedPackage {
    QString Path;
    QStringList TypeNames;
    bool GivesConstants = false;
    bool IsLoaded = false;
};

/// Those of LoadPackagesOnDemand.
std::vector<TIndexedPackage>& IndexedPackages() {
    static std::vector<TIndexedPackage> packages;
    return packages;
}

// The flag is set before the load, so a package is tried once at most, even when its load throws.
void LoadIndexed(TIndexedPackage& package) {
    if (std::exchange(package.IsLoaded, true))
        return;
    TLoadContext context(THostKind::Runner);
    LoadPackage(package.Path, context);
}

TIndexedPackage ReadIndex(const QString& packagePath, const QString& indexPath) {
    TIndexedPackage package{packagePath};
    // A line of neither kind is skipped, such as the "#" line at the top and the empty piece after
    // the last line feed.
    for (const QByteArray& line : ReadFileBytes(indexPath).split('\n')) {
        if (line.startsWith(TypeLine))
            package.TypeNames << QString::fromUtf8(line.mid(TypeLine.size()));
        package.GivesConstants = package.GivesConstants || line == ConstantsLine;
    }
    return package;
}

} // namespace

void LoadPackages(THostKind host) {
    TLoadContext context(host);
    for (const QString& path : InstalledPackages())
        LoadPackage(path, context);
}

void LoadPackagesOnDemand() {
    std::vector<TIndexedPackage>& packages = IndexedPackages();
    QStringList typeNames;
    for (const QString& path : InstalledPackages()) {
        const QString index = BaseOf(path) + ".types";
        packages.push_back(FileExists(index) ? ReadIndex(path, index) : TIndexedPackage{path});
        typeNames << packages.back().TypeNames;
    }
    // No lookup by type could lead to such a package, so it loads now, also when its index exists
    // but lists no types. The list is complete by then, so loading never runs while it still
    // grows.
    for (TIndexedPackage& package : packages)
        if (package.TypeNames.isEmpty())
            LoadIndexed(package);

    // The callbacks outlive this call, so they fetch the static list and capture nothing.
    ActionService().SetClassLoader(
        [](const QString& typeName) {
            for (TIndexedPackage& package : IndexedPackages())
                if (package.TypeNames.contains(typeName))
                    LoadIndexed(package);
        },
        typeNames,
        [] {
            for (TIndexedPackage& package : IndexedPackages()) {
                // Caught for each package, so that one failure does not keep the rest from
                // loading.
                try {
                    LoadIndexed(package);
                } catch (const EOxError&) { // Only a suggestion is looked for; a package that does not load has none.
                }
            }
        });
}

void LoadScriptingPackages() {
    for (TIndexedPackage& package : IndexedPackages())
        if (package.GivesConstants)
            LoadIndexed(package);
}

// Needs a process that has loaded no other package: the classes and constants come from services
// that the whole program shares, so those of another package would get into this index too.
void WritePackageIndex(const QString& packagePath, const QString& indexPath) {
    TLoadContext context(THostKind::Runner);
    LoadPackage(packagePath, context);
    QByteArray index = "# Written by the build: a run loads " + ExtractFileName(packagePath).toUtf8() +
                       " only for a project that names one of these types, or that holds scripts when it gives them "
                       "constants.\n";
    for (const TActionClass& each : ActionService().Classes())
        index += TypeLine + each.TypeName.toUtf8() + '\n';
    if (!CoreScriptingService().Constants().isEmpty())
        index += ConstantsLine + '\n';
    WriteFileBytes(indexPath, index);
}

} // namespace Ox

#include "Packages.h"

#include "Platform/System/Listing.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"

#include <QLibrary>

namespace Ox {
namespace {

struct TLoadContext final : IPackageLoadContext {
    explicit TLoadContext(THostKind host) : Host(host) {}
    bool IsDesigner() const override { return Host == THostKind::Designer; }

    THostKind Host;
};

void LoadPackage(const QString& path, TLoadContext& context) {
    QLibrary library(QFile::decodeName(ToNativePath(path))); // It stays loaded.
    const auto registerClasses = reinterpret_cast<decltype(&OxRegister)>(library.resolve("OxRegister"));
    if (!registerClasses)
        throw EOxError(library.errorString());
    registerClasses(context);
    if (const auto catalogueClasses = library.resolve("OxCatalogue"))
        catalogueClasses();
}

} // namespace

void LoadPackages(THostKind host) {
    TLoadContext context(host);
    for (const TFileEntry& package : ListDirectory(JoinPath(LibraryFolder(), "packages"), "*.so")) {
        try {
            LoadPackage(package.Path, context);
        } catch (const std::exception& error) {
            throw EOxError("The package " + package.Name + " does not load: " + MessageOf(error));
        }
    }
}

} // namespace Ox

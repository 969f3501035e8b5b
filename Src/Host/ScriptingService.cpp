/*
 * Holds the registry of constants and methods that scripts may use, and creates the script engine
 * from a library that is loaded when first needed.
 */
#include "Iterator.h"
#include "Platform/System/Errors.h"
#include "Platform/System/LazyLibrary.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"
#include "ScriptEngine.h"

namespace Ox {

bool TScriptingService::HasMethod(const QMetaObject& type, const QString& name) const {
    return std::ranges::any_of(FMethods,
                               [&](const auto& each) { return each.second == name && type.inherits(each.first); });
}

TScriptingService& CoreScriptingService() {
    // Built on the first call and shared from then on; iterators offer ExitLoop from the start.
    static TScriptingService service = [] {
        TScriptingService hostsOwn;
        hostsOwn.RegisterScriptMethod<TOxBaseIterator>("ExitLoop");
        return hostsOwn;
    }();
    return service;
}
std::unique_ptr<TScriptEngine> TScriptEngine::Create(TVariables& variables) {
    // The function is looked up once. If that throws, the static stays uninitialized, so the next
    // call tries to load the library again.
    static const auto create = [] {
        try {
            const TLazyLibrary library(ToNativePath(JoinPath(LibraryFolder(), "libTolvik.Scripts.so")).constData());
            return library.Find<decltype(&OxCreateScriptEngine)>("OxCreateScriptEngine");
        } catch (const EOxError& error) {
            throw EOxError("Scripts cannot run: " + MessageOf(error));
        }
    }();
    return std::unique_ptr<TScriptEngine>(create(variables));
}

} // namespace Ox

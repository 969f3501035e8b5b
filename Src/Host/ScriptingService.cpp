#include "Iterator.h"
#include "Platform/System/Paths.h"
#include "Platform/System/Settings.h"
#include "ScriptEngine.h"

#include <QFile>
#include <QLibrary>

namespace Ox {

bool TScriptingService::HasMethod(const QMetaObject& type, const QString& name) const {
    return std::ranges::any_of(FMethods,
                               [&](const auto& each) { return each.second == name && type.inherits(each.first); });
}

TScriptingService& CoreScriptingService() {
    static TScriptingService service = [] {
        TScriptingService hostsOwn;
        hostsOwn.RegisterScriptMethod<TOxBaseIterator>("ExitLoop");
        return hostsOwn;
    }();
    return service;
}
std::unique_ptr<TScriptEngine> TScriptEngine::Create(TVariables& variables) {
    static const auto create = [] {
        QLibrary library(QFile::decodeName(ToNativePath(JoinPath(LibraryFolder(), "libTolvik.Scripts.so"))));
        const auto found = reinterpret_cast<decltype(&OxCreateScriptEngine)>(library.resolve("OxCreateScriptEngine"));
        if (!found)
            throw EOxError("Scripts cannot run: " + library.errorString());
        return found;
    }();
    return std::unique_ptr<TScriptEngine>(create(variables));
}

} // namespace Ox

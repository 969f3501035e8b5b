#pragma once

#include <QString>

namespace Ox {

/// A shared library that is loaded when it is first needed, rather than linked: a run that needs none of it then does
/// not map and bind it as it starts, which for a short run costs more than its work.
class TLazyLibrary {
public:
    /// Throws EOxError when the library cannot be loaded.
    explicit TLazyLibrary(const char* fileName);

    /// Throws EOxError when the library lacks the function.
    template <class TFunction>
    TFunction Find(const char* name) const {
        return reinterpret_cast<TFunction>(Address(name));
    }

    /// Null when the library lacks the function.
    template <class TFunction>
    TFunction FindIfPresent(const char* name) const {
        return reinterpret_cast<TFunction>(AddressIfPresent(name));
    }

private:
    void* Address(const char* name) const;
    void* AddressIfPresent(const char* name) const;

    QString FFileName;
    void* FHandle;
};

/// The functions of a library, a class with a TLazyLibrary `Library` and OX_LAZY_FUNCTION members, loaded when this is
/// first called. Throws EOxError as long as they cannot be loaded.
template <class TFunctions>
const TFunctions& Loaded() {
    static const TFunctions functions;
    return functions;
}

} // namespace Ox

/// A member named after a function of the library, for a class that has a TLazyLibrary `Library` declared before it.
#define OX_LAZY_FUNCTION(name) const decltype(&::name) name = Library.Find<decltype(&::name)>(#name)

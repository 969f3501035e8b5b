#include "LazyLibrary.h"

#include "Errors.h"

#include <dlfcn.h>

namespace Ox {

TLazyLibrary::TLazyLibrary(const char* fileName)
    : FFileName(fileName), FHandle(dlopen(fileName, RTLD_LAZY | RTLD_LOCAL)) {
    if (!FHandle)
        throw EOxError(FFileName + " cannot be loaded: " + dlerror());
}

void* TLazyLibrary::Address(const char* name) const {
    void* address = AddressIfPresent(name);
    if (!address)
        throw EOxError(FFileName + " lacks " + name);
    return address;
}

void* TLazyLibrary::AddressIfPresent(const char* name) const {
    return dlsym(FHandle, name);
}

} // namespace Ox

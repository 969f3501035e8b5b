// GCC 12's ThreadSanitizer takes every call of clone() for a fork. With CLONE_VM, as QProcess starts a program, the
// child shares the parent's memory, and so the sanitizer's records of it: its bookkeeping for a fork runs there twice,
// for the parent and for the child, and leaves it blind to every later lock of the thread that started the program.
// Such a child does nothing but exec the program, so it goes past the sanitizer to the C library's clone().

#if defined(__SANITIZE_THREAD__)

#include <cstdarg>
#include <dlfcn.h>
#include <sched.h>

extern "C" int clone(int (*run)(void*), void* stack, int flags, void* argument, ...) noexcept {
    va_list rest;
    va_start(rest, argument);
    auto* parentId = va_arg(rest, pid_t*);
    auto* tls = va_arg(rest, void*);
    auto* childId = va_arg(rest, pid_t*);
    va_end(rest);
    using TClone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const auto libc = reinterpret_cast<TClone>(dlsym(dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD), "clone"));
    return libc(run, stack, flags, argument, parentId, tls, childId);
}

#endif

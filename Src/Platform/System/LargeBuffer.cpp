#include "LargeBuffer.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace Ox {

void PreferHugePages(const void* start, size_t size) {
    constexpr size_t smallest = 8 * 1024 * 1024;
    if (size < smallest)
        return;
    const auto address = reinterpret_cast<uintptr_t>(start);
    const uintptr_t offset = address % sysconf(_SC_PAGESIZE);
    // Only a hint: where the system refuses it, the buffer works all the same.
    madvise(reinterpret_cast<void*>(address - offset), size + offset, MADV_HUGEPAGE);
}

} // namespace Ox

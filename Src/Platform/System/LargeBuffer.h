#pragma once

#include <cstddef>

namespace Ox {

/// Asks the system to back a large buffer with huge pages, before it is first written to. Otherwise most of the time
/// that a big file takes goes into page faults. It does nothing for a small buffer.
void PreferHugePages(const void* start, size_t size);

/// For all the room of a QString or QByteArray.
void PreferHugePages(const auto& buffer) {
    PreferHugePages(buffer.constData(), buffer.capacity() * sizeof *buffer.constData());
}

} // namespace Ox

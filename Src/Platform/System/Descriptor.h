/*
 * Closes a file descriptor when its owner dies; -1 stands for none, and ownership can be moved but
 * not copied.
 */
#pragma once

#include <unistd.h>
#include <utility>

namespace Ox::Posix {

/// Owns a file descriptor.
class TDescriptor {
public:
    TDescriptor() = default;
    explicit TDescriptor(int descriptor) : FDescriptor(descriptor) {}
    TDescriptor(TDescriptor&& other) noexcept : FDescriptor(other.Release()) {}
    // `other` leaves with the descriptor held before and closes it; moving one onto itself keeps
    // it.
    TDescriptor& operator=(TDescriptor other) noexcept {
        std::swap(FDescriptor, other.FDescriptor);
        return *this;
    }
    ~TDescriptor() {
        if (FDescriptor >= 0)
            close(FDescriptor);
    }

    int Get() const { return FDescriptor; }
    int Release() { return std::exchange(FDescriptor, -1); }
    explicit operator bool() const { return FDescriptor >= 0; }

private:
    int FDescriptor = -1;
};

} // namespace Ox::Posix

#include "Clock.h"

#include <thread>

namespace Ox::Clock {
namespace {

constexpr std::chrono::nanoseconds LongestNap = std::chrono::milliseconds(10);
std::atomic<std::chrono::milliseconds::rep> Offset = 0;

} // namespace

TTime Now() {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(Offset.load());
}

bool Sleep(std::chrono::milliseconds duration, const std::atomic<bool>* stop) {
    for (const TTime end = Now() + duration; Now() < end;) {
        if (stop && *stop)
            return false;
        std::this_thread::sleep_for(std::min(end - Now(), LongestNap));
    }
    return true;
}

void Advance(std::chrono::milliseconds duration) {
    Offset += duration.count();
}

} // namespace Ox::Clock

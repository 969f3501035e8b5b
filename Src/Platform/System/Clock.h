#pragma once

#include <atomic>
#include <chrono>

/// The clock behind every wait and time-out. Tests move it forward instead of waiting.
namespace Ox::Clock {

using TTime = std::chrono::steady_clock::time_point;

TTime Now();
/// Says whether the whole time has passed; `stop`, set from any thread, ends the wait early.
bool Sleep(std::chrono::milliseconds duration, const std::atomic<bool>* stop = nullptr);
void Advance(std::chrono::milliseconds duration);

} // namespace Ox::Clock

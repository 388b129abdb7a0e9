#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

namespace {
// A longer frame (a breakpoint, a dragged window) counts as this long so the game does not leap.
constexpr float kLongestFrame = 0.25f;
} // namespace

FramePacer::FramePacer() : last_(std::chrono::steady_clock::now()) {}

float FramePacer::Wait(int targetFrameRate)
{
    using Clock = std::chrono::steady_clock;
    if (targetFrameRate > 0) {
        const auto due = last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
        std::this_thread::sleep_until(due);
    }
    const Clock::time_point now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return std::min(seconds, kLongestFrame);
}

} // namespace engine

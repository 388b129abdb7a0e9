#pragma once
#include <chrono>

namespace engine {

// Keeps a window loop at a target frame rate and measures each frame's real length.
class FramePacer {
public:
    // Starts the clock now.
    FramePacer();
    // Sleeps until the next frame is due at the given rate (none for 0 or less) and returns the
    // real seconds since the previous call, at most a quarter of a second.
    float Wait(int targetFrameRate);

private:
    std::chrono::steady_clock::time_point last_;
};

} // namespace engine

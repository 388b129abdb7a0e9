#pragma once
#include <cstdint>

namespace engine {

// The frame clock. Inside a physics step the delta is the fixed step.
class Time {
public:
    // Seconds of scaled time since the last frame (the fixed step inside a physics step).
    static float deltaTime();
    // Seconds of real time since the last frame.
    static float unscaledDeltaTime();
    // Scaled seconds since the run began.
    static double time();
    // Unscaled seconds since the run began.
    static double unscaledTime();
    // Real seconds since the run began (the unscaled clock in headless runs).
    static double realtimeSinceStartup();
    // How fast scaled time runs (0 pauses it).
    static float timeScale();
    // Sets how fast scaled time runs; negative values count as 0.
    static void SetTimeScale(float scale);
    // Length of one physics step in seconds.
    static float fixedDeltaTime();
    // Sets the length of one physics step (positive).
    static void SetFixedDeltaTime(float seconds);
    // Frames begun since the run began (1 during the first frame).
    static std::int64_t frameCount();
    // Physics steps run since the run began.
    static std::int64_t physicsStepCount();
    // True while physics steps are being run.
    static bool inPhysicsStep();

private:
    static void BeginFrame(float unscaledDelta);
    static void BeginPhysicsStep();
    static void EndPhysicsStep();
    static void Reset();

    friend class World;
};

} // namespace engine

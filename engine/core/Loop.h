#pragma once
#include "engine/core/Event.h"

#include <functional>

namespace engine {

// The frame loop: starts, physics steps, frame updates, late updates, routines and destruction.
class Loop {
public:
    // Runs one frame of the given real length in seconds.
    static void RunFrame(float unscaledDelta);
    // Runs frames of a fixed length, as headless runs do.
    static void RunFrames(int count, float unscaledDelta);
    // Destroys every object and scene (their handlers run), ends every routine, resets the clock, then runs
    // every reset step added with AtShutdown: the world starts clean, as at the start of the run.
    static void Shutdown();
    // Adds a step that runs at the end of every shutdown, in the order added, to reset state kept outside the objects.
    static void AtShutdown(std::function<void()> reset);
    // Raised at the start of each frame, before the physics steps.
    static Event<>& frameStarted();
    // Raised after the behaviours' handlers of each physics step, with the step length.
    static Event<float>& physicsStepped();
    // Raised at the end of each frame, after the late updates and the end-of-frame routines, before destroyed objects go.
    static Event<>& frameEnding();
};

} // namespace engine

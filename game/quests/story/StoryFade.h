#pragma once
#include <functional>

// The fade the story scenes use: to black in 0.5 s (ease-in sine), back in 1 s (ease-in cubic).
class StoryFade {
public:
    // Fades to black, runs atBlack and fades back; without a fader atBlack runs at once.
    static void Run(std::function<void()> atBlack);
};

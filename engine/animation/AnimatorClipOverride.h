#pragma once
#include <string>

namespace engine {

// A clip of the base controller that a model's own clip replaces, and that clip's length.
struct AnimatorClipOverride {
    // The name of the base controller's clip.
    std::string baseClip;
    // Seconds the replacing clip lasts.
    float length = 0.0f;
};

} // namespace engine

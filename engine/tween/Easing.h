#pragma once
#include "engine/tween/EaseType.h"

namespace engine {

class AnimationCurve;

// The ease functions: progress 0..1 in, eased progress out (0 at 0 and 1 at 1; back and elastic overshoot).
class Easing {
public:
    // Adds the ease type's value names to the content registry.
    static void Register();
    // The eased progress of t (clamped to 0..1); Custom uses the curve, or is linear without one (or without keys).
    static float Evaluate(EaseType type, float t, const AnimationCurve* curve = nullptr);
};

} // namespace engine

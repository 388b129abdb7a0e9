#pragma once
#include "engine/animation/AnimationCurve.h"

#include <functional>

#include <glm/vec4.hpp>

namespace engine {

// The rarely read parts of a tween, kept apart so that a frame walks compact tweens; they stay in
// place while the tween list grows, so a callback may start tweens while it runs.
struct TweenCallbacks {
    // The custom ease curve, for EaseType::Custom.
    AnimationCurve curve;
    // Runs when the tween ends.
    std::function<void()> onComplete;
    // Receives each new value of a value tween.
    std::function<void(glm::vec4)> onValue;
};

} // namespace engine

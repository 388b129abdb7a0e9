#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/EaseType.h"

#include <glm/vec3.hpp>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

// One element of the main menu's intro: where it moves from and to, and when.
struct AnimateComponent {
    // Adds the type to the content registry.
    static void Register();
    // The element that moves.
    engine::Ref<engine::RectTransform> component;
    // Fades in when set.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // Anchored end position.
    glm::vec3 EndPos{0.0f};
    // Anchored start position.
    glm::vec3 StartPos{0.0f};
    // Seconds of the move and the fade.
    float animationDuration = 0.0f;
    // Seconds before they start.
    float animationDelay = 0.0f;
    // Ease of both.
    engine::EaseType easingType = engine::EaseType::Linear;
};

#pragma once
#include "engine/tween/EaseType.h"
#include "game/ui/animation/BaseTweenAnimation.h"

#include <glm/vec2.hpp>

// Tweens its object by a random offset drawn per axis from a range.
class RandomizeMoveTween : public BaseTweenAnimation {
public:
    // Adds the type to the content registry.
    static void Register();
    // Range (min, max) of the x offset.
    glm::vec2 _randXMove{-1.0f, 1.0f};
    // Range (min, max) of the y offset.
    glm::vec2 _randYMove{-1.0f, 1.0f};
    // Range (min, max) of the z offset.
    glm::vec2 _randZMove{-1.0f, 1.0f};
    // Seconds the tween takes.
    float _duration = 1.0f;
    // Ease of the tween.
    engine::EaseType _easing = engine::EaseType::Linear;

    void DoTweenAnimation() override;
};

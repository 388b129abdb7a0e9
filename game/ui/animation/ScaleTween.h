#pragma once
#include "engine/tween/EaseType.h"
#include "game/ui/animation/BaseTweenAnimation.h"

#include <glm/vec3.hpp>

// Tweens its object's local scale to a final scale, optionally putting the old scale back after.
class ScaleTween : public BaseTweenAnimation {
public:
    // Adds the type to the content registry.
    static void Register();
    // The scale tweened to.
    glm::vec3 _finalScale{0.0f};
    // Seconds the tween takes.
    float _duration = 1.0f;
    // Ease of the tween.
    engine::EaseType _easing = engine::EaseType::Linear;
    // Put the scale from before the tween back when it ends or is cancelled.
    bool _returnValueAfterAnimation = false;

    void DoTweenAnimation() override;
    void CancelTween() override;

private:
    glm::vec3 rememberedScale{1.0f};
};

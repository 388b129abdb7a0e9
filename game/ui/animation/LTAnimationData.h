#pragma once
#include "engine/tween/EaseType.h"
#include "game/ui/animation/LTAnimationType.h"
#include "game/ui/animation/LTValueSource.h"

#include <glm/vec3.hpp>

// An editor-authored animation preset: which property moves, from and to what, and when.
struct LTAnimationData {
    // Adds the type to the content registry.
    static void Register();
    // The property animated.
    LTAnimationType AnimationTypeEnum = LTAnimationType::None;
    // Custom: the object is set to ValueFrom before the animation.
    LTValueSource ValueFromUsedEnum = LTValueSource::Object;
    // Start value.
    glm::vec3 ValueFrom{0.0f};
    // Custom: the target is ValueTo; Object: the object's current value.
    LTValueSource ValueToUsedEnum = LTValueSource::Object;
    // The target is added to the object's current value.
    bool IsAddValueFrom = false;
    // Target value.
    glm::vec3 ValueTo{0.0f};
    // Put the value captured before the animation back afterwards.
    bool ChangeBackToOrigValue = false;
    // Seconds before the tween starts.
    float StartDelay = 0.0f;
    // Seconds the tween takes.
    float Duration = 0.0f;
    // Every wait and tween of the play runs on unscaled time.
    bool IgnoreTimeScale = false;
    // Ease curve of the tween.
    engine::EaseType Easing = engine::EaseType::Linear;
};

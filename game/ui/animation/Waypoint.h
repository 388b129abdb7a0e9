#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/EaseType.h"

// One stop of a waypoint chain: where to go, and how the leg that leaves it runs.
struct Waypoint {
    // Adds the type to the content registry.
    static void Register();
    // Whose world position and rotation the stop is.
    engine::Ref<engine::Transform> target;
    // Also turn towards the next stop's rotation on the leg that leaves this one.
    bool alsoRotateToTarget = true;
    // Seconds of the leg that leaves this stop.
    float duration = 0.0f;
    // Ease of that leg.
    engine::EaseType easing = engine::EaseType::InOutSine;
};

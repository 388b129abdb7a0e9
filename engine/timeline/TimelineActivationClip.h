#pragma once
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// A span of a timeline's activation track: the object is active from start until end.
struct TimelineActivationClip {
    // Adds the type to the content registry.
    static void Register();
    // The object switched.
    Ref<GameObject> target;
    // Seconds from the timeline's start at which the object shows.
    float start = 0.0f;
    // Seconds from the timeline's start at which it hides again.
    float end = 0.0f;
};

} // namespace engine

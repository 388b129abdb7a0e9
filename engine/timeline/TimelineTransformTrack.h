#pragma once
#include "engine/core/Ref.h"
#include "engine/timeline/TimelineTransformKey.h"

#include <vector>

namespace engine {

class Transform;

// A transform animation track: the target's local pose follows the keys, linearly between them.
struct TimelineTransformTrack {
    // Adds the type to the content registry.
    static void Register();
    // The transform moved.
    Ref<Transform> target;
    // The keys, in time order.
    std::vector<TimelineTransformKey> keys;

    // Places the target at its pose of the time (held at the first and last key); nothing without keys.
    void Evaluate(float time) const;
};

} // namespace engine

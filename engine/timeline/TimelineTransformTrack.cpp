/*
 * Registers the track's fields and poses its target by finding the two keys around a time and
 * blending between them.
 */
#include "engine/timeline/TimelineTransformTrack.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

void TimelineTransformTrack::Register()
{
    TypeRegistry::Record<TimelineTransformTrack>("TimelineTransformTrack")
        .Field("target", &TimelineTransformTrack::target)
        .Field("keys", &TimelineTransformTrack::keys);
}

void TimelineTransformTrack::Evaluate(float time) const
{
    if (!target || keys.empty()) return;
    // Ends as the index of the first key later than the time, which relies on the keys being in
    // time order.
    std::size_t next = 0;
    while (next < keys.size() && keys[next].time <= time) ++next;
    const TimelineTransformKey& from = keys[next == 0 ? 0 : next - 1];
    const TimelineTransformKey& to = keys[next < keys.size() ? next : keys.size() - 1];
    const float span = to.time - from.time;
    // Keys at 1 and 3 with a time of 1.5 give 0.25. Before the first key or after the last, both
    // ends are the same key, so the span is 0 and the pose holds.
    const float t = span > 0.0f ? (time - from.time) / span : 0.0f;
    target->SetLocalPosition(from.position + (to.position - from.position) * t);
    target->SetLocalRotation(glm::slerp(glm::quat(glm::radians(from.rotation)), glm::quat(glm::radians(to.rotation)), t));
}

} // namespace engine

/*
 * Binds the key's time and local pose to field names in the content registry;
 * TimelineTransformTrack::Evaluate blends between such keys.
 */
#include "engine/timeline/TimelineTransformKey.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void TimelineTransformKey::Register()
{
    TypeRegistry::Record<TimelineTransformKey>("TimelineTransformKey")
        .Field("time", &TimelineTransformKey::time)
        .Field("position", &TimelineTransformKey::position)
        .Field("rotation", &TimelineTransformKey::rotation);
}

} // namespace engine

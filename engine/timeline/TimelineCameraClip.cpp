/*
 * Binds the camera clip's field names to its members for the content registry; TimelinePlayer
 * picks the clip to show from start and end.
 */
#include "engine/timeline/TimelineCameraClip.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

void TimelineCameraClip::Register()
{
    TypeRegistry::Record<TimelineCameraClip>("TimelineCameraClip")
        .Field("camera", &TimelineCameraClip::camera)
        .Field("start", &TimelineCameraClip::start)
        .Field("end", &TimelineCameraClip::end)
        .Field("blendTime", &TimelineCameraClip::blendTime);
}

} // namespace engine

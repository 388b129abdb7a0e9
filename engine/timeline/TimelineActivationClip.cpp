/*
 * Binds the activation clip's field names to its members for the content registry;
 * TimelinePlayer::Evaluate later reads them to switch the target.
 */
#include "engine/timeline/TimelineActivationClip.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

void TimelineActivationClip::Register()
{
    TypeRegistry::Record<TimelineActivationClip>("TimelineActivationClip")
        .Field("target", &TimelineActivationClip::target)
        .Field("start", &TimelineActivationClip::start)
        .Field("end", &TimelineActivationClip::end);
}

} // namespace engine

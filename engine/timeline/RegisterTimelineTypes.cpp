/*
 * Calls the Register of the timeline's clip, key, track and cue records and then of
 * TimelinePlayer, whose fields hold lists of those records; a new timeline type needs its call
 * added here.
 */
#include "engine/timeline/RegisterTimelineTypes.h"

#include "engine/timeline/TimelineActivationClip.h"
#include "engine/timeline/TimelineAudioCue.h"
#include "engine/timeline/TimelineCameraClip.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/timeline/TimelineTransformKey.h"
#include "engine/timeline/TimelineTransformTrack.h"

namespace engine {

void RegisterTimelineTypes()
{
    TimelineActivationClip::Register();
    TimelineTransformKey::Register();
    TimelineTransformTrack::Register();
    TimelineCameraClip::Register();
    TimelineAudioCue::Register();
    TimelinePlayer::Register();
}

} // namespace engine

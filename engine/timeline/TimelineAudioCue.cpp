/*
 * Registers the audio cue's fields and plays a cue when TimelinePlayer::Evaluate passes its time.
 */
#include "engine/timeline/TimelineAudioCue.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

void TimelineAudioCue::Register()
{
    TypeRegistry::Record<TimelineAudioCue>("TimelineAudioCue")
        .Field("time", &TimelineAudioCue::time)
        .Field("source", &TimelineAudioCue::source)
        .Field("clip", &TimelineAudioCue::clip);
}

// A cue without a source is silent; one without a clip starts the source itself.
void TimelineAudioCue::Play() const
{
    if (!source) return;
    if (clip) source->PlayOneShot(clip);
    else source->Play();
}

} // namespace engine

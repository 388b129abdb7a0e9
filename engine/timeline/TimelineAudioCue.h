#pragma once
#include "engine/core/Ref.h"

#include <memory>

namespace engine {

class AudioClip;
class AudioSource;

// A cue of a timeline's audio track: the source plays the clip (or its own clip) at the time.
struct TimelineAudioCue {
    // Adds the type to the content registry.
    static void Register();
    // Seconds from the timeline's start.
    float time = 0.0f;
    // The source that plays.
    Ref<AudioSource> source;
    // The clip played once; none: the source's own clip.
    std::shared_ptr<AudioClip> clip;

    // Plays the cue.
    void Play() const;
};

} // namespace engine

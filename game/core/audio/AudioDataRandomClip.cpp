/*
 * Picks a random clip for a sound entry, and registers the type on top of AudioData so that the
 * inherited fields are kept.
 */
#include "game/core/audio/AudioDataRandomClip.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"

std::shared_ptr<engine::AudioClip> AudioDataRandomClip::GetClip() const
{
    if (SoundClips.empty()) return nullptr;
    // The size is passed as the upper bound, which relies on Range leaving it out: three clips
    // give index 0, 1 or 2.
    return SoundClips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(SoundClips.size())))];
}

void AudioDataRandomClip::Register()
{
    engine::TypeRegistry::Record<AudioDataRandomClip>("AudioDataRandomClip")
        .Base<AudioData>()
        .Field("SoundClips", &AudioDataRandomClip::SoundClips);
}

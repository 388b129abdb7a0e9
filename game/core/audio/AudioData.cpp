/*
 * Builds sound entries and answers which clip to play and how loud. Both constructors end in the
 * one that takes a name, which fills in missing ranges. The two getters are virtual, so a derived
 * entry can choose its clip or volume differently.
 */
#include "game/core/audio/AudioData.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"

namespace {
constexpr glm::vec2 kUnitRange{1.0f, 1.0f};
}

// A null clip gives an empty name. The clip is copied here, not moved, because the same argument
// list also reads its name.
AudioData::AudioData(std::shared_ptr<engine::AudioClip> clip, bool randomizeVolume, std::optional<glm::vec2> volumeRange,
                     std::optional<glm::vec2> pitchRange)
    : AudioData(clip ? clip->name() : std::string(), clip, randomizeVolume, volumeRange, pitchRange)
{
}

AudioData::AudioData(std::string name, std::shared_ptr<engine::AudioClip> clip, bool randomizeVolume, std::optional<glm::vec2> volumeRange,
                     std::optional<glm::vec2> pitchRange)
    : AudioName(std::move(name)), SoundClip(std::move(clip)), IsRandomizeVolume(randomizeVolume),
      VolumeRange(volumeRange.value_or(kUnitRange)), PitchRange(pitchRange.value_or(kUnitRange))
{
}

std::shared_ptr<engine::AudioClip> AudioData::GetClip() const { return SoundClip; }

// Each random call draws again, so keep the result if one play needs it twice. With a range of
// (0.5, 0.8) and no randomising, the answer is 0.5.
float AudioData::GetVolume() const { return IsRandomizeVolume ? engine::Random::Range(VolumeRange.x, VolumeRange.y) : VolumeRange.x; }

void AudioData::Register()
{
    engine::TypeRegistry::Record<AudioData>("AudioData")
        .Field("AudioName", &AudioData::AudioName)
        .Field("SoundClip", &AudioData::SoundClip)
        .Field("IsRandomizeVolume", &AudioData::IsRandomizeVolume)
        .Field("VolumeRange", &AudioData::VolumeRange)
        .Field("IsRandomizePitch", &AudioData::IsRandomizePitch)
        .Field("PitchRange", &AudioData::PitchRange);
}

#pragma once
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace engine {
class AudioClip;
}

// A named sound of the audio manager: its clip and how loud it plays.
class AudioData {
public:
    // Adds the type to the content registry.
    static void Register();
    // The name callers play the sound by.
    std::string AudioName;
    // The clip.
    std::shared_ptr<engine::AudioClip> SoundClip;
    // Draw the volume from VolumeRange at each play.
    bool IsRandomizeVolume = false;
    // x: the volume (or lower bound when random); y: upper bound when random.
    glm::vec2 VolumeRange{1.0f, 1.0f};
    // Carried with the entry; playback does not use it.
    bool IsRandomizePitch = false;
    // Carried with the entry; playback does not use it.
    glm::vec2 PitchRange{1.0f, 1.0f};

    AudioData() = default;
    // An entry named after the clip; missing ranges are (1, 1).
    AudioData(std::shared_ptr<engine::AudioClip> clip, bool randomizeVolume, std::optional<glm::vec2> volumeRange = {},
              std::optional<glm::vec2> pitchRange = {});
    // An entry with its own name; missing ranges are (1, 1).
    AudioData(std::string name, std::shared_ptr<engine::AudioClip> clip, bool randomizeVolume, std::optional<glm::vec2> volumeRange = {},
              std::optional<glm::vec2> pitchRange = {});
    virtual ~AudioData() = default;

    // The clip to play.
    virtual std::shared_ptr<engine::AudioClip> GetClip() const;
    // The volume to play at: drawn uniformly from VolumeRange when random, else VolumeRange.x.
    virtual float GetVolume() const;
};

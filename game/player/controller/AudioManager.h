#pragma once
#include <memory>

#include <glm/vec3.hpp>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace Trekkor {

// One-shot sounds of the controller at points in the world.
class AudioManager {
public:
    // Plays the clip once on a new object at the position that removes itself after the clip; the source, or null without a clip.
    static engine::AudioSource* PlayClipAt(const std::shared_ptr<engine::AudioClip>& clip, glm::vec3 position, float spatialBlend = 1.0f,
                                           float minDistance = 1.0f, float maxDistance = 50.0f, float volume = 1.0f,
                                           float reverbZoneMix = 1.0f);
    // Sets the clip and each setting of 0 or more on the source, then plays it; nothing without a clip or a source.
    static void ConfigureAndPlay(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip, float spatialBlend = -1.0f,
                                 float minDistance = -1.0f, float maxDistance = -1.0f, float volume = -1.0f, float reverbZoneMix = -1.0f);
};

} // namespace Trekkor

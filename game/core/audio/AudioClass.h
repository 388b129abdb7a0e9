#pragma once
#include <memory>

namespace engine {
class AudioClip;
}

// A sound clip with the volume it is meant to play at.
struct AudioClass {
    // Adds the type to the content registry.
    static void Register();
    // The volume, 0 to 1.
    float AudioVolume = 0.75f;
    // The clip.
    std::shared_ptr<engine::AudioClip> AudioClip;
};

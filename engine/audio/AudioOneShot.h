#pragma once
#include <memory>

namespace engine {

class AudioClip;

// One overlapping play of a clip on a source.
struct AudioOneShot {
    // The clip played.
    std::shared_ptr<const AudioClip> clip;
    // Factor on the source's gain.
    float volumeScale = 1.0f;
    // The backend voice that plays it.
    int voice = -1;
};

} // namespace engine

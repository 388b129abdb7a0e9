#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// A burst of particles started by Play; it keeps when it was started (not drawn yet).
class ParticleSystem : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Length of one burst in seconds.
    float duration = 1.0f;

    // Starts a burst from the beginning.
    void Play();
    // True while a burst runs.
    bool isPlaying() const;
    // Number of bursts started.
    int playCount() const { return plays_; }

private:
    double startedAt_ = -1.0;
    int plays_ = 0;
};

} // namespace engine

#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A particle effect started by Play and ended by Stop (or by its duration when it does not loop);
// the window front end draws it while it plays. Its particles follow from the play time alone:
// particle i is born at i / rate seconds on a ring of about the spread's radius round the object
// (in its horizontal plane), rises at the upward speed and fades out over its lifetime.
class ParticleSystem : public Behaviour {
public:
    // One particle as drawn: a round dot facing the camera.
    struct Particle {
        // Its middle in world space.
        glm::vec3 position{0.0f};
        // Its width in metres.
        float size = 0.0f;
        // Its colour; the alpha fades with its age.
        glm::vec4 color{1.0f};
    };

    // Adds the type to the content registry.
    static void Register();
    // Length of one burst in seconds.
    float duration = 1.0f;
    // Plays until stopped instead of for one burst.
    bool loop = false;
    // Colour of a new particle.
    glm::vec4 color{1.0f};
    // Width of a particle in metres.
    float size = 0.1f;
    // Particles born per second (none at 0 or less).
    float rate = 10.0f;
    // Seconds a particle lives (none at 0 or less).
    float lifetime = 1.0f;
    // Radius in metres of the ring round the object where particles are born (0: at its middle).
    float spread = 0.0f;
    // Metres per second a particle rises.
    float upwardSpeed = 0.5f;
    // Plays each time the effect starts running (an effect made from a template plays at once).
    bool playOnAwake = false;
    // Destroys its object once a burst that does not loop has ended.
    bool destroyWhenDone = false;

    // Starts the effect from the beginning.
    void Play();
    // Ends the effect at once.
    void Stop() { startedAt_ = -1.0; }
    // True while the effect runs.
    bool isPlaying() const;
    // Seconds since the effect started (0 when not playing).
    float playTime() const;
    // Number of times the effect was started.
    int playCount() const { return plays_; }
    // Fills out (cleared first, its storage reused) with the particles alive now; none while it does not play.
    void Particles(std::vector<Particle>& out) const;

protected:
    // Runs each time the effect starts running: plays it when it plays on awake.
    void OnEnable() override;
    // Runs once per frame: destroys a finished effect that asks for it.
    void OnUpdate() override;

private:
    double startedAt_ = -1.0;
    int plays_ = 0;
};

} // namespace engine

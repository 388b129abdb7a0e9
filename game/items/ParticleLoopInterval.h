#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

// Replays a particle effect every interval seconds.
class ParticleLoopInterval : public engine::Behaviour {
public:
    // The effect.
    engine::Ref<engine::ParticleSystem> particle;
    // Seconds between plays; 0 or less never plays.
    float interval = 1.0f;

    // Seconds left until the next play.
    float countdown() const { return countdown_; }

    // Adds the type to the content registry.
    static void Register();

protected:
    void OnStart() override { countdown_ = interval; }
    void OnUpdate() override;

private:
    float countdown_ = 0.0f;
};

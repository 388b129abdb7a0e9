#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

// A hiding place of the treasure hunt: where a treasure is put and the effect that lights it up.
class TreasureSpawnPos : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // Where a treasure is placed.
    engine::Ref<engine::Transform> spawnPos;
    // The highlight.
    engine::Ref<engine::ParticleSystem> ParticleFX;
    // Seconds the highlight still shows.
    float highlightTimeLeft = 0.0f;
    // The highlight shows.
    bool isHighlighting = false;
    // A treasure placed here has not been picked up yet.
    bool isUsed = false;

    // Lights the point up for the duration when it holds a treasure.
    void ActiveParticle(float duration);

protected:
    // Runs once per frame: counts the highlight down and stops it at the end.
    void OnUpdate() override;
};

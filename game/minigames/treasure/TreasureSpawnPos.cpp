/*
 * Keeps one hiding place and its timed highlight: ActiveParticle starts the effect and sets a
 * countdown, which OnUpdate runs down before it stops the effect.
 */
#include "game/minigames/treasure/TreasureSpawnPos.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

void TreasureSpawnPos::Register()
{
    engine::TypeRegistry::Component<TreasureSpawnPos>("TreasureSpawnPos")
        .Field("spawnPos", &TreasureSpawnPos::spawnPos)
        .Field("ParticleFX", &TreasureSpawnPos::ParticleFX)
        .Field("highlightTimeLeft", &TreasureSpawnPos::highlightTimeLeft)
        .Field("isHighlighting", &TreasureSpawnPos::isHighlighting)
        .Field("isUsed", &TreasureSpawnPos::isUsed)
        .Method("ActiveParticle", &TreasureSpawnPos::ActiveParticle);
}

// Does nothing without a treasure or an effect. A call during a highlight restarts the countdown
// at the new duration instead of adding to it.
void TreasureSpawnPos::ActiveParticle(float duration)
{
    if (!isUsed || !ParticleFX) return;
    ParticleFX->Play();
    highlightTimeLeft = duration;
    isHighlighting = true;
}

void TreasureSpawnPos::OnUpdate()
{
    if (!isHighlighting) return;
    highlightTimeLeft -= engine::Time::deltaTime();
    // Picking up the treasure does not cut the highlight short, since isUsed is not tested here.
    if (highlightTimeLeft > 0.0f) return;
    if (ParticleFX) ParticleFX->Stop();
    highlightTimeLeft = 0.0f;
    isHighlighting = false;
}

/*
 * Counts down frame by frame and replays the effect each time the interval runs out.
 */
#include "game/items/ParticleLoopInterval.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

void ParticleLoopInterval::Register()
{
    engine::TypeRegistry::Component<ParticleLoopInterval>("ParticleLoopInterval")
        .Field("particle", &ParticleLoopInterval::particle)
        .Field("interval", &ParticleLoopInterval::interval);
}

void ParticleLoopInterval::OnUpdate()
{
    // An interval of 0 or less stops here, so raising it later does not restart the countdown.
    if (countdown_ <= 0.0f) return;
    countdown_ -= engine::Time::deltaTime();
    if (countdown_ > 0.0f) return;
    countdown_ = interval;
    if (particle) particle->Play();
}

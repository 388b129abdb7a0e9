#include "engine/render/ParticleSystem.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::Play()
{
    startedAt_ = Time::time();
    ++plays_;
}

bool ParticleSystem::isPlaying() const { return startedAt_ >= 0.0 && Time::time() - startedAt_ < duration; }

void ParticleSystem::Register()
{
    TypeRegistry::Component<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Method("Play", &ParticleSystem::Play);
}

} // namespace engine

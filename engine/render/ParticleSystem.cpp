/*
 * Computes a particle effect from its start time instead of simulating it, so no particle is
 * stored between frames. Play records the time, isPlaying and playTime derive the state from it,
 * and Particles rebuilds the living dots on each call. A negative start time means stopped.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {
// Most particles one effect draws, whatever its rate and lifetime.
constexpr int kMostParticles = 2000;

// A repeatable number in 0..1 for a particle index and a salt.
float Hash(std::uint32_t index, std::uint32_t salt)
{
    // Unsigned arithmetic wraps by definition, so the same index and salt give the same number on
    // each call.
    std::uint32_t h = index * 0x9E3779B1u ^ salt * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The low 24 bits fit a float exactly, and both 0 and 1 can come out.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}
} // namespace

void ParticleSystem::Play()
{
    startedAt_ = Time::time();
    ++plays_;
}

void ParticleSystem::OnEnable()
{
    if (playOnAwake) Play();
}

void ParticleSystem::OnUpdate()
{
    // The play count keeps an effect that was never started from being destroyed. A looping effect
    // also goes once Stop has ended it.
    if (destroyWhenDone && plays_ > 0 && !isPlaying()) Object::Destroy(gameObject());
}

bool ParticleSystem::isPlaying() const { return startedAt_ >= 0.0 && (loop || Time::time() - startedAt_ < duration); }

float ParticleSystem::playTime() const { return isPlaying() ? static_cast<float>(Time::time() - startedAt_) : 0.0f; }

void ParticleSystem::Particles(std::vector<Particle>& out) const
{
    out.clear();
    // The negated comparisons also turn away NaN, and they guard the divisions by rate and
    // lifetime below.
    if (!isPlaying() || !(rate > 0.0f) || !(lifetime > 0.0f)) return;
    const float now = playTime();
    // Born no later than now (and within the burst when it does not loop), and not yet dead.
    const float lastBirth = loop ? now : std::min(now, duration);
    const auto last = static_cast<long long>(std::floor(lastBirth * rate));
    // With rate 10, lifetime 1 and now 2.55, last is 25 and first is floor(15.5) + 1 = 16, so ten
    // particles live. The + 1 leaves out one whose age has just reached the lifetime.
    const auto first = std::max(0LL, static_cast<long long>(std::floor((now - lifetime) * rate)) + 1);
    const Transform* t = transform();
    const glm::vec3 origin = t->position();
    const glm::quat turn = t->rotation();
    // Over the limit, the oldest particles are dropped and the newest 2000 stay.
    for (long long i = std::max(first, last - kMostParticles + 1); i <= last; ++i) {
        const float age = now - static_cast<float>(i) / rate;
        if (age < 0.0f || age >= lifetime) continue;
        const auto index = static_cast<std::uint32_t>(i);
        // Hashing the index gives a particle the same angle and radius in each frame; different
        // salts keep the two values unrelated.
        const float angle = Hash(index, 1) * glm::two_pi<float>();
        // The radius lies between 75% and 100% of spread, so a spread of 2 gives 1.5 to 2.
        const float radius = spread * (0.75f + 0.25f * Hash(index, 2));
        const glm::vec3 local(std::cos(angle) * radius, upwardSpeed * age, std::sin(angle) * radius);
        glm::vec4 shade = color;
        shade.w *= 1.0f - age / lifetime;
        // The object's present position and turn apply to old particles too, so the whole effect
        // moves with it.
        out.push_back({origin + turn * local, size, shade});
    }
}

void ParticleSystem::Register()
{
    TypeRegistry::Component<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("color", &ParticleSystem::color)
        .Field("size", &ParticleSystem::size)
        .Field("rate", &ParticleSystem::rate)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("spread", &ParticleSystem::spread)
        .Field("upwardSpeed", &ParticleSystem::upwardSpeed)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

} // namespace engine

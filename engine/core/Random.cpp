/*
 * Draws all its numbers from one shared Mersenne Twister, so each call shifts what later calls
 * get. The generator starts from a fixed seed and returns to it at shutdown.
 */
#include "engine/core/Random.h"

#include "engine/core/Loop.h"

#include <glm/geometric.hpp>

namespace engine {

namespace {
constexpr std::uint32_t kDefaultSeed = 5489u;
} // namespace

std::mt19937& Random::Engine()
{
    static std::mt19937 engine = [] {
        // Registered once, on first use; the step calls Engine() only later, when the static is
        // fully built.
        Loop::AtShutdown([] { Engine().seed(kDefaultSeed); });
        return std::mt19937(kDefaultSeed);
    }();
    return engine;
}

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

int Random::Range(int min, int max)
{
    if (max <= min) return min;
    // Subtracts in 64 bits, as max - min can overflow an int.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    // With a span of 10 the limit is 4294967290, so the six draws from there up are redrawn.
    std::uint32_t r;
    do r = Engine()();
    while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float Random::Value() { return static_cast<float>(Engine()() / static_cast<double>(UINT32_MAX)); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

glm::vec2 Random::InsideUnitCircle()
{
    // Redraws points of the enclosing square until one is inside, so the number of draws varies.
    for (;;) {
        glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 Random::InsideUnitSphere()
{
    for (;;) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

} // namespace engine

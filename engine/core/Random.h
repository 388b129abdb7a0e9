#pragma once
#include <cstdint>
#include <random>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The run's random numbers; the same seed gives the same sequence.
class Random {
public:
    // Restarts the sequence from a seed.
    static void InitState(std::uint32_t seed);
    // A whole number from min (inclusive) to max (exclusive); min when max <= min.
    static int Range(int min, int max);
    // A number from min to max, both inclusive.
    static float Range(float min, float max);
    // A number from 0 to 1, both inclusive.
    static float Value();
    // A point inside the circle of radius 1.
    static glm::vec2 InsideUnitCircle();
    // A point inside the sphere of radius 1.
    static glm::vec3 InsideUnitSphere();

private:
    static std::mt19937& Engine();
};

} // namespace engine

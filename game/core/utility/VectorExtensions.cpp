/*
 * Uses x and y of a range as the bounds of the engine's random draw.
 */
#include "game/core/utility/VectorExtensions.h"

#include "engine/core/Random.h"

float VectorExtensions::RandomInRange(glm::vec2 range) { return engine::Random::Range(range.x, range.y); }

int VectorExtensions::RandomIntInRange(glm::vec2 range)
{
    // A range of (1.9, 4.9) becomes 1 to 4 and draws 1, 2 or 3.
    return engine::Random::Range(static_cast<int>(range.x), static_cast<int>(range.y));
}

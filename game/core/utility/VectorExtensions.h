#pragma once
#include <glm/vec2.hpp>

// Random draws over editor ranges (x: min, y: max).
class VectorExtensions {
public:
    // A uniform number from min to max, both included.
    static float RandomInRange(glm::vec2 range);
    // Both bounds truncated toward zero, then a uniform whole number from min included to max excluded
    // (min when the range is empty).
    static int RandomIntInRange(glm::vec2 range);
};

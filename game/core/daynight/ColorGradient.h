#pragma once
#include "game/core/daynight/GradientColorKey.h"

#include <vector>

#include <glm/vec4.hpp>

// Colours blended linearly between keys; before the first key and after the last one the end colours hold.
struct ColorGradient {
    // Adds the type to the content registry.
    static void Register();
    // The keys, in any order.
    std::vector<GradientColorKey> colorKeys;

    // The colour at t (white without keys).
    glm::vec4 Evaluate(float t) const;
};

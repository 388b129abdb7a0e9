#pragma once
#include <glm/vec4.hpp>

// One colour of a gradient at a place from 0 to 1.
struct GradientColorKey {
    // Adds the type to the content registry.
    static void Register();
    // Place in the gradient, 0 to 1.
    float time = 0.0f;
    // Colour there (r, g, b, a in 0..1).
    glm::vec4 color{1.0f};
};

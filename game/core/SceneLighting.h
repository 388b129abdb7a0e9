#pragma once
#include <glm/vec4.hpp>

// The scene lighting the day and night cycle sets: ambient colours, the sky blend and the sun's colour.
struct SceneLighting {
    // Ambient light from above.
    glm::vec4 ambientSkyColor{0.21f, 0.23f, 0.26f, 1.0f};
    // Ambient light from the sides.
    glm::vec4 ambientEquatorColor{0.11f, 0.13f, 0.13f, 1.0f};
    // 0: day sky, 1: night sky.
    float skyboxTransition = 0.0f;
    // Colour of the sun.
    glm::vec4 sunColor{1.0f};

    // The lighting in use.
    static SceneLighting& Current();
};
